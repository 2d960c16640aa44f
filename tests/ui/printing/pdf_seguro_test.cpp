// Impresión en un fichero PDF: solo sale bien cuando el fichero queda entero, y
// un fichero anterior de ese nombre no se toca si algo falla.
#include "ui/printing/impresion.h"
#include "ui/printing/pdf_seguro.h"

#include "comun/interaccion_prueba.h"
#include "comun/limite_tamano.h"
#include "comun/pdf_anterior.h"
#include "project/datos_calculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Gives back an empty array both for a file that cannot be opened and for an empty one, so a
// comparison with it only means something when the expected bytes are known not to be empty.
QByteArray Bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// La impresora compartida escribiendo en un fichero mientras vive; después,
// como estaba.
class ImpresoraEnFichero {
public:
    // The initialisers copy format, file name and layout before the body changes the shared
    // printer, so the destructor has the earlier values to put back.
    ImpresoraEnFichero()
        : formato_(impresora_.outputFormat()), fichero_(impresora_.outputFileName()),
          pagina_(impresora_.pageLayout())
    {
        impresora_.setOutputFormat(QPrinter::PdfFormat);
        impresora_.setPageSize(QPageSize(QPageSize::A4));
        impresora_.setPageOrientation(QPageLayout::Portrait);
    }
    ~ImpresoraEnFichero()
    {
        // The name goes back before the format because setOutputFileName can change the format by
        // itself, for instance to PDF for a name ending in .pdf. In the other order the restored
        // format could be lost.
        impresora_.setOutputFileName(fichero_);
        impresora_.setOutputFormat(formato_);
        impresora_.setPageLayout(pagina_);
    }
    // A name without the .pdf suffix, such as /dev/full, leaves the PDF format chosen by the
    // constructor in force.
    void Fichero(const QString& ruta) { impresora_.setOutputFileName(ruta); }

private:
    // Has to stay the first member: members are initialised in order of declaration, and the three
    // below read their values through this reference.
    QPrinter& impresora_ = ImpresoraCompartida();
    QPrinter::OutputFormat formato_;
    QString fichero_;
    QPageLayout pagina_;
};

// Each failing case prints over a path that cannot take the whole document and expects one message
// and an untouched folder. The last part prints to the same name without a limit, which shows that
// the failures came from the lack of room and not from the window or the record.
TEST(ImpresionEnFichero, UnPdfQueNoSeEscribeEnteroAvisaYNoTocaElQueHabia)
{
    InteraccionPrueba interaccion;
    interaccion.respuestaPorDefecto = ResultadoOk;
    ImpresoraEnFichero impresora;
    const DatosCalculo registro;
    QWidget ventana;
    ventana.resize(300, 200);
    (new QLabel("Clase mínima exigible: Clase 90", &ventana))->setGeometry(10, 10, 250, 16);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bueno = dir.filePath("memoria.pdf");
    const QByteArray anterior = PonPdfAnterior(bueno);
    // An empty reference would also equal what Bytes returns for a missing file, and the check
    // that the old PDF survives would prove nothing.
    ASSERT_FALSE(anterior.isEmpty());

    struct Caso {
        const char* nombre;
        QString ruta;
        // Without a value no limit is set, and the failure has to come from the path itself.
        std::optional<rlim_t> limite;
    };
    std::vector<Caso> casos = {{"disco lleno a medio escribir", bueno, 4096}};
    // On Linux every write to /dev/full fails for lack of space. Where the device does not exist,
    // only the size limit is tried.
    if (QFileInfo::exists("/dev/full"))
        casos.push_back({"/dev/full", "/dev/full", std::nullopt});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        interaccion.llamadas.clear();
        interaccion.impresion.push_back(true);
        impresora.Fichero(c.ruta);
        {
            // The limit lives only inside this block, so it is gone before the checks read files
            // and before the next case prints.
            std::optional<LimiteTamano> limite;
            if (c.limite)
                limite.emplace(*c.limite);
            ImprimeCopias(ventana, registro);
        }
        const auto mensajes = interaccion.De("Mensaje");
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto, TextoFalloImpresora);
        EXPECT_EQ(mensajes[0].titulo, TituloAtencionImpresora);
        EXPECT_EQ(Bytes(bueno), anterior);
        // A partial or temporary file left beside the old one would show up in this list.
        EXPECT_EQ(NombresEn(dir.path()), QStringList{"memoria.pdf"});
    }
    // Replacing the target with a finished file, as is done for an ordinary name, would turn the
    // device into a regular file. The check also holds where /dev/full does not exist.
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());

    // Con sitio, el PDF entero ocupa el lugar del anterior.
    interaccion.llamadas.clear();
    interaccion.impresion.push_back(true);
    impresora.Fichero(bueno);
    ImprimeCopias(ventana, registro);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    const QByteArray pdf = Bytes(bueno);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The end marker is the last thing in a PDF, so a file cut short would lack it. The trim
    // allows for a line break after it.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The complete document is larger than the 4096 of the first case, so that limit really does
    // cut it halfway.
    EXPECT_GT(pdf.size(), 4096);
}

// Lo que pdfinfo lee del PDF (con `-meta`, el XMP).
QString InfoPdf(const QString& ruta, bool xmp = false)
{
    // EXPECT is used because the ASSERT macros need a function that returns void. After a failure
    // the function goes on and returns whatever was read.
    QProcess p;
    p.start("pdfinfo", xmp ? QStringList{"-meta", ruta} : QStringList{ruta});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// With the multiline option ^ and $ match at each line, so "Pages:   2" gives "2" for Pages. The
// name enters the pattern unescaped and must not contain characters special to regular
// expressions.
QString Campo(const QString& info, const QString& nombre)
{
    const auto m =
        QRegularExpression("^" + nombre + ": +(.*)$", QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1) : QString("(falta)");
}

TEST(MetadatosPdf, TodosLosCamposSeLeenDeVueltaYElPdfASigueEntero)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The title has outer spaces that must disappear, plus parentheses and a backslash, which
    // delimit and escape strings inside a PDF, and accented letters and the euro sign, which test
    // the encoding.
    MetadatosPdf m = MetadatosDocumento("  Colector «Ñ» (tramo 2) \\ €  ", "Tabla de clases");
    m.autor = "José Núñez";
    for (const bool pdfA : {false, true}) {
        m.pdfA = pdfA;
        QPrinter impresora(QPrinter::HighResolution);
        PreparaImpresoraPdf(impresora, dir.filePath(pdfA ? "a.pdf" : "normal.pdf"));
        // The page index starts at 0, so the two pages read "hoja 1" and "hoja 2". An empty result
        // means success; otherwise it holds the error text shown by the assertion.
        const auto error = EscribePdfSeguro(impresora, m, 2, [](QPainter& p, int i) {
            p.drawText(100, 100, QString("hoja %1").arg(i + 1));
        });
        ASSERT_FALSE(error) << *error;
        const QString info = InfoPdf(impresora.outputFileName());
        EXPECT_EQ(Campo(info, "Title"), QString::fromUtf8("Colector «Ñ» (tramo 2) \\ €"));
        EXPECT_EQ(Campo(info, "Author"), QString::fromUtf8("José Núñez"));
        EXPECT_EQ(Campo(info, "Subject"),
                  QString::fromUtf8("Cálculo mecánico de tubos UNE 127 010: Tabla de clases"));
        EXPECT_EQ(Campo(info, "Keywords"), QString::fromUtf8(PalabrasClavePdf));
        EXPECT_EQ(Campo(info, "Creator"),
                  QString::fromUtf8("Cálculo Mecánico Tubos UNE 127 010 Versión 1.7"));
        EXPECT_EQ(Campo(info, "Pages"), "2");
        // La actualización de la información deja el resto del PDF legible.
        QProcess texto;
        texto.start("pdftotext", {impresora.outputFileName(), "-"});
        ASSERT_TRUE(texto.waitForFinished(30000));
        const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
        EXPECT_TRUE(leido.contains("hoja 1") && leido.contains("hoja 2")) << leido.toStdString();
        const QString xmp = InfoPdf(impresora.outputFileName(), true);
        if (pdfA) {
            EXPECT_TRUE(xmp.contains("<pdfaid:part>1</pdfaid:part>"));
            EXPECT_TRUE(xmp.contains("<pdfaid:conformance>B</pdfaid:conformance>"));
            EXPECT_TRUE(xmp.contains(QString::fromUtf8("<rdf:li>José Núñez</rdf:li>")));
            EXPECT_TRUE(xmp.contains(QString::fromUtf8("«Ñ» (tramo 2) \\ €")));
        } else {
            // An ordinary PDF must not declare itself PDF/A.
            EXPECT_FALSE(xmp.contains("pdfaid"));
        }
    }
}

} // namespace
