/*
 * Shows two load graphs against the fill height, a line describing the installation and the values
 * under the pointer, and sends the graphs to print. FormShow() calculates the curves and builds
 * both drawings from them; the same curves later give the text of the values, so drawing and text
 * agree. Each drawing keeps the zone it last painted and uses it to turn a pointer position into a
 * height, which reaches the window as a signal.
 */
#include "ui/results/grafico_cargas.h"

#include "project/formato.h"
#include "ui/comun/contexto_ayuda.h"
#include "ui/comun/interaccion_ventanas.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/printing/impresion.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int AnchoVentana = 700;
constexpr int AltoVentana = 720;
// The window's 700 pixels less the layout's two side margins of 8 give the width of 684.
const QSize TamanoGrafico(684, 305);

// Marco de la ventana: como el de las demás, pero se puede agrandar.
constexpr Qt::WindowFlags MarcoGrafico = Qt::Dialog | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                         Qt::WindowCloseButtonHint;

// Texto de LValores mientras el puntero no está sobre un gráfico.
constexpr const char* TextoSinPuntero = "Pase el puntero por un gráfico para ver sus valores.";

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& dibujo,
                   const QRect& caja)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    if (!dibujo.isEmpty()) {
        b->setIcon(QIcon(dibujo));
        b->setIconSize(QSize(16, 16));
    }
    b->setGeometry(caja);
    b->setAutoDefault(false);
    return b;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QRect& caja, const QFont& fuente)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    l->setFont(fuente);
    l->setGeometry(caja);
    return l;
}

} // namespace

// The installation and fill types are compared with their last known value before they index the
// texts, so a higher one leaves its part out instead of reading past the array.
std::string LineaInstalacionGrafico(const DatosCalculo& d)
{
    static const char* const instalaciones[3] = {"Instalación en zanja", "Instalación en terraplén",
                                                 "Instalación en zanja terraplenada"};
    std::string linea =
        d.TipoInstalacion <= ZanjaTerraplenada ? instalaciones[d.TipoInstalacion] : "";
    if (d.TipoRelleno <= DefinidoPorUsuario)
        linea += std::string("; relleno: ") + TextosRelleno[d.TipoRelleno];
    linea += "; Di = " + FormatoReal(d.Di * 1000.0L) + " mm";
    // In an embankment with support 0, 1 or 2, the letter is 'A' plus the number, so 1 gives B.
    // Fap is left out there because it changes with hr and no single figure would hold.
    if (d.TipoInstalacion == Terraplen && d.TipoApoyo <= 2)
        linea += std::string("; apoyo de clase ") + static_cast<char>('A' + d.TipoApoyo) +
                 " (el factor de apoyo sigue a hr)";
    else
        linea += "; Fap = " + FormatoReal(d.Fap);
    return linea;
}

DibujoGrafico::DibujoGrafico(QWidget* padre) : ImagenVectorial(padre)
{
    PonMarcaImpresion(true);
    // Without tracking, Qt sends moves only while a button is pressed, and the values would not
    // follow the pointer.
    setMouseTracking(true);
}

void DibujoGrafico::PonGrafico(const ContenidoGrafico& contenido)
{
    contenido_ = contenido;
    update();
}

// Draws into the given rectangle and ignores the zone returned, so drawing elsewhere does not
// disturb the pointer's mapping on screen.
void DibujoGrafico::Dibuja(QPainter& pintor, const QRectF& destino) const
{
    DibujaGrafico(pintor, destino, contenido_, QSizeF(TamanoPropio()));
}

void DibujoGrafico::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The zone is kept for AlturaEn(), so heights are read against what was last painted.
    zona_ = DibujaGrafico(pintor, QRectF(rect()), contenido_, QSizeF(size()));
}

void DibujoGrafico::resizeEvent(QResizeEvent* evento)
{
    // En papel, con las proporciones que tiene en pantalla.
    PonTamanoPropio(size());
    ImagenVectorial::resizeEvent(evento);
}

// Linear from 0 at the left edge to xTope at the right, both edges included. With izquierda 50,
// ancho 600 and xTope 12, x = 350 gives 300 / 600 · 12 = 6. The first test also turns away a zone
// without width, which would divide by zero.
std::optional<double> DibujoGrafico::AlturaEn(const QPointF& p) const
{
    if (!(zona_.ancho > 0) || p.x() < zona_.izquierda || p.x() > zona_.izquierda + zona_.ancho ||
        p.y() < zona_.arriba || p.y() > zona_.arriba + zona_.alto)
        return std::nullopt;
    return (p.x() - zona_.izquierda) / zona_.ancho * zona_.xTope;
}

void DibujoGrafico::mouseMoveEvent(QMouseEvent* evento)
{
    if (const auto hr = AlturaEn(evento->position()))
        emit PunteroEn(*hr);
    else
        emit PunteroFuera();
    ImagenVectorial::mouseMoveEvent(evento);
}

// No more moves arrive once the pointer is outside, so without this signal the last values would
// stay on screen.
void DibujoGrafico::leaveEvent(QEvent* evento)
{
    emit PunteroFuera();
    ImagenVectorial::leaveEvent(evento);
}

TGraficoCargas::TGraficoCargas(const DatosCalculo& datos, QWidget* padre)
    : VentanaModal(padre, MarcoGrafico), datos_(datos)
{
    setObjectName("GraficoCargas");
    setWindowTitle("Gráfico de cargas");
    resize(AnchoVentana, AltoVentana);
    setMinimumSize(AnchoVentana, AltoVentana);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    LTitulo = Etiqueta(this, "LTitulo", QRect(8, 6, 500, 20), FuenteArial(16, true));
    LTitulo->setText("Gráfico de cargas");
    LInstalacion = Etiqueta(this, "LInstalacion", QRect(8, 28, 684, 16), FuenteArial(12));
    GraficoCarga = new DibujoGrafico(this);
    GraficoCarga->setObjectName("GraficoCarga");
    GraficoCarga->PonTamanoPropio(TamanoGrafico);
    GraficoCargasTubo = new DibujoGrafico(this);
    GraficoCargasTubo->setObjectName("GraficoCargasTubo");
    GraficoCargasTubo->PonTamanoPropio(TamanoGrafico);
    LValores = Etiqueta(this, "LValores", QRect(), FuenteArial(12));
    LValores->setText(TextoSinPuntero);

    const QString impresora = ":/imagenes/botones/Impresora.svg";
    BImprimir = Boton(this, "BImprimir", "Imprimir", impresora, QRect(0, 0, 81, 25));
    BAbortar = Boton(this, "BAbortar", "Parar...", impresora, QRect(0, 0, 81, 25));
    QPalette rojo = BAbortar->palette();
    rojo.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(rojo);
    // BAbortar and BImprimir take turns: a hidden widget takes no room in the layout, so whichever
    // is visible fills the same spot.
    BAbortar->hide();
    CancelBtn =
        Boton(this, "CancelBtn", "Cerrar", ":/imagenes/botones/Cancelar.svg", QRect(0, 0, 81, 25));
    HelpBtn = Boton(this, "HelpBtn", "&Ayuda", ":/imagenes/botones/Ayuda.svg", QRect(0, 0, 81, 25));
    PonContextoAyuda(this, ContextoAyudaGrafico);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { DialogosVentanas().MuestraAyuda(ContextoAyudaGrafico); });
    connect(BImprimir, &QPushButton::clicked, this, &TGraficoCargas::BImprimirClick);
    connect(BAbortar, &QPushButton::clicked, this, &TGraficoCargas::BAbortarClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (const auto& [grafico, cargas] :
         {std::pair{GraficoCarga, false}, std::pair{GraficoCargasTubo, true}}) {
        // The flag tells MuestraValores() which graph the height comes from. It is captured with
        // an initialiser because C++17 does not allow a lambda to capture a structured binding
        // directly.
        connect(grafico, &DibujoGrafico::PunteroEn, this,
                [this, cargas = cargas](double hr) { MuestraValores(hr, cargas); });
        connect(grafico, &DibujoGrafico::PunteroFuera, LValores,
                [this] { LValores->setText(TextoSinPuntero); });
    }

    // Los dos gráficos crecen con la ventana; los botones, abajo a la derecha.
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 6, 8, 7);
    columna->setSpacing(2);
    columna->addWidget(LTitulo);
    columna->addWidget(LInstalacion);
    columna->addWidget(GraficoCarga, 1);
    columna->addWidget(GraficoCargasTubo, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(LValores, 1);
    abajo->addWidget(BImprimir);
    abajo->addWidget(BAbortar);
    abajo->addWidget(CancelBtn);
    abajo->addWidget(HelpBtn);
    columna->addLayout(abajo);
    // The layout replaces the positions given at creation, and the fixed size keeps it from
    // stretching the buttons.
    for (QPushButton* b : {BImprimir, BAbortar, CancelBtn, HelpBtn})
        b->setFixedSize(81, 25);
    LValores->setWordWrap(true);
}

// When there is no text for that height, the prompt comes back instead of a blank label.
void TGraficoCargas::MuestraValores(double hr, bool cargas)
{
    const std::string texto = TextoValoresAltura(curvas_, hr, cargas);
    LValores->setText(texto.empty() ? QString(TextoSinPuntero) : QString::fromStdString(texto));
}

// Calculates again on each call, from the data as they are then. curvas_ is filled first because
// both drawings are made from it.
void TGraficoCargas::FormShow()
{
    curvas_ = CalculaCurvasCarga(datos_);
    LInstalacion->setText(QString::fromStdString(LineaInstalacionGrafico(datos_)));
    GraficoCarga->PonGrafico(GraficoCargaCalculo(curvas_));
    GraficoCargasTubo->PonGrafico(GraficoCargas(curvas_));
}

IdentificacionPagina TGraficoCargas::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(datos_, obra_, false);
    id.documento = QString::fromUtf8("Gráficos de cargas");
    return id;
}

// BAbortar is on view only while ImprimeCopias() runs. If BAbortarClick() has already swapped the
// buttons back, the last two calls leave them as they are.
void TGraficoCargas::BImprimirClick()
{
    BImprimir->hide();
    BAbortar->show();
    ImprimeCopias(*this, datos_);
    BAbortar->hide();
    BImprimir->show();
}

void TGraficoCargas::BAbortarClick()
{
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
