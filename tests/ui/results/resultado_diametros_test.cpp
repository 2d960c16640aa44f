// Ventana de la tabla por diámetros: celdas y marcas de la hoja, campos del
// intervalo de alturas (y sus errores), cierre e impresión de la hoja.
#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "engine/tabla_diametros.h"
#include "project/formato.h"
#include "ui/printing/impresion.h"
#include "ui/results/resultado_diametros.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

DatosCalculo Zanja600()
{
    DatosCalculo d;
    PonZanja(d); // DN 600 a 2 m
    d.Fap = 2.2L;
    return d;
}

// Un encabezado marcado va en negrita sobre un fondo amarillo (el suyo o el de
// una etiqueta debajo).
bool Marcada(const QLabel* l)
{
    for (const QObject* o : l->parent()->children()) {
        const auto* fondo = qobject_cast<const QLabel*>(o);
        if (fondo && fondo->autoFillBackground() && fondo->geometry().contains(l->geometry()) &&
            fondo->palette().color(QPalette::Window) == ColorMarcaDiametros)
            return l->font().bold();
    }
    return false;
}

void Rellena(TResultadoDiametros& v, const char* primera, const char* ultima, const char* paso)
{
    v.EditPrimera->setText(primera);
    v.EditUltima->setText(ultima);
    v.EditPaso->setText(paso);
}

// Lo que sale en una página impresa: sus textos y cuántos recuadros.
struct ContenidoPagina {
    QStringList textos;
    int recuadros = 0;
};

ContenidoPagina Contenido(const Pagina& p)
{
    ContenidoPagina c;
    for (const OperacionPagina& o : p.operaciones) {
        if (o.tipo == OperacionPagina::Tipo::Texto)
            c.textos << o.texto.trimmed();
        else if (o.tipo == OperacionPagina::Tipo::Rectangulo)
            ++c.recuadros;
    }
    return c;
}

// Salida que anota la página y la orientación de la impresora al imprimir.
class SalidaAnotada : public SalidaImpresion {
public:
    SalidaAnotada() : medidas_(3508, 2480, QImage::Format_RGB32) {}
    QSize AreaImprimible() override { return {3508, 2480}; }
    const QPaintDevice* DispositivoMedidas() override { return &medidas_; }
    bool Imprime(const QString&, const Pagina& pagina) override
    {
        paginas.push_back(pagina);
        orientacion = ImpresoraCompartida().pageLayout().orientation();
        return true;
    }
    std::vector<Pagina> paginas;
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;

private:
    QImage medidas_;
};

} // namespace

TEST(TResultadoDiametros, CeldasEncabezadosYMarcasDeLaHoja)
{
    const DatosCalculo d = Zanja600();
    TResultadoDiametros v(d);
    const TablaDiametros& t = v.Tabla();
    ASSERT_EQ(t.alturas.size(), 20u);
    const HojaDiametros& h = v.Hoja();
    EXPECT_EQ(v.Desplazamiento->widget(), &h);

    for (std::size_t f : {0u, 3u, 19u})
        for (std::size_t c : {0u, 6u, 16u}) {
            const CeldaDiametro& celda = t.celdas[f][c];
            EXPECT_EQ(h.Carga(f, c)->text().toStdString(), TextoCargaCelda(celda.carga));
            EXPECT_EQ(h.Clase(f, c)->text().toStdString(), TextoClaseCelda(celda.carga));
            EXPECT_EQ(h.Fondo(f, c)->palette().color(QPalette::Window),
                      QColor(celda.color.r, celda.color.g, celda.color.b));
        }
    EXPECT_EQ(h.Diametro(7)->text(), "DN 800");
    EXPECT_EQ(h.Ancho(7)->text().toStdString(), TextoAnchoColumna(*t.anchos[7]));
    EXPECT_EQ(h.Espesor(7)->text(), "e=92 mm");
    // La columna del tubo del registro muestra su b y su espesor.
    EXPECT_EQ(h.Ancho(6)->text().toStdString(), TextoAnchoColumna(d.b));
    EXPECT_EQ(h.Espesor(6)->text().toStdString(), "e=" + FormatoReal(d.Es * 1000.0L) + " mm");
    EXPECT_EQ(h.Altura(3)->text(), "2");
    EXPECT_EQ(h.Carga(20, 0), nullptr);

    // El tubo del registro (DN 600) y su altura (2 m) van marcados; nada más.
    for (std::size_t c = 0; c < 17; ++c)
        EXPECT_EQ(Marcada(h.Diametro(c)), c == 6) << c;
    for (std::size_t f = 0; f < 20; ++f)
        EXPECT_EQ(Marcada(h.Altura(f)), f == 3) << f;

    // En terraplén no hay anchura de zanja.
    DatosCalculo terraplen = d;
    terraplen.TipoInstalacion = Terraplen;
    TResultadoDiametros vt(terraplen);
    EXPECT_EQ(vt.Hoja().Ancho(0), nullptr);
    EXPECT_EQ(vt.Hoja().Diametro(16)->text(), "DN 3000");
}

TEST(TResultadoDiametros, IntervaloDeAlturasYSusErrores)
{
    InteraccionPrueba io;
    io.respuestaPorDefecto = ResultadoOk;
    TResultadoDiametros v(Zanja600());
    EXPECT_EQ(v.EditPrimera->text(), "0.5");
    EXPECT_EQ(v.EditUltima->text(), "10");
    EXPECT_EQ(v.EditPaso->text(), "0.5");

    Rellena(v, "1", "3", "0.25");
    EXPECT_TRUE(v.BCalcularClick());
    ASSERT_EQ(v.Tabla().alturas.size(), 9u);
    EXPECT_EQ(v.Hoja().Altura(8)->text(), "3");
    EXPECT_TRUE(io.llamadas.empty());
    const HojaDiametros* antes = &v.Hoja();

    struct Caso {
        const char *primera, *ultima, *paso, *error;
    };
    const Caso malos[] = {
        {"1", "3", "", "El paso entre alturas no es un número válido."},
        {"uno", "3", "1", "La primera altura no es un número válido."},
        {"1", "3", "-1", "El paso entre alturas ha de ser mayor que 0."},
        {"0.5", "300", "1",
         "Con ese paso la tabla tendría más de 200 alturas: aumente el paso o acorte el "
         "intervalo."},
    };
    for (const Caso& c : malos) {
        io.llamadas.clear();
        Rellena(v, c.primera, c.ultima, c.paso);
        QTest::mouseClick(v.BCalcular, Qt::LeftButton);
        ASSERT_EQ(io.llamadas.size(), 1u) << c.error;
        EXPECT_EQ(io.llamadas[0].tipo, "Mensaje");
        EXPECT_EQ(io.llamadas[0].texto, c.error);
        EXPECT_EQ(io.llamadas[0].botones, MensajeOk);
        // Nada calculado: la tabla y la hoja siguen siendo las de antes.
        EXPECT_EQ(v.Tabla().alturas.size(), 9u);
        EXPECT_EQ(&v.Hoja(), antes);
    }
}

TEST(TResultadoDiametros, IntroCalculaYEscapeCierra)
{
    InteraccionPrueba io;
    TResultadoDiametros v(Zanja600());
    v.show();
    Rellena(v, "2", "4", "1");
    QTest::keyClick(v.EditPaso, Qt::Key_Return);
    EXPECT_EQ(v.Tabla().alturas.size(), 3u);
    EXPECT_TRUE(v.isVisible());
    QTest::keyClick(v.EditPaso, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Rejected);

    v.show();
    v.CancelBtn->click();
    EXPECT_FALSE(v.isVisible());
}

TEST(TResultadoDiametros, EncabezadosYAlturasFijosAlDesplazar)
{
    TResultadoDiametros v(Zanja600());
    v.resize(500, 400);
    v.show();
    QScrollBar* horizontal = v.Desplazamiento->horizontalScrollBar();
    QScrollBar* vertical = v.Desplazamiento->verticalScrollBar();
    ASSERT_GT(horizontal->maximum(), 0);
    ASSERT_GT(vertical->maximum(), v.Hoja().ZonaEncabezados().bottom());
    const auto visibles = [&] {
        return std::vector<bool>{v.EncabezadosFijos->isVisible(), v.AlturasFijas->isVisible(),
                                 v.EsquinaFija->isVisible()};
    };
    EXPECT_EQ(visibles(), (std::vector<bool>{false, false, false}));

    vertical->setValue(vertical->maximum());
    EXPECT_EQ(visibles(), (std::vector<bool>{true, false, false}));
    const QRect vista = v.Desplazamiento->viewport()->geometry();
    EXPECT_EQ(v.EncabezadosFijos->geometry(),
              QRect(vista.topLeft(), QSize(vista.width(), v.Hoja().ZonaEncabezados().height())));

    horizontal->setValue(horizontal->maximum());
    EXPECT_EQ(visibles(), (std::vector<bool>{true, true, true}));
    // La columna de las alturas empieza bajo los encabezados fijos.
    EXPECT_EQ(v.AlturasFijas->geometry().top(), v.EncabezadosFijos->geometry().bottom() + 1);

    vertical->setValue(0);
    EXPECT_EQ(visibles(), (std::vector<bool>{false, true, false}));
    // Con la tabla arriba del todo, la columna empieza donde empiezan las filas.
    EXPECT_EQ(v.AlturasFijas->geometry().top(), vista.top() + v.Hoja().ZonaAlturas().top());
}

TEST(TResultadoDiametros, ImprimeLaHojaEnHorizontalConSuCabecera)
{
    InteraccionPrueba io;
    io.impresion.push_back(true);
    SalidaAnotada salida;
    PonSalidaImpresion(&salida);
    QPrinter& impresora = ImpresoraCompartida();
    impresora.setPageOrientation(QPageLayout::Portrait);

    TResultadoDiametros v(Zanja600());
    v.PonObra("Colector de pluviales, tramo 2");
    v.show();
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    PonSalidaImpresion(nullptr);

    ASSERT_EQ(salida.paginas.size(), 1u);
    EXPECT_EQ(salida.orientacion, QPageLayout::Landscape);
    EXPECT_EQ(impresora.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(v.BImprimir->isVisible());
    EXPECT_FALSE(v.BAbortar->isVisible());

    const Pagina& p = salida.paginas[0];
    ASSERT_TRUE(p.identificacion.has_value());
    EXPECT_EQ(p.identificacion->obra, "Colector de pluviales, tramo 2");
    const auto [textos, recuadros] = Contenido(p);
    // Cada celda y las dos marcas salen recuadradas; los campos y botones no salen.
    EXPECT_EQ(recuadros, 20 * 17 + 2);
    for (const QString& t : {QString("DN"), QString("3000"), QString("hr"),
                             QString::fromStdString(TextoCargaCelda(v.Tabla().celdas[0][0].carga))})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    for (const char* ausente : {"Imprimir", "Cancelar", "Calcular", "paso"})
        EXPECT_FALSE(textos.contains(ausente)) << ausente;
}

// Una tabla larga sale en varias páginas de 20 alturas en un solo trabajo, cada
// una con su hoja entera (encabezados de las columnas, marca de la columna del
// tubo) y su número de página; la marca de la altura del registro, solo en la
// página que la tiene.
TEST(TResultadoDiametros, TablaLargaEnVariasPaginasNumeradas)
{
    InteraccionPrueba io;
    io.impresion.push_back(true);
    SalidaAnotada salida;
    PonSalidaImpresion(&salida);
    DatosCalculo d = Zanja600();
    d.hr = 7.5L;
    TResultadoDiametros v(d);
    Rellena(v, "0.25", "11", "0.25"); // 44 alturas: 20 + 20 + 4
    ASSERT_TRUE(v.BCalcularClick());
    v.show();
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    PonSalidaImpresion(nullptr);

    ASSERT_EQ(salida.paginas.size(), 3u);
    EXPECT_EQ(salida.orientacion, QPageLayout::Landscape);
    const int filas[] = {20, 20, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Pagina& p = salida.paginas[i];
        ASSERT_TRUE(p.identificacion.has_value());
        EXPECT_EQ(p.identificacion->TextoPagina(), QString("Página %1 de 3").arg(i + 1));
        // Todas en el mismo sitio y a la misma escala, la de la primera.
        EXPECT_EQ(p.ventana, salida.paginas[0].ventana);
        const auto [textos, recuadros] = Contenido(p);
        // 7.5 m es la fila 29: la décima de la segunda página.
        EXPECT_EQ(recuadros, filas[i] * 17 + 1 + (i == 1 ? 1 : 0));
        const QString ancho = QString::fromStdString(TextoAnchoColumna(*v.Tabla().anchos[16]));
        for (const QString& t :
             {QString("DN"), QString("3000"), QString("hr"), ancho.section(' ', 0, 0),
              QString::fromStdString(TextoAltura(v.Tabla().alturas[i * 20]))})
            EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    }
}
