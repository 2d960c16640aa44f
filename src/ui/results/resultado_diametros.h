#pragma once
// Tabla por diámetros: carga de cálculo y clase mínima para los diecisiete
// diámetros del catálogo (columnas) y un intervalo de alturas de relleno
// (filas) con la instalación, el relleno, la base, el apoyo y las cargas del
// registro (engine/tabla_diametros.h). La ventana lleva los tres campos del
// intervalo, el título y las condiciones, la tabla (una vista sobre
// ModeloDiametros, con los encabezados de las columnas y la columna de las
// alturas fijos al desplazarla) y los botones "Imprimir", "Parar..." y
// "Cancelar".
//
// En papel la tabla sale en hojas (HojaDiametros): cada una con el título,
// las condiciones comunes, los encabezados de sus columnas, la columna de sus
// alturas y sus celdas, con la cabecera y el pie de identificación. Para que
// ninguna letra baje de 7 puntos en una página A4 horizontal, una hoja lleva
// como mucho ColumnasPorPaginaDiametros diámetros y FilasPorPaginaDiametros
// alturas; una tabla mayor se reparte en hojas iguales por columnas y por
// alturas, todas a la misma escala, y cada una repite los encabezados.

#include "engine/tabla_diametros.h"
#include "project/datos_calculo.h"
#include "ui/comun/ventana_modal.h"
#include "ui/printing/impresion.h"

#include <QColor>
#include <QRect>
#include <QPageLayout>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class ModeloDiametros;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Colores de la hoja: fondo gris claro y marca del tubo y la altura del registro.
inline const QColor ColorHojaDiametros(192, 192, 192);
inline const QColor ColorMarcaDiametros(255, 255, 0);

// Título de la tabla, en pantalla y en papel.
inline constexpr const char* TituloTablaDiametros =
    "Clase mínima del tubo por diámetro y altura de relleno (carga de cálculo en kN/m²)";

class HojaDiametros : public QWidget, public VentanaIdentificada {
    Q_OBJECT
public:
    // Crea todos los textos y celdas de la tabla; la obra es la primera línea
    // del texto de la obra, para la cabecera de la página impresa.
    HojaDiametros(const TablaDiametros& tabla, const DatosCalculo& d, const std::string& obra,
                  QWidget* padre = nullptr);

    // Celda de una fila y una columna (desde 0): la etiqueta del fondo de
    // color y, sobre ella, la de la carga y la de la clase.
    QLabel* Fondo(std::size_t fila, std::size_t columna) const;
    QLabel* Carga(std::size_t fila, std::size_t columna) const;
    QLabel* Clase(std::size_t fila, std::size_t columna) const;
    // Encabezados: "DN 800" y, en zanja, "b=2.118 m"; altura de cada fila.
    QLabel* Diametro(std::size_t columna) const;
    QLabel* Ancho(std::size_t columna) const;   // nullptr en terraplén
    QLabel* Espesor(std::size_t columna) const; // espesor que usa la columna
    QLabel* Altura(std::size_t fila) const;

    IdentificacionPagina Identificacion() const override;

private:
    QLabel* DeCelda(const std::vector<QLabel*>& etiquetas, std::size_t fila,
                    std::size_t columna) const;
    QLabel* Etiqueta(const QString& texto, const QRect& caja, const QFont& fuente,
                     Qt::Alignment alineacion, const QColor& fondo = QColor());

    DatosCalculo datos_;
    std::string obra_;
    std::size_t columnas_ = 0;
    std::vector<QLabel*> fondos_;
    std::vector<QLabel*> cargas_;
    std::vector<QLabel*> clases_;
    std::vector<QLabel*> diametros_;
    std::vector<QLabel*> anchos_;
    std::vector<QLabel*> espesores_;
    std::vector<QLabel*> alturas_;
};

// Diámetros y alturas de cada hoja impresa, como mucho.
inline constexpr std::size_t ColumnasPorPaginaDiametros = 9;
inline constexpr std::size_t FilasPorPaginaDiametros = 12;

// Las columnas [primera, primera + cuantas) de la tabla, con su marca.
TablaDiametros ColumnasTablaDiametros(const TablaDiametros& t, std::size_t primera,
                                      std::size_t cuantas);

// Las hojas de las páginas impresas de la tabla, en orden (por grupos de
// columnas y, en cada uno, por grupos de alturas, de RepartoIgual de
// ui/printing/geometria_impresion.h), sin
// ventana padre.
std::vector<std::unique_ptr<HojaDiametros>>
HojasImpresion(const TablaDiametros& tabla, const DatosCalculo& d, const std::string& obra);

// Orientación de la página para la hoja: horizontal si es más ancha que alta.
QPageLayout::Orientation OrientacionImpresion(const QWidget& hoja);

// Tema de la ayuda de la ventana (F1 en cualquier parte de ella y "&Ayuda").
inline constexpr int ContextoAyudaDiametros = 25;

class TResultadoDiametros : public VentanaModal {
    Q_OBJECT
public:
    // La tabla del registro con el intervalo de alturas por defecto. La ventana
    // trabaja sobre una copia del registro: no lo cambia nunca.
    explicit TResultadoDiametros(const DatosCalculo& d, QWidget* padre = nullptr);

    // Primera línea del texto de la obra, para la cabecera de la página impresa.
    void PonObra(const std::string& primeraLinea);

    QLineEdit* EditPrimera = nullptr; // primera altura, m
    QLineEdit* EditUltima = nullptr;  // última altura, m
    QLineEdit* EditPaso = nullptr;    // paso entre alturas, m
    QPushButton* BCalcular = nullptr;
    QLabel* Titulo = nullptr;
    QLabel* Condiciones = nullptr;
    // La tabla: la vista sobre el modelo, con sus encabezados fijos, y el
    // rótulo "hr (m)" en su esquina.
    QTableView* Vista = nullptr;
    QLabel* Esquina = nullptr;
    QPushButton* BAbortar = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* CancelBtn = nullptr; // "Cerrar"
    QPushButton* HelpBtn = nullptr;   // "&Ayuda": ContextoAyudaDiametros, como F1 en la ventana

    const TablaDiametros& Tabla() const { return tabla_; }
    ModeloDiametros& Modelo() const { return *modelo_; }
    // Las hojas de las páginas impresas de la tabla en pantalla (HojasImpresion).
    std::vector<std::unique_ptr<HojaDiametros>> PaginasImpresion() const;

    // "Calcular": lee los tres campos; si alguno no vale lo dice con un mensaje
    // y la tabla se queda como estaba (devuelve false); si valen, rehace la tabla.
    bool BCalcularClick();
    // "Imprimir": las páginas de la tabla en la impresora, en un trabajo por
    // copia, en horizontal si la hoja de la primera es más ancha que alta (la
    // orientación de la impresora se repone después); "Parar..." las anula.
    void BImprimirClick();
    void BAbortarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MuestraTabla();
    void ColocaEsquina();

    DatosCalculo datos_;
    std::string obra_;
    TablaDiametros tabla_;
    ModeloDiametros* modelo_ = nullptr;
};
