// Botones "Obtener" y "Predefinidos" de la ventana principal: qué diálogo abren
// y qué llega a los campos de la ventana.
#include "comun/cerca.h"
#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/linea_estado.h"
#include "ui/main/ordenes_dialogos.h"
#include "ui/dialogs/clases.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Ventana {
    Ventana()
    {
        interaccion.respuestaPorDefecto = ResultadoSi;
        d.Di = 0.4L;
        d.De = 0.5L;
    }
    InteraccionPrueba interaccion;
    DatosCalculo d; // el de la ventana
    TForm1 principal{d};
};

// Respuesta al diálogo que la orden debe abrir, de la clase T: lo anota en
// `abierto` y le hace `pulsa`; otro diálogo es un fallo y se cierra.
template <class T>
std::function<void(QWidget*)> Responde(QPointer<QDialog>& abierto, const char* cual,
                                       std::function<void(T&)> pulsa)
{
    return [&abierto, cual, pulsa](QWidget* modal) {
        auto* t = qobject_cast<T*>(modal);
        if (!t) {
            ADD_FAILURE() << "no se abrió el diálogo de " << cual;
            modal->close();
            return;
        }
        abierto = t;
        pulsa(*t);
    };
}

} // namespace

TEST(ConectaDialogos, ObtenerEscribeLaAnchuraEnLaVentana)
{
    Ventana v;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta(Responde<TFTalud>(abierto, "ancho de zanja", [](TFTalud& t) {
        EXPECT_TRUE(t.isModal());
        t.Button1->click();
    }));
    v.principal.Button1->click();
    EXPECT_TRUE(abierto.isNull()) << "el diálogo debe destruirse al cerrarse";
    EXPECT_EQ(v.principal.EditB->text(), "1.232");
    EXPECT_TRUE(v.d.TaludUsado);
    EXPECT_CERCA(v.d.b, 1.232L, 1e-9L);
}

TEST(ConectaDialogos, PredefinidosEnZanjaAbreLosApoyosDeZanja)
{
    Ventana v;
    v.d.TipoInstalacion = Zanja;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta(Responde<TClases>(abierto, "apoyos en zanja",
                                               [](TClases& t) { t.BotonApoyo(3)->click(); }));
    v.principal.Button2->click();
    EXPECT_TRUE(abierto.isNull());
    EXPECT_EQ(v.principal.EFap->text(), "4");
    EXPECT_EQ(v.principal.EditHr->text(), "0.3");
    EXPECT_EQ(v.principal.EditH2r->text(), "0.30");
    EXPECT_EQ(v.d.TipoApoyo, 3);
    EXPECT_EQ(v.d.Fap, 4.0L);
    EXPECT_EQ(v.d.hr, Real48(0.3L));
    EXPECT_TRUE(v.d.Modificado);
}

TEST(ConectaDialogos, PredefinidosEnTerraplenAbreLasClases)
{
    Ventana v;
    v.principal.EditHr->setText("3");
    v.d.TipoInstalacion = Terraplen;
    v.d.De = 0.6L;
    v.d.n = 0.5L;
    QPointer<QDialog> abierto;
    RespuestaModal respuesta(Responde<TClasesTerra>(abierto, "clases en terraplén",
                                                    [](TClasesTerra& t) { t.BotonC->click(); }));
    v.principal.Button2->click();
    EXPECT_TRUE(abierto.isNull());
    EXPECT_EQ(v.principal.EditH1r->text(), "0.3");
    EXPECT_EQ(v.d.TipoApoyo, 2);
    EXPECT_EQ(v.d.h1r, Real48(0.3L));
    // La línea de estado sigue al apoyo elegido (la clase llega tras el factor).
    EXPECT_EQ(v.principal.LEstado->text().toStdString(), TextoLineaEstado(v.d));
}
