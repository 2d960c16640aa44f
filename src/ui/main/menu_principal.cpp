/*
 * Builds the three menus of the bar and leaves their actions in the controls object, without
 * connecting them to any handler. Entries appear in the order in which they are added here,
 * separators included.
 */
#include "ui/main/menu_principal.h"

#include "ui/comun/contexto_ayuda.h"
#include "ui/main/controles_principales.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

void CreaMenus(ControlesPrincipales& c, QMenuBar& barra)
{
    // A null shortcut or a negative context means none. Context 0 is therefore a real one: Ayuda1
    // gets it, while Acercade1 passes -1 and is left without.
    const auto opcion = [](QMenu* menu, const char* texto, const char* atajo, int contexto) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        if (atajo)
            a->setShortcut(QKeySequence(QString::fromUtf8(atajo)));
        if (contexto >= 0)
            PonContextoAyuda(a, contexto);
        return a;
    };
    // The bar owns the menu it returns. A menu's title is itself an action, menuAction, and that
    // is what carries the help context.
    c.Archivo1 = barra.addMenu("&Archivo");
    PonContextoAyuda(c.Archivo1->menuAction(), 10);
    c.Abrir = opcion(c.Archivo1, "A&brir fich. datos", "Ctrl+B", 11);
    c.LimpiarDatos1 = opcion(c.Archivo1, "&Limpiar Datos", "Ctrl+L", 12);
    c.Guardar = opcion(c.Archivo1, "&Guardar datos", "Ctrl+G", 13);
    c.Guardarcomo1 = opcion(c.Archivo1, "Guardar c&omo", "Ctrl+O", 14);
    c.Archivo1->addSeparator();
    c.Imprimir1 = opcion(c.Archivo1, "&Especificar impresora", "Ctrl+E", 15);
    c.Archivo1->addSeparator();
    c.Salir1 = opcion(c.Archivo1, "Salir", "Alt+F4", 16);

    c.Clculos1 = barra.addMenu("&Cálculos");
    PonContextoAyuda(c.Clculos1->menuAction(), 21);
    c.Calculartodo = opcion(c.Clculos1, "Calcular &todo", "Ctrl+T", 22);
    c.Calcular1 = opcion(c.Clculos1, "Ca&lcular", "F9", 23);
    c.MemoriadeClculo1 = opcion(c.Clculos1, "&Memoria de Cálculo", "Ctrl+M", 33);

    c.Interrogacion1 = barra.addMenu(" &?");
    c.Acercade1 = opcion(c.Interrogacion1, "Acerca de ...", nullptr, -1);
    c.Ayuda1 = opcion(c.Interrogacion1, "Ayuda", nullptr, 0);
}
