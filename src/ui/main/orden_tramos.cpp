/*
 * Adds the entry for TCalculoTramos to the calculations menu and opens that dialog, modal, with
 * the live record and the first line of the work text, or an empty one.
 */
#include "ui/main/orden_tramos.h"

#include "project/datos_calculo.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/calculo_tramos.h"

#include <QAction>
#include <QMenu>

void EjecutaTramos(TForm1& ventana)
{
    const std::vector<std::string> obra = ventana.Modelo().LineasTexto(AreaTexto::Obra);
    TCalculoTramos tramos(ventana.Modelo().Registro(), obra.empty() ? std::string() : obra.front(),
                          &ventana);
    tramos.exec();
}

void ConectaTramos(TForm1& ventana)
{
    QAction* opcion = ventana.Clculos1->addAction(QString::fromUtf8("Cálculo por &tramos..."));
    opcion->setObjectName("CalculoTramos1");
    // With the window as context, the connection ends when it is destroyed.
    QObject::connect(opcion, &QAction::triggered, &ventana, [&ventana] { EjecutaTramos(ventana); });
}
