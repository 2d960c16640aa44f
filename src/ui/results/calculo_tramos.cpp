/*
 * Shows an editable table of pipe stretches with each row's results beside it and a measurement by
 * class below, and opens, saves, exports and prints them. The model works directly on the session
 * table, so the rows outlast the window, and it holds one calculation of the whole table. Each
 * change to the rows renews that calculation before the views read it, because results are found
 * by row number. Apart from adding a blank row, those changes emit Recalculado, which makes the
 * window rebuild the measurement.
 */
#include "ui/results/calculo_tramos.h"

#include "engine/exporta_tramos.h"
#include "project/escritura.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/libro_xlsx.h"
#include "project/ruta_propuesta.h"
#include "project/tabla_csv.h"
#include "ui/results/paginas_tramos.h"
#include "ui/comun/conversiones.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ColumnasEntrada = static_cast<int>(ColumnasTramo.size());
constexpr std::array<const char*, ColumnasTramo.size()> EncabezadosEntrada = {
    "Tramo",       "Longitud (m)", "DN (mm)",  "Espesor (mm)", "hr mín. (m)",
    "hr máx. (m)", "b (m)",        "Vehículo", "Fap"};
// These follow the entry columns, and data() picks each result by its position counted from
// ColumnasEntrada. A new or moved heading needs the matching case there; the alignment rule and
// the column widths depend on the same order.
constexpr std::array<const char*, 5> EncabezadosSalida = {"b empleada (m)", "hr que rige (m)",
                                                          "Carga (kN/m²)", "Clase", "Avisos"};
const QColor FondoSinClase(255, 196, 196);
const QColor FondoError(255, 226, 170);

std::string Une(const std::vector<std::string>& textos)
{
    std::string s;
    for (const std::string& t : textos)
        s += (s.empty() ? "" : "; ") + t;
    return s;
}

} // namespace

// Both d and tabla are kept by reference, so they must outlive the model. The first calculation
// runs here so that calculo_ matches the rows before a view asks for data.
ModeloTramos::ModeloTramos(const DatosCalculo& d, TablaTramos& tabla, QObject* padre)
    : QAbstractTableModel(padre), datos_(d), tabla_(tabla)
{
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
}

// The table is flat: a valid parent is a cell, and cells have no children.
int ModeloTramos::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(tabla_.filas.size());
}

int ModeloTramos::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : ColumnasEntrada + static_cast<int>(EncabezadosSalida.size());
}

// Serves the typed text and the results of the last calculation, without computing anything. The
// row number indexes calculo_ with no further check, so each row needs its entry in both
// resultados and errores.
QVariant ModeloTramos::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || static_cast<std::size_t>(i.row()) >= tabla_.filas.size())
        return {};
    const auto fila = static_cast<std::size_t>(i.row());
    const auto& resultado = calculo_.resultados[fila];
    const auto& errores = calculo_.errores[fila];
    const bool vacia = FilaVacia(tabla_.filas[fila]);
    // Errors are tested first, so an unreadable row is orange whatever its result; class 0 means
    // no class and gives red. An empty row skips this block and gets no colour.
    if (papel == Qt::BackgroundRole && !vacia) {
        if (!errores.empty())
            return QBrush(FondoError);
        if (resultado && resultado->clase == 0)
            return QBrush(FondoSinClase);
        return {};
    }
    // The name, the class and the notices go left and the rest right: with 9 entry columns, that
    // is column 0 and those from 9 + 3 = 12 on.
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(i.column() == 0 || i.column() >= ColumnasEntrada + 3
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole && papel != Qt::ToolTipRole)
        return {};
    if (i.column() < ColumnasEntrada)
        return Q(tabla_.filas[fila][static_cast<std::size_t>(i.column())]);
    if (vacia)
        return {};
    // Without a result the figures stay blank and the class shows a dash. The width b has its own
    // optional and does not depend on calculado, as hr and the load do. In the last column errors
    // take the place of notices.
    switch (i.column() - ColumnasEntrada) {
    case 0: return resultado && resultado->b ? Q(TextoComa(*resultado->b)) : QVariant();
    case 1: return resultado && resultado->calculado ? Q(TextoComa(resultado->hrRige)) : QVariant();
    case 2: return resultado && resultado->calculado ? Q(TextoComa(resultado->carga)) : QVariant();
    case 3: return resultado ? Q(TextoClaseTramo(resultado->clase)) : QString::fromUtf8("—");
    default: return Q(!errores.empty() ? Une(errores) : resultado ? Une(resultado->avisos) : "");
    }
}

QVariant ModeloTramos::headerData(int seccion, Qt::Orientation o, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return seccion + 1;
    if (seccion < ColumnasEntrada)
        return QString::fromUtf8(EncabezadosEntrada[static_cast<std::size_t>(seccion)]);
    return QString::fromUtf8(
        EncabezadosSalida[static_cast<std::size_t>(seccion - ColumnasEntrada)]);
}

Qt::ItemFlags ModeloTramos::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && i.column() < ColumnasEntrada)
        f |= Qt::ItemIsEditable;
    return f;
}

// Stores the text as typed; whether it can be read comes out of the calculation, as errors of the
// row.
bool ModeloTramos::setData(const QModelIndex& i, const QVariant& valor, int papel)
{
    if (papel != Qt::EditRole || !i.isValid() || i.column() >= ColumnasEntrada)
        return false;
    std::string& celda =
        tabla_.filas[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())];
    const std::string nuevo = valor.toString().toStdString();
    // Closing an editor without changes also arrives here, and is accepted without recalculating
    // the table.
    if (celda == nuevo)
        return true;
    celda = nuevo;
    Recalcula();
    return true;
}

// Clears all the cells first and calculates once at the end. Result columns are passed over, so
// the caller can hand in the selection as it is.
void ModeloTramos::Borra(const QModelIndexList& celdas)
{
    for (const QModelIndex& i : celdas)
        if (i.isValid() && i.column() < ColumnasEntrada && i.row() < rowCount())
            tabla_.filas[static_cast<std::size_t>(i.row())][static_cast<std::size_t>(i.column())]
                .clear();
    Recalcula();
}

// The number of rows is the same, so dataChanged is enough and the view keeps its selection, which
// a reset would drop. It covers the whole table because all the results are new; with no rows
// there is no corner index to give.
void ModeloTramos::Recalcula()
{
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit Recalculado();
}

// Rows and calculation both change before endResetModel(), when the views read again and the two
// must already match.
void ModeloTramos::PonFilas(std::vector<FilaTextosTramo> filas)
{
    beginResetModel();
    tabla_.filas = std::move(filas);
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
    endResetModel();
    emit Recalculado();
}

// Announced as an insertion and not as a reset, so the view keeps its selection. The new row has
// all its cells from the start because data() and setData() index them directly.
void ModeloTramos::AnadeFila()
{
    const int n = rowCount();
    beginInsertRows({}, n, n);
    tabla_.filas.emplace_back(ColumnasTramo.size());
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
    endInsertRows();
}

void ModeloTramos::QuitaFilas(std::vector<int> filas)
{
    // Reverse iterators give descending order, and removing from the bottom up keeps the remaining
    // numbers valid. {1, 3, 1} becomes {3, 1}; without unique() the second 1 would remove the row
    // that had slid into its place.
    std::sort(filas.rbegin(), filas.rend());
    filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
    beginResetModel();
    for (const int f : filas)
        if (f >= 0 && f < rowCount())
            tabla_.filas.erase(tabla_.filas.begin() + f);
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
    endResetModel();
    emit Recalculado();
}

// Overwrites the columns from p.desde up to, but not including, p.hasta; the other cells of an
// existing row stay as they were. Source and target share the column number.
void ModeloTramos::Pega(const Pegado& p, int fila)
{
    if (p.filas.empty())
        return;
    beginResetModel();
    // After the clamp, f is never beyond the row just past the end, so adding one row per turn is
    // enough. Pasting 4 rows at row 2 of a 3-row table overwrites row 2, adds rows 3, 4 and 5 and
    // leaves 6.
    fila = std::clamp(fila, 0, rowCount());
    for (std::size_t k = 0; k < p.filas.size(); ++k) {
        const std::size_t f = static_cast<std::size_t>(fila) + k;
        if (f >= tabla_.filas.size())
            tabla_.filas.emplace_back(ColumnasTramo.size());
        for (int c = p.desde; c < p.hasta; ++c)
            tabla_.filas[f][static_cast<std::size_t>(c)] = p.filas[k][static_cast<std::size_t>(c)];
    }
    calculo_ = CalculaTablaTramos(datos_, tabla_.filas);
    endResetModel();
    emit Recalculado();
}

TCalculoTramos::TCalculoTramos(const DatosCalculo& d, const std::string& obra, QWidget* padre)
    : VentanaModal(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      datos_(d), obra_(obra)
{
    setWindowTitle(QString::fromUtf8(TituloVentanaTramos));
    setObjectName("TCalculoTramos");
    const auto boton = [this](const char* texto, const char* nombre) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(nombre);
        // Push buttons in a dialog are auto-default, so Enter in the table could press one.
        b->setAutoDefault(false);
        return b;
    };
    BAbrir = boton("&Abrir tramos...", "BAbrir");
    BGuardar = boton("&Guardar tramos...", "BGuardar");
    BAnadir = boton("Añadir &fila", "BAnadir");
    BQuitar = boton("&Quitar filas", "BQuitar");
    BCalcular = boton("&Calcular", "BCalcular");
    BExportar = boton("&Exportar...", "BExportar");
    BImprimir = boton("&Imprimir", "BImprimir");
    BCerrar = boton("Cerrar", "BCerrar");

    modelo_ = new ModeloTramos(datos_, TramosSesion(), this);
    // A session without rows gets a blank one, so there is a cell to type in.
    if (TramosSesion().filas.empty())
        modelo_->AnadeFila();
    Tabla = new QTableView(this);
    Tabla->setObjectName("TablaTramos");
    Tabla->setModel(modelo_);
    Tabla->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tabla->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Tabla->horizontalHeader()->setStretchLastSection(true);
    Tabla->verticalHeader()->setDefaultSectionSize(Tabla->fontMetrics().height() + 6);
    // There are 13 widths for 14 columns: the last, Avisos, stretches over the space left.
    const int anchos[] = {90, 85, 65, 85, 75, 75, 60, 60, 50, 100, 100, 95, 70};
    for (int c = 0; c < static_cast<int>(std::size(anchos)); ++c)
        Tabla->setColumnWidth(c, anchos[c]);
    // Only the view is filtered: while a cell is being edited the keys go to its editor, where
    // paste and delete act on the text.
    Tabla->installEventFilter(this);

    LResumen = new QLabel(this);
    LResumen->setObjectName("LResumen");
    TablaMedicion = new QTableWidget(0, 4, this);
    TablaMedicion->setObjectName("TablaMedicion");
    TablaMedicion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList e;
    for (const char* t : EncabezadosMedicion)
        e << QString::fromUtf8(t);
    TablaMedicion->setHorizontalHeaderLabels(e);
    TablaMedicion->verticalHeader()->hide();
    TablaMedicion->verticalHeader()->setDefaultSectionSize(TablaMedicion->fontMetrics().height() +
                                                           6);
    TablaMedicion->setMaximumHeight(170);
    TablaMedicion->setMinimumWidth(420);

    auto* arriba = new QHBoxLayout;
    for (QPushButton* b : {BAbrir, BGuardar, BAnadir, BQuitar, BCalcular})
        arriba->addWidget(b);
    arriba->addStretch();
    auto* medicion = new QVBoxLayout;
    auto* titulo = new QLabel(QString::fromUtf8(TituloMedicionTramos), this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    medicion->addWidget(titulo);
    medicion->addWidget(TablaMedicion);
    auto* abajo = new QHBoxLayout;
    abajo->addLayout(medicion);
    abajo->addWidget(LResumen, 1, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {BExportar, BImprimir, BCerrar})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(Tabla, 1);
    todo->addLayout(abajo);
    todo->addLayout(botones);

    connect(BAbrir, &QPushButton::clicked, this, [this] { Protegido([this] { BAbrirClick(); }); });
    connect(BGuardar, &QPushButton::clicked, this, &TCalculoTramos::BGuardarClick);
    connect(BAnadir, &QPushButton::clicked, this, [this] {
        modelo_->AnadeFila();
        Tabla->setCurrentIndex(modelo_->index(modelo_->rowCount() - 1, 0));
        Tabla->setFocus();
    });
    connect(BQuitar, &QPushButton::clicked, this, &TCalculoTramos::BQuitarClick);
    connect(BCalcular, &QPushButton::clicked, modelo_, &ModeloTramos::Recalcula);
    connect(BExportar, &QPushButton::clicked, this, &TCalculoTramos::BExportarClick);
    connect(BImprimir, &QPushButton::clicked, this, &TCalculoTramos::BImprimirClick);
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(modelo_, &ModeloTramos::Recalculado, this, &TCalculoTramos::MuestraMedicion);
    // The model calculated before the connection existed, so the first measurement has to be asked
    // for.
    MuestraMedicion();
    resize(1240, 640);
}

// Rebuilds the measurement and the summary from the model's last calculation. It also reads the
// session's file name, which no model signal announces, so code that changes the name must call
// this afterwards.
void TCalculoTramos::MuestraMedicion()
{
    const CalculoTablaTramos& c = modelo_->Calculo();
    const std::vector<FilaMedicion> filas = FilasMedicion(c.medicion);
    TablaMedicion->setRowCount(static_cast<int>(filas.size()));
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            auto* celda = new QTableWidgetItem(Q(filas[i].textos[static_cast<std::size_t>(k)]));
            celda->setTextAlignment(k == 1 || (k == 0 && filas[i].total)
                                        ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
            if (filas[i].sinClase)
                celda->setBackground(FondoSinClase);
            if (filas[i].total) {
                QFont f = celda->font();
                f.setBold(true);
                celda->setFont(f);
            }
            // The table widget owns the item and deletes the one it replaces, so rebuilding does
            // not pile up cells.
            TablaMedicion->setItem(static_cast<int>(i), k, celda);
        }
    TablaMedicion->resizeColumnsToContents();

    QString resumen = QString::fromUtf8("Tramos calculados: %1, con %2 m de tubo.")
                          .arg(c.calculados.size())
                          .arg(Q(TextoComa(c.medicion.total)));
    if (c.medicion.sinClase > 0)
        resumen += QString::fromUtf8("\nTramos sin clase (en rojo): %1.").arg(c.medicion.sinClase);
    if (c.filasConError > 0)
        resumen += QString::fromUtf8("\nFilas que no se pueden leer (en naranja; no se calculan "
                                     "ni se miden): %1.")
                       .arg(c.filasConError);
    if (!TramosSesion().fichero.empty())
        resumen +=
            QString::fromUtf8("\nFichero: ") + QFileInfo(Q(TramosSesion().fichero)).fileName();
    LResumen->setText(resumen);
}

// The table is left alone until the file has been read and split into rows, so cancelling or a
// broken file keeps the current ones. A table of blank rows is replaced without asking.
void TCalculoTramos::BAbrirClick()
{
    const auto& actuales = modelo_->Tabla().filas;
    if (!std::all_of(actuales.begin(), actuales.end(), FilaVacia) &&
        Mensaje(TextoSustituirTramos, TituloVentanaTramos, MensajeOkCancelar) != ResultadoOk)
        return;
    const auto ruta = DialogosVentanas().DialogoAbrir(FiltroTramos, "csv");
    if (!ruta)
        return;
    const TablaCsv t = LeeFicheroCsv(*ruta);
    if (t.error && t.lineaError == 0) {
        Mensaje(*t.error, "Error", MensajeOk);
        return;
    }
    std::vector<std::string> errores;
    auto filas = FilasDeCsv(t, errores);
    if (t.error) { // el CSV está roto a partir de una línea: no se carga nada
        Mensaje(errores.empty() ? *t.error : errores.front(), "Error", MensajeOk);
        return;
    }
    // PonFilas() already refreshes the summary through Recalculado, but with the old file name
    // still in the session, hence the later call to MuestraMedicion(). guardadas is copied once
    // the rows are in place, so it equals what was loaded.
    modelo_->PonFilas(std::move(filas));
    TramosSesion().fichero = *ruta;
    TramosSesion().guardadas = TramosSesion().filas;
    MuestraMedicion();
    if (!errores.empty()) {
        constexpr std::size_t Muestra = 15;
        std::string texto = "Hay filas que no se pueden leer; las demás se han calculado:\n";
        for (std::size_t i = 0; i < std::min(Muestra, errores.size()); ++i)
            texto += "\n" + errores[i];
        // With 18 errors, 15 are listed and the message ends in "... y 3 más".
        if (errores.size() > Muestra)
            texto += "\n... y " + std::to_string(errores.size() - Muestra) + " más";
        Mensaje(texto, TituloVentanaTramos, MensajeOk);
    }
}

void TCalculoTramos::BGuardarClick()
{
    if (GuardaTramos(TramosSesion()))
        MuestraMedicion();
}

// The selection gives one index per cell, so a row can arrive many times; QuitaFilas() drops the
// repeats. With nothing selected, the row of the current cell goes.
void TCalculoTramos::BQuitarClick()
{
    std::vector<int> filas;
    for (const QModelIndex& i : Tabla->selectionModel()->selectedIndexes())
        filas.push_back(i.row());
    if (filas.empty() && Tabla->currentIndex().isValid())
        filas.push_back(Tabla->currentIndex().row());
    modelo_->QuitaFilas(filas);
}

std::string TCalculoTramos::RutaSalida(const std::string& extension) const
{
    const std::string& tramos = TramosSesion().fichero;
    return tramos.empty() ? RutaPropuesta(datos_.NombreFichero, "-tramos" + extension)
                          : RutaPropuesta(tramos, extension);
}

// The format follows the extension of the chosen path, in upper or lower case: "a.CSV" gives CSV,
// and anything but csv gives a workbook. Both take the calculation on screen, and both return a
// value only on failure, holding the error text.
void TCalculoTramos::BExportarClick()
{
    DialogosVentanas().ProponRuta(RutaSalida(".xlsx"));
    const auto ruta = DialogosVentanas().DialogoGuardarConExtension(FiltroExportarTramos, "xlsx");
    if (!ruta)
        return;
    const CalculoTablaTramos& c = modelo_->Calculo();
    const bool csv = QFileInfo(Q(*ruta)).suffix().compare("csv", Qt::CaseInsensitive) == 0;
    const auto fallo =
        csv ? EscribeFicheroEntero(*ruta, EscribeTablaCsv(FilasCsvTramos(c.calculados, c.medicion)))
            : EscribeLibroXlsx(*ruta, LibroTramos(c.calculados, c.medicion));
    if (fallo)
        Mensaje("No se pudo exportar " + *ruta + ": " + *fallo, "Error", MensajeOk);
}

void TCalculoTramos::BImprimirClick()
{
    ImprimeTramos(ContenidoDeCalculo(datos_, modelo_->Calculo(), TramosSesion().fichero),
                  IdentificacionDe(datos_, obra_, false), RutaSalida(".pdf"));
}

// With no current cell it pastes after the last row, from column 0. A current cell in a result
// column counts as the last entry column, because results cannot be written.
void TCalculoTramos::Pega()
{
    const QString texto = QApplication::clipboard()->text();
    const QModelIndex actual = Tabla->currentIndex();
    const int fila = actual.isValid() ? actual.row() : modelo_->rowCount();
    const int columna = actual.isValid() ? std::min(actual.column(), ColumnasEntrada - 1) : 0;
    Pegado p = FilasPegadas(texto.toStdString(), columna);
    // Unas filas con su cabecera van al final, salvo en una tabla vacía.
    int destino = fila;
    if (p.cabecera) {
        destino = modelo_->rowCount();
        // Trailing blank rows are reused: with 5 rows and the last two empty, destino goes from 5
        // to 3.
        while (destino > 0 &&
               FilaVacia(modelo_->Tabla().filas[static_cast<std::size_t>(destino) - 1]))
            --destino;
    }
    modelo_->Pega(p, destino);
    // Pasting resets the model, which drops the view's current cell, so it is set again on the
    // first pasted one.
    Tabla->setCurrentIndex(modelo_->index(destino, p.desde));
}

bool TCalculoTramos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Tabla && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->matches(QKeySequence::Paste)) {
            Pega();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete) {
            modelo_->Borra(Tabla->selectionModel()->selectedIndexes());
            return true;
        }
    }
    return VentanaModal::eventFilter(objeto, evento);
}
