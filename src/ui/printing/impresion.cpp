#include "ui/printing/impresion.h"

#include "project/datos_calculo.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/ruta_propuesta.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/marco.h"
#include "ui/printing/pdf_seguro.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

SalidaImpresion* salidaInstalada = nullptr;

// Estado de la impresión en marcha (todo ocurre en el hilo de la interfaz).
bool corridaEnCurso = false; // ImprimeCopias
bool trabajoEnCurso = false; // ImprimeVentana o ImprimePaginas
bool trabajoAnulado = false; // "Parar..." durante el trabajo
bool corridaAnulada = false; // "Parar..." durante la corrida: no más copias

SalidaImpresion& SalidaActual()
{
    if (salidaInstalada)
        return *salidaInstalada;
    static SalidaImpresora salidaCompartida(ImpresoraCompartida());
    return salidaCompartida;
}

// Fuente de impresora: nombre y estilo de la de pantalla, altura de carácter a
// escala (con la misma lectura de la altura que en pantalla, ui/comun/ventanas.h).
QFont FuenteImpresora(const QFont& pantalla, double escala)
{
    return ConAlturaCaracter(pantalla, std::max(1, Trunc(AlturaCaracter(pantalla) * escala * 0.9)));
}

bool FondoPropioDistinto(const QLabel& etiqueta, const QWidget& ventana)
{
    return etiqueta.autoFillBackground() &&
           etiqueta.palette().color(QPalette::Window) != ventana.palette().color(QPalette::Window);
}

QString TextoEnPapel(const QLabel& etiqueta)
{
    const QVariant papel = etiqueta.property(PropiedadTextoPapel);
    return papel.isValid() ? papel.toString() : etiqueta.text();
}

// Líneas en que la pantalla reparte el texto de la etiqueta: con ajuste de
// líneas, las de su composición en el ancho de la etiqueta con su fuente de
// pantalla, sin separar un número de su unidad; sin él, una por renglón del texto.
QStringList LineasPantalla(const QLabel& etiqueta)
{
    if (!etiqueta.wordWrap())
        return TextoEnPapel(etiqueta).split(QLatin1Char('\n'));
    const QStringList renglones = UneValorYUnidad(TextoEnPapel(etiqueta)).split(QLatin1Char('\n'));
    QStringList lineas;
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    for (const QString& renglon : renglones) {
        QTextLayout capa(renglon, etiqueta.font(), const_cast<QLabel*>(&etiqueta));
        capa.setTextOption(opcion);
        capa.beginLayout();
        for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
            l.setLineWidth(etiqueta.contentsRect().width());
            // La unión tras la barra de una unidad solo sirve para partir las
            // líneas; en papel no se escribe.
            lineas << renglon.mid(l.textStart(), l.textLength()).remove(QChar(0x2060));
        }
        capa.endLayout();
        if (renglon.isEmpty())
            lineas << QString();
    }
    return lineas;
}

// Cómo se reparte en papel cada línea de un texto.
struct Reparto {
    bool derecha = false;  // alineada a la derecha: empieza 1,1 veces su ancho antes del borde
    bool ensancha = false; // la franja toma los píxeles que necesita su línea
    InicioPantallaFn inicioPantalla;
};

// Letra más pequeña a la que se reduce en papel un texto que no cabe en su
// caja: 7 puntos a la resolución del dispositivo (o la suya, si ya es menor).
double AlturaMinima(const Lienzo& lienzo, const QFont& fuente)
{
    const double h0 = AlturaCaracter(fuente);
    const QPaintDevice* d = lienzo.Dispositivo();
    const double minima = d ? d->logicalDpiY() * 7.0 / 72.0 : h0;
    return std::min(h0, minima);
}

// Líneas de un texto partidas en los blancos para que cada una quepa en
// `ancho` con la fuente del lienzo; una palabra que no cabe sola va en su línea.
QStringList PartePorPalabras(const Lienzo& lienzo, const QStringList& renglones, int ancho)
{
    QStringList lineas;
    for (const QString& renglon : renglones) {
        const QStringList palabras = renglon.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString actual;
        for (const QString& palabra : palabras) {
            const QString probada = actual.isEmpty() ? palabra : actual + ' ' + palabra;
            if (actual.isEmpty() || lienzo.MedidaTexto(probada).width() <= ancho)
                actual = probada;
            else {
                lineas << actual;
                actual = palabra;
            }
        }
        lineas << actual;
    }
    return lineas;
}

// Ancho que ocupa una línea colocada como la coloca TextoEnCaja, margen incluido.
int AnchoLinea(const Lienzo& lienzo, const QString& linea, int margen, const Reparto& r)
{
    return AnchoColocado(
        TrozosTexto(linea), margen, [&lienzo](const QString& t) { return lienzo.MedidaTexto(t); },
        r.inicioPantalla);
}

// true si todas las líneas caben en la caja con la fuente del lienzo: cada una
// a lo ancho y todas, una debajo de otra, a lo alto (la primera sale siempre).
bool Caben(const Lienzo& lienzo, const Caja& caja, const QStringList& lineas, int margen,
           const std::function<Reparto(const QString&)>& reparto)
{
    const int ancho = caja.R - caja.L;
    int alto = 0;
    for (const QString& linea : lineas) {
        const Reparto r = reparto(linea);
        QString valor = linea;
        while (valor.endsWith(QLatin1Char(' ')))
            valor.chop(1);
        const int w = r.derecha ? Trunc(1.1 * lienzo.MedidaTexto(valor).width())
                                : AnchoLinea(lienzo, linea, margen, r);
        if (w > ancho)
            return false;
        alto += lienzo.MedidaTexto(linea).height();
    }
    return lineas.size() <= 1 || margen + alto <= caja.B - caja.T;
}

// Recorta la línea por la derecha y le pone "…" hasta que quepa en `ancho`.
QString ConPuntos(const Lienzo& lienzo, QString linea, int ancho)
{
    const QString puntos = QString(QChar(0x2026));
    while (!linea.isEmpty() && lienzo.MedidaTexto(linea + puntos).width() > ancho)
        linea.chop(1);
    while (linea.endsWith(QLatin1Char(' ')))
        linea.chop(1);
    return linea + puntos;
}

// Imprime las líneas en franjas de su alto, una debajo de otra desde arriba de
// la caja, con la fuente de impresora ya puesta. Un texto que no cabe en su
// caja se ajusta: primero con letra menor, hasta AlturaMinima; si aún no cabe,
// partido en palabras dentro de la caja; y solo si tampoco, cortado a la vista
// con "…" (la última línea que cabe y cada palabra que no cabe sola).
void ImprimeLineas(Lienzo& lienzo, const Caja& caja, const QStringList& lineasPantalla,
                   const QStringList& renglones, double escala,
                   const std::function<Reparto(const QString&)>& reparto)
{
    const int m = MargenTexto(escala);
    const QFont inicial = lienzo.Fuente();
    const double h0 = AlturaCaracter(inicial);
    const double hMin = AlturaMinima(lienzo, inicial);
    const auto alturas = [&] {
        std::vector<double> h{h0};
        while (h.back() * 0.95 > hMin)
            h.push_back(h.back() * 0.95);
        if (h.back() > hMin)
            h.push_back(hMin);
        return h;
    }();
    const auto sinPantalla = [&reparto](const QString& linea) {
        Reparto r = reparto(linea);
        r.inicioPantalla = {};
        return r;
    };

    QStringList lineas = lineasPantalla;
    std::function<Reparto(const QString&)> usado = reparto;
    bool cabe = false;
    for (const double h : alturas) {
        lienzo.PonFuente(h == h0 ? inicial : ConAlturaCaracter(inicial, h));
        if ((cabe = Caben(lienzo, caja, lineas, m, reparto)))
            break;
    }
    if (!cabe) {
        usado = sinPantalla;
        for (const double h : alturas) {
            lienzo.PonFuente(h == h0 ? inicial : ConAlturaCaracter(inicial, h));
            lineas = PartePorPalabras(lienzo, renglones, caja.R - caja.L - 2 * m);
            if ((cabe = Caben(lienzo, caja, lineas, m, sinPantalla)))
                break;
        }
    }
    if (!cabe) {
        // A la letra mínima: las líneas que caben, la última con "…", y cada
        // palabra que no cabe sola, cortada con "…".
        QStringList cortadas;
        int alto = 0;
        for (qsizetype j = 0; j < lineas.size(); ++j) {
            const int lh = lienzo.MedidaTexto(lineas[j]).height();
            if (j > 0 && m + alto + lh > caja.B - caja.T) {
                if (!cortadas.isEmpty())
                    cortadas.back() =
                        ConPuntos(lienzo, cortadas.back() + ' ', caja.R - caja.L - 2 * m);
                break;
            }
            QString linea = lineas[j];
            if (lienzo.MedidaTexto(linea).width() > caja.R - caja.L - 2 * m)
                linea = ConPuntos(lienzo, linea, caja.R - caja.L - 2 * m);
            cortadas << linea;
            alto += lh;
        }
        lineas = cortadas;
    }

    int arriba = caja.T;
    for (qsizetype j = 0; j < lineas.size(); ++j) {
        const QString& linea = lineas[j];
        const int lh = lienzo.MedidaTexto(linea).height();
        if (j > 0 && arriba + m + lh > caja.B)
            break;
        const Reparto r = usado(linea);
        Caja franja{caja.L, arriba, caja.R, arriba + lh};
        if (r.derecha) {
            QString valor = linea;
            while (valor.endsWith(QLatin1Char(' ')))
                valor.chop(1);
            franja.L = std::max(caja.L, caja.R - Trunc(1.1 * lienzo.MedidaTexto(valor).width()));
        }
        if (r.ensancha)
            franja.R = std::max(franja.R, franja.L + AnchoLinea(lienzo, linea, m, r));
        TextoEnCaja(lienzo, franja, linea, escala, r.inicioPantalla);
        arriba += lh;
    }
    lienzo.PonFuente(inicial);
}

void ImprimeEtiqueta(const QLabel& etiqueta, const QWidget& ventana, const Caja& caja,
                     const Encuadre& e, Lienzo& lienzo)
{
    if (FondoPropioDistinto(etiqueta, ventana))
        lienzo.Rectangulo(caja);
    lienzo.PonFuente(FuenteImpresora(etiqueta.font(), e.escala));
    const QFontMetrics pantalla(etiqueta.font(), &etiqueta);
    const bool derecha = etiqueta.alignment() & Qt::AlignRight;
    QStringList lineas = LineasPantalla(etiqueta);
    // En un texto que la pantalla parte en varias líneas, la última palabra de
    // una línea que no es la última, tras una racha de blancos, va pegada a lo
    // anterior: sigue en la frase que continúa debajo ("Arenas y" sobre
    // "gravas"), sin quedar sola en el borde, junto a la columna de al lado.
    static const QRegularExpression sueltaAlFinal(QStringLiteral("^(.*\\S) {2,}(\\S+ *)$"));
    if (etiqueta.wordWrap())
        for (qsizetype j = 0; j + 1 < lineas.size(); ++j)
            lineas[j].replace(sueltaAlFinal, QStringLiteral("\\1 \\2"));
    ImprimeLineas(lienzo, caja, lineas, TextoEnPapel(etiqueta).split(QLatin1Char('\n')), e.escala,
                  [&](const QString& linea) {
                      Reparto r;
                      r.derecha = derecha;
                      r.ensancha = true;
                      const QStringList trozos = TrozosTexto(linea);
                      r.inicioPantalla = [&pantalla, trozos, escala = e.escala](qsizetype indice) {
                          return Trunc(escala * pantalla.horizontalAdvance(
                                                    trozos.mid(0, indice).join(QString())));
                      };
                      return r;
                  });
}

// Caja de texto: cada línea en su franja; lo que no cabe se ajusta como en
// las etiquetas.
void ImprimeCajaTexto(const QPlainTextEdit& cajaTexto, const Caja& caja, const Encuadre& e,
                      Lienzo& lienzo)
{
    lienzo.PonFuente(FuenteImpresora(cajaTexto.font(), e.escala));
    const QStringList lineas = cajaTexto.toPlainText().split(QLatin1Char('\n'));
    ImprimeLineas(lienzo, caja, lineas, lineas, e.escala, [](const QString&) { return Reparto{}; });
}

void ImprimeImagen(ImagenVectorial& imagen, const Caja& caja, const Encuadre& e, Lienzo& lienzo)
{
    const QSize propio = imagen.TamanoPropio();
    if (propio.isEmpty())
        return;
    const double s2 = std::min(e.escala * imagen.width() / propio.width(),
                               e.escala * imagen.height() / propio.height());
    lienzo.Imagen(QRect(caja.L, caja.T, Trunc(s2 * propio.width()), Trunc(s2 * propio.height())),
                  imagen);
}

void MensajeFallo()
{
    Mensaje(TextoFalloImpresora, TituloAtencionImpresora, MensajeOk);
}

// Marca un indicador mientras vive y lo restituye al salir por cualquier camino.
class Marca {
public:
    explicit Marca(bool& indicador) : indicador_(indicador), antes_(indicador)
    {
        indicador_ = true;
    }
    ~Marca() { indicador_ = antes_; }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

private:
    bool& indicador_;
    bool antes_;
};

} // namespace

QPrinter& ImpresoraCompartida()
{
    // Vive hasta el final del programa (no se destruye después de la aplicación).
    static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
    return *impresora;
}

QSize SalidaImpresora::AreaImprimible()
{
    if (!impresora_.isValid() || impresora_.printerState() == QPrinter::Active)
        return {};
    // Una salida a PDF sin fichero no es una impresora: intentar empezar con ella
    // deja además la QPrinter bloqueada como si estuviera imprimiendo.
    if (impresora_.outputFormat() == QPrinter::PdfFormat && impresora_.outputFileName().isEmpty())
        return {};
    return {impresora_.width(), impresora_.height()};
}

const QPaintDevice* SalidaImpresora::DispositivoMedidas()
{
    return &impresora_;
}

bool SalidaImpresion::ImprimeDocumento(const QString& titulo, const std::vector<Pagina>& paginas)
{
    for (const Pagina& pagina : paginas)
        if (!Imprime(titulo, pagina))
            return false;
    return true;
}

bool SalidaImpresora::Imprime(const QString& titulo, const Pagina& pagina)
{
    return Saca(titulo, std::span(&pagina, 1));
}

bool SalidaImpresora::ImprimeDocumento(const QString& titulo, const std::vector<Pagina>& paginas)
{
    return Saca(titulo, paginas);
}

bool SalidaImpresora::Saca(const QString& titulo, std::span<const Pagina> paginas)
{
    const auto dibuja = [paginas](QPainter& pintor, int i) {
        pintor.setRenderHint(QPainter::Antialiasing);
        SacaPagina(pintor, paginas[static_cast<std::size_t>(i)]);
    };
    const int n = static_cast<int>(paginas.size());
    errorFichero_.reset();
    if (ImprimeEnFichero(impresora_)) {
        // Los metadatos del PDF: la obra y el documento de la primera página.
        MetadatosPdf m = MetadatosDocumento(titulo, titulo);
        if (!paginas.empty() && paginas.front().identificacion) {
            const IdentificacionPagina& id = *paginas.front().identificacion;
            m = MetadatosDocumento(id.obra.isEmpty() ? titulo : id.obra,
                                   id.documento.isEmpty() ? titulo : id.documento);
        }
        errorFichero_ = EscribePdfSeguro(impresora_, m, n, dibuja);
        return !errorFichero_;
    }
    impresora_.setDocName(titulo);
    QPainter pintor;
    if (!pintor.begin(&impresora_))
        return false;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !impresora_.newPage()) {
            pintor.end();
            return false;
        }
        dibuja(pintor, i);
    }
    const bool terminado = pintor.end();
    return terminado && impresora_.printerState() != QPrinter::Error &&
           impresora_.printerState() != QPrinter::Aborted;
}

void PonSalidaImpresion(SalidaImpresion* salida)
{
    salidaInstalada = salida;
}

QSize TamanoVentana(const QWidget& ventana)
{
    if (!ventana.isWindow())
        return ventana.size();
    if (ventana.isVisible() && ventana.frameGeometry().size() != ventana.size())
        return ventana.frameGeometry().size();
    if (const QWindow* nativa = ventana.windowHandle())
        return ventana.size().grownBy(nativa->frameMargins());
    return ventana.size();
}

void TextoEnCaja(Lienzo& lienzo, const Caja& caja, const QString& texto, double escala,
                 const InicioPantallaFn& inicioPantalla)
{
    const auto colocados = ColocaLinea(
        caja, TrozosTexto(texto), MargenTexto(escala),
        [&lienzo](const QString& t) { return lienzo.MedidaTexto(t); }, inicioPantalla);
    for (const TrozoColocado& t : colocados)
        lienzo.Texto(t.x, t.y, t.texto);
}

bool ComponePagina(QWidget& ventana, const Encuadre& encuadre, Lienzo& lienzo,
                   const std::function<bool()>& sigue)
{
    // Copia de la lista: mientras se atiende la entrada pueden crearse o
    // destruirse controles.
    std::vector<QPointer<QWidget>> controles;
    for (QObject* hijo : ventana.children())
        if (auto* w = qobject_cast<QWidget*>(hijo); w && !w->isWindow())
            controles.emplace_back(w);

    QPointer<QWidget> guarda(&ventana);
    for (const QPointer<QWidget>& control : controles) {
        if (!guarda)
            return false;
        if (!control || !control->isVisibleTo(&ventana))
            continue;
        const Caja caja = CajaEnPagina(encuadre, control->geometry());
        if (auto* etiqueta = qobject_cast<QLabel*>(control.data())) {
            ImprimeEtiqueta(*etiqueta, ventana, caja, encuadre, lienzo);
        } else if (auto* texto = qobject_cast<QPlainTextEdit*>(control.data());
                   texto && texto->isReadOnly()) {
            ImprimeCajaTexto(*texto, caja, encuadre, lienzo);
        } else if (auto* imagen = qobject_cast<ImagenVectorial*>(control.data());
                   imagen && imagen->MarcaImpresion()) {
            ImprimeImagen(*imagen, caja, encuadre, lienzo);
        } else if (qobject_cast<Marco*>(control.data())) {
            lienzo.Rectangulo(caja);
        } else {
            continue;
        }
        if (sigue && !sigue())
            return false;
    }
    return static_cast<bool>(guarda);
}

namespace {

// Imprime las ventanas, una por página, en un trabajo; con `numera`, como
// documento de páginas numeradas, y si no (una sola ventana), como página suelta.
ResultadoImpresion ImprimeTrabajo(const std::vector<QWidget*>& ventanas, bool numera,
                                  SalidaImpresion& salida)
{
    if (trabajoEnCurso)
        return ResultadoImpresion::Cancelada;
    Marca enCurso(trabajoEnCurso);
    trabajoAnulado = false;
    try {
        const QSize area = salida.AreaImprimible();
        // El encuadre de todas: el de una ventana tan ancha como la más ancha y
        // tan alta como la más alta.
        QSize tamano;
        bool vacia = ventanas.empty();
        for (QWidget* ventana : ventanas) {
            const QSize t = ventana ? TamanoVentana(*ventana) : QSize();
            vacia = vacia || t.isEmpty();
            tamano = tamano.expandedTo(t);
        }
        if (area.isEmpty() || vacia) {
            MensajeFallo();
            return ResultadoImpresion::Fallida;
        }
        const Encuadre encuadre =
            CalculaEncuadre(area.width(), area.height(), tamano.width(), tamano.height());

        // Cada página se compone atendiendo la entrada tras cada control, para
        // que "Parar..." pueda anularla; solo un documento completo y no anulado
        // llega a la impresora, así que anular no deja nada impreso.
        // Mientras se atiende la entrada una ventana puede desaparecer.
        const std::vector<QPointer<QWidget>> guardas(ventanas.begin(), ventanas.end());
        std::vector<Pagina> paginas;
        for (std::size_t i = 0; i < guardas.size(); ++i) {
            const QPointer<QWidget>& ventana = guardas[i];
            LienzoPagina lienzo(salida.DispositivoMedidas());
            lienzo.PaginaCompuesta().grosorLinea = std::max(1, Trunc(encuadre.escala));
            if (const auto* identificada =
                    dynamic_cast<const VentanaIdentificada*>(ventana.data())) {
                Pagina& pagina = lienzo.PaginaCompuesta();
                pagina.identificacion = identificada->Identificacion();
                // También una página suelta dice "Página 1 de 1".
                pagina.identificacion->pagina = static_cast<int>(i) + 1;
                pagina.identificacion->paginas = static_cast<int>(guardas.size());
                pagina.area = QRect(QPoint(0, 0), area);
                pagina.ventana =
                    QRect(encuadre.offX, encuadre.offY, Trunc(encuadre.escala * tamano.width()),
                          Trunc(encuadre.escala * tamano.height()));
            }
            const bool completa = ventana && ComponePagina(*ventana, encuadre, lienzo, [] {
                                      QCoreApplication::processEvents();
                                      return !trabajoAnulado;
                                  });
            QCoreApplication::processEvents();
            if (!completa || trabajoAnulado)
                return ResultadoImpresion::Cancelada;
            paginas.push_back(std::move(lienzo.PaginaCompuesta()));
        }

        const QString titulo = QString::fromUtf8(TituloDocumentoImpresion);
        const bool impreso = numera ? salida.ImprimeDocumento(titulo, paginas)
                                    : salida.Imprime(titulo, paginas.front());
        if (!impreso) {
            MensajeFallo();
            return ResultadoImpresion::Fallida;
        }
        return ResultadoImpresion::Impresa;
    } catch (const std::exception&) {
        MensajeFallo();
        return ResultadoImpresion::Fallida;
    }
}

} // namespace

ResultadoImpresion ImprimeVentana(QWidget& ventana)
{
    return ImprimeVentana(ventana, SalidaActual());
}

ResultadoImpresion ImprimeVentana(QWidget& ventana, SalidaImpresion& salida)
{
    return ImprimeTrabajo({&ventana}, false, salida);
}

ResultadoImpresion ImprimePaginas(const std::vector<QWidget*>& paginas)
{
    return ImprimePaginas(paginas, SalidaActual());
}

ResultadoImpresion ImprimePaginas(const std::vector<QWidget*>& paginas, SalidaImpresion& salida)
{
    return ImprimeTrabajo(paginas, true, salida);
}

void PreparaImpresoraPdf(QPrinter& impresora, const QString& fichero,
                         QPageLayout::Orientation orientacion)
{
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(orientacion);
    impresora.setOutputFileName(fichero);
}

namespace {

// Sin impresora: las ventanas en un fichero PDF que elige el usuario.
void ImprimeEnPdf(const std::vector<QWidget*>& ventanas, bool numera,
                  QPageLayout::Orientation orientacion, const DatosCalculo& d)
{
    if (Mensaje(TextoSinImpresora, TituloAtencionImpresora, MensajeOkCancelar) != ResultadoOk)
        return;
    // El diálogo añade la extensión a un nombre escrito sin ella antes de
    // preguntar si se sustituye el fichero que ya hubiera con ese nombre.
    DialogosVentanas().ProponRuta(RutaPropuesta(d.NombreFichero, std::string(".") + ExtensionPdf));
    const auto ruta = DialogosVentanas().DialogoGuardarConExtension(FiltroPdf, ExtensionPdf);
    if (!ruta)
        return;
    const QString fichero = QString::fromStdString(*ruta);
    QPrinter pdf(QPrinter::HighResolution);
    PreparaImpresoraPdf(pdf, fichero, orientacion);
    SalidaImpresora salida(pdf);
    if (ImprimeTrabajo(ventanas, numera, salida) == ResultadoImpresion::Impresa)
        DialogosVentanas().OfreceAbrirPdf(*ruta);
}

void Copias(const std::vector<QWidget*>& ventanas, bool numera,
            QPageLayout::Orientation orientacionPdf, const DatosCalculo& d)
{
    if (corridaEnCurso)
        return;
    Marca enCurso(corridaEnCurso);
    corridaAnulada = false;

    QPrinter& impresora = ImpresoraCompartida();
    // Sin impresoras instaladas se ofrece un PDF, salvo que en "&Especificar
    // impresora" ya se haya elegido imprimir en un fichero: entonces el diálogo
    // de imprimir lo ofrece, como con cualquier impresora.
    if (!DialogosVentanas().HayImpresoras() && impresora.outputFileName().isEmpty()) {
        ImprimeEnPdf(ventanas, numera, orientacionPdf, d);
        return;
    }
    if (!DialogosVentanas().DialogoImprimir(impresora))
        return;

    // Cada copia es un trabajo propio de una sola copia; el número elegido se
    // devuelve a la impresora para que el diálogo lo ofrezca la próxima vez.
    const int copias = std::max(1, impresora.copyCount());
    struct Restituye {
        QPrinter& impresora;
        int copias;
        ~Restituye() { impresora.setCopyCount(copias); }
    } restituye{impresora, copias};
    impresora.setCopyCount(1);

    ResultadoImpresion resultado = ResultadoImpresion::Cancelada;
    for (int copia = 1; copia <= copias && !corridaAnulada; ++copia)
        if ((resultado = ImprimeTrabajo(ventanas, numera, SalidaActual())) ==
            ResultadoImpresion::Cancelada)
            break;
    // Impresa en un fichero PDF (la impresora elegida escribe a un fichero).
    if (resultado == ResultadoImpresion::Impresa &&
        impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty())
        DialogosVentanas().OfreceAbrirPdf(impresora.outputFileName().toStdString());
}

} // namespace

void ImprimeCopias(QWidget& ventana, const DatosCalculo& d)
{
    Copias({&ventana}, false, QPageLayout::Portrait, d);
}

void ImprimeCopias(const std::vector<QWidget*>& paginas, const DatosCalculo& d)
{
    Copias(paginas, true, ImpresoraCompartida().pageLayout().orientation(), d);
}

void ParaImpresion()
{
    if (trabajoEnCurso)
        trabajoAnulado = true;
    if (corridaEnCurso)
        corridaAnulada = true;
}

bool ImpresionEnCurso()
{
    return corridaEnCurso || trabajoEnCurso;
}
