/*
 * Scales a window onto a printed page and lays its text out in the resulting boxes. The frame's
 * scale and offsets feed the control boxes and the text margin; a text split into pieces is then
 * placed by accumulating measured widths. Callers supply the font measurement as a function, and a
 * separate helper balances table rows across pages.
 */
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
    // The smaller ratio wins so both sides fit: a 500 × 250 window on a 1000 × 1000 page gives
    // ratios 2 and 4, scale 1.6 and offsets 100 and 300.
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
    // Size is truncated apart from position, so equal controls print equally large wherever they
    // sit.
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
        // Searching from index 1 guarantees progress: "a", three blanks and "b" yield "a ", two
        // blanks, "b".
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

std::vector<TrozoColocado> ColocaLinea(const Caja& franja, const QStringList& trozos, int margen,
                                       const MedidaTextoFn& medida,
                                       const InicioPantallaFn& inicioPantalla)
{
    std::vector<TrozoColocado> colocados;
    const int ancho = franja.R - franja.L;
    int x = margen;
    bool trasBlancos = false;
    for (qsizetype i = 0; i < trozos.size(); ++i) {
        const QString& trozo = trozos[i];
        // max only ever pushes a piece right, so it cannot overlap the previous one.
        if (trasBlancos && inicioPantalla)
            x = std::max(x, margen + inicioPantalla(i));
        QString visible = trozo;
        while (!visible.isEmpty() && x + medida(visible).width() > ancho)
            visible.chop(1);
        if (!visible.isEmpty())
            colocados.push_back({visible, franja.L + x, franja.T + margen});
        // A shortened piece ends the line; later ones would leave a gap in the text.
        if (visible.size() < trozo.size())
            break;
        x += medida(trozo).width();
        trasBlancos = trozo.trimmed().isEmpty();
    }
    return colocados;
}

int AnchoColocado(const QStringList& trozos, int margen, const MedidaTextoFn& medida,
                  const InicioPantallaFn& inicioPantalla)
{
    int x = margen;
    bool trasBlancos = false;
    for (qsizetype i = 0; i < trozos.size(); ++i) {
        // Must advance exactly as ColocaLinea does, or the measured width would not match the
        // placed line.
        if (trasBlancos && inicioPantalla)
            x = std::max(x, margen + inicioPantalla(i));
        x += medida(trozos[i]).width();
        trasBlancos = trozos[i].trimmed().isEmpty();
    }
    return x;
}

std::vector<std::size_t> RepartoIgual(std::size_t n, std::size_t maximo)
{
    maximo = std::max<std::size_t>(1, maximo);
    // Rounds up: 10 rows with a maximum of 4 make 3 groups, sized 4, 3 and 3.
    const std::size_t grupos = std::max<std::size_t>(1, (n + maximo - 1) / maximo);
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < grupos; ++i)
        r.push_back(n / grupos + (i < n % grupos ? 1 : 0));
    return r;
}
