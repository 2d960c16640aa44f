#include "ui/printing/impresion.h"

#include "project/datos_calculo.h"
#include "project/interaccion.h"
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

// Líneas en que la pantalla reparte el texto de la etiqueta: con ajuste de
// líneas, las de su composición en el ancho de la etiqueta con su fuente de
// pantalla, sin separar un número de su unidad; sin él, una por renglón del texto.
QStringList LineasPantalla(const QLabel& etiqueta)
{
    if (!etiqueta.wordWrap())
        return etiqueta.text().split(QLatin1Char('\n'));
    const QStringList renglones = UneValorYUnidad(etiqueta.text()).split(QLatin1Char('\n'));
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

// Imprime las líneas en franjas de su alto, una debajo de otra desde arriba de
// la caja, con la fuente de impresora ya puesta. La primera sale siempre; las
// demás solo si caben enteras en la caja.
void ImprimeLineas(Lienzo& lienzo, const Caja& caja, const QStringList& lineas, double escala,
                   const std::function<Reparto(const QString&)>& reparto)
{
    const int m = MargenTexto(escala);
    int arriba = caja.T;
    for (qsizetype j = 0; j < lineas.size(); ++j) {
        const QString& linea = lineas[j];
        const int lh = lienzo.MedidaTexto(linea).height();
        if (j > 0 && arriba + m + lh > caja.B)
            break;
        const Reparto r = reparto(linea);
        Caja franja{caja.L, arriba, caja.R, arriba + lh};
        if (r.derecha) {
            QString valor = linea;
            while (valor.endsWith(QLatin1Char(' ')))
                valor.chop(1);
            franja.L = caja.R - Trunc(1.1 * lienzo.MedidaTexto(valor).width());
        }
        if (r.ensancha) {
            int ancho = 0;
            for (const QString& trozo : TrozosTexto(linea))
                ancho += lienzo.MedidaTexto(trozo).width();
            franja.R = std::max(franja.R, franja.L + m + ancho);
        }
        TextoEnCaja(lienzo, franja, linea, escala, r.inicioPantalla);
        arriba += lh;
    }
}

void ImprimeEtiqueta(const QLabel& etiqueta, const QWidget& ventana, const Caja& caja,
                     const Encuadre& e, Lienzo& lienzo)
{
    if (FondoPropioDistinto(etiqueta, ventana))
        lienzo.Rectangulo(caja);
    lienzo.PonFuente(FuenteImpresora(etiqueta.font(), e.escala));
    const QFontMetrics pantalla(etiqueta.font(), &etiqueta);
    const bool derecha = etiqueta.alignment() & Qt::AlignRight;
    ImprimeLineas(lienzo, caja, LineasPantalla(etiqueta), e.escala, [&](const QString& linea) {
        Reparto r;
        r.derecha = derecha;
        r.ensancha = true;
        const QStringList trozos = TrozosTexto(linea);
        r.inicioPantalla = [&pantalla, trozos, escala = e.escala](qsizetype indice) {
            return Trunc(escala *
                         pantalla.horizontalAdvance(trozos.mid(0, indice).join(QString())));
        };
        return r;
    });
}

// Caja de texto: cada línea en su franja, cortada como la corta la pantalla.
void ImprimeCajaTexto(const QPlainTextEdit& cajaTexto, const Caja& caja, const Encuadre& e,
                      Lienzo& lienzo)
{
    lienzo.PonFuente(FuenteImpresora(cajaTexto.font(), e.escala));
    const QStringList lineas = cajaTexto.toPlainText().split(QLatin1Char('\n'));
    ImprimeLineas(lienzo, caja, lineas, e.escala, [](const QString&) { return Reparto{}; });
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
        errorFichero_ = EscribePdfSeguro(impresora_, titulo, n, dibuja);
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
                if (numera) {
                    pagina.identificacion->pagina = static_cast<int>(i) + 1;
                    pagina.identificacion->paginas = static_cast<int>(guardas.size());
                }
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
                  QPageLayout::Orientation orientacion)
{
    if (Mensaje(TextoSinImpresora, TituloAtencionImpresora, MensajeOkCancelar) != ResultadoOk)
        return;
    // El diálogo añade la extensión a un nombre escrito sin ella antes de
    // preguntar si se sustituye el fichero que ya hubiera con ese nombre.
    Dialogos().ProponRuta(RutaPropuesta(Datos().NombreFichero, std::string(".") + ExtensionPdf));
    const auto ruta = Dialogos().DialogoGuardarConExtension(FiltroPdf, ExtensionPdf);
    if (!ruta)
        return;
    const QString fichero = QString::fromStdString(*ruta);
    QPrinter pdf(QPrinter::HighResolution);
    PreparaImpresoraPdf(pdf, fichero, orientacion);
    SalidaImpresora salida(pdf);
    if (ImprimeTrabajo(ventanas, numera, salida) == ResultadoImpresion::Impresa)
        Dialogos().OfreceAbrirPdf(*ruta);
}

void Copias(const std::vector<QWidget*>& ventanas, bool numera,
            QPageLayout::Orientation orientacionPdf)
{
    if (corridaEnCurso)
        return;
    Marca enCurso(corridaEnCurso);
    corridaAnulada = false;

    QPrinter& impresora = ImpresoraCompartida();
    // Sin impresoras instaladas se ofrece un PDF, salvo que en "&Especificar
    // impresora" ya se haya elegido imprimir en un fichero: entonces el diálogo
    // de imprimir lo ofrece, como con cualquier impresora.
    if (!Dialogos().HayImpresoras() && impresora.outputFileName().isEmpty()) {
        ImprimeEnPdf(ventanas, numera, orientacionPdf);
        return;
    }
    if (!Dialogos().DialogoImprimir(impresora))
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
        Dialogos().OfreceAbrirPdf(impresora.outputFileName().toStdString());
}

} // namespace

void ImprimeCopias(QWidget& ventana)
{
    Copias({&ventana}, false, QPageLayout::Portrait);
}

void ImprimeCopias(const std::vector<QWidget*>& paginas)
{
    Copias(paginas, true, ImpresoraCompartida().pageLayout().orientation());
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
