// Las dos tablas de resultados y la tabla por diámetros impresas en PDF con el
// código de impresión de verdad y leídas de vuelta con pdftotext: ninguna
// palabra se monta sobre otra, cada carga y cada clase van enteras en su línea y
// cada página lleva su cabecera, con la línea de la tabla, y su pie.
#include "ui/results/grafico_cargas.h"
#include "ui/results/resultado_diametros.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include "comun/interaccion_prueba.h"
#include "comun/palabras_pdf.h"
#include "comun/registros_resultados.h"
#include "project/datos_calculo.h"
#include "ui/printing/impresion.h"

#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Cuerpo de letra mínimo en papel, en puntos.
constexpr double CuerpoMinimoLegible = 5.5;

TEST(TablasEnPdf, SinTextosMontadosNiPartidosYConCabecera)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    struct Caso {
        const char* nombre;
        std::function<void(DatosCalculo&)> prepara;
        const char* instalacion;
    };
    const Caso casos[] = {
        {"zanja", PonZanja, "Instalación en Zanja"},
        {"zanja terraplenada", PonZanjaTerraplenada, "Instalación en Zanja Terraplenada"},
        {"terraplén", PonTerraplen, "Instalación en Terraplén"},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InteraccionPrueba io;
        io.respuestaPorDefecto = ResultadoOk;
        DatosCalculo d;
        ValoresIniciales(d, nullptr);
        c.prepara(d);
        d.TipoRelleno = DefinidoPorUsuario; // las seis columnas
        d.gamma = 18;
        d.fi = 30;
        d.fi1 = 20;
        d.NombreFichero = "";
        std::unique_ptr<VentanaResultados> tabla;
        if (d.TipoInstalacion == Terraplen)
            tabla = std::make_unique<TResultadoTerraplen>(d);
        else
            tabla = std::make_unique<TResultadoZanjas>(d);
        tabla->PonObra("Paso inferior del camino");
        tabla->show();

        const QString pdf = dir.filePath(QString("tabla%1.pdf").arg(d.TipoInstalacion));
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        SalidaImpresora salida(impresora);
        ASSERT_EQ(ImprimeVentana(*tabla, salida), ResultadoImpresion::Impresa);

        const auto paginas = LeePdf(pdf);
        ASSERT_EQ(paginas.size(), 1u);
        const PaginaPdf& hoja = paginas[0];
        const auto montadas = PalabrasMontadas(hoja);
        EXPECT_TRUE(montadas.empty()) << ::testing::PrintToString(montadas);

        // Cada celda: su carga entera y su clase ("C 90") en una misma línea.
        QString texto = hoja.Texto();
        texto.replace(QChar(0x00A0), ' ');
        int celdas = 0;
        for (int fila = 1; tabla->Celda(fila, 1); ++fila)
            for (int columna = 1; columna <= 6; ++columna) {
                const QLabel* celda = tabla->Celda(fila, columna);
                ASSERT_TRUE(celda);
                const QStringList partes = celda->text().simplified().split(' ');
                // "70.75 C 90", o una sola palabra ("error") si el cálculo falla.
                const QString clase = partes.size() == 3 ? partes[1] + " " + partes[2] : partes[0];
                EXPECT_TRUE(texto.contains(clase)) << celda->text().toStdString();
                ++celdas;
            }
        EXPECT_EQ(celdas, d.TipoInstalacion == Terraplen ? 18 : 66);

        for (const QString& t : {QString("Paso inferior del camino"), QString("sin guardar"),
                                 QString("Di=%1 mm").arg(QString::number(double(d.Di) * 1000)),
                                 QString("Relleno: Definido por usuario"), QString(c.instalacion),
                                 QString("Cálculo mecánico de tubos UNE 127 010"),
                                 QString("Versión 1.7"), QString("Página 1")})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
}

// La tabla de clases en papel se entiende sola y sin color: título con la
// unidad, las condiciones de sus números, cada celda con su clase en palabras
// ("Sin clase" incluido), el encabezado "Arenas y gravas" entero en su
// columna, la cabecera arriba de la hoja y el pie abajo.
TEST(TablasEnPdf, TablaDeClasesSeEntiendeSinColor)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    InteraccionPrueba io;
    io.respuestaPorDefecto = ResultadoOk;
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    PonZanja(d);
    d.hr = 12; // las celdas de los apoyos flojos pasan de 180
    d.qp = 5;
    d.D = 1;
    TResultadoZanjas tabla(d);
    tabla.PonObra("Colector de pluviales, tramo 2");
    tabla.show();
    int sinClase = 0;
    for (int fila = 1; fila <= 11; ++fila)
        for (int columna = 1; columna <= 5; ++columna)
            sinClase += !tabla.Celda(fila, columna)->text().contains("C ") &&
                        tabla.Celda(fila, columna)->text() != "error";
    ASSERT_GT(sinClase, 0) << tabla.Celda(11, 1)->text().toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("tabla.pdf");
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, pdf);
    SalidaImpresora salida(impresora);
    ASSERT_EQ(ImprimeVentana(tabla, salida), ResultadoImpresion::Impresa);
    const auto paginas = LeePdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    const PaginaPdf& hoja = paginas[0];
    EXPECT_TRUE(PalabrasMontadas(hoja).empty());
    QString texto = hoja.Texto();
    texto.replace(QChar(0x00A0), ' ');
    // Cada celda sin clase y la línea que dice qué es.
    EXPECT_EQ(texto.count("Sin clase"), sinClase + 1) << texto.toStdString();
    for (const char* t :
         {"Tabla de clases en zanja", "kN/m²", "Instalación en Zanja", "hr=12 m", "b=1 m",
          "Di=600 mm", "Base: Suelo compacto", "Tráfico: Carro", "Carga puntual 5 t a 1 m",
          "Sin carga repartida", "Fap", "4, 2.8, 2.3", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    // "Arenas y" juntos y en su columna, lejos de "Zahorras".
    const auto palabras = hoja.Palabras();
    const auto busca = [&](const QString& t) {
        for (const PalabraPdf& p : palabras)
            if (p.texto == t)
                return p.caja;
        return QRectF();
    };
    const QRectF arenas = busca("Arenas"), zahorras = busca("Zahorras");
    ASSERT_FALSE(arenas.isNull());
    ASSERT_FALSE(zahorras.isNull());
    bool y = false;
    for (const PalabraPdf& p : palabras) {
        if (p.texto == "y" && std::abs(p.caja.top() - arenas.top()) < 1) {
            y = true;
            EXPECT_LT(p.caja.left() - arenas.right(), 4);
            EXPECT_LT(p.caja.right(), zahorras.left() - 6);
        }
    }
    EXPECT_TRUE(y);

    // La cabecera en el borde de arriba de la hoja y el pie en el de abajo.
    for (const LineaPdf& l : hoja.lineas) {
        if (l.Texto().contains("Colector de pluviales")) {
            EXPECT_LT(l.caja.top(), 50);
        }
        if (l.Texto().contains(QString::fromUtf8("Página 1 de 1"))) {
            EXPECT_GT(l.caja.bottom(), hoja.tamano.height() - 50);
        }
    }
}

// La tabla por diámetros de 200 alturas, impresa con "Imprimir" sin impresoras
// (en el PDF que se elige): 34 páginas A4 horizontales, dos grupos de columnas
// (DN 150 a DN 1000 y DN 1200 a DN 3000) por 17 grupos de 11 o 12 alturas,
// cada una con el título, los encabezados de sus columnas, su cabecera y su
// pie numerado, sin palabras montadas, ninguna letra por debajo de 7 puntos y
// ninguna página casi vacía.
TEST(TablasEnPdf, TablaPorDiametrosDeDoscientasAlturasEnHojasLegibles)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("diametros.pdf");
    InteraccionPrueba io;
    io.hayImpresoras = false;
    io.respuestas = {ResultadoOk};
    io.ficheros = {pdf.toStdString()};
    DatosCalculo d;
    PonZanja(d); // DN 600 a 2 m
    d.Fap = 2.2L;
    TResultadoDiametros v(d);
    v.PonObra("Colector de pluviales, tramo 2");
    v.EditPrimera->setText("0.05");
    v.EditUltima->setText("10");
    v.EditPaso->setText("0.05");
    ASSERT_TRUE(v.BCalcularClick());
    ASSERT_EQ(v.Tabla().alturas.size(), 200u);
    v.BImprimirClick();

    const auto paginas = LeePdf(pdf);
    ASSERT_EQ(paginas.size(), 34u);
    const std::vector<std::size_t> grupos = RepartoIgual(200, FilasPorPaginaDiametros);
    ASSERT_EQ(grupos.size(), 17u);
    std::vector<int> vistas(200, 0);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const PaginaPdf& hoja = paginas[i];
        EXPECT_GT(hoja.tamano.width(), hoja.tamano.height()); // horizontal
        const auto montadas = PalabrasMontadas(hoja);
        EXPECT_TRUE(montadas.empty()) << ::testing::PrintToString(montadas);
        QString texto = hoja.Texto();
        texto.replace(QChar(0x00A0), ' ');
        const bool primeras = i < 17;
        for (const QString& t :
             {QString("Colector de pluviales, tramo 2"), QString("sin guardar"),
              QString("Clase mínima del tubo por diámetro y altura de relleno"), QString("hr (m)"),
              QString(primeras ? "DN 150" : "DN 1200"), QString(primeras ? "DN 1000" : "DN 3000"),
              QString("Cálculo mecánico de tubos UNE 127 010"),
              QString("Página %1 de 34").arg(i + 1)})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        EXPECT_EQ(texto.contains("DN 3000"), !primeras);
        // Las alturas de la página: las de su grupo, a la izquierda.
        std::size_t desde = 0;
        for (std::size_t g = 0; g < i % 17; ++g)
            desde += grupos[g];
        for (std::size_t f = 0; f < 200; ++f) {
            const QString hr = QString::fromStdString(TextoAltura(v.Tabla().alturas[f]));
            bool esta = false;
            for (const PalabraPdf& p : hoja.Palabras())
                esta = esta || (p.texto == hr && p.caja.left() < hoja.tamano.width() / 4);
            EXPECT_EQ(esta, f >= desde && f < desde + grupos[i % 17]) << hr.toStdString();
            vistas[f] += esta;
        }
        // pdftotext da a cada palabra una caja de 1.114 veces el cuerpo de su
        // letra (Liberation Sans): ninguna de menos de 7 puntos.
        double arriba = hoja.tamano.height(), abajo = 0;
        for (const LineaPdf& l : hoja.lineas)
            for (const PalabraPdf& p : l.palabras) {
                EXPECT_GE(p.caja.height() / 1.114, 7.0 - 0.05) << p.texto.toStdString();
                if (!p.texto.contains(QString::fromUtf8("Página")) && l.caja.top() > 60 &&
                    l.caja.bottom() < hoja.tamano.height() - 60) {
                    arriba = std::min(arriba, l.caja.top());
                    abajo = std::max(abajo, l.caja.bottom());
                }
            }
        // Lo impreso entre la cabecera y el pie ocupa más de media página.
        EXPECT_GT(abajo - arriba, hoja.tamano.height() / 2);
    }
    for (std::size_t f = 0; f < 200; ++f)
        EXPECT_EQ(vistas[f], 2) << f; // una vez en cada grupo de columnas
}

// Ninguna hoja impresa de las ventanas de resultados queda vacía o casi: lo
// impreso entre la cabecera y el pie (textos y dibujos) ocupa buena parte de la
// hoja, en la tabla de clases de zanja y de terraplén y en los gráficos (la
// memoria y la tabla por diámetros lo comprueban sus pruebas).
TEST(TablasEnPdf, NingunaHojaCasiVacia)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "sin pdftoppm";
    InteraccionPrueba io;
    io.respuestaPorDefecto = ResultadoOk;
    DatosCalculo d;
    QTemporaryDir dir;
    struct Caso {
        const char* nombre;
        std::function<std::unique_ptr<QWidget>()> ventana;
    };
    const Caso casos[] = {
        {"tabla de zanja",
         [&d] {
             PonZanja(d);
             return std::unique_ptr<QWidget>(new TResultadoZanjas(d));
         }},
        {"tabla de terraplén",
         [&d] {
             PonTerraplen(d);
             return std::unique_ptr<QWidget>(new TResultadoTerraplen(d));
         }},
        {"gráficos",
         [&d] {
             PonZanja(d);
             d.Fap = 2.2L;
             return std::unique_ptr<QWidget>(new TGraficoCargas(d));
         }},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::unique_ptr<QWidget> v = c.ventana();
        v->show();
        const QString pdf = dir.filePath(QString("hoja%1.pdf").arg(++n));
        QPrinter impresora(QPrinter::HighResolution);
        PreparaImpresoraPdf(impresora, pdf);
        SalidaImpresora salida(impresora);
        ASSERT_EQ(ImprimeVentana(*v, salida), ResultadoImpresion::Impresa);
        // La hoja a 20 ppp en gris: las filas con algo que no es blanco.
        QProcess p;
        p.start("pdftoppm", {"-gray", "-r", "20", "-singlefile", pdf, dir.filePath("hoja")});
        ASSERT_TRUE(p.waitForFinished(30000));
        QImage imagen(dir.filePath("hoja.pgm"));
        ASSERT_FALSE(imagen.isNull());
        int primera = -1, ultima = -1, entintadas = 0;
        // Sin la cabecera ni el pie: la franja de 60 puntos de arriba y de abajo.
        const int margen = imagen.height() * 60 / 842;
        for (int y = margen; y < imagen.height() - margen; ++y) {
            bool tinta = false;
            for (int x = 0; x < imagen.width() && !tinta; ++x)
                tinta = qGray(imagen.pixel(x, y)) < 200;
            if (tinta) {
                primera = primera < 0 ? y : primera;
                ultima = y;
                ++entintadas;
            }
        }
        // La tabla de terraplén (tres filas, al 80 % del ancho de la hoja) es la
        // más baja: algo más de un quinto de la hoja.
        EXPECT_GT(ultima - primera, imagen.height() / 5) << primera << " " << ultima;
        EXPECT_GT(entintadas, imagen.height() / 8);
    }
}

} // namespace
