#include "ui/printing/lienzo.h"

#include "ui/comun/imagen_vectorial.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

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
    op.imagen = &imagen;
    pagina_.operaciones.push_back(op);
}

void SacaPagina(QPainter& pintor, const Pagina& pagina)
{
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
                pintor.save();
                op.imagen->Dibuja(pintor, QRectF(op.destino));
                pintor.restore();
            }
            break;
        }
    }
    if (pagina.identificacion)
        DibujaIdentificacion(pintor, pagina.area, pagina.ventana, *pagina.identificacion);
}
