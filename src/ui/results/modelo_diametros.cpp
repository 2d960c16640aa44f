/*
 * Serves the table by diameters to a table view and paints its cells. PonTabla stores a copy of a
 * calculated table, and from then on the view pulls counts, texts, colours and fonts by row and
 * column. The delegate asks the model for the load and the class under two roles of their own, so
 * it can draw them in different weights, while the display role joins both in one text.
 */
#include "ui/results/modelo_diametros.h"

#include "engine/resultados.h"
#include "ui/comun/ventanas.h"
#include "ui/results/resultado_diametros.h"
#include "ui/comun/conversiones.h"

#include <QBrush>
#include <QFont>
#include <QPainter>

// The class text passes through unchanged when there is one, and stays empty for a load of exactly
// 0. An empty class beside a nonzero load is what becomes "Sin clase".
std::string ClaseEnPalabras(const CeldaDiametro& celda)
{
    if (celda.carga == 0.0L || !celda.textoClase.empty())
        return celda.textoClase;
    return "Sin clase";
}

void ModeloDiametros::PonTabla(const TablaDiametros& tabla)
{
    // The new table may have other row and column counts, so the view must drop its old indexes:
    // the assignment has to stay between these two calls.
    beginResetModel();
    tabla_ = tabla;
    endResetModel();
}

int ModeloDiametros::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(tabla_.alturas.size());
}

int ModeloDiametros::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(tabla_.diametros.size());
}

QVariant ModeloDiametros::data(const QModelIndex& indice, int papel) const
{
    // The bounds come from alturas and diametros, so celdas must hold one row per height and one
    // entry per diameter.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    const CeldaDiametro& celda = tabla_.celdas[static_cast<std::size_t>(indice.row())]
                                              [static_cast<std::size_t>(indice.column())];
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const std::string clase = ClaseEnPalabras(celda);
        return Q(celda.textoCarga + (clase.empty() ? "" : "\n" + clase));
    }
    case PapelCarga: return Q(celda.textoCarga);
    case PapelClase: return Q(ClaseEnPalabras(celda));
    case Qt::BackgroundRole: return QBrush(QColor(celda.color.r, celda.color.g, celda.color.b));
    case Qt::ForegroundRole: return QBrush(Qt::black);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeloDiametros::headerData(int seccion, Qt::Orientation orientacion, int papel) const
{
    const bool columnas = orientacion == Qt::Horizontal;
    if (seccion < 0 || seccion >= (columnas ? columnCount() : rowCount()))
        return {};
    const auto s = static_cast<std::size_t>(seccion);
    // An empty optional is unequal to any index, so a table without a current column or row marks
    // none.
    const bool marcada = columnas ? tabla_.columnaActual == s : tabla_.filaActual == s;
    switch (papel) {
    case Qt::DisplayRole:
        if (!columnas)
            return Q(TextoAltura(tabla_.alturas[s]));
        {
            // El diámetro, la anchura de zanja que usa (no en terraplén) y su espesor.
            QStringList lineas;
            for (const std::string& l : EncabezadoColumna(tabla_, s))
                lineas << Q(l);
            return lineas.join(QLatin1Char('\n'));
        }
    case Qt::FontRole: return FuenteArial(12, marcada);
    case Qt::BackgroundRole:
        return marcada ? QVariant(QBrush(ColorMarcaDiametros))
                       : QVariant(QBrush(ColorHojaDiametros));
    case Qt::ForegroundRole: return QBrush(Qt::black);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignCenter);
    default: return {};
    }
}

void DelegadoDiametros::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                              const QModelIndex& indice) const
{
    pintor->save();
    pintor->fillRect(opcion.rect, indice.data(Qt::BackgroundRole).value<QBrush>());
    pintor->setPen(Qt::black);
    // For a cell of 59 by 30 the box is 53 by 28 and each half is 14 high. The lower half takes
    // the height that is left, so an odd height loses no pixel.
    const QRect caja = opcion.rect.adjusted(2, 1, -4, -1);
    const int mitad = caja.height() / 2;
    pintor->setFont(FuenteArial(11));
    pintor->drawText(QRect(caja.left(), caja.top(), caja.width(), mitad),
                     Qt::AlignRight | Qt::AlignVCenter,
                     indice.data(ModeloDiametros::PapelCarga).toString());
    pintor->setFont(FuenteArial(11, true));
    pintor->drawText(QRect(caja.left(), caja.top() + mitad, caja.width(), caja.height() - mitad),
                     Qt::AlignRight | Qt::AlignVCenter,
                     indice.data(ModeloDiametros::PapelClase).toString());
    pintor->restore();
}

QSize DelegadoDiametros::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {59, 30};
}
