// Ventana de la tabla por diámetros: celdas y marcas de la hoja, campos del
// intervalo de alturas (y sus errores), cierre e impresión de la hoja.
#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "engine/tabla_diametros.h"
#include "project/formato.h"
#include "ui/printing/impresion.h"
#include "ui/results/modelo_diametros.h"
#include "ui/results/resultado_diametros.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

DatosCalculo Zanja600()
{
    DatosCalculo d;
    PonZanja(d); // DN 600 a 2 m
    d.Fap = 2.2L;
    return d;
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

TEST(TResultadoDiametros, CeldasEncabezadosYMarcasDelModelo)
{
    const DatosCalculo d = Zanja600();
    TResultadoDiametros v(d);
    const TablaDiametros& t = v.Tabla();
    ASSERT_EQ(t.alturas.size(), 20u);
    const ModeloDiametros& m = v.Modelo();
    EXPECT_EQ(v.Vista->model(), &m);
    ASSERT_EQ(m.rowCount(), 20);
    ASSERT_EQ(m.columnCount(), 17);

    for (int f : {0, 3, 19})
        for (int c : {0, 6, 16}) {
            const CeldaDiametro& celda = t.celdas[std::size_t(f)][std::size_t(c)];
            const QModelIndex i = m.index(f, c);
            EXPECT_EQ(i.data(ModeloDiametros::PapelCarga).toString().toStdString(),
                      celda.textoCarga);
            EXPECT_EQ(i.data(ModeloDiametros::PapelClase).toString().toStdString(),
                      ClaseEnPalabras(celda));
            EXPECT_EQ(i.data(Qt::BackgroundRole).value<QBrush>().color(),
                      QColor(celda.color.r, celda.color.g, celda.color.b));
        }
    EXPECT_EQ(m.headerData(7, Qt::Horizontal).toString().toStdString(),
              "DN 800\n" + TextoAnchoColumna(*t.anchos[7]) + "\ne=92 mm");
    // La columna del tubo del registro muestra su b y su espesor.
    EXPECT_EQ(m.headerData(6, Qt::Horizontal).toString().toStdString(),
              "DN 600\n" + TextoAnchoColumna(d.b) + "\ne=" + FormatoReal(d.Es * 1000.0L) + " mm");
    EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), "2");
    EXPECT_FALSE(m.index(20, 0).isValid());

    // El tubo del registro (DN 600) y su altura (2 m) van marcados en amarillo y
    // en negrita; nada más.
    const auto marcada = [&m](int s, Qt::Orientation o) {
        return m.headerData(s, o, Qt::BackgroundRole).value<QBrush>().color() ==
                   ColorMarcaDiametros &&
               m.headerData(s, o, Qt::FontRole).value<QFont>().bold();
    };
    for (int c = 0; c < 17; ++c)
        EXPECT_EQ(marcada(c, Qt::Horizontal), c == 6) << c;
    for (int f = 0; f < 20; ++f)
        EXPECT_EQ(marcada(f, Qt::Vertical), f == 3) << f;

    // En terraplén no hay anchura de zanja.
    DatosCalculo terraplen = d;
    terraplen.TipoInstalacion = Terraplen;
    TResultadoDiametros vt(terraplen);
    const QString ultima = vt.Modelo().headerData(16, Qt::Horizontal).toString();
    EXPECT_TRUE(ultima.startsWith("DN 3000\ne=")) << ultima.toStdString();
    EXPECT_FALSE(ultima.contains("b="));
}

// La clase se lee sin color: en palabras, también cuando no hay clase.
TEST(TResultadoDiametros, ClaseEnPalabras)
{
    struct Caso {
        long double q;
        const char* clase;
    };
    for (const Caso& c : {Caso{54.973L, "C 60"}, Caso{63.938L, "C 90"}, Caso{135, "C 135"},
                          Caso{180, "C 180"}, Caso{180.001L, "Sin clase"}, Caso{0, ""}})
        EXPECT_EQ(ClaseEnPalabras(CeldaDeCarga(c.q)), c.clase) << double(c.q);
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
    EXPECT_EQ(v.Modelo().headerData(8, Qt::Vertical).toString(), "3");
    EXPECT_TRUE(io.llamadas.empty());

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
        // Nada calculado: la tabla y lo que se ve siguen siendo lo de antes.
        EXPECT_EQ(v.Tabla().alturas.size(), 9u);
        EXPECT_EQ(v.Modelo().rowCount(), 9);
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

// Lo que se ve: la marca amarilla en el encabezado del tubo y en la altura del
// registro, las celdas con el color de su clase y, desplazada la tabla, los
// encabezados y la columna de las alturas siguen a la vista.
TEST(TResultadoDiametros, AspectoYEncabezadosFijos)
{
    TResultadoDiametros v(Zanja600());
    v.resize(600, 420);
    v.show();
    QTableView* t = v.Vista;
    QHeaderView* columnas = t->horizontalHeader();
    QHeaderView* alturas = t->verticalHeader();
    const auto color = [](QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); };
    // El estilo pinta los encabezados con un degradado de su color.
    const auto amarillo = [](const QColor& c) {
        return c.red() > 230 && c.green() > 230 && c.blue() < 140;
    };
    const int x6 = columnas->sectionViewportPosition(6) + 10;
    EXPECT_TRUE(amarillo(color(columnas, QPoint(x6, 4))));
    EXPECT_FALSE(amarillo(color(columnas, QPoint(columnas->sectionViewportPosition(5) + 10, 4))));
    EXPECT_TRUE(amarillo(color(alturas, QPoint(4, alturas->sectionViewportPosition(3) + 4))));
    EXPECT_FALSE(amarillo(color(alturas, QPoint(4, alturas->sectionViewportPosition(4) + 4))));
    const CeldaDiametro& celda = v.Tabla().celdas[0][0];
    EXPECT_EQ(color(t->viewport(), t->visualRect(v.Modelo().index(0, 0)).topLeft() + QPoint(2, 2)),
              QColor(celda.color.r, celda.color.g, celda.color.b));
    EXPECT_TRUE(v.Esquina->isVisible());
    EXPECT_EQ(v.Esquina->text(), "hr (m)");

    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    ASSERT_GT(t->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(columnas->isVisible());
    EXPECT_TRUE(alturas->isVisible());
    EXPECT_EQ(columnas->geometry().top(), t->frameWidth());
    EXPECT_EQ(alturas->geometry().left(), t->frameWidth());
    // La última fila está a la vista bajo los encabezados, con su altura al lado.
    EXPECT_GE(alturas->sectionViewportPosition(19), 0);
}

// 200 alturas tras Intro: la tabla se rehace y se pinta sin un control por
// celda. Se mide el tiempo (sin exigirlo aquí: la cifra va en el README).
TEST(TResultadoDiametros, DoscientasAlturasTrasIntroSinUnControlPorCelda)
{
    TResultadoDiametros v(Zanja600());
    v.show();
    QCoreApplication::processEvents();
    Rellena(v, "0.05", "10", "0.05");
    QElapsedTimer reloj;
    reloj.start();
    QTest::keyClick(v.EditPaso, Qt::Key_Return);
    v.repaint();
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
    ASSERT_EQ(v.Modelo().rowCount(), 200);
    RecordProperty("ms_200_alturas", QString::number(ms, 'f', 1).toStdString());
    std::printf("200 alturas tras Intro: %.1f ms\n", ms);
    EXPECT_LT(v.findChildren<QWidget*>().size(), 100);
}

// La tabla por defecto (20 alturas, 17 diámetros) sale en cuatro hojas
// horizontales de 9 y 8 diámetros por 10 alturas, cada una con sus
// encabezados, su columna de alturas y su cabecera.
TEST(TResultadoDiametros, ImprimeEnHojasPorColumnasYAlturasConSusEncabezados)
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

    ASSERT_EQ(salida.paginas.size(), 4u);
    EXPECT_EQ(salida.orientacion, QPageLayout::Landscape);
    EXPECT_EQ(impresora.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(v.BImprimir->isVisible());
    EXPECT_FALSE(v.BAbortar->isVisible());

    int recuadros = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Pagina& p = salida.paginas[i];
        ASSERT_TRUE(p.identificacion.has_value());
        EXPECT_EQ(p.identificacion->obra, "Colector de pluviales, tramo 2");
        EXPECT_EQ(p.identificacion->TextoPagina(), QString("Página %1 de 4").arg(i + 1));
        EXPECT_EQ(p.ventana, salida.paginas[0].ventana);
        const auto [textos, n] = Contenido(p);
        recuadros += n;
        // Hojas 1 y 2: DN 150 a DN 1200 (9 columnas); 3 y 4: DN 1400 a DN 3000.
        const bool primeras = i < 2;
        const QString seguido = textos.join(' ');
        EXPECT_EQ(seguido.contains("DN 150 "), primeras);
        EXPECT_EQ(seguido.contains("DN 3000 "), !primeras);
        for (const QString& t : {QString("hr (m)"), QString::fromUtf8(TituloTablaDiametros)})
            EXPECT_TRUE(seguido.contains(t)) << t.toStdString();
        EXPECT_TRUE(
            textos.contains(QString::fromStdString(TextoAltura(v.Tabla().alturas[i % 2 * 10]))));
        for (const char* ausente : {"Imprimir", "Cerrar", "Ayuda", "Calcular", "paso"})
            EXPECT_FALSE(textos.contains(ausente)) << ausente;
    }
    // Cada celda una vez; la marca del DN 600 en las dos hojas de su columna y
    // la de los 2 m en la primera hoja de cada grupo de columnas.
    EXPECT_EQ(recuadros, 20 * 17 + 2 + 2);
}

// Una tabla larga sale en hojas iguales de 11 alturas en un solo trabajo, todas
// a la misma escala, con su número de página; la marca de la altura del
// registro, solo en las hojas que la tienen.
TEST(TResultadoDiametros, TablaLargaEnVariasPaginasNumeradas)
{
    InteraccionPrueba io;
    io.impresion.push_back(true);
    SalidaAnotada salida;
    PonSalidaImpresion(&salida);
    DatosCalculo d = Zanja600();
    d.hr = 7.5L;
    TResultadoDiametros v(d);
    Rellena(v, "0.25", "11", "0.25"); // 44 alturas: 4 × 11, por 2 grupos de columnas
    ASSERT_TRUE(v.BCalcularClick());
    v.show();
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    PonSalidaImpresion(nullptr);

    ASSERT_EQ(salida.paginas.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Pagina& p = salida.paginas[i];
        ASSERT_TRUE(p.identificacion.has_value());
        EXPECT_EQ(p.identificacion->TextoPagina(), QString("Página %1 de 8").arg(i + 1));
        EXPECT_EQ(p.ventana, salida.paginas[0].ventana);
        const auto [textos, recuadros] = Contenido(p);
        const std::size_t columnas = i < 4 ? 9 : 8;
        // 7.5 m es la fila 29: la octava de la tercera hoja de cada grupo; el
        // DN 600 está en el primer grupo.
        EXPECT_EQ(recuadros, int(11 * columnas) + (i < 4 ? 1 : 0) + (i % 4 == 2 ? 1 : 0));
        for (std::size_t f = 0; f < 44; ++f) {
            const QString hr = QString::fromStdString(TextoAltura(v.Tabla().alturas[f]));
            EXPECT_EQ(textos.contains(hr), f / 11 == i % 4) << hr.toStdString();
        }
    }
}
