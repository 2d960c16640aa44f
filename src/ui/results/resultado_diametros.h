#pragma once
// Tabla por diámetros: carga de cálculo y clase mínima para los diecisiete
// diámetros del catálogo (columnas) y un intervalo de alturas de relleno
// (filas) con la instalación, el relleno, la base, el apoyo y las cargas del
// registro (engine/tabla_diametros.h). La ventana lleva los tres campos del
// intervalo, la hoja de la tabla (con desplazamiento cuando no cabe en la
// pantalla) y los botones "Imprimir", "Parar..." y "Cancelar".
//
// La hoja (HojaDiametros) es lo que sale en papel: su título, las condiciones
// comunes, los encabezados y las celdas, con la cabecera y el pie de
// identificación de las páginas impresas. Una tabla de más de
// FilasPorPaginaDiametros alturas sale en varias páginas, cada una con una hoja
// de las alturas que le tocan (con el título, las condiciones y los
// encabezados de las columnas) y todas a la misma escala, la de una página
// llena: las letras tienen en papel el mismo tamaño con 20 alturas que con 200.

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

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// Colores de la hoja: fondo gris claro y marca del tubo y la altura del registro.
inline const QColor ColorHojaDiametros(192, 192, 192);
inline const QColor ColorMarcaDiametros(255, 255, 0);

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
    // Zonas de la hoja que quedan fijas al desplazarla: la fila de los
    // encabezados de las columnas y la columna de las alturas (sin el título).
    QRect ZonaEncabezados() const { return zonaEncabezados_; }
    QRect ZonaAlturas() const { return zonaAlturas_; }

    IdentificacionPagina Identificacion() const override;

private:
    QLabel* DeCelda(const std::vector<QLabel*>& etiquetas, std::size_t fila,
                    std::size_t columna) const;
    QLabel* Etiqueta(const QString& texto, const QRect& caja, const QFont& fuente,
                     Qt::Alignment alineacion, const QColor& fondo = QColor());

    DatosCalculo datos_;
    std::string obra_;
    std::size_t columnas_ = 0;
    QRect zonaEncabezados_;
    QRect zonaAlturas_;
    std::vector<QLabel*> fondos_;
    std::vector<QLabel*> cargas_;
    std::vector<QLabel*> clases_;
    std::vector<QLabel*> diametros_;
    std::vector<QLabel*> anchos_;
    std::vector<QLabel*> espesores_;
    std::vector<QLabel*> alturas_;
};

// Alturas de cada página impresa: las de la tabla por defecto, que llenan una
// página A4 horizontal.
inline constexpr std::size_t FilasPorPaginaDiametros = 20;

// Las hojas de las páginas impresas de la tabla, en orden (PartesTablaDiametros
// de FilasPorPaginaDiametros alturas), sin ventana padre.
std::vector<std::unique_ptr<HojaDiametros>>
HojasImpresion(const TablaDiametros& tabla, const DatosCalculo& d, const std::string& obra);

// Orientación de la página para la hoja: horizontal si es más ancha que alta.
QPageLayout::Orientation OrientacionImpresion(const QWidget& hoja);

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
    QScrollArea* Desplazamiento = nullptr;
    QPushButton* BAbortar = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* CancelBtn = nullptr;
    // Copias fijas, sobre el desplazamiento, de los encabezados de las columnas,
    // de la columna de las alturas y de su esquina: se ven cuando la tabla se
    // ha desplazado por debajo o a la derecha de ellas. No salen en papel.
    QWidget* EncabezadosFijos = nullptr;
    QWidget* AlturasFijas = nullptr;
    QWidget* EsquinaFija = nullptr;

    const TablaDiametros& Tabla() const { return tabla_; }
    HojaDiametros& Hoja() const { return *hoja_; }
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
    void ColocaFijos();

    DatosCalculo datos_;
    std::string obra_;
    TablaDiametros tabla_;
    HojaDiametros* hoja_ = nullptr;
};
