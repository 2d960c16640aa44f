/*
 * Shows the table by diameters in a window and builds the sheets that print it. The window
 * calculates the table, hands it to the model behind the view and keeps it in tabla_, from which
 * printing later cuts groups of columns and rows, one HojaDiametros for each. A sheet is a widget
 * of fixed size whose labels are placed by coordinates in the order they come out on paper. Screen
 * and paper share the pixel measures below and the texts of the engine, so a change of measure
 * affects both.
 */
#include "ui/results/resultado_diametros.h"

#include "engine/resultados.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "ui/comun/campo_numerico.h"
#include "ui/comun/contexto_ayuda.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/results/modelo_diametros.h"
#include "ui/comun/conversiones.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QHeaderView>
#include <QTableView>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Medidas de la hoja, en píxeles.
constexpr int Margen = 8;
constexpr int AnchoAlturas = 52; // columna de las alturas
// The pixel of separation is not part of the cell: labels are PasoColumnas - 1 wide, 59 pixels.
constexpr int PasoColumnas = 60; // una columna y su separación de un píxel
constexpr int PasoFilas = 31;    // una fila y su separación
// One pixel less than PasoFilas and exactly two lines of AltoLinea, one for the load and one for
// the class.
constexpr int AltoCelda = 30;
constexpr int AltoLinea = 15; // cada línea de una celda o de un encabezado
// El título y las condiciones tienen al menos este ancho, aunque haya pocas columnas.
constexpr int AnchoMinimoTexto = 560;

// A push button in a dialog is auto-default unless told otherwise, and could then take the Enter
// key from BCalcular, the default button of the window.
QPushButton* Boton(QWidget* padre, const QString& texto, const char* nombre, const char* dibujo)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setIcon(QIcon(QString(":/imagenes/botones/%1.svg").arg(dibujo)));
    b->setAutoDefault(false);
    return b;
}

// The field starts with the value as FormatoReal writes it, and accepts a decimal comma as well.
QLineEdit* CampoAltura(QWidget* padre, long double valor, const char* nombre)
{
    auto* e = new QLineEdit(Q(FormatoReal(valor)), padre);
    AdmiteComaDecimal(*e);
    e->setObjectName(nombre);
    e->setFixedWidth(56);
    return e;
}

} // namespace

// Works from top to bottom: the wrapped texts fix where the table starts, the heading fixes where
// the rows start, and the number of rows fixes the height. The labels are children of the sheet,
// so the vectors hold plain pointers that Qt frees with it.
HojaDiametros::HojaDiametros(const TablaDiametros& tabla, const DatosCalculo& d,
                             const std::string& obra, QWidget* padre)
    : QWidget(padre), datos_(d), obra_(obra), columnas_(tabla.diametros.size())
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorHojaDiametros);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    // With 10 columns the table reaches 8 + 52 + 600 = 660 and the sheet is 668 wide. With 3 it
    // reaches 240, so the minimum text width rules and the sheet is 576 wide, with 560 for the
    // texts.
    const int anchoTabla = Margen + AnchoAlturas + static_cast<int>(columnas_) * PasoColumnas;
    const int ancho = std::max(anchoTabla, Margen + AnchoMinimoTexto) + Margen;
    const int anchoTexto = ancho - 2 * Margen;

    // En el orden en que salen en papel: nada se monta sobre otra cosa salvo los
    // textos de las celdas y de la altura marcada, creados después de su fondo.
    // El título y las condiciones van partidos en palabras en el ancho de la
    // hoja, y la tabla empieza debajo de ellos.
    const auto alto = [anchoTexto](const QString& t, const QFont& f) {
        // The box is far taller than the texts need, so the width alone decides the wrapping. Two
        // pixels are added to the measured height.
        return QFontMetrics(f)
                   .boundingRect(QRect(0, 0, anchoTexto, 10000), Qt::TextWordWrap, t)
                   .height() +
               2;
    };
    int arriba = Margen;
    std::vector<std::pair<QString, QFont>> textos{
        {QString::fromUtf8(TituloTablaDiametros), FuenteArial(14, true)}};
    for (const std::string& linea : CondicionesTablaDiametros(d))
        textos.emplace_back(Q(linea), FuenteArial(12));
    for (const auto& [texto, fuente] : textos) {
        const int h = alto(texto, fuente);
        Etiqueta(texto, QRect(Margen, arriba, anchoTexto, h), fuente, Qt::AlignLeft)
            ->setWordWrap(true);
        // The next text starts one pixel below, so the boxes do not touch whatever number of lines
        // each one takes.
        arriba += h + 1;
    }
    const int arribaTabla = arriba + 6;

    // El diámetro, la anchura de zanja (no en terraplén) y el espesor de cada columna.
    const int lineasEncabezado = tabla.terraplen ? 2 : 3;
    // Two lines give 33 pixels and three give 48. The same choice between 2 and 3 is made in
    // MuestraTabla for the view.
    const int altoEncabezado = lineasEncabezado * AltoLinea + 3;
    const int arribaFilas = arribaTabla + altoEncabezado + 2;
    const int filas = static_cast<int>(tabla.alturas.size());
    // The height counts each row with its separation, so it must use the same PasoFilas as the row
    // positions below.
    setFixedSize(ancho, arribaFilas + filas * PasoFilas + Margen);

    // Sits at the bottom of the heading, beside its last line, whether the heading has two lines
    // or three.
    Etiqueta(
        "hr (m)",
        QRect(Margen, arribaTabla + altoEncabezado - AltoLinea - 2, AnchoAlturas - 6, AltoLinea),
        FuenteArial(11, true), Qt::AlignRight);
    for (std::size_t c = 0; c < columnas_; ++c) {
        const int x = Margen + AnchoAlturas + static_cast<int>(c) * PasoColumnas;
        // Compares an optional with an index: without a current column this is false throughout
        // and no heading is marked.
        const bool actual = tabla.columnaActual == c;
        // An invalid colour tells Etiqueta to leave the label without a background of its own.
        const QColor fondo = actual ? ColorMarcaDiametros : QColor();
        diametros_.push_back(Etiqueta(Q(TextoDiametro(tabla.diametros[c])),
                                      QRect(x, arribaTabla, PasoColumnas - 1, AltoLinea + 2),
                                      FuenteArial(12, actual), Qt::AlignHCenter, fondo));
        int y = arribaTabla + AltoLinea + 2;
        // A column without a trench width gets no label here, and y does not advance, so the
        // thickness moves up into that line.
        if (const auto& b = tabla.anchos[c]) {
            anchos_.push_back(Etiqueta(Q(TextoAnchoColumna(*b)),
                                       QRect(x, y, PasoColumnas - 1, AltoLinea),
                                       FuenteArial(11, actual), Qt::AlignHCenter));
            y += AltoLinea;
        }
        espesores_.push_back(Etiqueta(Q(TextoEspesorColumna(tabla.espesores[c])),
                                      QRect(x, y, PasoColumnas - 1, AltoLinea),
                                      FuenteArial(11, actual), Qt::AlignHCenter));
    }

    // All three vectors get one label per cell, row after row. DeCelda depends on that order to
    // find a cell.
    for (auto* v : {&fondos_, &cargas_, &clases_})
        v->reserve(static_cast<std::size_t>(filas) * columnas_);
    for (std::size_t f = 0; f < tabla.alturas.size(); ++f) {
        const int y = arribaFilas + static_cast<int>(f) * PasoFilas;
        const bool actual = tabla.filaActual == f;
        // En papel un texto empieza arriba en su caja: la de la altura tiene
        // el alto de su línea, en medio de la fila, y la marca va en su fondo.
        const QRect fila(Margen, y, AnchoAlturas - 4, AltoCelda);
        if (actual)
            Etiqueta(QString(), fila, FuenteArial(12), Qt::AlignLeft, ColorMarcaDiametros);
        // The box of 17 pixels starts (30 - 17) / 2 = 6 below the top of the row, which centres it
        // up to the odd pixel.
        alturas_.push_back(Etiqueta(Q(TextoAltura(tabla.alturas[f])),
                                    QRect(fila.x(), y + (AltoCelda - 17) / 2, fila.width(), 17),
                                    FuenteArial(12, actual), Qt::AlignCenter));
        for (std::size_t c = 0; c < columnas_; ++c) {
            const int x = Margen + AnchoAlturas + static_cast<int>(c) * PasoColumnas;
            const CeldaDiametro& celda = tabla.celdas[f][c];
            // El fondo de color (en papel, su recuadro) y encima la carga y la
            // clase en palabras, alineadas a la derecha algo dentro del recuadro.
            fondos_.push_back(Etiqueta(QString(), QRect(x, y, PasoColumnas - 1, AltoCelda),
                                       FuenteArial(11), Qt::AlignLeft,
                                       QColor(celda.color.r, celda.color.g, celda.color.b)));
            // The text box is 55 wide over a background of 59, so the right-aligned text ends 4
            // pixels before the edge.
            cargas_.push_back(Etiqueta(Q(celda.textoCarga),
                                       QRect(x, y + 1, PasoColumnas - 5, AltoLinea),
                                       FuenteArial(11), Qt::AlignRight | Qt::AlignVCenter));
            // Starts one line down, in the lower half of the cell. ClaseEnPalabras is the function
            // the view's model uses too, so paper and screen say the same.
            clases_.push_back(Etiqueta(Q(ClaseEnPalabras(celda)),
                                       QRect(x, y + AltoLinea, PasoColumnas - 5, AltoLinea),
                                       FuenteArial(11, true), Qt::AlignRight | Qt::AlignVCenter));
        }
    }
}

// Creates a label as a child of the sheet, which owns it. Plain text keeps Qt from reading a text
// as markup. With a valid colour the label paints its own background; otherwise what lies under it
// shows through.
QLabel* HojaDiametros::Etiqueta(const QString& texto, const QRect& caja, const QFont& fuente,
                                Qt::Alignment alineacion, const QColor& fondo)
{
    auto* l = new QLabel(this);
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    l->setFont(fuente);
    l->setAlignment(alineacion);
    l->setGeometry(caja);
    if (fondo.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fondo);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    return l;
}

// Turns row and column into the position in a vector filled by rows. The column needs its own
// check: with 5 columns, row 0 and column 5 would give index 5, which is the first cell of row 1.
// Outside the table the result is null.
QLabel* HojaDiametros::DeCelda(const std::vector<QLabel*>& etiquetas, std::size_t fila,
                               std::size_t columna) const
{
    const std::size_t i = fila * columnas_ + columna;
    return columna < columnas_ && i < etiquetas.size() ? etiquetas[i] : nullptr;
}

QLabel* HojaDiametros::Fondo(std::size_t fila, std::size_t columna) const
{
    return DeCelda(fondos_, fila, columna);
}

QLabel* HojaDiametros::Carga(std::size_t fila, std::size_t columna) const
{
    return DeCelda(cargas_, fila, columna);
}

QLabel* HojaDiametros::Clase(std::size_t fila, std::size_t columna) const
{
    return DeCelda(clases_, fila, columna);
}

QLabel* HojaDiametros::Diametro(std::size_t columna) const
{
    return columna < diametros_.size() ? diametros_[columna] : nullptr;
}

QLabel* HojaDiametros::Ancho(std::size_t columna) const
{
    return columna < anchos_.size() ? anchos_[columna] : nullptr;
}

QLabel* HojaDiametros::Espesor(std::size_t columna) const
{
    return columna < espesores_.size() ? espesores_[columna] : nullptr;
}

QLabel* HojaDiametros::Altura(std::size_t fila) const
{
    return fila < alturas_.size() ? alturas_[fila] : nullptr;
}

// Starts from the common identification of the record and replaces the document name with that of
// this table.
IdentificacionPagina HojaDiametros::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(datos_, obra_, false);
    id.documento = QString::fromUtf8("Tabla por diámetros");
    return id;
}

// Returns a table with a run of columns and all the rows. A start past the end is brought back to
// the number of columns and gives an empty run, and a run that is too long stops at the last
// column.
TablaDiametros ColumnasTablaDiametros(const TablaDiametros& t, std::size_t primera,
                                      std::size_t cuantas)
{
    const std::size_t n = t.diametros.size();
    primera = std::min(primera, n);
    const std::size_t fin = std::min(n, primera + cuantas);
    // Works for vectors of any element type, so the same cut applies to the column data and to
    // each row of cells. They all have to hold one entry per diameter.
    const auto corta = [primera, fin](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        return V(v.begin() + static_cast<std::ptrdiff_t>(primera),
                 v.begin() + static_cast<std::ptrdiff_t>(fin));
    };
    // The copy carries over what does not depend on the columns, such as the heights and the
    // current row.
    TablaDiametros r = t;
    r.diametros = corta(t.diametros);
    r.espesores = corta(t.espesores);
    r.exteriores = corta(t.exteriores);
    r.anchos = corta(t.anchos);
    for (auto& fila : r.celdas)
        fila = corta(fila);
    // The mark is renumbered for the new table: with a run of 6 columns from column 6, current
    // column 8 becomes 2. If it falls outside the run, no column is marked.
    r.columnaActual.reset();
    if (t.columnaActual && *t.columnaActual >= primera && *t.columnaActual < fin)
        r.columnaActual = *t.columnaActual - primera;
    return r;
}

// Splits by columns first and by rows inside each group, so all the heights of one group of
// diameters come out before the next group. The sheets have no parent widget: the returned vector
// owns them.
std::vector<std::unique_ptr<HojaDiametros>>
HojasImpresion(const TablaDiametros& tabla, const DatosCalculo& d, const std::string& obra)
{
    std::vector<std::unique_ptr<HojaDiametros>> hojas;
    std::size_t primera = 0;
    for (const std::size_t columnas :
         RepartoIgual(tabla.diametros.size(), ColumnasPorPaginaDiametros)) {
        const TablaDiametros grupo = ColumnasTablaDiametros(tabla, primera, columnas);
        // Moves on once the group is cut, so it already points to the first column of the next
        // one.
        primera += columnas;
        const std::vector<std::size_t> filas =
            RepartoIgual(grupo.alturas.size(), FilasPorPaginaDiametros);
        // PartesTablaDiametros corta en trozos iguales: el reparto igual da
        // trozos de a lo sumo una fila de diferencia, los mayores primero.
        std::size_t fila = 0;
        for (const std::size_t cuantas : filas) {
            // Copies the group for its columns and then replaces heights and cells with the same
            // range of rows; the two must stay in step because the sheet reads them with one
            // index.
            TablaDiametros trozo = grupo;
            trozo.alturas.assign(grupo.alturas.begin() + static_cast<std::ptrdiff_t>(fila),
                                 grupo.alturas.begin() +
                                     static_cast<std::ptrdiff_t>(fila + cuantas));
            trozo.celdas.assign(grupo.celdas.begin() + static_cast<std::ptrdiff_t>(fila),
                                grupo.celdas.begin() + static_cast<std::ptrdiff_t>(fila + cuantas));
            // Same renumbering as for the columns: in a piece that starts at row 20 and has 18
            // rows, current row 25 becomes 5, and the other pieces have no marked row.
            trozo.filaActual.reset();
            if (grupo.filaActual && *grupo.filaActual >= fila && *grupo.filaActual < fila + cuantas)
                trozo.filaActual = *grupo.filaActual - fila;
            fila += cuantas;
            hojas.push_back(std::make_unique<HojaDiametros>(trozo, d, obra));
        }
    }
    return hojas;
}

// A square sheet counts as portrait.
QPageLayout::Orientation OrientacionImpresion(const QWidget& hoja)
{
    return hoja.width() > hoja.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Builds the controls, calculates a first table and then sizes the window from it. The table must
// be in place before the size is worked out, since its rows, columns and heading height go into
// the sum.
TResultadoDiametros::TResultadoDiametros(const DatosCalculo& d, QWidget* padre)
    : VentanaModal(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      datos_(d)
{
    setWindowTitle(QString::fromUtf8("Tabla por diámetros"));
    setFont(FuenteArial(12));

    EditPrimera = CampoAltura(this, PrimeraAlturaDefecto, "EditPrimera");
    EditUltima = CampoAltura(this, UltimaAlturaDefecto, "EditUltima");
    EditPaso = CampoAltura(this, PasoAlturaDefecto, "EditPaso");
    const QString hasta = Q(FormatoReal(AlturaMaximaTabla));
    EditPrimera->setToolTip("Primera altura de relleno de la tabla, en m, mayor que 0.");
    EditUltima->setToolTip("Última altura de relleno, en m, de la primera a " + hasta + " m.");
    EditPaso->setToolTip(
        QString("Paso entre alturas, en m, mayor que 0; hasta %1 alturas.").arg(MaximoAlturas));
    BCalcular = new QPushButton("&Calcular", this);
    BCalcular->setObjectName("BCalcular");
    BCalcular->setDefault(true); // Intro en un campo recalcula

    auto* campos = new QHBoxLayout;
    campos->addWidget(new QLabel("Alturas de relleno (m):   primera", this));
    campos->addWidget(EditPrimera);
    campos->addSpacing(8);
    campos->addWidget(new QLabel(QString::fromUtf8("última"), this));
    campos->addWidget(EditUltima);
    campos->addSpacing(8);
    campos->addWidget(new QLabel("paso", this));
    campos->addWidget(EditPaso);
    campos->addSpacing(12);
    campos->addWidget(BCalcular);
    campos->addStretch();

    // El título y las condiciones sobre la tabla, como en la hoja impresa.
    Titulo = new QLabel(QString::fromUtf8(TituloTablaDiametros), this);
    Titulo->setObjectName("Titulo");
    Titulo->setFont(FuenteArial(14, true));
    Condiciones = new QLabel(this);
    Condiciones->setObjectName("Condiciones");
    Condiciones->setWordWrap(true);
    Condiciones->setTextFormat(Qt::PlainText);
    QStringList lineas;
    for (const std::string& l : CondicionesTablaDiametros(datos_))
        lineas << Q(l);
    Condiciones->setText(lineas.join('\n'));

    // La tabla: las celdas en un modelo, sin un control por celda; los
    // encabezados de las columnas y la columna de las alturas quedan fijos al
    // desplazarla.
    modelo_ = new ModeloDiametros(this);
    Vista = new QTableView(this);
    Vista->setObjectName("Vista");
    Vista->setModel(modelo_);
    // The view does not take ownership of a delegate, so the view is given as its parent and frees
    // it.
    Vista->setItemDelegate(new DelegadoDiametros(Vista));
    Vista->setSelectionMode(QAbstractItemView::NoSelection);
    Vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Vista->setCornerButtonEnabled(false);
    Vista->setWordWrap(false);
    // Grid lines in the colour of the sheet look like the gaps between the cells of the printed
    // page.
    Vista->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(%1, %2, %3); }")
                             .arg(ColorHojaDiametros.red())
                             .arg(ColorHojaDiametros.green())
                             .arg(ColorHojaDiametros.blue()));
    QPalette fondo = Vista->palette();
    fondo.setColor(QPalette::Base, ColorHojaDiametros);
    fondo.setColor(QPalette::Window, ColorHojaDiametros);
    fondo.setColor(QPalette::Button, ColorHojaDiametros);
    Vista->setPalette(fondo);
    QHeaderView* columnas = Vista->horizontalHeader();
    // Fixed sections keep the user from resizing them, so the view holds to the same steps as the
    // printed sheet and the size calculation below stays true.
    columnas->setSectionResizeMode(QHeaderView::Fixed);
    columnas->setDefaultSectionSize(PasoColumnas);
    columnas->setHighlightSections(false);
    QHeaderView* alturas = Vista->verticalHeader();
    alturas->setSectionResizeMode(QHeaderView::Fixed);
    alturas->setDefaultSectionSize(PasoFilas);
    alturas->setMinimumWidth(AnchoAlturas);
    alturas->setDefaultAlignment(Qt::AlignCenter);
    alturas->setHighlightSections(false);
    // A label laid over the empty corner where the two headings meet. No layout manages it:
    // ColocaEsquina places it by hand, and the event filter below repeats that when the view
    // changes.
    Esquina = new QLabel("hr (m)", Vista);
    Esquina->setObjectName("Esquina");
    Esquina->setFont(FuenteArial(11, true));
    Esquina->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Vista->installEventFilter(this);

    BAbortar = Boton(this, "Parar...", "BAbortar", "Impresora");
    QPalette rojo = BAbortar->palette();
    rojo.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(rojo);
    // Takes the place of BImprimir while printing runs; the two are shown in turn.
    BAbortar->hide();
    BImprimir = Boton(this, "Imprimir", "BImprimir", "Impresora");
    CancelBtn = Boton(this, "Cerrar", "CancelBtn", "Cancelar");
    HelpBtn = Boton(this, "&Ayuda", "HelpBtn", "Ayuda");
    PonContextoAyuda(this, ContextoAyudaDiametros);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BAbortar);
    botones->addWidget(BImprimir);
    botones->addWidget(CancelBtn);
    botones->addWidget(HelpBtn);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addWidget(Titulo);
    todo->addWidget(Condiciones);
    // The stretch of 1 gives the table the height that is left over when the window grows.
    todo->addWidget(Vista, 1);
    todo->addLayout(botones);

    connect(BCalcular, &QPushButton::clicked, this, &TResultadoDiametros::BCalcularClick);
    connect(BImprimir, &QPushButton::clicked, this, &TResultadoDiametros::BImprimirClick);
    connect(BAbortar, &QPushButton::clicked, this, &TResultadoDiametros::BAbortarClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { DialogosVentanas().MuestraAyuda(ContextoAyudaDiametros); });

    tabla_ = CalculaTablaDiametros(datos_);
    MuestraTabla();

    // Tan grande como la tabla, sin pasar de la zona útil de la pantalla: lo que
    // no cabe se ve con las barras de desplazamiento.
    const QMargins m = todo->contentsMargins();
    const int borde = 2 * Vista->frameWidth();
    const int anchoTabla =
        alturas->width() + static_cast<int>(tabla_.diametros.size()) * PasoColumnas;
    const int altoTabla = columnas->height() + static_cast<int>(tabla_.alturas.size()) * PasoFilas;
    // Adds up what the layout will stack: the table with its frame, the fields, the title, the
    // conditions wrapped to the width of the table, the buttons and the four gaps between the five
    // rows.
    QSize deseado(std::max(anchoTabla, AnchoMinimoTexto) + borde + m.left() + m.right(),
                  altoTabla + borde + m.top() + m.bottom() + campos->sizeHint().height() +
                      Titulo->sizeHint().height() + Condiciones->heightForWidth(anchoTabla) +
                      botones->sizeHint().height() + 4 * todo->spacing());
    // Without a screen to ask, the size is not limited here.
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // Fuera del marco y la barra de título; una barra de desplazamiento
        // quita sitio en la otra dirección.
        const QSize util = pantalla->availableGeometry().size() - QSize(16, 48);
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // If the rows do not fit, a vertical bar will take width, so the window asks for that much
        // more; a horizontal bar does the same to the height. The limit comes after both additions
        // and has the last word over them.
        if (deseado.height() > util.height())
            deseado.rwidth() += barra;
        if (deseado.width() > util.width())
            deseado.rheight() += barra;
        deseado = deseado.boundedTo(util);
    }
    // Applied after the screen limit, so a small table still opens at no less than 480 by 320.
    resize(deseado.expandedTo(QSize(480, 320)));
}

// The text is read when the sheets are built, so a change takes effect from the next printing on.
void TResultadoDiametros::PonObra(const std::string& primeraLinea)
{
    obra_ = primeraLinea;
}

// Brings the view up to date with tabla_, and must follow each new calculation. The heading is 38
// pixels high with two lines and 53 with three, and the corner label is placed last because it
// takes that height.
void TResultadoDiametros::MuestraTabla()
{
    modelo_->PonTabla(tabla_);
    // Los encabezados llevan el diámetro, la anchura (no en terraplén) y el espesor.
    Vista->horizontalHeader()->setFixedHeight((tabla_.terraplen ? 2 : 3) * AltoLinea + 8);
    ColocaEsquina();
}

void TResultadoDiametros::ColocaEsquina()
{
    const int marco = Vista->frameWidth();
    // The frame width shifts the label inside the border of the view. It ends a few pixels short
    // of the headings, which keeps its text off their edges.
    Esquina->setGeometry(marco, marco, Vista->verticalHeader()->width() - 3,
                         Vista->horizontalHeader()->height() - 2);
    // The headings are children of the view too, and one of them could cover the label.
    Esquina->raise();
}

bool TResultadoDiametros::eventFilter(QObject* objeto, QEvent* evento)
{
    // These events can change the size of the headings or the frame. The filter only reacts to
    // them: the event goes on to the base class, so the view still handles it.
    if (objeto == Vista && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show ||
                            evento->type() == QEvent::LayoutRequest))
        ColocaEsquina();
    return VentanaModal::eventFilter(objeto, evento);
}

// Reads the three fields together. On an error it shows the message and returns false with the
// earlier table still in place and on screen; otherwise it replaces the table and returns true.
bool TResultadoDiametros::BCalcularClick()
{
    const LecturaAlturas l =
        LeeAlturas(EditPrimera->text().toStdString(), EditUltima->text().toStdString(),
                   EditPaso->text().toStdString());
    if (l.error) {
        Mensaje(*l.error, TituloAtencion, MensajeOk);
        return false;
    }
    tabla_ = CalculaTablaDiametros(datos_, l.primera, l.ultima, l.paso);
    MuestraTabla();
    return true;
}

// Uses the table on screen, so heights typed but not yet calculated do not reach the paper.
std::vector<std::unique_ptr<HojaDiametros>> TResultadoDiametros::PaginasImpresion() const
{
    return HojasImpresion(tabla_, datos_, obra_);
}

void TResultadoDiametros::BImprimirClick()
{
    // Owns the sheets until the function ends. The pointers in paginas are borrowed from it, so it
    // must outlive the call that prints them.
    const auto hojas = PaginasImpresion();
    std::vector<QWidget*> paginas;
    for (const auto& hoja : hojas)
        paginas.push_back(hoja.get());
    QPrinter& impresora = ImpresoraCompartida();
    // The printer is shared with other windows, so its orientation is kept here and put back at
    // the end.
    const QPageLayout::Orientation antes = impresora.pageLayout().orientation();
    // The first sheet decides the orientation for all of them; this needs at least one sheet in
    // the list.
    impresora.setPageOrientation(OrientacionImpresion(*hojas.front()));
    BImprimir->hide();
    BAbortar->show();
    ImprimeCopias(paginas, datos_);
    BAbortar->hide();
    BImprimir->show();
    impresora.setPageOrientation(antes);
}

// Asks the printing to stop and puts the buttons back. BImprimirClick does the same with the
// buttons when the printing call returns, and repeating it changes nothing.
void TResultadoDiametros::BAbortarClick()
{
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
