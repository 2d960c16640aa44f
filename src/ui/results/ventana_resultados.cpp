/*
 * Common base of the results windows: creates their labels, icons, cells and buttons, fills the
 * cells with the calculation and runs printing. Cells are kept in no list; the object name from
 * NombreCelda is what links CreaCeldas, Celda and RellenaCeldas, so renaming a label disconnects
 * it. Headings and icons are held in vectors by position. RellenaCeldas needs the cells and
 * headings to exist already. Clicking an icon calls the virtual Zoom with its row.
 */
#include "ui/results/ventana_resultados.h"

#include "ui/comun/ventanas.h"

#include "ui/comun/contexto_ayuda.h"
#include "engine/clase.h"
#include "engine/resultados.h"
#include "project/datos_calculo.h"
#include "ui/comun/interaccion_ventanas.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/impresion.h"
#include "ui/printing/marco.h"
#include "ui/results/textos_resultados.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace {

// Shared by the help context of the button and by its click handler, so both lead to the same
// topic.
constexpr int ContextoAyudaTablas = 22;

// The order is that of the table columns; the last text belongs to the column that RellenaCeldas
// shows or hides.
const char* TextosEncabezados[ColumnasResultados] = {"Arcilla plástica", "Arcilla ordinaria",
                                                     "Arena arcillosa",  "Arenas   y gravas",
                                                     "Zahorras",         "Def. por usuario"};

// The parent owns the button. An empty drawing path gives a button with text alone.
QPushButton* Boton(QWidget* padre, const QString& texto, const QString& dibujo, const QRect& caja)
{
    auto* b = new QPushButton(texto, padre);
    if (!dibujo.isEmpty()) {
        b->setIcon(QIcon(dibujo));
        b->setIconSize(QSize(16, 16));
    }
    b->setGeometry(caja);
    return b;
}

} // namespace

QFont FuenteResultados(const QString& familia, int pixeles, bool negrita, bool subrayada)
{
    QFont f = FuenteAltura(familia, pixeles);
    // Las fuentes que sustituyen aquí a "System" y "MS Sans Serif" son más anchas
    // que aquellas; su corte estrecho mantiene los textos dentro de sus cajas.
    if (familia == "System" || familia == "MS Sans Serif")
        f.setStretch(QFont::Condensed);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}

QLabel* EtiquetaEnCaja(QWidget* padre, const QString& texto, const QRect& caja, const QFont& fuente,
                       const QColor& fondo, Qt::Alignment alineacion)
{
    auto* l = new QLabel(padre);
    // Plain text stops Qt from interpreting a text that looks like markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    l->setFont(fuente);
    l->setWordWrap(true);
    l->setAlignment(alineacion);
    l->setGeometry(caja);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    // With an invalid colour the label paints no background and the window shows through. With a
    // valid one, automatic filling is needed for the palette colour to be painted.
    if (fondo.isValid()) {
        p.setColor(QPalette::Window, fondo);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
    return l;
}

QLabel* ValorEnCaja(QWidget* padre, const QRect& caja, const QFont& fuente,
                    Qt::Alignment alineacion)
{
    QLabel* l = EtiquetaEnCaja(padre, QString(), caja, fuente, QColor(), alineacion);
    // Undoes the wrapping set by EtiquetaEnCaja so that a value stays on one line.
    l->setWordWrap(false);
    return l;
}

QLabel* SignoMayorIgual(QWidget* padre, int x, int y)
{
    // El signo de la fuente de símbolos, con una fuente que tenga su carácter Unicode.
    const QFont fuente = FuenteResultados("Arial", 13, true);
    const QFontMetrics m(fuente);
    // The box is measured from the font in use, with two spare pixels in width, so a substitute
    // font does not clip the sign.
    return EtiquetaEnCaja(padre, "≥", QRect(x, y, m.horizontalAdvance("≥") + 2, m.height()),
                          fuente);
}

PanelZoom::PanelZoom(QWidget* padre) : QWidget(padre)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorPanel);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Button, ColorPanel);
    setPalette(p);
    setAutoFillBackground(true);
}

void PanelZoom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so it is
    // reduced by one to keep the right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The raised bevel, three pixels wide, starts one pixel in so that it does not cover the black
    // outline.
    qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 3);
}

VentanaResultados::VentanaResultados(DatosCalculo& d, const QString& titulo, const QSize& cliente,
                                     QWidget* padre)
    : VentanaModal(padre, MarcoFijo), d_(d)
{
    // Closing hides the window without destroying it, so its creator can still use it and stays
    // responsible for its lifetime.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(titulo);
    // Child widgets are placed at absolute coordinates, so the client area must not change size.
    setFixedSize(cliente);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorGranate);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
}

QLabel* VentanaResultados::Celda(int fila, int columna) const
{
    // Names hold two digits for the row and one for the column, as in L116 for row 11, column 6; a
    // row above 99 would not fit that form.
    if (fila < 1 || fila > 99 || columna < 1 || columna > ColumnasResultados)
        return nullptr;
    // Only direct children are searched, so labels inside the zoom panel are never taken for
    // cells. The result is null if the cell was not created.
    return findChild<QLabel*>(QString::fromStdString(NombreCelda(fila, columna)),
                              Qt::FindDirectChildrenOnly);
}

QLabel* VentanaResultados::Encabezado(int columna) const
{
    if (columna < 1 || columna > static_cast<int>(encabezados_.size()))
        return nullptr;
    return encabezados_[static_cast<std::size_t>(columna - 1)];
}

ImagenVectorial* VentanaResultados::Icono(int fila) const
{
    // Also returns null for a row within range whose icon has not been created, because CreaIcono
    // fills gaps with null.
    if (fila < 1 || fila > static_cast<int>(iconos_.size()))
        return nullptr;
    return iconos_[static_cast<std::size_t>(fila - 1)];
}

void VentanaResultados::CreaEncabezados(std::span<const int, 6> izquierdas,
                                        std::span<const int, 6> anchos)
{
    for (std::size_t c = 0; c < 6; ++c) {
        QLabel* l =
            EtiquetaEnCaja(this, TextosEncabezados[c], QRect(izquierdas[c], 0, anchos[c], 33),
                           FuenteResultados("Arial", 13));
        l->setObjectName(QString("LColumna%1").arg(c + 1));
        // Encabezado finds a heading by its position here, so they must be added in column order.
        encabezados_.push_back(l);
    }
}

void VentanaResultados::CreaRaya(const QRect& caja)
{
    auto* raya = new Marco(this);
    raya->setGeometry(caja);
}

ImagenVectorial* VentanaResultados::CreaIcono(int fila, const QString& recurso, const QRect& caja)
{
    auto* icono = new ImagenVectorial(recurso, this);
    icono->setObjectName(QString("Image%1").arg(fila));
    icono->setGeometry(caja);
    icono->setCursor(Qt::PointingHandCursor);
    // The row is captured by value, so each icon keeps its own; Zoom is virtual and runs the
    // version of the concrete window.
    connect(icono, &ImagenVectorial::Pulsada, this, [this, fila] { Zoom(fila); });
    // Icons may be created in any order: starting with row 3 makes the list three long, with null
    // for rows 1 and 2.
    if (static_cast<int>(iconos_.size()) < fila)
        iconos_.resize(static_cast<std::size_t>(fila), nullptr);
    iconos_[static_cast<std::size_t>(fila - 1)] = icono;
    return icono;
}

void VentanaResultados::CreaCeldas(std::span<const int, 6> izquierdas, std::span<const int> tops,
                                   int alto)
{
    const QFont fuente = FuenteResultados("Arial", 13);
    // The number of rows comes from tops, so each window sets it through the positions it passes.
    // Cells show dashes until RellenaCeldas runs.
    for (std::size_t f = 0; f < tops.size(); ++f)
        for (std::size_t c = 0; c < 6; ++c) {
            QLabel* celda = EtiquetaEnCaja(this, "---", QRect(izquierdas[c], tops[f], 53, alto),
                                           fuente, ColorVerdeAzulado, Qt::AlignCenter);
            // Loop indexes start at 0 and names at 1: the first cell is L011.
            celda->setObjectName(QString::fromStdString(
                NombreCelda(static_cast<int>(f) + 1, static_cast<int>(c) + 1)));
        }
}

void VentanaResultados::CreaBotones(const QRect& abortar, const QRect& imprimir,
                                    const QRect& cancelar, const QRect& ayuda)
{
    BAbortar = Boton(this, "Parar...", ":/imagenes/botones/Impresora.svg", abortar);
    BAbortar->setObjectName("BAbortar");
    QPalette p = BAbortar->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(p);
    // Starts hidden; during printing it changes places with BImprimir.
    BAbortar->hide();
    BImprimir = Boton(this, "Imprimir", ":/imagenes/botones/Impresora.svg", imprimir);
    BImprimir->setObjectName("BImprimir");
    CancelBtn = Boton(this, "Cancelar", ":/imagenes/botones/Cancelar.svg", cancelar);
    CancelBtn->setObjectName("CancelBtn");
    HelpBtn = Boton(this, "&Ayuda", ":/imagenes/botones/Ayuda.svg", ayuda);
    HelpBtn->setObjectName("HelpBtn");
    PonContextoAyuda(HelpBtn, ContextoAyudaTablas);
    // In a dialog, buttons are auto-default unless told otherwise, and Enter could press one of
    // them, for instance starting a print.
    for (QPushButton* b : {BAbortar, BImprimir, CancelBtn, HelpBtn})
        b->setAutoDefault(false);

    connect(BAbortar, &QPushButton::clicked, this, &VentanaResultados::BAbortarClick);
    connect(BImprimir, &QPushButton::clicked, this, &VentanaResultados::BImprimirClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { DialogosVentanas().MuestraAyuda(ContextoAyudaTablas); });
}

void VentanaResultados::RellenaCeldas()
{
    // The whole table is calculated once, before the loop, so all cells come from the same state
    // of the record.
    const ResultadosTabla tabla = TablaResultados(d_);
    const bool usuario = MuestraColumnaUsuario(d_);
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // Headings and other direct labels have names that are not cell names and are skipped, as
        // are cells in rows the calculated table lacks.
        const auto posicion = PosicionDeCelda(l->objectName().toStdString());
        if (!posicion || posicion->fila > tabla.filas)
            continue;
        // The paper text is set again on each fill: a positive load with no class gets the added
        // note, and any other cell gets an invalid QVariant, which removes a note left by an
        // earlier fill. A zero load is not marked.
        const CeldaResultado& celda = tabla.Celda(posicion->fila, posicion->columna);
        l->setText(QString::fromStdString(celda.texto));
        // En papel, sin color, la celda dice también que no hay clase.
        l->setProperty(PropiedadTextoPapel,
                       celda.carga > 0.0L && ClaseMinima(celda.carga) == 0
                           ? QVariant(QString::fromStdString(celda.texto) + "   Sin clase")
                           : QVariant());
        // Only the background colour changes; it is visible because CreaCeldas created the label
        // with automatic filling.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(celda.color.r, celda.color.g, celda.color.b));
        l->setPalette(p);
        if (posicion->columna == ColumnasResultados)
            l->setVisible(usuario);
    }
    // The heading follows its column; it is null if CreaEncabezados has not been called.
    if (QLabel* encabezado = Encabezado(ColumnasResultados))
        encabezado->setVisible(usuario);
}

IdentificacionPagina VentanaResultados::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(d_, obra_, true);
    id.documento = QString::fromUtf8("Tabla de clases");
    // The heading is built from the record at the time of the call, so it describes the current
    // data and not those of the last fill.
    for (const std::string& linea : EncabezadoTablaClases(d_))
        id.encabezado << QString::fromStdString(linea);
    return id;
}

void VentanaResultados::OKButtonClick()
{
    if (panelZoom_)
        panelZoom_->hide();
}

void VentanaResultados::BImprimirClick()
{
    // The panel is closed before printing and is not reopened afterwards, while LZoom is shown
    // again at the end. Both pointers may be null in a window that does not create them.
    if (panelZoom_)
        panelZoom_->hide();
    if (LZoom)
        LZoom->hide();
    BImprimir->hide();
    // Must be visible before ImprimeCopias starts, because that call returns only when printing
    // ends and this is the button that stops it.
    BAbortar->show();
    ImprimeCopias(*this, d_);
    BAbortar->hide();
    BImprimir->show();
    if (LZoom)
        LZoom->show();
}

void VentanaResultados::BAbortarClick()
{
    // Asks for the stop first and then restores the buttons at once; BImprimirClick repeats the
    // same swap when its print call returns, with no further effect.
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
