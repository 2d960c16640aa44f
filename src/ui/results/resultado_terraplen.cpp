/*
 * Builds the fixed-size window that sets three bearing classes for an embankment against six fill
 * columns, with a zoom panel that enlarges one row. The constructor places labels, icons and cells
 * at pixel positions and creates the panel last, hidden. FormShow fills in the results from the
 * record; Zoom takes a row number, copies that row's icon and texts into the panel and shows it.
 * Row numbers start at 1 and tie icon, drawing and texts together.
 */
#include "ui/results/resultado_terraplen.h"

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

// The last header ends at 426 + 53 = 479, just inside the 480-pixel window, so a wider column
// needs a wider window.
constexpr std::array<int, 6> IzquierdasEncabezados = {142, 200, 256, 312, 368, 426};
constexpr std::array<int, 6> AnchosEncabezados = {59, 57, 57, 57, 57, 53};
constexpr std::array<int, 6> IzquierdasCeldas = {144, 200, 256, 312, 368, 424};
// Rows step by 32 pixels and cells are 29 high: the first ends at 61 and the next starts at 64.
constexpr std::array<int, 3> TopsFilas = {32, 64, 96};

QLabel* EtiquetaLibre(QWidget* padre, const QString& texto, int x, int y, const QFont& fuente)
{
    const QFontMetrics m(fuente);
    return EtiquetaEnCaja(padre, texto, QRect(x, y, m.horizontalAdvance(texto) + 2, m.height()),
                          fuente);
}

} // namespace

TResultadoTerraplen::TResultadoTerraplen(DatosCalculo& d, QWidget* padre)
    : VentanaResultados(d, "ResultadoTerraplen", QSize(480, 160), padre)
{
    EtiquetaLibre(this, "Apoyo", 36, 12, FuenteResultados("Arial", 13));
    CreaRaya(QRect(36, 30, 45, 1));
    CreaEncabezados(IzquierdasEncabezados, AnchosEncabezados);

    const QFont letra = FuenteResultados("Arial", 27, true);
    const char* letras[3] = {"A", "B", "C"};
    for (std::size_t f = 0; f < 3; ++f)
        EtiquetaEnCaja(this, letras[f], QRect(4, TopsFilas[f], 29, 29), letra);
    const QFont arial11 = FuenteResultados("Arial", 11);
    const Qt::Alignment centrado = Qt::AlignHCenter | Qt::AlignTop;
    EtiquetaEnCaja(this, "Hormigón", QRect(36, 32, 69, 29), arial11, ColorPurpura, centrado);
    // One label spans classes B and C: 64 + 61 = 125, which is also where the third row ends (96 +
    // 29).
    EtiquetaEnCaja(this, "Material Granular Compactado 95% P.N.", QRect(36, 64, 69, 61), arial11,
                   ColorOliva, centrado);

    // This icon starts 2 pixels above its row and is 2 taller, so its bottom still meets the row's
    // at 61.
    CreaIcono(1, Q(DibujoFilaTerraplen(1)), QRect(108, 30, 33, 31));
    CreaIcono(2, Q(DibujoFilaTerraplen(2)), QRect(108, 64, 33, 29));
    CreaIcono(3, Q(DibujoFilaTerraplen(3)), QRect(108, 96, 33, 29));
    CreaCeldas(IzquierdasCeldas, TopsFilas, 29);

    const QFont sans = FuenteResultados("MS Sans Serif", 11, true);
    EtiquetaEnCaja(this, "h'r ", QRect(4, 132, 25, 13),
                   FuenteResultados("MS Sans Serif", 11, true, true));
    EtiquetaEnCaja(this, "De", QRect(4, 147, 25, 13), sans);
    LFactorN = ValorEnCaja(this, QRect(28, 136, 73, 21), FuenteResultados("System", 13));
    LFactorN->setObjectName("LFactorN");

    CreaBotones(QRect(132, 132, 81, 24), QRect(216, 132, 85, 25), QRect(304, 132, 85, 25),
                QRect(392, 132, 85, 25));
    // Stays last: Qt stacks later siblings on top, and the panel has to cover the cells already
    // created.
    CreaPanelZoom();
}

void TResultadoTerraplen::CreaPanelZoom()
{
    Panel = new PanelZoom(this);
    Panel->setObjectName("Panel");
    // The icons end at 108 + 33 = 141, so a panel starting at 144 leaves them in view.
    Panel->setGeometry(144, 0, 333, 157);
    panelZoom_ = Panel;

    const QFont sistema = FuenteResultados("System", 13);

    ImagenPanel = new ImagenVectorial(Panel);
    ImagenPanel->setObjectName("ImagenPanel");
    // El dibujo del icono pulsado a su propio tamaño, no estirado a la caja.
    ImagenPanel->PonAjuste(ImagenVectorial::Ajuste::TamanoPropio);
    ImagenPanel->setGeometry(36, 24, 121, 97);
    SignoMayorIgual(Panel, 84, 4);
    L1 = ValorEnCaja(Panel, QRect(96, 4, 53, 13), sistema);
    L1->setObjectName("L1");
    L2 = ValorEnCaja(Panel, QRect(168, 40, 73, 21), sistema);
    L2->setObjectName("L2");
    L3 = ValorEnCaja(Panel, QRect(168, 68, 73, 17), sistema);
    L3->setObjectName("L3");
    SignoMayorIgual(Panel, 168, 84);
    L4 = ValorEnCaja(Panel, QRect(180, 84, 73, 21), sistema);
    L4->setObjectName("L4");

    OKButton = new QPushButton("Cerrar", Panel);
    OKButton->setObjectName("OKButton");
    OKButton->setFont(sistema);
    OKButton->setGeometry(256, 6, 65, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TResultadoTerraplen::OKButtonClick);

    Panel->hide();
}

void TResultadoTerraplen::FormShow()
{
    Panel->hide();
    RellenaCeldas();
    LFactorN->setText(Q(TextoFactorN(Registro())));
}

void TResultadoTerraplen::Zoom(int fila)
{
    // If the row has no icon, the panel keeps its previous picture while the texts still change.
    if (ImagenVectorial* icono = Icono(fila))
        ImagenPanel->CopiaImagen(*icono);
    const ZoomTerraplen z = TextosZoomTerraplen(Registro(), fila);
    L1->setText(Q(z.L1));
    L2->setText(Q(z.L2));
    L3->setText(Q(z.L3));
    L4->setText(Q(z.L4));
    Panel->show();
}
