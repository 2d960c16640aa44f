/*
 * Shows an SVG in a widget and draws it on whatever painter it is given. The loaders build a
 * renderer and pass it to PonDibujo, which replaces the drawing and its own size together.
 * paintEvent turns the fit mode into a target rectangle and leaves the drawing to the virtual
 * Dibuja. A left press and release inside the box emits Pulsada.
 */
#include "ui/comun/imagen_vectorial.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

void DibujaSvg(QPainter& pintor, QSvgRenderer& dibujo, const QRectF& destino)
{
    // Un texto del SVG sin grosor, estilo o familia propios los hereda de la
    // letra del pintor: con la letra por defecto quedan los del SVG.
    pintor.save();
    pintor.setFont(QFont());
    dibujo.render(&pintor, destino);
    pintor.restore();
}

ImagenVectorial::ImagenVectorial(QWidget* padre) : QWidget(padre) {}

ImagenVectorial::ImagenVectorial(const QString& recurso, QWidget* padre) : QWidget(padre)
{
    PonRecurso(recurso);
}

ImagenVectorial::~ImagenVectorial() = default;

namespace {

// El dibujo leído de un recurso o fichero (QString) o de un texto SVG
// (QByteArray); nulo si no es un SVG válido.
template <class Fuente>
std::shared_ptr<QSvgRenderer> LeeSvg(const Fuente& fuente)
{
    auto dibujo = std::make_shared<QSvgRenderer>();
    // A failed load returns null, so PonDibujo then clears the previous drawing and its size.
    if (!dibujo->load(fuente) || !dibujo->isValid())
        return nullptr;
    return dibujo;
}

} // namespace

bool ImagenVectorial::PonRecurso(const QString& ruta)
{
    PonDibujo(LeeSvg(ruta));
    return TieneDibujo();
}

bool ImagenVectorial::PonSvg(const QByteArray& svg)
{
    PonDibujo(LeeSvg(svg));
    return TieneDibujo();
}

void ImagenVectorial::PonDibujo(std::shared_ptr<QSvgRenderer> dibujo)
{
    dibujo_ = std::move(dibujo);
    // Replaces any size set earlier, so PonTamanoPropio has to be called after loading the
    // drawing.
    tamanoPropio_ = dibujo_ ? dibujo_->defaultSize() : QSize();
    updateGeometry();
    update();
}

void ImagenVectorial::CopiaImagen(const ImagenVectorial& origen)
{
    // Only the pointer is copied: both widgets share one renderer.
    dibujo_ = origen.dibujo_;
    tamanoPropio_ = origen.tamanoPropio_;
    updateGeometry();
    update();
}

void ImagenVectorial::Vacia()
{
    dibujo_.reset();
    tamanoPropio_ = QSize();
    updateGeometry();
    update();
}

bool ImagenVectorial::TieneDibujo() const
{
    return dibujo_ && dibujo_->isValid();
}

void ImagenVectorial::PonTamanoPropio(const QSize& tamano)
{
    tamanoPropio_ = tamano;
    updateGeometry();
    update();
}

void ImagenVectorial::PonAjuste(Ajuste ajuste)
{
    ajuste_ = ajuste;
    update();
}

void ImagenVectorial::Dibuja(QPainter& pintor, const QRectF& destino) const
{
    if (TieneDibujo())
        DibujaSvg(pintor, *dibujo_, destino);
}

QSize ImagenVectorial::sizeHint() const
{
    // A default QSize is invalid, so an empty control falls back to the QWidget hint.
    return tamanoPropio_.isValid() ? tamanoPropio_ : QWidget::sizeHint();
}

void ImagenVectorial::paintEvent(QPaintEvent*)
{
    if (!TieneDibujo())
        return;
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // With a zero or negative side the widget's size stands in, which keeps the divisions below
    // away from a zero own size.
    const QSizeF propio = tamanoPropio_.isEmpty() ? QSizeF(size()) : QSizeF(tamanoPropio_);
    switch (ajuste_) {
    case Ajuste::Estirada: Dibuja(pintor, QRectF(rect())); break;
    case Ajuste::Proporcional: {
        // The smaller ratio makes both sides fit: an own size of 50 × 50 in a 200 × 100 box gives
        // min(4, 2) = 2, drawn as 100 × 100.
        const double s = std::min(width() / propio.width(), height() / propio.height());
        Dibuja(pintor, QRectF(0, 0, s * propio.width(), s * propio.height()));
        break;
    }
    case Ajuste::TamanoPropio:
        pintor.setClipRect(rect());
        Dibuja(pintor, QRectF(QPointF(0, 0), propio));
        break;
    }
}

void ImagenVectorial::mousePressEvent(QMouseEvent* evento)
{
    // Pressing any other button clears the flag, so a later left release does not count as a
    // click.
    pulsando_ = evento->button() == Qt::LeftButton;
    QWidget::mousePressEvent(evento);
}

void ImagenVectorial::mouseReleaseEvent(QMouseEvent* evento)
{
    // Worked out before the flag is reset; a release outside the box cancels the click.
    const bool pulsada = pulsando_ && evento->button() == Qt::LeftButton &&
                         rect().contains(evento->position().toPoint());
    pulsando_ = false;
    QWidget::mouseReleaseEvent(evento);
    // Emitted last, once the flag and the base class handling are done, so slots find the press
    // already finished.
    if (pulsada)
        emit Pulsada();
}
