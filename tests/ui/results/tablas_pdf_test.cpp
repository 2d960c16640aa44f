// Las dos tablas de resultados impresas en PDF con el código de impresión de
// verdad y leídas de vuelta con pdftotext: ninguna palabra se monta sobre otra,
// cada carga y cada clase van enteras en su línea y la página lleva su cabecera,
// con la línea de la tabla, y su pie.
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include "comun/interaccion_prueba.h"
#include "comun/palabras_pdf.h"
#include "comun/registros_resultados.h"
#include "project/datos_calculo.h"
#include "ui/printing/impresion.h"

#include <QLabel>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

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

} // namespace
