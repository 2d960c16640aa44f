// Impresión en un fichero PDF: solo sale bien cuando el fichero queda entero, y
// un fichero anterior de ese nombre no se toca si algo falla.
#include "ui/printing/impresion.h"
#include "ui/printing/pdf_seguro.h"

#include "comun/interaccion_prueba.h"
#include "comun/limite_tamano.h"
#include "comun/pdf_anterior.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray Bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// La impresora compartida escribiendo en un fichero mientras vive; después,
// como estaba.
class ImpresoraEnFichero {
public:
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
        impresora_.setOutputFileName(fichero_);
        impresora_.setOutputFormat(formato_);
        impresora_.setPageLayout(pagina_);
    }
    void Fichero(const QString& ruta) { impresora_.setOutputFileName(ruta); }

private:
    QPrinter& impresora_ = ImpresoraCompartida();
    QPrinter::OutputFormat formato_;
    QString fichero_;
    QPageLayout pagina_;
};

TEST(ImpresionEnFichero, UnPdfQueNoSeEscribeEnteroAvisaYNoTocaElQueHabia)
{
    InteraccionPrueba interaccion;
    interaccion.respuestaPorDefecto = ResultadoOk;
    ImpresoraEnFichero impresora;
    QWidget ventana;
    ventana.resize(300, 200);
    (new QLabel("Clase mínima exigible: Clase 90", &ventana))->setGeometry(10, 10, 250, 16);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bueno = dir.filePath("memoria.pdf");
    const QByteArray anterior = PonPdfAnterior(bueno);
    ASSERT_FALSE(anterior.isEmpty());

    struct Caso {
        const char* nombre;
        QString ruta;
        std::optional<rlim_t> limite;
    };
    std::vector<Caso> casos = {{"disco lleno a medio escribir", bueno, 4096}};
    if (QFileInfo::exists("/dev/full"))
        casos.push_back({"/dev/full", "/dev/full", std::nullopt});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        interaccion.llamadas.clear();
        interaccion.impresion.push_back(true);
        impresora.Fichero(c.ruta);
        {
            std::optional<LimiteTamano> limite;
            if (c.limite)
                limite.emplace(*c.limite);
            ImprimeCopias(ventana);
        }
        const auto mensajes = interaccion.De("Mensaje");
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto, TextoFalloImpresora);
        EXPECT_EQ(mensajes[0].titulo, TituloAtencionImpresora);
        EXPECT_EQ(Bytes(bueno), anterior);
        EXPECT_EQ(NombresEn(dir.path()), QStringList{"memoria.pdf"});
    }
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());

    // Con sitio, el PDF entero ocupa el lugar del anterior.
    interaccion.llamadas.clear();
    interaccion.impresion.push_back(true);
    impresora.Fichero(bueno);
    ImprimeCopias(ventana);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    const QByteArray pdf = Bytes(bueno);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GT(pdf.size(), 4096);
}

} // namespace
