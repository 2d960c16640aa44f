/*
 * Connects program-wide extras to the main window; the window is the connection's context, so the
 * captured reference ends with it.
 */
#include "app/programa.h"

#include "app/acerca_de.h"
#include "app/ayuda_contextual.h"
#include "ui/main/ventana_principal.h"

#include <QAction>

void ConectaPrograma(TForm1& ventana)
{
    InstalaAyudaContextual();
    QObject::connect(ventana.Acercade1, &QAction::triggered, &ventana, [&ventana] {
        TAcercaDe acerca(&ventana);
        acerca.exec();
    });
}
