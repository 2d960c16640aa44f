/*
 * Lays out the calculation by sections as a flat list of blocks, splits it into pages and sends
 * them to a PDF or a printer. The constructor of DocumentoTramos measures each block with the
 * fonts and resolution of the device and stores block indexes per page; Dibuja walks those indexes
 * and adds up the same heights. Measuring and drawing must therefore agree on fonts, margins and
 * resolution. The writing functions lay the content out once to learn the page total and again in
 * ComponeTramos to draw it.
 */
#include "ui/results/paginas_tramos.h"

#include "engine/exporta_tramos.h"
#include "engine/lectura_tramos.h"
#include "engine/tabla_diametros.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "ui/printing/impresion.h"
#include "ui/printing/pdf_seguro.h"
#include "ui/comun/conversiones.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

namespace {

// The horizontal resolution serves both directions. Adding 0.5 before the cut rounds to the
// nearest pixel: 20 mm at 96 dpi gives 75.59, so 76.
int Mm(const QPaintDevice& d, double mm)
{
    return static_cast<int>(mm * d.logicalDpiX() / 25.4 + 0.5);
}

QFont Letra(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// Anchos de las columnas en mm; la última toma lo que quede.
constexpr std::array<double, 10> AnchosTramos = {19, 13, 10, 12.5, 11, 11, 11, 12, 15, 14};
// These add up to 86 mm and match the four entries of NumerosMedicion, so with four headings no
// column is stretched to the page width.
constexpr std::array<double, 4> AnchosMedicion = {22, 22, 26, 16};
// Columnas de números, alineadas a la derecha.
constexpr bool NumerosTramos[] = {false, true, true, true,  true, true,
                                  true,  true, true, false, false};
// Dibuja indexes these arrays by cell without a check, so each needs one entry per column of its
// table.
constexpr bool NumerosMedicion[] = {true, false, true, true};
constexpr double MargenCelda = 0.8; // mm

enum class Tipo { Titulo, Linea, Espacio, Encabezado, Fila };

} // namespace

struct DocumentoTramos::Bloque {
    Tipo tipo = Tipo::Linea;
    QStringList celdas;      // una celda para Titulo y Linea
    std::vector<int> anchos; // de cada celda, píxeles del dispositivo
    // Points to one of the constant arrays above and is not owned; it stays null outside table
    // blocks.
    const bool* numeros = nullptr;
    int alto = 0;
    int encabezado = -1;  // en una fila de tabla, el bloque de su encabezado
    bool marcada = false; // un tramo sin clase
};

ContenidoTramos ContenidoDeTramos(const DatosCalculo& d, const std::vector<Tramo>& tramos,
                                  const std::string& fichero, std::vector<std::string> errores)
{
    ContenidoTramos c;
    c.resultados = CalculaTramos(d, tramos);
    c.medicion = CalculaMedicion(c.resultados);
    c.condiciones = CondicionesTablaDiametros(d);
    c.fichero = fichero;
    c.errores = std::move(errores);
    return c;
}

QRect ContenidoPagina(const QPaintDevice& d)
{
    return QRect(Mm(d, 20), Mm(d, 22), d.width() - Mm(d, 20) - Mm(d, 15),
                 d.height() - Mm(d, 22) - Mm(d, 18));
}

// Builds the blocks in reading order first and pages them afterwards, once bloques_ has stopped
// growing and references into it stay valid.
DocumentoTramos::DocumentoTramos(const ContenidoTramos& c, const QPaintDevice& dispositivo)
    : contenido_(ContenidoPagina(dispositivo))
{
    const int margen = Mm(dispositivo, MargenCelda);
    // Height of the wrapped text plus a margin above and below. The width loses two margins as
    // well, with at least 1 pixel left, and the height of 1 << 20 leaves the text room to wrap
    // freely.
    const auto alto = [&](const QFont& f, const QString& t, int w) {
        const QFontMetrics m(f, &dispositivo);
        return m.boundingRect(QRect(0, 0, std::max(1, w - 2 * margen), 1 << 20), Qt::TextWordWrap,
                              t)
                   .height() +
               2 * margen;
    };
    const auto linea = [&](const QString& t, const QFont& f, Tipo tipo = Tipo::Linea) {
        Bloque b;
        b.tipo = tipo;
        b.celdas = {t};
        b.anchos = {contenido_.width()};
        b.alto = alto(f, t, contenido_.width());
        bloques_.push_back(std::move(b));
    };
    const auto espacio = [&](double mm) {
        Bloque b;
        b.tipo = Tipo::Espacio;
        b.alto = Mm(dispositivo, mm);
        bloques_.push_back(std::move(b));
    };
    // Adds a heading block and one block per row. A row may not have more cells than there are
    // widths, since each cell finds its width by position.
    const auto tabla = [&](auto encabezados, auto anchosMm, const bool* numeros,
                           const std::vector<std::pair<std::vector<std::string>, bool>>& filas) {
        std::vector<int> anchos;
        int usado = 0;
        for (const double mm : anchosMm) {
            anchos.push_back(Mm(dispositivo, mm));
            usado += anchos.back();
        }
        // With one heading more than widths, the last column gets the remainder, which also
        // absorbs the rounding of the others. On 175 mm the ten widths of AnchosTramos take 128.5
        // and leave 46.5.
        if (anchos.size() < encabezados.size())
            anchos.push_back(contenido_.width() - usado);
        const auto fila = [&](const QStringList& celdas, Tipo tipo, bool marcada, int cabecera) {
            Bloque b;
            b.tipo = tipo;
            b.celdas = celdas;
            b.anchos = anchos;
            b.numeros = numeros;
            b.marcada = marcada;
            b.encabezado = cabecera;
            // Dibuja uses the same condition for bold. Bold text is wider, so measuring it in
            // normal weight could give too few lines.
            const QFont f = Letra(PuntosTablaTramos, tipo == Tipo::Encabezado || marcada);
            for (int i = 0; i < celdas.size(); ++i)
                b.alto = std::max(b.alto, alto(f, celdas[i], anchos[static_cast<std::size_t>(i)]));
            bloques_.push_back(std::move(b));
        };
        QStringList e;
        for (const char* t : encabezados)
            e << QString::fromUtf8(t);
        // Taken before the heading is added, so it is the index the heading is about to get. The
        // rows keep it to repeat the heading on later pages.
        const int cabecera = static_cast<int>(bloques_.size());
        fila(e, Tipo::Encabezado, false, -1);
        for (const auto& [textos, marcada] : filas) {
            QStringList celdas;
            for (const std::string& t : textos)
                celdas << Q(t);
            fila(celdas, Tipo::Fila, marcada, cabecera);
        }
    };

    // This has to stay the first block: Dibuja gives 12 points to the title with index 0 and 10 to
    // the others.
    linea(QString::fromUtf8(TituloTramos), Letra(12, true), Tipo::Titulo);
    espacio(1);
    for (const std::string& l : c.condiciones)
        linea(Q(l), Letra(8));
    linea(
        QString::fromUtf8("%1 tramos%2")
            .arg(c.resultados.size())
            .arg(c.fichero.empty() ? QString() : QString::fromUtf8(" del fichero ") + Q(c.fichero)),
        Letra(8));
    espacio(2);
    std::vector<std::pair<std::vector<std::string>, bool>> filas;
    for (const ResultadoTramo& r : c.resultados)
        filas.emplace_back(TextosResultadoTramo(r), r.clase == 0);
    tabla(EncabezadosResultadoTramo, AnchosTramos, NumerosTramos, filas);
    espacio(4);
    linea(QString::fromUtf8(TituloMedicionTramos), Letra(10, true), Tipo::Titulo);
    espacio(1);
    // The blocks hold their own texts by now, so the list can be filled again for the second
    // table.
    filas.clear();
    for (const FilaMedicion& f : FilasMedicion(c.medicion))
        filas.emplace_back(f.textos, f.sinClase);
    tabla(EncabezadosMedicion, AnchosMedicion, NumerosMedicion, filas);
    espacio(2);
    // Dibuja recognises this line and the one about unread rows by how their text starts, and
    // draws them in the bold they are measured with here. A change of wording must be made in both
    // places.
    linea(QString::fromUtf8("Tramos sin clase: %1").arg(c.medicion.sinClase), Letra(8, true));
    if (!c.errores.empty()) {
        espacio(2);
        linea(QString::fromUtf8("Filas que no se pueden leer y no se calculan: %1")
                  .arg(c.errores.size()),
              Letra(8, true));
        for (const std::string& e : c.errores)
            linea(Q(e), Letra(8));
    }

    // Paginación: una fila de tabla que empieza página lleva delante su encabezado;
    // un título no se queda solo al pie de una página.
    paginas_.emplace_back();
    // Height already used on the current page; 0 means that nothing takes up room on it yet.
    int y = 0;
    for (int i = 0; i < static_cast<int>(bloques_.size()); ++i) {
        const Bloque& b = bloques_[static_cast<std::size_t>(i)];
        int necesita = b.alto;
        // Asks for 15 mm more below the block, room for what follows it. The reserve takes part in
        // the test but is not added to y.
        if (b.tipo == Tipo::Titulo || b.tipo == Tipo::Encabezado)
            necesita += Mm(dispositivo, 15);
        // The test of y lets a block taller than a page go at the top of one without leaving an
        // empty page before it.
        if (y > 0 && y + necesita > contenido_.height()) {
            paginas_.emplace_back();
            y = 0;
            // A gap at the top of a page would separate nothing, so it is left out of the page.
            if (b.tipo == Tipo::Espacio)
                continue;
            if (b.tipo == Tipo::Fila) {
                // The heading is not copied: its index goes into each page where the table
                // continues, and its height counts there like that of any other block.
                paginas_.back().push_back(b.encabezado);
                y += bloques_[static_cast<std::size_t>(b.encabezado)].alto;
            }
        }
        paginas_.back().push_back(i);
        y += b.alto;
    }
}

// Draws from the top of the content area in the order the constructor stored; a page out of range
// draws nothing. The painter's device must have the resolution used for measuring, because widths
// and heights are already in its pixels.
void DocumentoTramos::Dibuja(QPainter& p, int pagina) const
{
    if (pagina < 0 || pagina >= Paginas())
        return;
    const QPaintDevice& d = *p.device();
    const int margen = Mm(d, MargenCelda);
    int y = contenido_.top();
    p.save();
    for (const int i : paginas_[static_cast<std::size_t>(pagina)]) {
        const Bloque& b = bloques_[static_cast<std::size_t>(i)];
        if (b.tipo == Tipo::Titulo || b.tipo == Tipo::Linea) {
            p.setFont(b.tipo == Tipo::Titulo ? Letra(i == 0 ? 12 : 10, true) : Letra(8));
            if (b.celdas.front().startsWith(QString::fromUtf8("Tramos sin clase")) ||
                b.celdas.front().startsWith(QString::fromUtf8("Filas que no se pueden leer")))
                p.setFont(Letra(8, true));
            p.setPen(Qt::black);
            p.drawText(
                QRect(contenido_.left(), y, contenido_.width(), b.alto).adjusted(0, margen, 0, 0),
                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, b.celdas.front());
        } else if (b.tipo == Tipo::Encabezado || b.tipo == Tipo::Fila) {
            int x = contenido_.left();
            const QFont f = Letra(PuntosTablaTramos, b.tipo == Tipo::Encabezado || b.marcada);
            for (int c = 0; c < b.celdas.size(); ++c) {
                const int w = b.anchos[static_cast<std::size_t>(c)];
                const QRect caja(x, y, w, b.alto);
                const QColor fondo = b.tipo == Tipo::Encabezado ? QColor(225, 225, 225)
                                     : b.marcada                ? QColor(205, 205, 205)
                                                                : QColor(Qt::white);
                p.fillRect(caja, fondo);
                // The border follows the resolution: 0.15 mm is 1 pixel at 96 dpi and 7 at 1200.
                p.setPen(QPen(QColor(110, 110, 110), Mm(d, 0.15)));
                p.drawRect(caja);
                p.setPen(Qt::black);
                p.setFont(f);
                // The headings of number columns stay on the left; the flag counts in the rows
                // below them.
                const bool numero = b.tipo == Tipo::Fila && b.numeros[c];
                p.drawText(caja.adjusted(margen, margen, -margen, -margen),
                           Qt::TextWordWrap | Qt::AlignVCenter |
                               (numero ? Qt::AlignRight : Qt::AlignLeft),
                           b.celdas[c]);
                x += w;
            }
        }
        y += b.alto;
    }
    p.restore();
}

int ComponeTramos(QPainter& p, QPagedPaintDevice& dispositivo, const ContenidoTramos& c,
                  IdentificacionPagina id)
{
    const DocumentoTramos doc(c, dispositivo);
    const QRect pagina(0, 0, dispositivo.width(), dispositivo.height());
    for (int i = 0; i < doc.Paginas(); ++i) {
        // The painter already stands on the first page, so a new one is asked for from the second
        // on.
        if (i > 0)
            dispositivo.newPage();
        DibujaIdentificacion(p, pagina, ContenidoPagina(dispositivo), id);
        doc.Dibuja(p, i);
        // The identification came in by value, so this count does not reach the caller.
        ++id.pagina;
    }
    return doc.Paginas();
}

namespace {

int PaginasEn(const ContenidoTramos& c, const QPaintDevice& d)
{
    return DocumentoTramos(c, d).Paginas();
}

std::optional<std::string> EscribeEn(QPrinter& impresora, const ContenidoTramos& c,
                                     IdentificacionPagina id)
{
    // The total goes into the identification of the first page already, so the pages are counted
    // before any is drawn.
    id.pagina = 1;
    id.paginas = PaginasEn(c, impresora);
    // The callback draws the whole document, and ComponeTramos starts the later pages itself. The
    // newPage call it makes belongs to QPagedPaintDevice, hence the cast of the painter's device.
    return EscribePdfSeguro(impresora, QString::fromUtf8(TituloDocumentoImpresion), 1,
                            [&](QPainter& p, int) {
                                auto* d = dynamic_cast<QPagedPaintDevice*>(p.device());
                                if (d)
                                    ComponeTramos(p, *d, c, id);
                            });
}

// The layout has zero margins because ContenidoPagina takes its own off the page.
void PreparaA4(QPrinter& impresora)
{
    impresora.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

} // namespace

std::optional<std::string> EscribeTramosPdf(const ContenidoTramos& c,
                                            const IdentificacionPagina& id, const QString& ruta)
{
    // A printer of its own leaves the settings of the shared one alone. The A4 layout is set last,
    // so it is the one in force.
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, ruta);
    PreparaA4(impresora);
    return EscribeEn(impresora, c, id);
}

void ImprimeTramos(const ContenidoTramos& c, const IdentificacionPagina& id,
                   const std::string& propuesta)
{
    QPrinter& impresora = ImpresoraCompartida();
    // An output file name already set on the shared printer counts as a destination, so this PDF
    // route needs both to be missing: a printer and that name.
    if (!DialogosVentanas().HayImpresoras() && impresora.outputFileName().isEmpty()) {
        if (Mensaje(TextoSinImpresora, TituloAtencionImpresora, MensajeOkCancelar) != ResultadoOk)
            return;
        if (!propuesta.empty())
            DialogosVentanas().ProponRuta(propuesta);
        const auto ruta = DialogosVentanas().DialogoGuardarConExtension(FiltroPdf, ExtensionPdf);
        if (!ruta)
            return;
        if (const auto fallo = EscribeTramosPdf(c, id, QString::fromStdString(*ruta)))
            Mensaje("No se pudo escribir el PDF: " + *fallo, TituloAtencionImpresora, MensajeOk);
        else
            DialogosVentanas().OfreceAbrirPdf(*ruta);
        return;
    }
    if (!DialogosVentanas().DialogoImprimir(impresora))
        return;
    // A file chosen in the print dialog is written through EscribeEn, like the PDF above, and
    // skips the loop of copies.
    if (ImprimeEnFichero(impresora)) {
        if (const auto fallo = EscribeEn(impresora, c, id))
            Mensaje("No se pudo escribir el PDF: " + *fallo, TituloAtencionImpresora, MensajeOk);
        else
            DialogosVentanas().OfreceAbrirPdf(impresora.outputFileName().toStdString());
        return;
    }
    // The loop below makes the copies, each with its own page count from 1, so the printer is set
    // to a single one. Left at 3, it could make 3 of each of the 3.
    const int copias = std::max(1, impresora.copyCount());
    impresora.setCopyCount(1);
    for (int copia = 0; copia < copias; ++copia) {
        impresora.setDocName(QString::fromUtf8(TituloDocumentoImpresion));
        QPainter p;
        // If the printer cannot start, the remaining copies are given up too; the break still
        // reaches the line that restores the copy count.
        if (!p.begin(&impresora)) {
            Mensaje(TextoFalloImpresora, TituloAtencionImpresora, MensajeOk);
            break;
        }
        IdentificacionPagina i = id;
        i.pagina = 1;
        i.paginas = PaginasEn(c, impresora);
        ComponeTramos(p, impresora, c, i);
        p.end();
    }
    impresora.setCopyCount(copias);
}
