// Las órdenes de los gráficos al final del menú "&Cálculos".
#include "ui/main/ordenes_graficos.h"

#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/grafico_cargas.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

TEST(OrdenesGraficos, AlFinalDelMenuCalculosTrasUnaRaya)
{
    InteraccionPrueba interaccion;
    TForm1 ventana;
    const QList<QAction*> opciones = ventana.Clculos1->actions();
    const int i = static_cast<int>(opciones.indexOf(OpcionGraficoCargas(ventana)));
    ASSERT_GE(i, 1);
    EXPECT_TRUE(opciones[i - 1]->isSeparator());
    EXPECT_EQ(opciones[i]->text(), "&Gráfico de cargas");
    EXPECT_GT(i, opciones.indexOf(ventana.MemoriadeClculo1));
}

TEST(OrdenesGraficos, GraficoDeCargasModalSobreElRegistro)
{
    InteraccionPrueba interaccion;
    TForm1 ventana;
    DatosCalculo& d = Datos();
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.De = 0.75L;
    d.hr = 3;
    d.b = 1.5L;
    d.Fap = 2.2L;
    const DatosCalculo antes = d;
    bool modal = false;
    std::size_t puntos = 0;
    RespuestaModal respuesta([&](QWidget* abierta) {
        auto* g = qobject_cast<TGraficoCargas*>(abierta);
        ASSERT_TRUE(g);
        modal = g->isModal();
        puntos = g->Curvas().puntos.size();
        g->reject();
    });
    OpcionGraficoCargas(ventana)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(puntos, 100u);
    EXPECT_TRUE(d == antes);
    EXPECT_EQ(ventana.findChildren<TGraficoCargas*>().size(), 0); // destruida al cerrarse
}
