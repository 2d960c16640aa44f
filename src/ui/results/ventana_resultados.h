#pragma once
// Parte común de las dos tablas de resultados (TResultadoZanjas y
// TResultadoTerraplen): ventana fija de fondo granate, celdas "L" + fila + columna
// rellenadas por TablaResultados al mostrarse, columna del relleno definido por
// usuario, botones de imprimir, parar, cancelar y ayuda, y el panel de zoom.
//
// Orden de creación: lo que se imprime sale en el orden en que se crea (ver
// ui/printing/impresion.h); las subclases crean los encabezados, las rayas y las
// celdas directamente sobre la ventana, y los paneles de zoom al final.

#include "ui/comun/ventana_modal.h"
#include "ui/printing/impresion.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <span>
#include <string>
#include <vector>

struct DatosCalculo;
class ImagenVectorial;
class Marco;
class QLabel;
class QPushButton;

// Colores de las ventanas de resultados.
inline const QColor ColorGranate(128, 0, 0);
inline const QColor ColorVerdeAzulado(0, 128, 128);
inline const QColor ColorOliva(128, 128, 0);
inline const QColor ColorPurpura(128, 0, 128);
inline const QColor ColorVerde(0, 128, 0);
inline const QColor ColorPanel(192, 192, 192);

// Fuente de la familia dada con altura de carácter en píxeles ("System" y
// "MS Sans Serif" en su corte estrecho).
QFont FuenteResultados(const QString& familia, int pixeles, bool negrita = false,
                       bool subrayada = false);

// Etiqueta de texto plano en su caja; ajusta el texto en los blancos. Con un
// color de fondo válido la etiqueta pinta su propio fondo.
QLabel* EtiquetaEnCaja(QWidget* padre, const QString& texto, const QRect& caja, const QFont& fuente,
                       const QColor& fondo = QColor(),
                       Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop);

// Etiqueta de una sola línea (una medida) en su caja, sin ajuste de líneas.
QLabel* ValorEnCaja(QWidget* padre, const QRect& caja, const QFont& fuente,
                    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop);

// Signo ≥ en negrita con la esquina superior izquierda en x, y.
QLabel* SignoMayorIgual(QWidget* padre, int x, int y);

// Panel de zoom: borde sencillo y bisel realzado de 3 píxeles, fondo gris.
class PanelZoom : public QWidget {
    Q_OBJECT
public:
    explicit PanelZoom(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

class VentanaResultados : public VentanaModal, public VentanaIdentificada {
    Q_OBJECT
public:
    // El registro que la tabla muestra (el que se le dio al crearla).
    DatosCalculo& Registro() const { return d_; }
    // Primera línea del texto de la obra, para la cabecera de la página impresa.
    void PonObra(const std::string& primeraLinea) { obra_ = primeraLinea; }
    // Cabecera y pie de la página impresa, con la línea de la tabla.
    IdentificacionPagina Identificacion() const override;

    QLabel* LZoom = nullptr; // solo en la tabla de zanja
    QPushButton* BAbortar = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // Celda por fila y columna (desde 1), o nullptr.
    QLabel* Celda(int fila, int columna) const;
    // Encabezado de la columna (1 a 6).
    QLabel* Encabezado(int columna) const;
    // Icono de la fila (desde 1).
    ImagenVectorial* Icono(int fila) const;

    // Lo que hace la ventana al mostrarse.
    virtual void FormShow() = 0;
    // Pulsación sobre el icono de una fila.
    virtual void Zoom(int fila) = 0;
    void OKButtonClick();
    void BImprimirClick();
    void BAbortarClick();

protected:
    VentanaResultados(DatosCalculo& d, const QString& titulo, const QSize& cliente, QWidget* padre);

    // Encabezados de las seis columnas: tops 0, alto 33.
    void CreaEncabezados(std::span<const int, 6> izquierdas, std::span<const int, 6> anchos);
    // Una raya de un píxel bajo un encabezado.
    void CreaRaya(const QRect& caja);
    // Icono de la fila que abre el zoom al pulsarlo.
    ImagenVectorial* CreaIcono(int fila, const QString& recurso, const QRect& caja);
    // Celdas de una fila por cada top y seis columnas, "---" sobre verde azulado.
    void CreaCeldas(std::span<const int, 6> izquierdas, std::span<const int> tops, int alto);
    // Botones "Parar...", "Imprimir", "Cancelar" y "&Ayuda" en sus cajas.
    void CreaBotones(const QRect& abortar, const QRect& imprimir, const QRect& cancelar,
                     const QRect& ayuda);

    // Escribe en cada celda de la ventana su texto y su color de TablaResultados
    // y muestra u oculta la columna del relleno definido por usuario.
    void RellenaCeldas();
    // Panel de zoom de la ventana (para ocultarlo al imprimir y con "Cerrar").
    QWidget* panelZoom_ = nullptr;

    void AlMostrarse() override { FormShow(); }

private:
    DatosCalculo& d_;
    std::string obra_;
    std::vector<QLabel*> encabezados_;
    std::vector<ImagenVectorial*> iconos_;
};
