// Lo que las ventanas hacen al mostrarse por primera vez y la base guardada de
// las ventanas modales.
#include "ui/comun/ventana_modal.h"
#include "ui/comun/ventanas.h"

#include "comun/interaccion_prueba.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace {

class Prueba : public VentanaModal {
public:
    int veces = 0;
    bool falla = false;

protected:
    void AlMostrarse() override
    {
        // Counted before the throw, so a failed preparation also shows up in veces.
        ++veces;
        if (falla)
            throw ErrorDesbordamiento();
    }
};

} // namespace

TEST(AlMostrarsePorPrimeraVez, SoloLaPrimeraVez)
{
    QWidget ventana;
    int veces = 0;
    bool visibleAlEjecutarse = true;
    AlMostrarsePorPrimeraVez(ventana, [&] {
        ++veces;
        visibleAlEjecutarse = ventana.isVisible();
    });
    // Registering the action does not run it; it waits for show(), and by then the window already
    // counts as visible.
    EXPECT_EQ(veces, 0);
    ventana.show();
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(visibleAlEjecutarse);
    ventana.hide();
    ventana.show();
    EXPECT_EQ(veces, 1);
}

TEST(VentanaModal, CentradaYPreparadaUnaVezAlMostrarse)
{
    InteraccionPrueba interaccion;
    Prueba v;
    v.resize(200, 100);
    // Moved to the corner first, so that the centre checked below can only come from showing the
    // window.
    v.move(0, 0);
    v.show();
    EXPECT_EQ(v.veces, 1);
    EXPECT_EQ(v.frameGeometry().center(), v.screen()->availableGeometry().center());
    v.hide();
    v.show();
    EXPECT_EQ(v.veces, 1);
    EXPECT_TRUE(interaccion.llamadas.empty());
}

TEST(VentanaModal, UnErrorDeComaFlotanteAlMostrarseSaleEnLaCajaDeError)
{
    // Created before the window so that it is in place to receive the error box.
    InteraccionPrueba interaccion;
    Prueba v;
    v.falla = true;
    // The exception from AlMostrarse must not come out of show(); it ends up as a single recorded
    // ErrorEstandar.
    v.show();
    EXPECT_EQ(v.veces, 1);
    const auto errores = interaccion.De("ErrorEstandar");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "Floating point overflow");
}
