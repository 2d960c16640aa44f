// Las dos tablas de resultados y la tabla por diámetros impresas en PDF con el
// código de impresión de verdad y leídas de vuelta con pdftotext: ninguna
// palabra se monta sobre otra, cada carga y cada clase van enteras en su línea y
// cada página lleva su cabecera, con la línea de la tabla, y su pie.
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
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    const DatosCalculo antes = Datos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InteraccionPrueba io;
        io.respuestaPorDefecto = ResultadoOk;
        Datos() = DatosCalculo{};
        ValoresIniciales(Datos(), nullptr);
        c.prepara(Datos());
        Datos().TipoRelleno = DefinidoPorUsuario; // las seis columnas
        Datos().gamma = 18;
        Datos().fi = 30;
        Datos().fi1 = 20;
        Datos().NombreFichero = "";
        std::unique_ptr<VentanaResultados> tabla;
        if (Datos().TipoInstalacion == Terraplen)
            tabla = std::make_unique<TResultadoTerraplen>();
        else
            tabla = std::make_unique<TResultadoZanjas>();
        tabla->PonObra("Paso inferior del camino");
        tabla->show();

        const QString pdf = dir.filePath(QString("tabla%1.pdf").arg(Datos().TipoInstalacion));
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
        EXPECT_EQ(celdas, Datos().TipoInstalacion == Terraplen ? 18 : 66);

        for (const QString& t :
             {QString("Paso inferior del camino"), QString("sin guardar"),
              QString("Di=%1 mm").arg(QString::number(double(Datos().Di) * 1000)),
              QString("Relleno: Definido por usuario"), QString(c.instalacion),
              QString("Cálculo mecánico de tubos UNE 127 010"), QString("Versión 1.7"),
              QString("Página 1")})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
    }
    Datos() = antes;
}

// La tabla por diámetros de 200 alturas, impresa con "Imprimir" sin impresoras
// (en el PDF que se elige): diez páginas A4 horizontales de 20 alturas, cada
// una con los encabezados de las columnas, su cabecera y su pie numerado, sin
// palabras montadas y con letra legible.
TEST(TablasEnPdf, TablaPorDiametrosDeDoscientasAlturasEnDiezPaginas)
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
    ASSERT_EQ(paginas.size(), 10u);
    int alturas = 0;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const PaginaPdf& hoja = paginas[i];
        EXPECT_GT(hoja.tamano.width(), hoja.tamano.height()); // horizontal
        const auto montadas = PalabrasMontadas(hoja);
        EXPECT_TRUE(montadas.empty()) << ::testing::PrintToString(montadas);
        QString texto = hoja.Texto();
        texto.replace(QChar(0x00A0), ' ');
        for (const QString& t :
             {QString("Colector de pluviales, tramo 2"), QString("sin guardar"),
              QString("Clase mínima del tubo por diámetro y altura de relleno"), QString("hr (m)"),
              QString("DN 150"), QString("DN 3000"), QString("b=2.118 m"),
              QString("Cálculo mecánico de tubos UNE 127 010"),
              QString("Página %1 de 10").arg(i + 1)})
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        // Las alturas de la página, de la 20·i + 1 a la 20·i + 20, y ninguna otra.
        for (int f = 0; f < 200; ++f) {
            const QString hr = QString::fromStdString(TextoAltura(v.Tabla().alturas[f]));
            bool esta = false;
            for (const LineaPdf& l : hoja.lineas)
                esta = esta || (l.palabras.size() == 1 && l.palabras[0].texto == hr &&
                                l.caja.left() < hoja.tamano.width() / 8);
            if (f / 20 == static_cast<int>(i)) {
                EXPECT_TRUE(esta) << hr.toStdString();
                alturas += esta;
            }
        }
        // Letra de las celdas en papel, la menor de la hoja: pdftotext da a cada
        // palabra una caja del alto del cuerpo de su letra (unos 6 puntos en A4).
        const QString carga =
            QString::fromStdString(TextoCargaCelda(v.Tabla().celdas[20 * i + 10][8].carga))
                .trimmed();
        bool vista = false;
        for (const PalabraPdf& p : hoja.Palabras())
            if (p.texto == carga) {
                vista = true;
                EXPECT_GE(p.caja.height(), CuerpoMinimoLegible) << carga.toStdString();
            }
        EXPECT_TRUE(vista) << carga.toStdString();
    }
    EXPECT_EQ(alturas, 200);
}

} // namespace
