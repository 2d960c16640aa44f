// La ventana de la memoria de cálculo: lo que pone en pantalla, sus botones y
// su página impresa.
#include "ui/report/calculos.h"

#include "comun/interaccion_prueba.h"
#include "comun/informe_prueba.h"
#include "comun/palabras_pdf.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/impresion.h"

#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Tubo de 600 mm en zanja de 1 m con 2 m de relleno de arena arcillosa: la carga
// de zanja es la menor (28.876 kN/m) y con Fap 2.2 sale la clase 60.
DatosCalculo Zanja2m()
{
    DatosCalculo d = ZanjaDe600();
    d.TipoApoyo = 10;
    return d;
}

TextosVentanaPrincipal Textos(const DatosCalculo& d)
{
    return TextosDe(d, {"Colector de pluviales", "Tramo 3"}, {"Zanja tipo A"}, {"Ayuntamiento"});
}

// Salida que anota cada trabajo y el estado de los botones mientras se imprime.
class SalidaAnotada : public SalidaImpresion {
public:
    // The image used for measuring has the same size as the area given by AreaImprimible, so both
    // describe the same page.
    explicit SalidaAnotada(TCalculos& v) : ventana_(v), medidas_(2480, 3508, QImage::Format_RGB32)
    {
    }
    QSize AreaImprimible() override { return {2480, 3508}; }
    const QPaintDevice* DispositivoMedidas() override { return &medidas_; }
    // Draws nothing: it keeps copies of the title and the page, and reads the buttons at this very
    // moment, while the window is still printing. Returning true reports the job as done.
    bool Imprime(const QString& titulo, const Pagina& pagina) override
    {
        titulos.push_back(titulo);
        paginas.push_back(pagina);
        imprimirVisible = ventana_.BImprimir->isVisible();
        pararVisible = ventana_.BAbortar->isVisible();
        return true;
    }
    std::vector<QString> titulos;
    std::vector<Pagina> paginas;
    // Both flags start with the opposite of what the test expects, so a job that never reached
    // Imprime could not pass.
    bool imprimirVisible = true;
    bool pararVisible = false;

private:
    TCalculos& ventana_;
    QImage medidas_;
};

// Returns the first word whose text is exactly equal, or null if there is none. The pointer goes
// into the caller's vector and is valid only while that vector lives unchanged.
const PalabraPdf* Busca(const std::vector<PalabraPdf>& palabras, const QString& texto)
{
    for (const auto& w : palabras)
        if (w.texto == texto)
            return &w;
    return nullptr;
}

} // namespace

TEST(TCalculos, AlMostrarsePoneElContenidoEnSusControles)
{
    InteraccionPrueba interaccion;
    DatosCalculo d = Zanja2m();
    TCalculos v(Textos(d), d);
    EXPECT_EQ(v.windowTitle(), "Cálculos");
    EXPECT_EQ(v.size(), QSize(308, 449));
    v.show();

    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    EXPECT_EQ(v.LDQ1->text(), "qr= 28.876 kN/m");
    EXPECT_EQ(v.LDQ1->geometry(), QRect(236, 348, 65, 13));
    EXPECT_TRUE(v.LDQ1->alignment() & Qt::AlignRight);
    EXPECT_EQ(v.LDres->text(), " Clase 60");
    EXPECT_EQ(v.LDhrMax->text(), "(Válido para hr <=5.8 m.)");
    EXPECT_EQ(v.LInstalacion->text(), "Instalación en Zanja;Relleno: Arena Arcillosa");
    EXPECT_EQ(v.LRelleno->text(), "Relleno Compactado 95% P.N.");
    EXPECT_EQ(v.LDa->text(), "a=0.375 m.");
    EXPECT_EQ(v.LVersion->text(), "Versión 1.7");
    EXPECT_FALSE(v.LDH0->isVisible());
    EXPECT_FALSE(v.LDH0_1->isVisible());
    EXPECT_FALSE(v.LDh1r->isVisible());
    EXPECT_FALSE(v.Lh2r->isVisible());
    EXPECT_TRUE(v.Lc1->isVisible());
    EXPECT_EQ(v.DObra->toPlainText(), "Colector de pluviales\nTramo 3");
    EXPECT_EQ(v.DCLiente->toPlainText(), "Ayuntamiento");
    // Croquis estirado a su caja y fórmula de la zanja a su propio tamaño.
    EXPECT_TRUE(v.Image1->TieneDibujo());
    EXPECT_EQ(v.Image1->geometry(), QRect(84, 156, 147, 145));
    EXPECT_TRUE(v.FormulaCargaRelleno->TieneDibujo());
    EXPECT_EQ(v.FormulaCargaRelleno->TamanoPropio(), QSize(142, 34));
    EXPECT_TRUE(v.Image1->MarcaImpresion());
    EXPECT_TRUE(v.FormulaCargaRelleno->MarcaImpresion());
    EXPECT_TRUE(v.BImprimir->isVisible());
    EXPECT_FALSE(v.BAbortar->isVisible());
}

TEST(TCalculos, CadaInstalacionConSuCroquisYSuFormula)
{
    InteraccionPrueba interaccion;
    // Any question raised while the window is shown gets a yes, since this test is not about
    // messages.
    interaccion.respuestaPorDefecto = ResultadoSi;
    struct Caso {
        std::uint8_t instalacion;
        QSize formula; // tamaño propio del dibujo de la fórmula
        bool h1r, h2r, ho;
    };
    const Caso casos[] = {{Terraplen, QSize(208, 34), true, false, true},
                          {ZanjaTerraplenada, QSize(206, 34), false, true, true}};
    for (const Caso& k : casos) {
        DatosCalculo d = Zanja2m();
        d.TipoInstalacion = k.instalacion;
        d.TipoApoyo = 1;
        d.h2r = 1;
        TCalculos v(Textos(d), d);
        v.show();
        // The cast makes a failure print the code as a number; a std::uint8_t would come out as a
        // character.
        EXPECT_EQ(v.FormulaCargaRelleno->TamanoPropio(), k.formula) << int(k.instalacion);
        EXPECT_EQ(v.LDh1r->isVisible(), k.h1r);
        EXPECT_EQ(v.Lh1r->isVisible(), k.h1r);
        EXPECT_EQ(v.LDH2r->isVisible(), k.h2r);
        EXPECT_EQ(v.LDH0->isVisible(), k.ho);
        EXPECT_TRUE(v.Image1->TieneDibujo());
    }
}

TEST(TCalculos, CadaEtiquetaDeLaMemoriaEnSuControl)
{
    // Todas las etiquetas del contenido, en cada instalación, con su texto y su
    // visibilidad en el control de su nombre.
    InteraccionPrueba interaccion;
    interaccion.respuestaPorDefecto = ResultadoSi;
    for (const std::uint8_t instalacion : {Zanja, Terraplen, ZanjaTerraplenada}) {
        DatosCalculo d = Zanja2m();
        d.TipoInstalacion = instalacion;
        // The support codes depend on the installation: 0 is class A of the embankment, while 10
        // belongs to the trench.
        d.TipoApoyo = instalacion == Terraplen ? 0 : 10;
        d.h2r = 1;
        TCalculos v(Textos(d), d);
        // isVisible is false for every child of a hidden window, so the window must be shown
        // before visibility is compared with the content.
        v.show();
        for (const std::string& nombre : NombresEtiquetasInforme()) {
            SCOPED_TRACE(nombre + " en la instalación " + std::to_string(instalacion));
            // Looks only among direct children, the same condition that EtiquetasPorNombre applies
            // in the next test.
            const auto* etiqueta =
                v.findChild<QLabel*>(QString::fromStdString(nombre), Qt::FindDirectChildrenOnly);
            ASSERT_NE(etiqueta, nullptr);
            const EtiquetaInforme& contenido = v.Contenido()[nombre];
            EXPECT_EQ(etiqueta->text().toStdString(), contenido.texto);
            EXPECT_EQ(etiqueta->isVisible(), contenido.visible);
        }
    }
}

// LDQ1 hangs directly from the window and LDQ2 from an inner widget. Asking for the first alone
// works; asking for both must throw and name the one not found, even though a label called LDQ2
// exists deeper down.
TEST(TCalculos, UnaEtiquetaSinSuControlFallaConSuNombre)
{
    QWidget ventana;
    auto* ldq1 = new QLabel(&ventana);
    ldq1->setObjectName("LDQ1");
    auto* marco = new QWidget(&ventana);
    (new QLabel(marco))->setObjectName("LDQ2"); // no es hija directa
    EXPECT_EQ(EtiquetasPorNombre(ventana, {"LDQ1"}).at("LDQ1"), ldq1);
    try {
        EtiquetasPorNombre(ventana, {"LDQ1", "LDQ2"});
        ADD_FAILURE() << "sin excepción";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "La ventana no tiene la etiqueta LDQ2");
    }
}

TEST(TCalculos, ElAvisoDelMenorValorSePreguntaPorMensaje)
{
    InteraccionPrueba interaccion;
    interaccion.respuestas = {ResultadoNo};
    DatosCalculo d = Zanja2m();
    // With a trench 3 m wide, the load computed as an embankment is smaller than the trench load,
    // and that is what triggers the question.
    d.hr = 3;
    d.b = 3;
    d.De = 0.8L;
    TCalculos v(Textos(d), d);
    v.show();
    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, "¡¡ Atención !!");
    EXPECT_EQ(mensajes[0].botones, MensajeSiNo);
    // The answer "no" is written in the caller's own record, so the window works on d and not on a
    // copy.
    EXPECT_FALSE(d.AvisoComparacion);
    EXPECT_TRUE(v.LDH0->isVisible());
    // The plane of equal settlement is 1.475 times De: 1.475 × 0.8 = 1.18 m. It is shown because
    // the embankment load governs.
    EXPECT_EQ(v.LDH0->text(), "1.18 m.");
}

TEST(TCalculos, BotonesDeAyudaCancelarYEscape)
{
    InteraccionPrueba interaccion;
    DatosCalculo d = Zanja2m();
    {
        TCalculos v(Textos(d), d);
        v.show();
        QTest::mouseClick(v.HelpBtn, Qt::LeftButton);
        const auto ayuda = interaccion.De("MuestraAyuda");
        ASSERT_EQ(ayuda.size(), 1u);
        EXPECT_EQ(ayuda[0].contexto, 23);
        EXPECT_TRUE(v.isVisible());
        QTest::mouseClick(v.CancelBtn, Qt::LeftButton);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.result(), QDialog::Rejected);
    }
    TCalculos v(Textos(d), d);
    v.show();
    // The second window checks that Escape closes it without going through the Cancel button.
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}

TEST(TCalculos, ImprimirCambiaLosBotonesMientrasImprimeYNoLosImprime)
{
    InteraccionPrueba interaccion;
    interaccion.impresion = {true};
    DatosCalculo d = Zanja2m();
    TCalculos v(Textos(d), d);
    v.show();
    SalidaAnotada salida(v);
    PonSalidaImpresion(&salida);
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    // The output is a local object, so it must be withdrawn before the test ends; otherwise the
    // registered pointer would outlive it.
    PonSalidaImpresion(nullptr);

    // Also guards the accesses to element 0 of titulos and paginas below.
    ASSERT_EQ(salida.titulos.size(), 1u);
    EXPECT_EQ(salida.titulos[0], "Calculo UNE 127 010");
    EXPECT_FALSE(salida.imprimirVisible);
    EXPECT_TRUE(salida.pararVisible);
    EXPECT_TRUE(v.BImprimir->isVisible());
    EXPECT_FALSE(v.BAbortar->isVisible());

    // Salen el croquis y la fórmula, y ningún texto de los botones.
    int imagenes = 0;
    std::map<QString, int> textos;
    for (const auto& op : salida.paginas[0].operaciones) {
        if (op.tipo == OperacionPagina::Tipo::Imagen)
            ++imagenes;
        else if (op.tipo == OperacionPagina::Tipo::Texto)
            ++textos[op.texto.trimmed()];
    }
    // These are Image1 and FormulaCargaRelleno, the two drawings marked for printing.
    EXPECT_EQ(imagenes, 2);
    EXPECT_EQ(textos.count("Imprimir"), 0u);
    EXPECT_EQ(textos.count("Cancelar"), 0u);
    // Finding this word proves that texts were collected, so the zero counts for the buttons are
    // not due to an empty page.
    EXPECT_EQ(textos.count("exigible:"), 1u);
}

TEST(TCalculos, PaginaA4VerticalAl80PorCientoDelAltoYCentrada)
{
    InteraccionPrueba interaccion;
    DatosCalculo d = Zanja2m();
    TCalculos v(Textos(d), d);
    v.show();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("memoria.pdf");
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, pdf);
    // Without margins the printable area is the whole sheet, and the positions below can be worked
    // out from the page size alone.
    impresora.setPageMargins(QMarginsF(0, 0, 0, 0));
    SalidaImpresora salida(impresora);
    ASSERT_EQ(ImprimeVentana(v, salida), ResultadoImpresion::Impresa);

    QProcess texto;
    // The -layout option keeps the gaps between columns, which is why the expression below accepts
    // several spaces before "Clase 60".
    texto.start("pdftotext", {"-enc", "UTF-8", "-layout", pdf, "-"});
    texto.waitForFinished(20000);
    const QString todo = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(todo.contains(QRegularExpression("Clase mínima exigible: +Clase 60")));
    EXPECT_TRUE(todo.contains("qr= 28.876 kN/m"));

    const auto paginas = LeePdf(pdf);
    ASSERT_FALSE(paginas.empty());
    const QSizeF pagina = paginas.front().tamano;
    const auto palabras = paginas.front().Palabras();
    ASSERT_NEAR(pagina.width(), 595.3, 1);
    ASSERT_NEAR(pagina.height(), 841.9, 1);
    // La ventana (308 × 449, sin marco fuera de pantalla) limita por el alto.
    const double escala = 0.8 * pagina.height() / 449;
    // Centring leaves x0 = (595.3 − 462) / 2 = 66.6 and y0 = (841.9 − 673.5) / 2 = 84.2 points,
    // the latter a tenth of the height.
    const double x0 = (pagina.width() - 308 * escala) / 2;
    const double y0 = (pagina.height() - 449 * escala) / 2;
    EXPECT_NEAR(y0, 0.1 * pagina.height(), 0.5);
    // "Cálculos:" está en el borde izquierdo de la ventana, "Datos" también; el
    // título arriba del todo y "exigible:" en la última línea.
    const PalabraPdf* calculos = Busca(palabras, "Cálculos:");
    // Busca compares whole words, so "Cálculo" of the title is not confused with "Cálculos:".
    const PalabraPdf* titulo = Busca(palabras, "Cálculo");
    const PalabraPdf* exigible = Busca(palabras, "exigible:");
    ASSERT_TRUE(calculos && titulo && exigible);
    EXPECT_NEAR(calculos->caja.left(), x0 + 2 * escala, 3);
    // Window pixels become points through the scale: 66.6 + 44 × 1.5 + 2 × 1.5 = 135.6. The
    // tolerances, 3 points across and 6 down, leave room for the font's own metrics.
    EXPECT_NEAR(titulo->caja.left(), x0 + 44 * escala + 2 * escala, 3);
    EXPECT_NEAR(titulo->caja.top(), y0 + 2 * escala, 6);
    EXPECT_NEAR(calculos->caja.top(), y0 + 303 * escala + 2 * escala, 6);
    EXPECT_LT(exigible->caja.bottom(), y0 + 449 * escala);
    // The last line lies between pixels 431 and 449 of the window, that is, between about 730.7
    // and 757.7 points.
    EXPECT_GT(exigible->caja.bottom(), y0 + 431 * escala);
    // "qr= 28.876 kN/m", alineado a la derecha, empieza 1.1 veces su ancho a la
    // izquierda del borde derecho de su caja (236 + 65).
    const PalabraPdf* qr = Busca(palabras, "qr=");
    ASSERT_TRUE(qr);
    const PalabraPdf* unidad = nullptr;
    // Several labels end in "kN/m", so the unit wanted is the one whose top is within one point of
    // that of "qr=", on the same line.
    for (const auto& w : palabras)
        if (w.texto == "kN/m" && std::abs(w.caja.top() - qr->caja.top()) < 1)
            unidad = &w;
    ASSERT_TRUE(unidad);
    const double ancho = unidad->caja.right() - qr->caja.left();
    // The right edge of the box is at 66.6 + 301 × 1.5 = 518.1 points. A text 80 points wide would
    // therefore start at 518.1 − 88 = 430.1.
    EXPECT_NEAR(qr->caja.left() + 1.1 * ancho, x0 + 301 * escala, 3);
}
