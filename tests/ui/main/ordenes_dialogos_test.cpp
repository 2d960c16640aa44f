// Botones "Obtener" y "Predefinidos" de la ventana principal: qué diálogo abren
// y qué llega a los campos de la ventana.
#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/ordenes_dialogos.h"
#include "ui/dialogs/clases.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Ventana {
    Ventana()
    {
        interaccion.respuestaPorDefecto = ResultadoSi;
        DatosCalculo& d = Datos();
        d.Di = 0.4L;
        d.De = 0.5L;
    }
    InteraccionPrueba interaccion;
    TForm1 principal;
};

} // namespace

TEST(ConectaDialogos, ObtenerEscribeLaAnchuraEnLaVentana)
{
    Ventana v;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta([&](QWidget* modal) {
        auto* t = qobject_cast<TFTalud*>(modal);
        if (!t) {
            ADD_FAILURE() << "no se abrió el diálogo de ancho de zanja";
            modal->close();
            return;
        }
        abierto = t;
        EXPECT_TRUE(t->isModal());
        t->Button1->click();
    });
    v.principal.Button1->click();
    EXPECT_TRUE(abierto.isNull()) << "el diálogo debe destruirse al cerrarse";
    EXPECT_EQ(v.principal.EditB->text(), "1.232");
    EXPECT_TRUE(Datos().TaludUsado);
    EXPECT_NEAR(Datos().b, 1.232L, 1e-9L);
}

TEST(ConectaDialogos, PredefinidosEnZanjaAbreLosApoyosDeZanja)
{
    Ventana v;
    Datos().TipoInstalacion = Zanja;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta([&](QWidget* modal) {
        auto* t = qobject_cast<TClases*>(modal);
        if (!t) {
            ADD_FAILURE() << "no se abrió el diálogo de apoyos en zanja";
            modal->close();
            return;
        }
        abierto = t;
        t->BotonApoyo(3)->click();
    });
    v.principal.Button2->click();
    EXPECT_TRUE(abierto.isNull());
    EXPECT_EQ(v.principal.EFap->text(), "4");
    EXPECT_EQ(v.principal.EditHr->text(), "0.3");
    EXPECT_EQ(v.principal.EditH2r->text(), "0.30");
    EXPECT_EQ(Datos().TipoApoyo, 3);
    EXPECT_EQ(Datos().Fap, 4.0L);
    EXPECT_EQ(Datos().hr, Real48(0.3L));
    EXPECT_TRUE(Datos().Modificado);
}

TEST(ConectaDialogos, PredefinidosEnTerraplenAbreLasClases)
{
    Ventana v;
    Datos().TipoInstalacion = Terraplen;
    Datos().De = 0.6L;
    Datos().n = 0.5L;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta([&](QWidget* modal) {
        auto* t = qobject_cast<TClasesTerra*>(modal);
        if (!t) {
            ADD_FAILURE() << "no se abrió el diálogo de clases en terraplén";
            modal->close();
            return;
        }
        abierto = t;
        t->BotonC->click();
    });
    v.principal.Button2->click();
    EXPECT_TRUE(abierto.isNull());
    EXPECT_EQ(v.principal.EditH1r->text(), "0.3");
    EXPECT_EQ(Datos().TipoApoyo, 2);
    EXPECT_EQ(Datos().h1r, Real48(0.3L));
}
