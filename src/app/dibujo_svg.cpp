/*
 * Loads an SVG once, on construction, and renders it again at each paint to fit the current widget
 * size. The renderer is a child of the widget and is destroyed with it.
 */
#include "app/dibujo_svg.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

DibujoSvg::DibujoSvg(const QString& ruta, QWidget* padre, bool mantenProporcion)
    : QWidget(padre), ruta_(ruta), dibujo_(new QSvgRenderer(this)), mantenProporcion_(mantenProporcion)
{
    if (QFile::exists(ruta))
        dibujo_->load(ruta);
}

bool DibujoSvg::valido() const
{
    return dibujo_->isValid();
}

void DibujoSvg::paintEvent(QPaintEvent*)
{
    if (!dibujo_->isValid())
        return;
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    QRectF destino(rect());
    if (mantenProporcion_) {
        QSizeF tamano = dibujo_->viewBoxF().size();
        if (tamano.isEmpty())
            tamano = dibujo_->defaultSize();
        // A 200x100 drawing in a 300x300 widget becomes 300x150, then is centred with 75 above and
        // below.
        tamano.scale(destino.size(), Qt::KeepAspectRatio);
        destino = QRectF(QPointF(0, 0), tamano);
        destino.moveCenter(QRectF(rect()).center());
    }
    dibujo_->render(&pintor, destino);
}
