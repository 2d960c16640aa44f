/*
 * Adds the diameter table to the calculations menu and opens it on request over the live record.
 * The entry is found again by its object name, so the two uses of that name must match.
 */
#include "ui/main/orden_tabla_diametros.h"

#include "project/datos_calculo.h"
#include "ui/comun/contexto_ayuda.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/resultado_diametros.h"

#include <QAction>
#include <QMenu>

void EjecutaTablaDiametros(TForm1& ventana)
{
    const std::vector<std::string> obra = ventana.Modelo().LineasTexto(AreaTexto::Obra);
    TResultadoDiametros tabla(ventana.Modelo().Registro(), &ventana);
    tabla.PonObra(obra.empty() ? std::string() : obra.front());
    tabla.exec();
}

void ConectaTablaDiametros(TForm1& ventana)
{
    // The menu must already exist, so CreaMenus goes first.
    QAction* opcion = ventana.Clculos1->addAction(QString::fromUtf8("Tabla por &diámetros"));
    opcion->setObjectName("TablaDiametros1");
    PonContextoAyuda(opcion, ContextoAyudaDiametros);
    QObject::connect(opcion, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaTablaDiametros(ventana); });
}

QAction* OpcionTablaDiametros(const TForm1& ventana)
{
    // The search covers indirect children too, so it reaches the action inside its menu.
    return ventana.findChild<QAction*>("TablaDiametros1");
}
