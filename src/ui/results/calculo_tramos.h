#pragma once
// Ventana "Cálculo por tramos" (menú "&Cálculos"): la tabla de los tramos de un
// colector, que se escribe, se pega desde una hoja de cálculo o se abre de un
// CSV, con el resultado de cada tramo al lado (hr que rige, carga de cálculo,
// clase y avisos; la fila de un tramo sin clase o que no se puede leer, en
// rojo) y debajo la medición por diámetro y clase. Cada cambio recalcula la
// tabla entera con el registro (que no cambia). Las filas quedan para la
// siguiente vez que se abra (TramosSesion).

#include "ui/comun/ventana_modal.h"
#include "ui/results/tabla_tramos.h"

#include <QAbstractTableModel>

#include <string>

class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

inline constexpr const char* TituloVentanaTramos = "Cálculo por tramos";
// Antes de abrir un fichero de tramos sobre una tabla que ya tiene alguno.
inline constexpr const char* TextoSustituirTramos =
    "La tabla ya tiene tramos: los del fichero los sustituyen. ¿Abrir el fichero?";
inline constexpr const char* FiltroExportarTramos = "Libro XLSX|*.xlsx|Texto CSV|*.csv";

// Las filas y sus resultados como modelo de una vista de tabla: las columnas de
// ColumnasTramo se editan; las de resultados no.
class ModeloTramos : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloTramos(const DatosCalculo& d, TablaTramos& tabla, QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int papel) override;

    void PonFilas(std::vector<FilaTextosTramo> filas);
    void AnadeFila();
    void QuitaFilas(std::vector<int> filas);
    // Pega en la fila dada (las que falten se añaden).
    void Pega(const Pegado& p, int fila);
    // Vacía las celdas de entrada dadas, con un solo cálculo.
    void Borra(const QModelIndexList& celdas);
    void Recalcula();

    const CalculoTablaTramos& Calculo() const { return calculo_; }
    const TablaTramos& Tabla() const { return tabla_; }

signals:
    void Recalculado();

private:
    const DatosCalculo& datos_;
    TablaTramos& tabla_;
    CalculoTablaTramos calculo_;
};

class TCalculoTramos : public VentanaModal {
    Q_OBJECT
public:
    // La tabla de la sesión con el registro; obra es la primera línea del texto
    // de la obra, para la cabecera de la página impresa.
    TCalculoTramos(const DatosCalculo& d, const std::string& obra, QWidget* padre = nullptr);

    QTableView* Tabla = nullptr;
    QTableWidget* TablaMedicion = nullptr;
    QLabel* LResumen = nullptr;
    QPushButton* BAbrir = nullptr;
    QPushButton* BGuardar = nullptr;
    QPushButton* BAnadir = nullptr;
    QPushButton* BQuitar = nullptr;
    QPushButton* BCalcular = nullptr;
    QPushButton* BExportar = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* BCerrar = nullptr;

    ModeloTramos& Modelo() { return *modelo_; }

    void BAbrirClick();
    void BGuardarClick();
    void BQuitarClick();
    void BExportarClick();
    void BImprimirClick();
    // Pega el texto del portapapeles en la celda actual.
    void Pega();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MuestraMedicion();
    // Lo que proponen "Exportar..." e "Imprimir" (sin impresoras): el fichero
    // de tramos con la extensión dada, o el de datos con "-tramos" delante.
    std::string RutaSalida(const std::string& extension) const;

    const DatosCalculo& datos_;
    std::string obra_;
    ModeloTramos* modelo_ = nullptr;
};
