#include "ui/printing/geometria_impresion.h"

#include <algorithm>
#include <cmath>

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

Encuadre CalculaEncuadre(int PW, int PH, int W, int H)
{
    Encuadre e;
    const double altoRel = static_cast<double>(PH) / H;
    const double anchoRel = static_cast<double>(PW) / W;
    e.escala = altoRel < anchoRel ? 0.8 * altoRel : 0.8 * anchoRel;
    e.offX = Trunc((PW - e.escala * W) / 2);
    e.offY = Trunc((PH - e.escala * H) / 2);
    return e;
}

Caja CajaEnPagina(const Encuadre& encuadre, const QRect& control)
{
    Caja c;
    c.L = encuadre.offX + Trunc(encuadre.escala * control.x());
    c.T = encuadre.offY + Trunc(encuadre.escala * control.y());
    c.R = c.L + Trunc(encuadre.escala * control.width());
    c.B = c.T + Trunc(encuadre.escala * control.height());
    return c;
}

int MargenTexto(double escala)
{
    return Trunc(2 * escala);
}

QStringList TrozosTexto(const QString& texto)
{
    QStringList trozos;
    QString resto = texto;
    while (trozos.size() < 9) {
        const qsizetype blanco = resto.indexOf(QLatin1Char(' '), 1);
        if (blanco < 0)
            break;
        trozos << resto.left(blanco + 1);
        resto = resto.mid(blanco + 1);
    }
    if (!resto.isEmpty())
        trozos << resto;
    return trozos;
}

std::vector<TrozoColocado> ColocaTrozos(const Caja& caja, const QStringList& trozos, int margen,
                                        const MedidaTextoFn& medida)
{
    std::vector<TrozoColocado> colocados;
    int x = margen;
    int y = margen;
    for (const QString& trozo : trozos) {
        const QSize m = medida(trozo);
        if (caja.R - caja.L < x + m.width()) {
            y += m.height();
            x = margen;
        }
        colocados.push_back({trozo, caja.L + x, caja.T + y});
        x += m.width();
        if (caja.B - caja.T < y)
            break;
    }
    return colocados;
}
