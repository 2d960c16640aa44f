/*
 * Builds the trench results window, eleven installation rows by six fill columns, and the zoom
 * panel that details one row. The constructor lays out headers, icons and cells from the pixel
 * tables below, then creates the panel hidden on top of them. FormShow only refills the cells; the
 * panel's texts are computed from the record each time Zoom is called with a row number from 1 to
 * 11.
 */
#include "ui/results/resultado_zanjas.h"

#include "engine/resultados.h"
#include "project/datos_calculo.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/results/textos_resultados.h"
#include "ui/comun/conversiones.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

// Only the first header is offset from its cells (194 against 196); the last one ends at 476 + 53
// = 529 in a window 530 wide.
constexpr std::array<int, 6> IzquierdasEncabezados = {194, 252, 308, 364, 420, 476};
constexpr std::array<int, 6> AnchosEncabezados = {59, 57, 57, 57, 57, 53};
constexpr std::array<int, 6> IzquierdasCeldas = {196, 252, 308, 364, 420, 476};
// One top per row, 32 pixels apart. The last row ends at 352 + 29 = 381, which leaves 3 pixels
// before the buttons at 384.
constexpr std::array<int, 11> TopsFilas = {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352};

// Ángulo de apoyo de cada fila; la 7 y la 11 no llevan.
constexpr std::array<const char*, 11> Angulos = {"180º",  "120º", "90º", "180º", "120º", "90º",
                                                 nullptr, "180º", "90º", "90º",  nullptr};

// Etiqueta de una línea a su tamaño, con la esquina superior izquierda en x, y.
QLabel* EtiquetaLibre(QWidget* padre, const QString& texto, int x, int y, const QFont& fuente)
{
    // The box follows the measured font: a text with an advance of 40 gets a width of 42.
    const QFontMetrics m(fuente);
    return EtiquetaEnCaja(padre, texto, QRect(x, y, m.horizontalAdvance(texto) + 2, m.height()),
                          fuente);
}

// Etiqueta de una línea a su tamaño que termina en el borde derecho dado.
QLabel* EtiquetaHastaDerecha(QWidget* padre, const QString& texto, int derecha, int y,
                             const QFont& fuente)
{
    const QFontMetrics m(fuente);
    const int ancho = m.horizontalAdvance(texto) + 2;
    // The left edge is worked back from the right one: with derecha 177 and a width of 100 the box
    // starts at 77, so a different font width moves only the left side.
    return EtiquetaEnCaja(padre, texto, QRect(derecha - ancho, y, ancho, m.height()), fuente,
                          QColor(), Qt::AlignRight | Qt::AlignTop);
}

} // namespace

TResultadoZanjas::TResultadoZanjas(DatosCalculo& d, QWidget* padre)
    : VentanaResultados(d, "Resultados", QSize(530, 411), padre)
{
    const QFont arial13 = FuenteResultados("Arial", 13);
    EtiquetaEnCaja(this, "Apoyo", QRect(4, 12, 49, 16), arial13);
    CreaRaya(QRect(4, 30, 45, 1));
    EtiquetaEnCaja(this, "Relleno", QRect(54, 12, 59, 16), arial13);
    CreaRaya(QRect(54, 30, 103, 1));
    CreaEncabezados(IzquierdasEncabezados, AnchosEncabezados);
    CreaEncabezadosFilas();

    for (int fila = 1; fila <= FilasResultadosZanja; ++fila) {
        // Rows count from 1 but the array from 0, so row 7 takes index 6, top 224. Indexing is
        // unchecked: FilasResultadosZanja must not exceed the eleven entries of TopsFilas.
        const int top = TopsFilas[static_cast<std::size_t>(fila - 1)];
        // The first icon starts 2 pixels higher and is 2 taller, so it still ends at 61 like the
        // rest of its row.
        const QRect caja = fila == 1 ? QRect(160, 30, 33, 31) : QRect(160, top, 33, 29);
        CreaIcono(fila, Q(DibujoFilaZanja(fila)), caja);
    }
    CreaCeldas(IzquierdasCeldas, TopsFilas, 29);

    LZoom = EtiquetaEnCaja(this, "Pulsar sobre los iconos para ZOOM", QRect(8, 388, 201, 13),
                           FuenteResultados("MS Sans Serif", 11, true));
    LZoom->setObjectName("LZoom");
    LZoom->setWordWrap(false);
    CreaBotones(QRect(232, 384, 81, 24), QRect(268, 384, 85, 25), QRect(356, 384, 85, 25),
                QRect(444, 384, 85, 25));
    // Comes after the cells and buttons because Qt draws later siblings above earlier ones, and
    // Zoom shows the panel without raising it.
    CreaPanelZoom();
}

// Draws the row headings as merged blocks in up to three columns: base, fill and angle. A block
// over n rows is 32n - 3 pixels high, so six rows give 189, four give 125 and three give 93. These
// heights are written by hand and must change together with TopsFilas.
void TResultadoZanjas::CreaEncabezadosFilas()
{
    const QFont arial11 = FuenteResultados("Arial", 11);
    const Qt::Alignment centrado = Qt::AlignHCenter | Qt::AlignTop;
    EtiquetaEnCaja(this, "Hormigón", QRect(4, 32, 49, 189), arial11, ColorOliva, centrado);
    EtiquetaEnCaja(this, " Granular", QRect(4, 224, 49, 125), arial11, ColorOliva);
    // Row 11 has no separate fill or angle, so this label runs across all three columns, from 4 to
    // 157.
    EtiquetaEnCaja(this, " Apoyo directo", QRect(4, 352, 153, 29), arial11, ColorOliva);
    EtiquetaEnCaja(this, "Compactado", QRect(56, 32, 69, 93), arial11, ColorPurpura, centrado);
    EtiquetaEnCaja(this, "Seleccionado sin Compactar", QRect(56, 128, 69, 93), arial11,
                   ColorPurpura, centrado);
    // Blank filler for row 7: it colours the fill and angle columns, 52 to 157, where that row has
    // no text.
    EtiquetaEnCaja(this, " ", QRect(52, 224, 105, 29), arial11, ColorOliva);
    EtiquetaEnCaja(this, "Compactado", QRect(56, 256, 69, 61), arial11, ColorPurpura, centrado);
    EtiquetaEnCaja(this, "Selecc. sin Compactar", QRect(56, 320, 69, 29), arial11, ColorPurpura,
                   centrado);
    for (std::size_t f = 0; f < Angulos.size(); ++f)
        if (Angulos[f])
            EtiquetaEnCaja(this, Angulos[f], QRect(128, TopsFilas[f], 29, 29), arial11, ColorVerde,
                           Qt::AlignCenter);
}

void TResultadoZanjas::CreaPanelZoom()
{
    Panel1 = new PanelZoom(this);
    Panel1->setObjectName("Panel1");
    // Starts at 196, just past the icons, which end at 160 + 33 = 193, so they remain visible
    // beside the open panel.
    Panel1->setGeometry(196, 0, 333, 409);
    // Gives the base class its own pointer to the panel, since Panel1 is declared only in this
    // class.
    panelZoom_ = Panel1;

    const QFont sans = FuenteResultados("MS Sans Serif", 11, true);
    const QFont sistema = FuenteResultados("System", 13, true);
    const QFont sistemaSubrayada = FuenteResultados("System", 13, true, true);

    ImagenPanel = new ImagenVectorial(Panel1);
    ImagenPanel->setObjectName("ImagenPanel");
    // El dibujo del icono pulsado a su propio tamaño, no estirado a la caja.
    ImagenPanel->PonAjuste(ImagenVectorial::Ajuste::TamanoPropio);
    ImagenPanel->setGeometry(100, 138, 117, 99);
    LRelleno = EtiquetaEnCaja(Panel1, "", QRect(76, 84, 185, 49), sans);
    LRelleno->setObjectName("LRelleno");
    SignoMayorIgual(Panel1, 220, 148);
    L1 = ValorEnCaja(Panel1, QRect(232, 148, 65, 17), sans);
    L1->setObjectName("L1");
    L2 = ValorEnCaja(Panel1, QRect(220, 196, 73, 17), sans);
    L2->setObjectName("L2");
    // The text is fixed; Zoom shows or hides this label instead of rewriting it.
    L3 = EtiquetaEnCaja(Panel1, "c", QRect(220, 216, 25, 21), sans);
    L3->setObjectName("L3");
    LBase = EtiquetaEnCaja(Panel1, "", QRect(80, 240, 165, 37), sans);
    LBase->setObjectName("LBase");

    // Ends at 177, 3 pixels before the word that starts at 180, whatever width the font gives it.
    EtiquetaHastaDerecha(Panel1, "Tipo de Terreno ->", 177, 307, sistema);
    EtiquetaLibre(Panel1, "Suelo", 180, 307, sistemaSubrayada);
    EtiquetaLibre(Panel1, "Roca", 232, 307, sistemaSubrayada);
    EtiquetaHastaDerecha(Panel1, "Valores de c ->", 176, 323, sistema);
    LSuelo = ValorEnCaja(Panel1, QRect(176, 323, 45, 16), sistema, Qt::AlignHCenter | Qt::AlignTop);
    LSuelo->setObjectName("LSuelo");
    LRoca = ValorEnCaja(Panel1, QRect(224, 323, 49, 16), sistema, Qt::AlignHCenter | Qt::AlignTop);
    LRoca->setObjectName("LRoca");

    OKButton = new QPushButton("Cerrar", Panel1);
    OKButton->setObjectName("OKButton");
    OKButton->setFont(sans);
    OKButton->setGeometry(256, 6, 69, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TResultadoZanjas::OKButtonClick);

    Panel1->hide();
}

void TResultadoZanjas::FormShow()
{
    RellenaCeldas();
}

void TResultadoZanjas::Zoom(int fila)
{
    // A row without an icon leaves the previous drawing in place; the texts are replaced
    // regardless.
    if (ImagenVectorial* icono = Icono(fila))
        ImagenPanel->CopiaImagen(*icono);
    const ZoomZanja z = TextosZoomZanja(Registro(), fila);
    // Set on every call, so a row without c does not inherit the letter from the row zoomed before
    // it.
    L3->setVisible(z.muestraC);
    LSuelo->setText(Q(z.LSuelo));
    LRoca->setText(Q(z.LRoca));
    L2->setText(Q(z.L2));
    L1->setText(Q(z.L1));
    LRelleno->setText(Q(z.LRelleno));
    LBase->setText(Q(z.LBase));
    // Shown only once all the labels are set, so a closed panel opens with the new row's values
    // already in place.
    Panel1->show();
}
