#pragma once
// Piezas comunes de los tres diálogos auxiliares: flechas arriba/abajo, panel
// con bisel, etiquetas colocadas en píxeles, fracciones, dibujos vectoriales y
// los botones de ayuda y cancelar.

#include "ui/comun/imagen_vectorial.h"
#include "ui/comun/ventanas.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace dialogos {

// Etiqueta de una línea en (x, y) con la fuente y el color de texto dados. Con
// fondo opaco pinta el color de fondo de su padre y tapa lo dibujado debajo.
QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, const QFont& fuente,
                 const QColor& color = Qt::black, bool fondoOpaco = false);

// Botón de pulsar sin activación por Intro, con su dibujo si el recurso existe.
QPushButton* Boton(QWidget* padre, const QString& texto, const QString& dibujo = QString());
// "Ayuda": lleva el contexto de ayuda dado (también para F1) y al pulsarlo
// muestra la ayuda de ese contexto.
QPushButton* BotonAyuda(QWidget* padre, int contexto);
QPushButton* BotonCancelar(QWidget* padre);

// Marco hundido de una línea en su caja.
QFrame* MarcoHundido(QWidget* padre, const QRect& caja);

// Par de flechas arriba/abajo. Cada pulsación (o la tecla de flecha con el foco)
// emite una señal; la repetición automática sigue mientras se mantiene pulsada.
class FlechasArribaAbajo : public QWidget {
    Q_OBJECT
public:
    explicit FlechasArribaAbajo(QWidget* padre);
    QToolButton* BotonArriba() const { return arriba_; }
    QToolButton* BotonAbajo() const { return abajo_; }

signals:
    void Arriba();
    void Abajo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Con el foco, un recuadro de puntos alrededor de las dos flechas.
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QToolButton* arriba_;
    QToolButton* abajo_;
};

// Panel que llena una ventana sin borde: un borde sencillo y un bisel realzado
// de 4 píxeles.
class PanelRealzado : public QWidget {
public:
    explicit PanelRealzado(QWidget* padre);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Fracción de dos textos, el numerador subrayado sobre el denominador.
class Fraccion : public QWidget {
public:
    Fraccion(const QString& numerador, const QString& denominador, const QFont& fuente,
             const QColor& color, QWidget* padre);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString numerador_;
    QString denominador_;
    QColor color_;
};

// Dibujo vectorial de un recurso SVG en `en`, a su tamaño propio (109 × 97 si no
// se puede leer).
ImagenVectorial* DibujoVectorial(const QString& recurso, QWidget* padre, QPoint en);

} // namespace dialogos
