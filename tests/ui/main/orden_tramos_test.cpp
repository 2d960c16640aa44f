// Orden "Cálculo por &tramos...": la última del menú "&Cálculos"; la ventana
// modal con el registro, destruida al cerrarse, y sus filas para la vez siguiente.
#include "ui/main/orden_tramos.h"

#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "comun/respuesta_modal.h"
#include "project/datos_calculo.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/calculo_tramos.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

TEST(OrdenTramos, LaUltimaDeCalculosAbreLaVentanaYGuardaSusFilas)
{
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    PonZanja(registro);
    registro.Fap = 2.2L;
    const DatosCalculo antes = registro;
    // TramosSesion() hands back rows that outlive the window, so they are emptied first; rows left
    // from earlier would break the count of 1 expected below.
    TramosSesion() = {};

    const QList<QAction*> opciones = ventana.Clculos1->actions();
    ASSERT_FALSE(opciones.isEmpty());
    QAction* opcion = opciones.back();
    EXPECT_EQ(opcion->text(), QString::fromUtf8("Cálculo por &tramos..."));

    // Stays at -1 if the callback never meets a TCalculoTramos, so the check for 1 row also proves
    // that the right window opened.
    int filas = -1;
    // Must be in place before trigger(), because the callback has to act on the modal window while
    // it is open and close it.
    RespuestaModal respuesta([&](QWidget* modal) {
        if (auto* t = qobject_cast<TCalculoTramos*>(modal)) {
            filas = t->Modelo().rowCount();
            // Row 0, column 2 is edited here and read back as filas[0][2] once the window is gone.
            t->Modelo().setData(t->Modelo().index(0, 2), "800", Qt::EditRole);
        }
        modal->close();
    });
    opcion->trigger();
    EXPECT_EQ(filas, 1);
    EXPECT_TRUE(ventana.findChildren<TCalculoTramos*>().isEmpty());
    ASSERT_EQ(TramosSesion().filas.size(), 1u);
    EXPECT_EQ(TramosSesion().filas[0][2], "800");
    // Editing a row must leave the record equal to the copy taken before opening.
    EXPECT_TRUE(registro == antes);
    TramosSesion() = {};
}
