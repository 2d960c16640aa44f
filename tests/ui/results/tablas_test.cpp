// Ventanas de las tablas de resultados: celdas, columna del relleno definido por
// usuario, paneles de zoom e impresión.
#include "comun/registro_propio.h"
#include "comun/registros_resultados.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"
#include "ui/results/textos_resultados.h"

#include "comun/interaccion_prueba.h"
#include "engine/resultados.h"
#include "project/datos_calculo.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/impresion.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using TablasTest = ConRegistroPropio;

// The tables show the class of a cell through its background, so the tests read the Window role of
// the label's palette. A background set by other means, such as a style sheet, would not be seen
// here.
QColor Fondo(const QLabel* l)
{
    return l->palette().color(QPalette::Window);
}

// Carga de cálculo que muestra una celda (su primer número).
double Carga(const QLabel* l)
{
    // A cell text such as "   54.97   C 60" is trimmed first, because its leading spaces would
    // make the first section empty; the section before the next space is then "54.97". Texts that
    // are not numbers, "---" and "error", convert to 0, so they fail any comparison with a real
    // load.
    return l->text().trimmed().section(' ', 0, 0).toDouble();
}

// In these tests grey goes with C 60 and also with "error", so the colour is checked together with
// the text. The next two go with C 90 and C 135.
const QColor Gris(128, 128, 128);
const QColor VerdeAzulado(0, 128, 128);
const QColor Aguamarina(0, 255, 255);

TEST_F(TablasTest, ZanjaAntesYDespuesDeMostrarse)
{
    PonZanja(datos);
    // Copy taken before the window exists, so that the comparison after show() proves that
    // calculating the table leaves the input data untouched.
    const DatosCalculo antes = datos;
    TResultadoZanjas v(datos);
    EXPECT_EQ(v.windowTitle(), "Resultados");
    EXPECT_EQ(v.size(), QSize(530, 411));
    // Building the window does not calculate: until show() all 66 cells hold the "---" placeholder
    // on the C 90 colour. The last loop of the test relies on this text to detect a cell that was
    // skipped.
    for (int fila = 1; fila <= 11; ++fila)
        for (int columna = 1; columna <= 6; ++columna) {
            const QLabel* celda = v.Celda(fila, columna);
            ASSERT_NE(celda, nullptr) << fila << columna;
            EXPECT_EQ(celda->text(), "---");
            EXPECT_EQ(Fondo(celda), VerdeAzulado);
        }
    // A row past the last one gives nullptr instead of failing, which lets callers walk the rows
    // until there is no cell.
    EXPECT_EQ(v.Celda(12, 1), nullptr);

    v.show();
    EXPECT_EQ(datos, antes);
    // Fila 5 (Fap 2.2), arena arcillosa.
    EXPECT_EQ(v.Celda(5, 3)->text(), "   54.97   C 60");
    EXPECT_EQ(Fondo(v.Celda(5, 3)), Gris);
    // El resto de la columna: 48.376 · 1.5 / (Fap · 0.6).
    struct {
        int fila;
        double fap;
        const char* clase;
        QColor color;
    } casos[] = {
        {1, 4.0, "C 60", Gris}, {8, 1.9, "C 90", VerdeAzulado}, {11, 1.1, "C 135", Aguamarina}};
    // The numerator is 48.376 · 1.5 = 72.564. Row 1 gives 72.564 / 2.4 = 30.24, row 8 gives 72.564
    // / 1.14 = 63.65 and row 11 gives 72.564 / 0.66 = 109.95, one case per class. The tolerance
    // covers the two decimals of the cell text and the three of 48.376.
    for (const auto& c : casos) {
        const QLabel* celda = v.Celda(c.fila, 3);
        EXPECT_NEAR(Carga(celda), 48.376 * 1.5 / (c.fap * 0.6), 0.011) << c.fila;
        EXPECT_TRUE(celda->text().endsWith(c.clase)) << celda->text().toStdString();
        EXPECT_EQ(Fondo(celda), c.color) << c.fila;
    }
    // Ninguna celda queda sin calcular.
    for (int fila = 1; fila <= 11; ++fila)
        for (int columna = 1; columna <= 6; ++columna)
            EXPECT_NE(v.Celda(fila, columna)->text(), "---");
}

// Same rows and factors as the plain trench, Fap 4 in row 1 and 1.1 in row 11, with another total
// load. The first gives 98.811 / 4 = 24.70 and the last 98.811 / 1.1 = 89.83, just under the 90 of
// its class.
TEST_F(TablasTest, ZanjaTerraplenadaUsaLosFactoresDeZanja)
{
    PonZanjaTerraplenada(datos);
    TResultadoZanjas v(datos);
    v.show();
    // qtotal 65.874 con Di 1: 98.811 / Fap.
    EXPECT_EQ(v.Celda(1, 3)->text(), "   24.70   C 60");
    EXPECT_NEAR(Carga(v.Celda(11, 3)), 65.874 * 1.5 / 1.1, 0.011);
    EXPECT_TRUE(v.Celda(11, 3)->text().endsWith("   C 90"));
    EXPECT_EQ(Fondo(v.Celda(11, 3)), VerdeAzulado);
}

TEST_F(TablasTest, TerraplenConLaClaseBFueraDeSuLimite)
{
    PonTerraplen(datos);
    TResultadoTerraplen v(datos);
    EXPECT_EQ(v.windowTitle(), "ResultadoTerraplen");
    EXPECT_EQ(v.size(), QSize(480, 160));
    // The embankment table has three rows, one per class A, B and C, and also waits for show() to
    // fill them.
    EXPECT_EQ(v.Celda(3, 6)->text(), "---");
    EXPECT_EQ(v.Celda(4, 1), nullptr);
    v.show();
    EXPECT_EQ(v.LFactorN->text(), "=0.7");
    // Class B cannot be calculated with this data: its whole row must say "error" on grey, while
    // rows 1 and 3 keep their results. One failing row must not stop the others.
    for (int columna = 1; columna <= 6; ++columna) {
        EXPECT_EQ(v.Celda(2, columna)->text(), "error") << columna;
        EXPECT_EQ(Fondo(v.Celda(2, columna)), Gris) << columna;
    }
    // A: Fap 3.85; C: Fap 1.925, sobre 131.368 · 1.5 / 0.8.
    EXPECT_EQ(v.Celda(1, 3)->text(), "   63.98   C 90");
    // The common part is 131.368 · 1.5 / 0.8 = 246.315. Divided by 3.85 it gives 63.98 (C 90), and
    // by 1.925, half that factor, it gives 127.96 (C 135).
    EXPECT_EQ(Fondo(v.Celda(1, 3)), VerdeAzulado);
    EXPECT_EQ(v.Celda(3, 3)->text(), "  127.96   C 135");
    EXPECT_EQ(Fondo(v.Celda(3, 3)), Aguamarina);
}

TEST_F(TablasTest, SextaColumnaSoloConRellenoDeUsuario)
{
    for (const bool terraplen : {false, true})
        for (const std::uint8_t relleno : {ArenaArcillosa, DefinidoPorUsuario}) {
            DatosCalculo& d = datos;
            terraplen ? PonTerraplen(d) : PonZanja(d);
            // Set after the preset function, so that the filling under test is the one that stays
            // whatever the preset chose. The three soil values that follow feed the sixth column
            // when the filling is the user's.
            d.TipoRelleno = relleno;
            d.fi = 30;
            d.fi1 = 30;
            d.gamma = 20;
            std::unique_ptr<VentanaResultados> v;
            if (terraplen)
                v = std::make_unique<TResultadoTerraplen>(datos);
            else
                v = std::make_unique<TResultadoZanjas>(datos);
            v->show();
            const bool usuario = relleno == DefinidoPorUsuario;
            const int filas = terraplen ? 3 : 11;
            // isVisibleTo asks whether the label itself is hidden within the window, apart from
            // the state of the window on screen. The heading keeps its text even while hidden.
            EXPECT_EQ(v->Encabezado(6)->isVisibleTo(v.get()), usuario);
            EXPECT_EQ(v->Encabezado(6)->text(), "Def. por usuario");
            for (int fila = 1; fila <= filas; ++fila) {
                EXPECT_EQ(v->Celda(fila, 6)->isVisibleTo(v.get()), usuario) << fila;
                // Control check: the fifth column stays visible in both cases, so hiding the sixth
                // does not take a neighbour with it.
                EXPECT_TRUE(v->Celda(fila, 5)->isVisibleTo(v.get())) << fila;
            }
        }
}

// The window and ContenidoResultados must give the same table by two routes. The contents are
// calculated without widgets first, then compared with the labels by object name, for both kinds
// of installation and with all six columns in use.
TEST_F(TablasTest, LoQueMuestraLaVentanaEsElContenidoSinVentanas)
{
    for (const auto pon : {PonZanja, PonTerraplen}) {
        pon(datos);
        datos.TipoRelleno = DefinidoPorUsuario;
        datos.fi = 35;
        datos.fi1 = 25;
        datos.gamma = 20;
        const ContenidoTablaResultados contenido = ContenidoResultados(datos);
        std::unique_ptr<VentanaResultados> v;
        if (contenido.terraplen)
            v = std::make_unique<TResultadoTerraplen>(datos);
        else
            v = std::make_unique<TResultadoZanjas>(datos);
        v->show();
        std::set<std::string> visibles;
        // Direct children leave out the labels inside the zoom panel, and PosicionDeCelda leaves
        // out headings and other labels whose name is not that of a cell.
        for (const QLabel* l : v->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (PosicionDeCelda(l->objectName().toStdString()) && l->isVisibleTo(v.get()))
                visibles.insert(l->objectName().toStdString());
        // Equal counts together with the lookup of each name below mean that neither side has a
        // cell the other lacks.
        EXPECT_EQ(visibles.size(), contenido.celdas.size());
        for (const CeldaVisible& c : contenido.celdas) {
            const auto* l = v->findChild<QLabel*>(QString::fromStdString(c.nombre));
            ASSERT_NE(l, nullptr) << c.nombre;
            EXPECT_EQ(l->text().toStdString(), c.texto) << c.nombre;
            // QColor::name() writes "#rrggbb", the same form in which the contents keep their
            // colours.
            EXPECT_EQ(Fondo(l).name().toStdString(), c.color) << c.nombre;
        }
        // LFactorN exists in the embankment window alone. The "?" makes a missing value fail the
        // comparison instead of dereferencing an empty optional.
        if (auto* t = dynamic_cast<TResultadoTerraplen*>(v.get())) {
            EXPECT_EQ(t->LFactorN->text().toStdString(), contenido.LFactorN.value_or("?"));
        }
    }
}

TEST_F(TablasTest, ZoomDeZanja)
{
    PonZanja(datos);
    // These two values fix the texts below: L2 in row 1 is half of De, 0.8 / 2 = 0.4 m. In row 11,
    // hr / 8 would be just 0.1, and the expected cover is 0.15 m.
    datos.De = 0.8;
    datos.hr = 0.8;
    TResultadoZanjas v(datos);
    v.show();
    EXPECT_FALSE(v.Panel1->isVisible());

    QTest::mouseClick(v.Icono(1), Qt::LeftButton);
    ASSERT_TRUE(v.Panel1->isVisible());
    EXPECT_EQ(v.ImagenPanel->Dibujo(), v.Icono(1)->Dibujo());
    // En el panel el dibujo va a su propio tamaño, no estirado como el icono.
    EXPECT_EQ(v.ImagenPanel->AjusteImagen(), ImagenVectorial::Ajuste::TamanoPropio);
    EXPECT_EQ(v.ImagenPanel->TamanoPropio(), v.Icono(1)->TamanoPropio());
    EXPECT_EQ(v.L1->text(), "0.30 m");
    EXPECT_EQ(v.L2->text(), "0.4 m");
    EXPECT_TRUE(v.L3->isVisible());
    EXPECT_EQ(v.L3->text(), "c");
    EXPECT_EQ(v.LSuelo->text(), "0.08 m");
    EXPECT_EQ(v.LRoca->text(), "0.15 m");
    EXPECT_EQ(v.LRelleno->text(), "Relleno Compactado 95% P.N.");
    EXPECT_EQ(v.LBase->text(), "Hormigón");

    // Otro icono rellena el panel abierto.
    QTest::mouseClick(v.Icono(11), Qt::LeftButton);
    EXPECT_TRUE(v.Panel1->isVisible());
    EXPECT_EQ(v.ImagenPanel->Dibujo(), v.Icono(11)->Dibujo());
    EXPECT_EQ(v.L1->text(), "0.15 m");
    EXPECT_EQ(v.L2->text(), "");
    // Row 11 has no "c" dimension. The click on icon 3 at the end checks that this hiding does not
    // stick when the panel is opened for a row that has it.
    EXPECT_FALSE(v.L3->isVisible());
    EXPECT_EQ(v.LSuelo->text(), "0 m");
    EXPECT_EQ(v.LRoca->text(), "0 m");
    EXPECT_EQ(v.LRelleno->text(), "Relleno fino");
    EXPECT_EQ(v.LBase->text(), "");

    // "Cerrar" lleva la fuente del panel.
    EXPECT_EQ(v.OKButton->font(), v.L1->font());
    QTest::mouseClick(v.OKButton, Qt::LeftButton);
    EXPECT_FALSE(v.Panel1->isVisible());
    QTest::mouseClick(v.Icono(3), Qt::LeftButton);
    EXPECT_TRUE(v.L3->isVisible());
}

// The panel is filled from the row of the clicked icon, first class B and then class A without
// closing it. L1 and L4 must change with the class: 1.5 m and 0.23 m become 1.4 m and 0.25 m.
TEST_F(TablasTest, ZoomDeTerraplen)
{
    PonTerraplen(datos);
    datos.De = 1.2;
    datos.Di = 1.0;
    datos.n = 0.5;
    datos.TipoBase = Roca;
    TResultadoTerraplen v(datos);
    v.show();
    EXPECT_FALSE(v.Panel->isVisible());
    QTest::mouseClick(v.Icono(2), Qt::LeftButton);
    ASSERT_TRUE(v.Panel->isVisible());
    EXPECT_EQ(v.ImagenPanel->Dibujo(), v.Icono(2)->Dibujo());
    EXPECT_EQ(v.ImagenPanel->AjusteImagen(), ImagenVectorial::Ajuste::TamanoPropio);
    EXPECT_EQ(v.L1->text(), "1.5 m");
    EXPECT_EQ(v.L2->text(), "0.6 m");
    EXPECT_EQ(v.L3->text(), "0.48 m");
    EXPECT_EQ(v.L4->text(), "0.23 m");
    QTest::mouseClick(v.Icono(1), Qt::LeftButton);
    EXPECT_EQ(v.L1->text(), "1.4 m");
    EXPECT_EQ(v.L4->text(), "0.25 m");
    EXPECT_EQ(v.OKButton->font(), v.L1->font());
    QTest::mouseClick(v.OKButton, Qt::LeftButton);
    EXPECT_FALSE(v.Panel->isVisible());
}

TEST_F(TablasTest, AyudaYCancelar)
{
    PonZanja(datos);
    TResultadoTerraplen v(datos);
    v.show();
    QTest::mouseClick(v.HelpBtn, Qt::LeftButton);
    // The help request is recorded by the test double. The count is an ASSERT because the next
    // line indexes the first record.
    ASSERT_EQ(interaccion.De("MuestraAyuda").size(), 1u);
    EXPECT_EQ(interaccion.De("MuestraAyuda")[0].contexto, 22);
    QTest::mouseClick(v.CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Rejected);
}

// Lienzo que mide 6 píxeles por carácter y 10 de alto y guarda lo dibujado.
class LienzoFijo : public LienzoPagina {
public:
    LienzoFijo() : LienzoPagina(nullptr) {}
    // A fixed measure replaces real font metrics, so the places where text is cut do not depend on
    // the fonts installed. "Hormigón" takes 8 · 6 = 48 pixels and its cut form "Hormig…" takes 42.
    QSize MedidaTexto(const QString& t) const override { return {6 * int(t.size()), 10}; }
};

// Caja de un control con escala 1 y la ventana en la esquina de la página.
Caja CajaDe(const QWidget* w)
{
    // With scale 1 and no offset the box on the page is the widget's own geometry. That geometry
    // is relative to the parent, so this serves for direct children of the window, and the page
    // must be composed with the same Encuadre.
    return CajaEnPagina(Encuadre{1.0, 0, 0}, w->geometry());
}

bool HayRectangulo(const Pagina& p, const Caja& c)
{
    // The box must match exactly; a rectangle that merely overlaps or surrounds the cell does not
    // count.
    for (const auto& op : p.operaciones)
        if (op.tipo == OperacionPagina::Tipo::Rectangulo && op.caja == c)
            return true;
    return false;
}

QString TextosDe(const Pagina& p)
{
    QString t;
    // The pieces are joined in drawing order with no separator, so the result is meant for looking
    // up fragments. Words of one label may be drawn as separate pieces, and so the test looks for
    // "Arcilla" and "plástica" apart.
    for (const auto& op : p.operaciones)
        if (op.tipo == OperacionPagina::Tipo::Texto)
            t += op.texto;
    return t;
}

TEST_F(TablasTest, EnPapelLasCeldasLlevanRecuadroYLosEncabezadosNo)
{
    PonZanja(datos);
    TResultadoZanjas v(datos);
    v.show();
    // The zoom panel is opened on purpose, to check that what covers part of the table on screen
    // does not reach the page.
    QTest::mouseClick(v.Icono(2), Qt::LeftButton);
    LienzoFijo lienzo;
    ASSERT_TRUE(ComponePagina(v, Encuadre{1.0, 0, 0}, lienzo));
    const Pagina& p = lienzo.PaginaCompuesta();
    for (int fila = 1; fila <= 11; ++fila) {
        for (int columna = 1; columna <= 5; ++columna)
            EXPECT_TRUE(HayRectangulo(p, CajaDe(v.Celda(fila, columna)))) << fila << columna;
        // This data does not use the user's filling, so the sixth column is hidden and must not
        // leave an empty frame on paper.
        EXPECT_FALSE(HayRectangulo(p, CajaDe(v.Celda(fila, 6)))) << fila;
    }
    for (int columna = 1; columna <= 5; ++columna)
        EXPECT_FALSE(HayRectangulo(p, CajaDe(v.Encabezado(columna)))) << columna;
    // Las dos rayas bajo "Apoyo" y "Relleno".
    EXPECT_TRUE(HayRectangulo(p, Caja{4, 30, 49, 31}));
    EXPECT_TRUE(HayRectangulo(p, Caja{54, 30, 157, 31}));

    const QString textos = TextosDe(p);
    // "Hormigón" y "Seleccionado" pasan, con 6 píxeles por letra, del ancho de su
    // caja: salen cortados a la vista.
    for (const char* esperado : {"Apoyo", "Relleno", "Arcilla", "plástica", "Zahorras", "Hormig…",
                                 "Seleccion…", "180º", "Apoyo", "directo", "54.97"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    // Ni el panel de zoom (abierto), ni la sexta columna, ni los botones.
    for (const char* ausente :
         {"Tipo de Terreno", "Valores", "Cerrar", "usuario", "Imprimir", "Cancelar"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(ausente))) << ausente;
}

class ImpresionPdf : public TablasTest {
protected:
    void SetUp() override
    {
        TablasTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        pdf_ = dir_.filePath("tabla.pdf");
        // The printer is shared by the whole program and keeps its settings from one test to the
        // next, so format, file, page and copies are all set again here.
        QPrinter& impresora = ImpresoraCompartida();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf_);
        impresora.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        impresora.setCopyCount(1);
        // Queued answer that accepts the print dialog. Each test presses "Imprimir" once and uses
        // it.
        interaccion.impresion.push_back(true);
    }

    // Texto de la página impresa.
    QString TextoPdf()
    {
        QProcess p;
        p.start("pdftotext", {"-enc", "UTF-8", "-layout", pdf_, "-"});
        // EXPECT instead of ASSERT because gtest's fatal checks cannot be used in a function that
        // returns a value. If pdftotext does not start or finish, the failure is recorded here and
        // the text checks follow.
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Its destructor deletes the folder with the PDF, so it has to live as long as the test that
    // reads the file.
    QTemporaryDir dir_;
    QString pdf_;
};

TEST_F(ImpresionPdf, TablaDeZanja)
{
    PonZanja(datos);
    TResultadoZanjas v(datos);
    v.show();
    // Printing starts with the panel open. The page must not contain its texts, and afterwards the
    // panel must be closed and still work when an icon is clicked again.
    QTest::mouseClick(v.Icono(1), Qt::LeftButton);
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);

    ASSERT_EQ(interaccion.De("DialogoImprimir").size(), 1u);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    const QString texto = TextoPdf();
    for (const char* esperado : {"Apoyo", "Relleno", "Arena", "arcillosa", "Zahorras", "Hormigón",
                                 "Compactado", "180º", "Granular", "54.97", "C 60"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    for (const char* ausente : {"Pulsar sobre", "ZOOM", "Tipo de Terreno", "Relleno Compactado",
                                "Cerrar", "usuario", "Imprimir", "Parar"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;

    // Después de imprimir: el panel cerrado, la pista y "Imprimir" de vuelta.
    EXPECT_FALSE(v.Panel1->isVisible());
    EXPECT_TRUE(v.LZoom->isVisible());
    EXPECT_TRUE(v.BImprimir->isVisible());
    EXPECT_FALSE(v.BAbortar->isVisible());
    QTest::mouseClick(v.Icono(1), Qt::LeftButton);
    EXPECT_TRUE(v.Panel1->isVisible());
    EXPECT_TRUE(v.ImagenPanel->TieneDibujo());
}

TEST_F(ImpresionPdf, TablaDeTerraplen)
{
    PonTerraplen(datos);
    TResultadoTerraplen v(datos);
    v.show();
    QTest::mouseClick(v.Icono(3), Qt::LeftButton);
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    // The row that could not be calculated is printed too, with its "error", next to the valid
    // results of the other classes.
    const QString texto = TextoPdf();
    for (const char* esperado : {"Apoyo", "Arcilla", "A", "B", "C", "Hormigón", "Granular", "h'r",
                                 "De", "=0.7", "error", "63.98", "C 90"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    for (const char* ausente : {"Cerrar", "usuario", "Imprimir", "Cancelar", "Ayuda"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(ausente))) << ausente;
    EXPECT_FALSE(v.Panel->isVisible());
    EXPECT_TRUE(v.BImprimir->isVisible());
}

} // namespace
