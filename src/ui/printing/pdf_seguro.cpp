#include "ui/printing/pdf_seguro.h"

#include "project/escritura.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

bool ImprimeEnFichero(const QPrinter& impresora)
{
    return !impresora.outputFileName().isEmpty();
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            const std::function<void(QPainter&)>& dibuja)
{
    return EscribePdfSeguro(impresora, titulo, 1,
                            [&dibuja](QPainter& pintor, int) { dibuja(pintor); });
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setPdfVersion(impresora.pdfVersion());
        pdf.setResolution(impresora.resolution());
        pdf.setPageLayout(impresora.pageLayout());
        pdf.setTitle(titulo);
        pdf.setCreator(impresora.creator());
        QPainter pintor;
        if (!pintor.begin(&pdf))
            return "no se pudo componer el PDF";
        for (int i = 0; i < std::max(1, paginas); ++i) {
            if (i > 0 && !pdf.newPage())
                return "no se pudo componer el PDF";
            dibuja(pintor, i);
        }
        if (!pintor.end())
            return "no se pudo componer el PDF";
    }
    const QByteArray bytes = memoria.data();
    if (!bytes.trimmed().endsWith("%%EOF"))
        return "el PDF quedó incompleto";
    return EscribeFicheroEntero(
        impresora.outputFileName().toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
