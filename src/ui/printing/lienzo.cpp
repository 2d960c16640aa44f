/*
 * Records a page as a list of operations and replays it later on a painter. LienzoPagina only
 * measures and stores; the painter is touched when SacaPagina walks the list in order, so what was
 * recorded later covers what came before it. The font given to PonFuente is shared state: it rules
 * both the measurements and the texts that follow.
 */
#include "ui/printing/lienzo.h"

#include "ui/comun/imagen_vectorial.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>

LienzoPagina::LienzoPagina(const QPaintDevice* dispositivoMedidas)
    : dispositivo_(dispositivoMedidas)
{
}

void LienzoPagina::PonFuente(const QFont& fuente)
{
    fuente_ = fuente;
}

QSize LienzoPagina::MedidaTexto(const QString& texto) const
{
    // The width is the advance, so blanks count, and the height depends only on the font: an empty
    // text still measures a full line high.
    const QFontMetrics m(fuente_, dispositivo_);
    return {m.horizontalAdvance(texto), m.height()};
}

void LienzoPagina::Rectangulo(const Caja& caja)
{
    OperacionPagina op;
    op.tipo = OperacionPagina::Tipo::Rectangulo;
    op.caja = caja;
    pagina_.operaciones.push_back(op);
}

void LienzoPagina::Texto(int x, int y, const QString& texto)
{
    OperacionPagina op;
    op.tipo = OperacionPagina::Tipo::Texto;
    // Each text keeps its own copy of the font, so a later PonFuente does not alter texts already
    // recorded.
    op.fuente = fuente_;
    op.punto = {x, y};
    op.texto = texto;
    pagina_.operaciones.push_back(op);
}

void LienzoPagina::Imagen(const QRect& destino, ImagenVectorial& imagen)
{
    OperacionPagina op;
    op.tipo = OperacionPagina::Tipo::Imagen;
    op.destino = destino;
    // The drawing is not rendered here: it comes out as it is when SacaPagina runs.
    op.imagen = &imagen;
    pagina_.operaciones.push_back(op);
}

void SacaPagina(QPainter& pintor, const Pagina& pagina)
{
    // La cabecera arriba de la página y el pie abajo; el título y las
    // condiciones bajo la cabecera, y el contenido justo debajo de ellos si
    // estaba más abajo.
    QPoint desplazamiento;
    if (pagina.identificacion && pintor.device()) {
        const IdentificacionPagina& id = *pagina.identificacion;
        const QRect contenido =
            ContenidoEntreBordes(*pintor.device(), pagina.area, pagina.ventana, id);
        DibujaIdentificacion(pintor, pagina.area, contenido, id);
        if (!id.encabezado.isEmpty()) {
            const int alto =
                DibujaEncabezado(pintor,
                                 QRect(contenido.left(), contenido.top(), contenido.width(),
                                       std::max(0, pagina.ventana.top() - contenido.top())),
                                 id);
            // An eighth of an inch. At 600 dpi that is 75 pixels: with the content starting at 200
            // and a heading 300 high, a window at 900 moves up 325 to 575, while one at 500 stays
            // put.
            const int hueco = pintor.device()->logicalDpiY() / 8;
            const int arriba = contenido.top() + alto + hueco;
            if (pagina.ventana.top() > arriba)
                desplazamiento.setY(arriba - pagina.ventana.top());
        }
    }
    // The shift applies to the recorded operations only; header, footer and heading are already
    // drawn in page coordinates.
    pintor.save();
    pintor.translate(desplazamiento);
    const QPen contorno(Qt::black, pagina.grosorLinea, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    for (const OperacionPagina& op : pagina.operaciones) {
        switch (op.tipo) {
        case OperacionPagina::Tipo::Rectangulo:
            pintor.setPen(contorno);
            pintor.setBrush(Qt::white);
            pintor.drawRect(
                QRect(op.caja.L, op.caja.T, op.caja.R - op.caja.L, op.caja.B - op.caja.T));
            break;
        case OperacionPagina::Tipo::Texto: {
            pintor.setFont(op.fuente);
            pintor.setPen(Qt::black);
            // El lienzo coloca la esquina superior izquierda; el pintor, la línea base.
            const QFontMetrics m(op.fuente, pintor.device());
            pintor.drawText(QPoint(op.punto.x(), op.punto.y() + m.ascent()), op.texto);
            break;
        }
        case OperacionPagina::Tipo::Imagen:
            if (op.imagen) {
                // Pen, brush or transform changes made by the drawing must not leak into the next
                // operations.
                pintor.save();
                op.imagen->Dibuja(pintor, QRectF(op.destino));
                pintor.restore();
            }
            break;
        }
    }
    pintor.restore();
}
