/*
 * Composes a PDF wholly in memory, replaces its information dictionary and only then hands the
 * bytes over for writing, so a failure while composing never reaches the output file. The
 * EscribePdfSeguro overloads lead to the last one, which takes resolution, page layout and file
 * name from the printer but draws through its own writer. The same metadata feed the information
 * dictionary and, for PDF/A, the XMP packet, so both tell the same story.
 */
#include "ui/printing/pdf_seguro.h"

#include "project/escritura.h"
#include "project/interaccion.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

// One value for the whole process; empty means that no author has been set.
QString& AutorPuesto()
{
    static QString autor;
    return autor;
}

// Texto de PDF en UTF-16BE con su marca, en hexadecimal: vale para cualquier carácter.
QByteArray TextoPdf(const QString& s)
{
    QByteArray utf16 = "\xFE\xFF";
    // Walks UTF-16 units, high byte first, so characters outside the basic plane come out as their
    // surrogate pair. "A" gives <FEFF0041>. Hexadecimal also avoids escaping parentheses and
    // backslashes.
    for (const QChar c : s) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray Xml(const QString& s)
{
    return s.toHtmlEscaped().toUtf8();
}

QDateTime FechaDe(const MetadatosPdf& m)
{
    // Without a valid date each call reads the clock again, so callers that need equal dates must
    // fix it beforehand.
    return (m.fecha.isValid() ? m.fecha : QDateTime::currentDateTimeUtc()).toUTC();
}

// Añade al PDF una actualización que sustituye su diccionario de información
// por el de los metadatos (los objetos y las páginas no se tocan). false si el
// PDF no tiene la forma que escribe Qt (tabla xref y remolque legibles).
bool PonInformacion(QByteArray& pdf, const QByteArray& informacion)
{
    // The last trailer and the last startxref are the ones in force. The second test also covers a
    // missing startxref, since -1 is below any valid position.
    const qsizetype remolque = pdf.lastIndexOf("trailer");
    const qsizetype inicio = pdf.lastIndexOf("startxref");
    if (remolque < 0 || inicio < remolque)
        return false;
    // The 9 skips the word startxref; below, the 7 skips trailer. The number captured is the byte
    // offset of the current table.
    const QString cola = QString::fromLatin1(pdf.mid(inicio + 9, 40));
    const auto xref = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(cola);
    QString dicc = QString::fromLatin1(pdf.mid(remolque + 7, inicio - remolque - 7)).trimmed();
    const auto info = QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R")).match(dicc);
    // Every failure returns before the first append, so the caller's bytes are then unchanged.
    if (!xref.hasMatch() || !info.hasMatch() || !dicc.startsWith(QLatin1String("<<")) ||
        !dicc.endsWith(QLatin1String(">>")))
        return false;
    // A dictionary may hold a single /Prev. The older tables remain reachable, because the table
    // now pointed to has its own trailer with the previous link.
    dicc.remove(QRegularExpression(QStringLiteral("/Prev\\s+\\d+")));
    dicc.insert(2, QStringLiteral("\n/Prev ") + xref.captured(1));
    // The new object reuses the number of the old one, which it therefore supersedes; /Info and
    // /Size in the copied trailer stay valid.
    const QByteArray numero = info.captured(1).toLatin1();

    if (!pdf.endsWith('\n'))
        pdf.append('\n');
    // Offsets are taken before appending, because the table must point to the first byte of the
    // object, and startxref to that of the table.
    const qsizetype objeto = pdf.size();
    pdf.append(numero + " 0 obj\n" + informacion + "\nendobj\n");
    const qsizetype tabla = pdf.size();
    // Each entry must take exactly 20 bytes, hence the padding and the blank before the line
    // break: offset 5321 becomes "0000005321 00000 n " plus the newline.
    pdf.append("xref\n" + numero + " 1\n" + QByteArray::number(objeto).rightJustified(10, '0') +
               " 00000 n \n");
    pdf.append("trailer\n" + dicc.toLatin1() + "\nstartxref\n" + QByteArray::number(tabla) +
               "\n%%EOF\n");
    return true;
}

} // namespace

bool ImprimeEnFichero(const QPrinter& impresora)
{
    return !impresora.outputFileName().isEmpty();
}

QString AutorPdf()
{
    if (!AutorPuesto().isEmpty())
        return AutorPuesto();
    // El nombre completo de la cuenta si lo tiene; si no, el de usuario.
    if (const passwd* cuenta = getpwuid(getuid())) {
        // The account field is a comma-separated list whose first element is the full name; a null
        // field counts as empty.
        const QString completo =
            QString::fromLocal8Bit(cuenta->pw_gecos ? cuenta->pw_gecos : "").section(',', 0, 0);
        if (!completo.trimmed().isEmpty())
            return completo.trimmed();
        if (cuenta->pw_name && *cuenta->pw_name)
            return QString::fromLocal8Bit(cuenta->pw_name);
    }
    // Reached when the account has no entry or neither of its names is usable; the result may be
    // empty.
    return qEnvironmentVariable("USER");
}

void PonAutorPdf(const QString& autor)
{
    // A blank name clears the setting, and AutorPdf goes back to the account.
    AutorPuesto() = autor.trimmed();
}

MetadatosPdf MetadatosDocumento(const QString& obra, const QString& documento)
{
    MetadatosPdf m;
    // A blank work name leaves the document name as the title, which then appears in the subject
    // as well.
    m.titulo = obra.trimmed().isEmpty() ? documento : obra.trimmed();
    m.autor = AutorPdf();
    m.asunto = QString::fromUtf8("Cálculo mecánico de tubos UNE 127 010");
    if (!documento.isEmpty())
        m.asunto += QStringLiteral(": ") + documento;
    m.palabrasClave = QString::fromUtf8(PalabrasClavePdf);
    m.creador =
        QString::fromUtf8(TituloAplicacion) + QLatin1Char(' ') + QString::fromUtf8(TextoVersion);
    return m;
}

QByteArray DiccionarioInformacion(const MetadatosPdf& m, const QString& productor)
{
    const QDateTime f = FechaDe(m);
    QByteArray d = "<<\n";
    d += "/Title " + TextoPdf(m.titulo) + "\n";
    d += "/Author " + TextoPdf(m.autor) + "\n";
    d += "/Subject " + TextoPdf(m.asunto) + "\n";
    d += "/Keywords " + TextoPdf(m.palabrasClave) + "\n";
    d += "/Creator " + TextoPdf(m.creador) + "\n";
    d += "/Producer " + TextoPdf(productor) + "\n";
    // The Z suffix is right because FechaDe returns UTC.
    d += "/CreationDate (D:" + f.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)\n";
    d += ">>";
    return d;
}

QByteArray PaqueteXmp(const MetadatosPdf& m, const QString& productor)
{
    if (!m.pdfA)
        return {};
    // PDF/A-1 requires these properties to agree with the information dictionary, so a field
    // changed here must be changed in DiccionarioInformacion too.
    const QByteArray fecha = FechaDe(m).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1();
    QByteArray x;
    x += "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n";
    x += "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n";
    x += "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n";
    x += "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n";
    x += "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + Xml(m.titulo) +
         "</rdf:li></rdf:Alt></dc:title>\n";
    x += "<dc:creator><rdf:Seq><rdf:li>" + Xml(m.autor) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + Xml(m.asunto) +
         "</rdf:li></rdf:Alt></dc:description>\n";
    x += "</rdf:Description>\n";
    x += "<rdf:Description rdf:about='' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n";
    x += "<pdf:Keywords>" + Xml(m.palabrasClave) + "</pdf:Keywords>\n";
    x += "<pdf:Producer>" + Xml(productor) + "</pdf:Producer>\n";
    x += "</rdf:Description>\n";
    x += "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n";
    x += "<xmp:CreatorTool>" + Xml(m.creador) + "</xmp:CreatorTool>\n";
    x += "<xmp:CreateDate>" + fecha + "</xmp:CreateDate>\n";
    x += "</rdf:Description>\n";
    x += "<rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>\n";
    // Declares PDF/A-1b, matching the PdfVersion_A1b set on the writer.
    x += "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n";
    x += "</rdf:Description>\n";
    x += "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            const std::function<void(QPainter&)>& dibuja)
{
    // Capturing by reference is enough, as the lambda is used only during this call.
    return EscribePdfSeguro(impresora, titulo, 1,
                            [&dibuja](QPainter& pintor, int) { dibuja(pintor); });
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja)
{
    MetadatosPdf m = MetadatosDocumento(titulo, titulo);
    m.pdfA = impresora.pdfVersion() == QPagedPaintDevice::PdfVersion_A1b;
    return EscribePdfSeguro(impresora, m, paginas, dibuja);
}

std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const MetadatosPdf& m,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja)
{
    const QString productor = QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
    MetadatosPdf metadatos = m;
    // Fixed once here, so that the XMP packet and the dictionary, built at different moments,
    // carry the same second.
    if (!metadatos.fecha.isValid())
        metadatos.fecha = QDateTime::currentDateTimeUtc();
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        // The writer and its painter live in this inner block, so both are gone before the buffer
        // is read.
        QPdfWriter pdf(&memoria);
        pdf.setPdfVersion(metadatos.pdfA ? QPagedPaintDevice::PdfVersion_A1b
                                         : impresora.pdfVersion());
        // With the printer's resolution and layout, coordinates computed for the printer land in
        // the same place in the PDF. They are set before begin, which opens the first page.
        pdf.setResolution(impresora.resolution());
        pdf.setPageLayout(impresora.pageLayout());
        pdf.setTitle(metadatos.titulo);
        pdf.setCreator(metadatos.creador);
        if (metadatos.pdfA)
            pdf.setDocumentXmpMetadata(PaqueteXmp(metadatos, productor));
        QPainter pintor;
        if (!pintor.begin(&pdf))
            return "no se pudo componer el PDF";
        // Zero or a negative count still yields one page. As begin already opened the first, three
        // pages need two newPage calls.
        for (int i = 0; i < std::max(1, paginas); ++i) {
            if (i > 0 && !pdf.newPage())
                return "no se pudo componer el PDF";
            dibuja(pintor, i);
        }
        // Ending the painter completes the document, so its failure counts as a failed
        // composition.
        if (!pintor.end())
            return "no se pudo componer el PDF";
    }
    QByteArray bytes = memoria.data();
    // The end marker is the last thing written in a PDF; trimming tolerates the newline after it.
    if (!bytes.trimmed().endsWith("%%EOF"))
        return "el PDF quedó incompleto";
    if (!PonInformacion(bytes, DiccionarioInformacion(metadatos, productor)))
        return "no se pudieron escribir los metadatos del PDF";
    return EscribeFicheroEntero(
        impresora.outputFileName().toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
