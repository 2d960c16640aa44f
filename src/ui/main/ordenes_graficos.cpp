#include "ui/main/ordenes_graficos.h"

#include "project/datos_calculo.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/grafico_cargas.h"

#include <QAction>
#include <QMenu>

void EjecutaGraficoCargas(TForm1& ventana)
{
    TGraficoCargas grafico(Datos(), &ventana);
    const std::vector<std::string> obra = ventana.Modelo().LineasTexto(AreaTexto::Obra);
    grafico.PonObra(obra.empty() ? std::string() : obra.front());
    grafico.exec();
}

void ConectaGraficos(TForm1& ventana)
{
    ventana.Clculos1->addSeparator();
    QAction* grafico = ventana.Clculos1->addAction("&Gráfico de cargas");
    grafico->setObjectName("GraficoCargas1");
    QObject::connect(grafico, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaGraficoCargas(ventana); });
}

QAction* OpcionGraficoCargas(const TForm1& ventana)
{
    return ventana.findChild<QAction*>("GraficoCargas1");
}
