#pragma once
// La tabla por diámetros como modelo de una vista de tabla: una fila por
// altura de relleno y una columna por diámetro, con la carga y la clase de cada
// celda sobre el color de su clase, los encabezados de las columnas ("DN 800"
// y, en zanja, su anchura) y de las filas (la altura), y la marca amarilla de
// la columna del tubo del registro y de la fila de su altura. El delegado
// pinta cada celda como la hoja impresa: la carga arriba y la clase en
// negrita debajo, alineadas a la derecha.

#include "engine/tabla_diametros.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

#include <string>

// Clase de una celda en palabras: "C 60" a "C 180", "Sin clase" por encima de
// 180 y nada cuando el cálculo falla (la carga dice "error").
std::string ClaseEnPalabras(const CeldaDiametro& celda);

class ModeloDiametros : public QAbstractTableModel {
    Q_OBJECT
public:
    // Papeles propios de cada celda: el texto de la carga y el de la clase.
    enum Papel { PapelCarga = Qt::UserRole + 1, PapelClase };

    explicit ModeloDiametros(QObject* padre = nullptr) : QAbstractTableModel(padre) {}

    // Cambia la tabla mostrada de una vez.
    void PonTabla(const TablaDiametros& tabla);
    const TablaDiametros& Tabla() const { return tabla_; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int papel = Qt::DisplayRole) const override;

private:
    TablaDiametros tabla_;
};

class DelegadoDiametros : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
};
