// La coma decimal en los campos de la ventana principal: tecleada tecla a
// tecla, pegada y escrita en el modelo, se toma por el punto y el campo
// muestra el punto; cada pulsación deja el valor que el texto con punto da.
#include "comun/interaccion_prueba.h"
#include "project/formato.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ComaDecimal : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<TForm1>(d);
        // Los campos del relleno definido por el usuario, a la vista.
        f->Modelo().EligeRelleno(DefinidoPorUsuario);
    }

    InteraccionPrueba io;
    DatosCalculo d; // el de la ventana
    std::unique_ptr<TForm1> f;
};

struct CampoValor {
    const char* nombre;
    QLineEdit* TForm1::*campo;
    Real48 DatosCalculo::*valor;
    long double divisor; // de lo mostrado a lo guardado (mm a m)
};

const CampoValor Campos[] = {
    {"EditEs", &TForm1::EditEs, &DatosCalculo::Es, 1000},
    {"EditHr", &TForm1::EditHr, &DatosCalculo::hr, 1},
    {"EditH1r", &TForm1::EditH1r, &DatosCalculo::h1r, 1},
    {"EditH2r", &TForm1::EditH2r, &DatosCalculo::h2r, 1},
    {"EditB", &TForm1::EditB, &DatosCalculo::b, 1},
    {"EFap", &TForm1::EFap, &DatosCalculo::Fap, 1},
    {"EditFi", &TForm1::EditFi, &DatosCalculo::fi, 1},
    {"EditFi1", &TForm1::EditFi1, &DatosCalculo::fi1, 1},
    {"EditGamma", &TForm1::EditGamma, &DatosCalculo::gamma, 1},
    {"EditQp", &TForm1::EditQp, &DatosCalculo::qp, 1},
    {"EditD", &TForm1::EditD, &DatosCalculo::D, 1},
    {"EditQs", &TForm1::EditQs, &DatosCalculo::qs, 1},
};

Real48 Leido(const char* texto, long double divisor)
{
    return LeeReal(texto).valor.valor() / divisor;
}

} // namespace

TEST_F(ComaDecimal, TecleadaEnCadaCampoPasaPorLosTextosConPunto)
{
    // Antes, "2," no era un número: el campo volvía a "0" y "5" dejaba 5.
    const std::pair<const char*, const char*> pasos[] = {
        {"1", "1"}, {",", "1."}, {"2", "1.2"}, {"5", "1.25"}};
    for (const CampoValor& c : Campos) {
        SCOPED_TRACE(c.nombre);
        QLineEdit* campo = (*f).*c.campo;
        campo->selectAll();
        for (const auto& [tecla, texto] : pasos) {
            QTest::keyClicks(campo, tecla);
            EXPECT_EQ(campo->text().toStdString(), texto);
            EXPECT_EQ(d.*c.valor, Leido(texto, c.divisor)) << texto;
        }
    }
    EXPECT_TRUE(io.llamadas.empty()); // ni "Valor no válido" ni otra caja
}

TEST_F(ComaDecimal, EnLaCajaDeDiametros)
{
    QLineEdit* caja = f->EditDi->lineEdit();
    caja->selectAll();
    QTest::keyClicks(caja, "700,");
    EXPECT_EQ(f->EditDi->currentText(), "700.");
    EXPECT_EQ(d.Di, Leido("700", 1000));
    QTest::keyClicks(caja, "5");
    EXPECT_EQ(f->EditDi->currentText(), "700.5");
    EXPECT_EQ(d.Di, Leido("700.5", 1000));
    EXPECT_TRUE(io.De("Mensaje").empty());
}

TEST_F(ComaDecimal, PegadaSobreElCampo)
{
    for (QLineEdit* campo : {f->EditQs, f->EFap}) {
        QApplication::clipboard()->setText("1,5");
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(campo->text(), "1.5");
    }
    EXPECT_EQ(d.qs, Real48(1.5L));
    EXPECT_EQ(d.Fap, Real48(1.5L));
    EXPECT_EQ(d.TipoApoyo, ApoyoManual);
}

TEST_F(ComaDecimal, EscritaEnElModelo)
{
    ModeloPrincipal& m = f->Modelo();
    m.Escribe(Campo::Hr, "2");
    m.Escribe(Campo::Hr, "2,");
    EXPECT_EQ(m.Texto(Campo::Hr), "2.");
    EXPECT_EQ(d.hr, Real48(2));
    m.Escribe(Campo::Hr, "2,5");
    EXPECT_EQ(m.Texto(Campo::Hr), "2.5");
    EXPECT_EQ(f->EditHr->text(), "2.5");
    EXPECT_EQ(d.hr, Real48(2.5L));
    // Una coma que no hace un número sigue sin serlo: el campo vuelve a "0".
    m.Escribe(Campo::Qs, "1,5,");
    EXPECT_EQ(m.Texto(Campo::Qs), "0");
    EXPECT_EQ(d.qs, Real48(0));
}
