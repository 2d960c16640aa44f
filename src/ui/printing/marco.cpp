/*
 * Paints a white box with a thin black outline, or solid black when a side is two pixels or less.
 */
#include "ui/printing/marco.h"

#include <QPainter>

Marco::Marco(QWidget* padre) : QWidget(padre) {}

void Marco::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (width() <= 2 || height() <= 2) {
        // Una raya: solo queda contorno.
        pintor.fillRect(rect(), Qt::black);
        return;
    }
    pintor.setPen(QPen(Qt::black, 0));
    pintor.setBrush(Qt::white);
    // The outline falls one pixel past the rectangle's size, so without the -1 its right and
    // bottom edges would be clipped.
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
