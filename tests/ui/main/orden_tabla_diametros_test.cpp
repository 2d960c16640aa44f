// Orden "Tabla por &diámetros": su sitio en el menú "&Cálculos" y la ventana
// modal con el registro y la obra, destruida al cerrarse.
#include "ui/main/orden_tabla_diametros.h"

#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "comun/respuesta_modal.h"
#include "project/datos_calculo.h"
#include "ui/main/ordenes_graficos.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/resultado_diametros.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

TEST(OrdenTablaDiametros, EnElMenuDeCalculosAbreLaTablaDelRegistro)
{
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    PonZanja(registro);
    registro.Fap = 2.2L;
    const DatosCalculo antes = registro;

    // En el grupo de los gráficos de cargas, tras ellos (el cálculo por tramos va detrás).
    QAction* opcion = OpcionTablaDiametros(ventana);
    ASSERT_NE(opcion, nullptr);
    const QList<QAction*> opciones = ventana.Clculos1->actions();
    const qsizetype i = opciones.indexOf(opcion);
    ASSERT_GE(i, 0);
    EXPECT_EQ(opcion->text(), QString::fromUtf8("Tabla por &diámetros"));
    EXPECT_LT(opciones.indexOf(OpcionGraficoCargas(ventana)), i);

    std::size_t alturas = 0;
    std::size_t columna = 99;
    RespuestaModal respuesta([&](QWidget* modal) {
        if (auto* t = qobject_cast<TResultadoDiametros*>(modal)) {
            alturas = t->Tabla().alturas.size();
            columna = t->Tabla().columnaActual.value_or(98);
        }
        modal->close();
    });
    opcion->trigger();
    EXPECT_EQ(alturas, 20u);
    EXPECT_EQ(columna, 6u); // DN 600
    EXPECT_TRUE(ventana.findChildren<TResultadoDiametros*>().isEmpty());
    EXPECT_TRUE(registro == antes);
}
