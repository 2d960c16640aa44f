// La contestación de ventanas modales de las pruebas: contesta la que se abre y,
// si no se abre ninguna, falla la prueba que la esperaba.
#include "comun/respuesta_modal.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(RespuestaModal, ContestaLaVentanaModalQueSeAbre)
{
    QDialog dialogo;
    QWidget* contestada = nullptr;
    RespuestaModal respuesta([&](QWidget* modal) {
        contestada = modal;
        dialogo.reject();
    });
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
    EXPECT_TRUE(respuesta.Dada());
    EXPECT_EQ(contestada, &dialogo);
}

TEST(RespuestaModal, SinVentanaModalFallaLaPruebaQueLaEspera)
{
    // Al salir de su bloque, sin haberse abierto nada.
    EXPECT_NONFATAL_FAILURE({ RespuestaModal respuesta([](QWidget*) {}); },
                            "no se ha abierto ninguna ventana modal que contestar");
    // Tras la espera, aunque la prueba siga atendiendo la entrada.
    EXPECT_NONFATAL_FAILURE(
        {
            RespuestaModal respuesta([](QWidget*) {}, 20);
            QTest::qWait(60);
        },
        "no se ha abierto ninguna ventana modal que contestar");
}
