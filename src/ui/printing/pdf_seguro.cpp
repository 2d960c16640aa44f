#include "ui/printing/pdf_seguro.h"

#include "project/escritura.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

bool ImprimeEnFichero(const QPrinter& impresora)
{
    return !impresora.outputFileName().isEmpty();
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            const std::function<void(QPainter&)>& dibuja)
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
        dibuja(pintor);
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
