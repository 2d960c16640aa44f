// Avisos de espesor mínimo y de resguardo lateral: textos, bandas de De,
// desactivación con "No" y disparo al salir de los campos.
#include "comun/interaccion_prueba.h"
#include "ui/main/avisos.h"
#include "ui/main/textos_principal.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

DatosCalculo Registro(long double Di, long double Es, long double De, long double b,
                      std::uint8_t instalacion = Zanja)
{
    DatosCalculo d;
    d.AvisoEs = d.AvisoB = true;
    d.Di = Di;
    d.Es = Es;
    d.De = De;
    d.b = b;
    d.TipoInstalacion = instalacion;
    return d;
}

const char* const FinAviso = " ¿Quiere mantener activado este aviso?";

TEST(Avisos, EspesorPorDebajoDelMinimoDelCatalogo)
{
    EXPECT_EQ(PreguntaAvisoEs(Registro(0.6L, 0.07L, 0, 0)).value_or(""),
              std::string("La Norma UNE 127.100 recomienda un espesor de pared mínimo de 75 mm.") +
                  FinAviso);
    EXPECT_FALSE(PreguntaAvisoEs(Registro(0.6L, 0.075L, 0, 0))); // igual al mínimo
    EXPECT_FALSE(PreguntaAvisoEs(Registro(0.7L, 0.01L, 0, 0)));  // fuera del catálogo
    DatosCalculo callado = Registro(0.6L, 0.07L, 0, 0);
    callado.AvisoEs = false;
    EXPECT_FALSE(PreguntaAvisoEs(callado));
}

TEST(Avisos, ResguardoLateralPorBandasDeDiametroExterior)
{
    const struct {
        long double De, b;
        std::uint8_t instalacion;
        const char* resguardo; // nullptr: sin aviso
    } casos[] = {
        {0.75L, 1.40L, Zanja, "0.35"},
        {0.75L, 1.45L, Zanja, nullptr},
        {0.0L, 0.0L, Zanja, "0.25"},
        {0.5L, 0.99L, ZanjaTerraplenada, "0.25"},
        {0.5L + 2 * 0.05L, 1.29L, Zanja, "0.35"}, // guardado algo por encima de 0.6
        {1.2L, 2.39L, Zanja, "0.6"},
        {1.2L, 2.4L, Zanja, nullptr},
        {0.75L, 0.0L, Terraplen, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<double>(c.De));
        DatosCalculo d = Registro(0, 0, 0, c.b, c.instalacion);
        d.De = c.De; // redondeo a Real48 al guardar
        const auto pregunta = PreguntaAvisoB(d);
        if (!c.resguardo) {
            EXPECT_FALSE(pregunta);
            continue;
        }
        EXPECT_EQ(pregunta.value_or(""), std::string("Es recomendable mantener al menos ") +
                                             c.resguardo + " m. a ambos lados del tubo." +
                                             FinAviso);
    }
}

TEST(Avisos, NoDesactivaElAvisoYSiLoMantiene)
{
    InteraccionPrueba io;
    DatosCalculo d = Registro(0.6L, 0.07L, 0.74L, 0.5L);
    io.respuestas = {ResultadoSi, ResultadoNo, ResultadoSi, ResultadoNo};
    CompruebaEs(d);
    EXPECT_TRUE(d.AvisoEs);
    CompruebaEs(d);
    EXPECT_FALSE(d.AvisoEs);
    CompruebaEs(d); // ya no pregunta
    CompruebaB(d);
    EXPECT_TRUE(d.AvisoB);
    CompruebaB(d);
    EXPECT_FALSE(d.AvisoB);
    CompruebaB(d);
    ASSERT_EQ(io.llamadas.size(), 4u);
    for (const auto& l : io.llamadas) {
        EXPECT_EQ(l.titulo, "Aviso");
        EXPECT_EQ(l.botones, MensajeSiNo);
    }
    EXPECT_EQ(d.Es, Real48(0.07L)); // nada más cambia
    EXPECT_EQ(d.b, Real48(0.5L));
}

TEST(Avisos, SalirDeLosCamposDeEspesorYAnchuraComprueba)
{
    InteraccionPrueba io;
    DatosCalculo registro;
    TForm1 f(registro);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.EditDi->setEditText("600");
    f.EditEs->setText("70");
    f.EditB->setText("1.4"); // De 0.74: hacen falta 1.44
    f.EditEs->setFocus();
    io.respuestas = {ResultadoNo, ResultadoSi};
    f.EditHr->setFocus(); // sale del espesor
    f.EditB->setFocus();
    f.EditHr->setFocus(); // sale de la anchura
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[0].texto.rfind("La Norma UNE 127.100", 0), 0u);
    EXPECT_EQ(io.llamadas[1].texto.rfind("Es recomendable mantener al menos 0.35 m.", 0), 0u);
    EXPECT_FALSE(registro.AvisoEs);
    EXPECT_TRUE(registro.AvisoB);

    // Pasar por el campo otra vez no vuelve a preguntar el aviso desactivado.
    f.EditEs->setFocus();
    f.EditHr->setFocus();
    EXPECT_EQ(io.llamadas.size(), 2u);

    // Ir al menú con Alt (para llegar a "Ca&lcular" con el teclado) no es salir
    // del campo: la orden hará su propia comprobación.
    f.EditB->setFocus();
    QTest::keyClick(f.EditB, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_NE(QApplication::focusWidget(), f.EditB); // el teclado está en la barra de menús
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.EditB);
    EXPECT_EQ(io.llamadas.size(), 2u);
    // Desde la barra de menús a otro control sí es salir del campo.
    io.respuestas = {ResultadoSi};
    QTest::keyClick(f.EditB, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_NE(QApplication::focusWidget(), f.EditB);
    f.EditHr->setFocus();
    ASSERT_EQ(io.llamadas.size(), 3u);
    EXPECT_EQ(io.llamadas[2].texto.rfind("Es recomendable mantener al menos 0.35 m.", 0), 0u);
}

} // namespace
