#pragma once
// Impresión de ventanas: cada ventana que imprime (la memoria de cálculo y las
// dos tablas de resultados) sale en una página, tal como se ve, escalada al 80 %
// de la página y centrada. No hay otro formato de impresión: los controles de la
// ventana se vuelven a dibujar con fuentes de impresora en sus posiciones a
// escala.
//
// Un documento de varias páginas (la tabla por diámetros larga) se da como una
// ventana por página (ImprimePaginas): todas salen en un mismo trabajo, con la
// misma escala y la misma esquina, las de la mayor de ellas, y con su número
// de página en el pie.
//
// Uso desde una ventana:
//   BImprimirClick: ocultar "Imprimir", mostrar "Parar...", ImprimeCopias(*this, registro),
//                   ocultar "Parar...", mostrar "Imprimir".
//   BAbortarClick:  ParaImpresion(), ocultar "Parar...", mostrar "Imprimir".
//   "&Especificar impresora": DialogosVentanas().ConfiguraImpresora(ImpresoraCompartida()).
//
// Qué controles salen en el papel
// -------------------------------
// Se recorren los hijos directos de la ventana en el orden de
// QObject::children(), que es el orden de creación. Ese orden decide qué tapa a
// qué: un marco creado después de un texto lo taparía, así que cada marco se crea
// antes que los textos que encierra. raise(), lower(), stackUnder() y setParent()
// cambian ese orden: no se usan con los controles que se imprimen.
//
// Solo sale un control que es hijo directo de la ventana y no está oculto
// respecto a ella (isVisibleTo(ventana); una ventana aún no mostrada imprime sus
// controles no ocultados). Lo que hay dentro de un panel (cualquier QWidget o
// QFrame contenedor, como el panel de zoom de las tablas) no sale nunca, esté el
// panel a la vista o no. Se reconocen cuatro clases de control; todo lo demás
// (botones, paneles, dibujos sin marca, textos editables) se salta:
//
// 1. Etiqueta: QLabel con texto plano (text(), sin formato enriquecido; o el
//    de su propiedad PropiedadTextoPapel, si la tiene: lo que el papel dice de
//    más, como la clase en palabras de una celda que en pantalla la da su color).
//    - Fuente: la del control. En papel: mismo nombre y estilo (negrita,
//      cursiva, subrayado, tachado) y altura de carácter Trunc(h · escala · 0,9),
//      h la de pantalla, las dos con la misma lectura de la altura
//      (AlturaCaracter y ConAlturaCaracter de ui/comun/ventanas.h).
//    - Fondo propio: una etiqueta tiene color de fondo propio cuando
//      autoFillBackground() es true; ese color es palette().color(QPalette::Window).
//      El de la ventana es ventana.palette().color(QPalette::Window). Si la
//      etiqueta tiene fondo propio y su color difiere del de la ventana, en papel
//      lleva un recuadro (contorno negro, interior blanco); si no, no lleva
//      recuadro. Los colores de fondo de las hojas de estilo no se miran.
//    - Líneas: el texto se parte en papel en las mismas líneas que en pantalla
//      (las del ajuste de líneas de la etiqueta, si lo tiene, y sus saltos de
//      línea) y en ningún otro sitio: un valor y su unidad que van juntos en
//      pantalla van juntos en papel. Cada línea va en su franja, una debajo de
//      otra; la primera sale siempre y las demás si caben enteras en la caja.
//      Dentro de su línea los trozos de TrozosTexto se siguen desde el margen
//      MargenTexto(escala) (TextoEnCaja); una racha de blancos deja lo que sigue
//      donde está en pantalla, a escala. La franja de una línea de etiqueta toma
//      los pocos píxeles de impresora que necesite su texto (la letra de papel es
//      un 10 % más estrecha que la de pantalla a escala, pero el margen no).
//    - Alineada a la derecha: alignment() con Qt::AlignRight; en papel cada línea
//      empieza 1,1 veces su ancho a la izquierda del borde derecho de su caja.
//      Cualquier otra alineación se imprime desde la izquierda de la caja.
// 2. Caja de texto de solo lectura: QPlainTextEdit con isReadOnly(). Fuente
//    como la etiqueta; cada línea (párrafo) del texto sale en su propia franja
//    de alto de línea dentro de la caja, sin partirse, cortada en el borde
//    derecho de la caja como la corta la pantalla; las líneas que no caben enteras
//    en la caja no salen.
// 3. Dibujo con marca de impresión: ImagenVectorial (ui/comun/imagen_vectorial.h)
//    con MarcaImpresion() true. Sale en la esquina superior izquierda de su caja
//    con sus propias proporciones (su TamanoPropio pw × ph), lo mayor que cabe en
//    la caja, sea cual sea su ajuste en pantalla.
// 4. Marco (ui/printing/marco.h): rectángulo de contorno negro y fondo blanco en
//    su caja.
//
// Todos los textos salen en negro; los colores de fondo no se imprimen.
//
// Tamaño de la ventana
// --------------------
// La escala se calcula con el tamaño total de la ventana, marco y barra de
// título incluidos (TamanoVentana). Las posiciones de los controles se cuentan
// desde el área de cliente, que sale en la esquina offX, offY.

#include "ui/printing/geometria_impresion.h"
#include "ui/printing/lienzo.h"

#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct DatosCalculo;
class QPrinter;
class QPaintDevice;
class QWidget;

// Una ventana que se imprime con cabecera y pie de identificación
// (identificacion_pagina.h) la da con esta interfaz; las demás salen sin ellos.
class VentanaIdentificada {
public:
    virtual ~VentanaIdentificada() = default;
    virtual IdentificacionPagina Identificacion() const = 0;
};

// Propiedad (QString) de una etiqueta con el texto que sale en papel en lugar del suyo.
inline constexpr const char* PropiedadTextoPapel = "textoPapel";

// Título de cada trabajo de impresión.
inline constexpr const char* TituloDocumentoImpresion = "Calculo UNE 127 010";
// Sin impresoras instaladas, "Imprimir" lo dice (título TituloAtencionImpresora,
// botones OK y Cancel) y con OK pide el nombre de un fichero PDF (filtro
// FiltroPdf, extensión por defecto ExtensionPdf) donde imprimir la ventana.
inline constexpr const char* TextoSinImpresora =
    "No hay ninguna impresora instalada en el sistema. ¿Imprimir en un fichero PDF?";
inline constexpr const char* FiltroPdf = "Documento PDF|*.pdf";
inline constexpr const char* ExtensionPdf = "pdf";
// Mensaje (título TituloAtencionImpresora, botón OK) cuando una copia falla.
inline constexpr const char* TextoFalloImpresora =
    "La impresora no responde correctamente, reintentar";

// La impresora de todo el programa: la elegida con "&Especificar impresora" o en
// el diálogo de impresión, con las opciones de ese diálogo (copias incluidas),
// que se conservan de una impresión a otra.
QPrinter& ImpresoraCompartida();

// Destino de los trabajos. El programa imprime en ImpresoraCompartida(); las
// pruebas pueden instalar otro.
class SalidaImpresion {
public:
    virtual ~SalidaImpresion() = default;
    // Ancho y alto imprimibles PW × PH en píxeles del dispositivo; vacío si no hay
    // dispositivo utilizable.
    virtual QSize AreaImprimible() = 0;
    // Dispositivo con cuyas métricas se miden los textos.
    virtual const QPaintDevice* DispositivoMedidas() = 0;
    // Un trabajo con ese título y una página; false si el dispositivo falla.
    virtual bool Imprime(const QString& titulo, const Pagina& pagina) = 0;
    // Un trabajo con ese título y esas páginas, en orden. Una salida que no
    // sabe de documentos recibe cada página con Imprime, hasta el primer fallo.
    virtual bool ImprimeDocumento(const QString& titulo, const std::vector<Pagina>& paginas);
};

// Salida sobre una QPrinter. Una impresora que escribe en un fichero lo hace con
// EscribePdfSeguro (ui/printing/pdf_seguro.h): el trabajo solo sale bien si el
// PDF quedó escrito entero.
class SalidaImpresora : public SalidaImpresion {
public:
    explicit SalidaImpresora(QPrinter& impresora) : impresora_(impresora) {}
    // Vacía si la impresora no es válida o es una salida a PDF sin fichero.
    QSize AreaImprimible() override;
    const QPaintDevice* DispositivoMedidas() override;
    bool Imprime(const QString& titulo, const Pagina& pagina) override;
    bool ImprimeDocumento(const QString& titulo, const std::vector<Pagina>& paginas) override;
    // Por qué no se pudo escribir el fichero en el último trabajo, si fue eso.
    const std::optional<std::string>& ErrorFichero() const { return errorFichero_; }

private:
    bool Saca(const QString& titulo, std::span<const Pagina> paginas);

    QPrinter& impresora_;
    std::optional<std::string> errorFichero_;
};

// Instala la salida de ImprimeVentana(ventana) e ImprimeCopias (nullptr vuelve a
// ImpresoraCompartida()). No toma posesión.
void PonSalidaImpresion(SalidaImpresion* salida);

enum class ResultadoImpresion { Impresa, Cancelada, Fallida };

// Prepara `impresora` (de alta resolución) para escribir en el PDF `fichero`,
// en A4 con esa orientación: la hoja en que el programa imprime sin impresoras.
void PreparaImpresoraPdf(QPrinter& impresora, const QString& fichero,
                         QPageLayout::Orientation orientacion = QPageLayout::Portrait);

// Sin impresoras (DialogosVentanas().HayImpresoras()) y sin un fichero de salida ya
// elegido en ImpresoraCompartida(), TextoSinImpresora y, si se acepta, la
// ventana impresa una vez en el PDF elegido (A4, como la impresora; un nombre
// sin extensión recibe ".pdf"; se propone el del fichero de datos del registro
// de la ventana, `d`, con esa extensión). Si no, pide impresora y número de
// copias con DialogosVentanas().DialogoImprimir sobre
// ImpresoraCompartida() y, si no se cancela, imprime la ventana una vez por
// copia, cada copia un trabajo propio. "Parar..." (ParaImpresion) anula el
// trabajo en curso y las copias que faltan. Mientras dura, una segunda llamada
// no hace nada.
void ImprimeCopias(QWidget& ventana, const DatosCalculo& d);
// Lo mismo con un documento de varias páginas, una ventana por página
// (ImprimePaginas); sin impresoras, el PDF va en la orientación de
// ImpresoraCompartida().
void ImprimeCopias(const std::vector<QWidget*>& paginas, const DatosCalculo& d);

// Imprime la ventana en un trabajo de una página con el título
// TituloDocumentoImpresion y, si es una VentanaIdentificada, su cabecera arriba
// de la página y su pie, con "Página 1 de 1", abajo; el título y las
// condiciones de su identificación (encabezado) van bajo la cabecera y la
// ventana justo debajo de ellos. Mientras se compone la página se atiende la entrada
// del usuario, de modo que "Parar..." puede anularla: entonces no sale nada. Si
// algo falla muestra TextoFalloImpresora y devuelve Fallida. Llamada durante
// otro trabajo no hace nada y devuelve Cancelada.
ResultadoImpresion ImprimeVentana(QWidget& ventana);
ResultadoImpresion ImprimeVentana(QWidget& ventana, SalidaImpresion& salida);

// Imprime las ventanas, una por página y en orden, en un solo trabajo, como
// ImprimeVentana imprime una: todas con el encuadre de una ventana del ancho de
// la más ancha y el alto de la más alta (así una página más corta queda arriba,
// con su esquina donde la de las demás), y las identificadas con su cabecera y
// su pie arriba y abajo de la página, a lo ancho de ese mismo rectángulo, y
// "Página i de n" en el pie.
// "Parar..." anula el documento entero. Sin ventanas, falla.
ResultadoImpresion ImprimePaginas(const std::vector<QWidget*>& paginas);
ResultadoImpresion ImprimePaginas(const std::vector<QWidget*>& paginas, SalidaImpresion& salida);

// Anula el trabajo en curso, si lo hay: su página se descarta y el trabajo
// termina sin salida. Sin trabajo en curso no hace nada.
void ParaImpresion();

// true mientras ImprimeCopias, ImprimeVentana o ImprimePaginas están en marcha.
bool ImpresionEnCurso();

// Tamaño total de la ventana en píxeles de pantalla, marco y barra de título
// incluidos: frameGeometry() si la ventana está a la vista con marco; si no, su
// tamaño más los márgenes de marco que conozca su ventana nativa (ninguno si
// nunca se mostró o si la plataforma no pone marco, como la de fuera de
// pantalla). Un control que no es ventana da su propio tamaño.
QSize TamanoVentana(const QWidget& ventana);

// Dibuja en el lienzo los controles de la ventana que salen en papel, en orden de
// creación. Tras cada control llama a `sigue` (si se da); si devuelve false el
// recorrido se detiene y la función devuelve false.
bool ComponePagina(QWidget& ventana, const Encuadre& encuadre, Lienzo& lienzo,
                   const std::function<bool()>& sigue = {});

// Pone una línea de texto en su franja con la fuente de impresora ya puesta en el
// lienzo (trozos de TrozosTexto, colocados con ColocaLinea y margen
// MargenTexto(escala)).
void TextoEnCaja(Lienzo& lienzo, const Caja& caja, const QString& texto, double escala,
                 const InicioPantallaFn& inicioPantalla = {});
