#include "ui/dialogs/ancho_zanja.h"

#include "project/formato.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <cmath>

std::optional<int> LeeTalud(const std::string& texto)
{
    const LecturaEntero l = LeeEntero(texto);
    if (!l.valido || l.valor < TaludMinimo || l.valor > TaludMaximo)
        return std::nullopt;
    return static_cast<int>(l.valor);
}

std::string TextoAncho(long double b)
{
    return FormatoReal(std::trunc(b * 100.0L) / 100.0L) + " m.";
}

std::string TextoDe(long double De)
{
    return "de= " + FormatoReal(De) + " m.";
}

void SeleccionaAncho(DatosCalculo& d, CamposPrincipales& campos, Real48 ancho)
{
    d.b = ancho;
    // El manejador del campo lee el texto y, si difiere, guarda los tres
    // decimales y borra TaludUsado: por eso se marca después.
    campos.PonTexto(CampoPrincipal::AnchoZanja, FormatoReal(d.b));
    d.TaludUsado = true;
}

int DesplazamientoTalud(int H, int V)
{
    return static_cast<int>(std::trunc(130.0L * H / V));
}

namespace {

QPen Pluma(const QColor& color, int ancho, bool punteada = false)
{
    QPen pen(color, ancho, punteada ? Qt::DotLine : Qt::SolidLine,
             ancho > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    return pen;
}

void Linea(QPainter& p, int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
}

// Punta de flecha de dos trazos de 5 píxeles con el vértice en (x, y).
void Punta(QPainter& p, int x, int y, int dx, int dy)
{
    // (dx, dy) es el sentido en que apunta la flecha: (0,-1) arriba, (1,0) derecha...
    const int ax = -5 * dx, ay = -5 * dy; // hacia atrás
    const int px = 5 * dy, py = 5 * dx;   // de lado
    Linea(p, x + ax + px, y + ay + py, x, y);
    Linea(p, x, y, x + ax - px, y + ay - py);
}

} // namespace

void DibujaZanja(QPainter& p)
{
    p.save();
    const QColor negro(Qt::black);

    // Pared del tubo: mitades derechas de dos círculos de centro (30, 80).
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pluma(negro, 2));
    p.drawArc(QRect(30 - 50, 80 - 50, 100, 100), 90 * 16, -180 * 16);
    p.drawArc(QRect(30 - 45, 80 - 45, 90, 90), 90 * 16, -180 * 16);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(Pluma(negro, 1));
    Linea(p, 30, 30, 30, 160); // eje del tubo
    p.setPen(Pluma(negro, 3));
    Linea(p, 30, 160, 110, 160); // fondo de la zanja
    p.setPen(Pluma(negro, 1, true));
    Linea(p, 110, 160, 110, 30); // pie del resguardo
    p.setPen(Pluma(negro, 1));
    Linea(p, 110, 30, 80, 30); // plano de clave, parte exterior
    p.setPen(Pluma(negro, 1, true));
    Linea(p, 80, 30, 80, 160); // tangente al costado del tubo
    p.setPen(Pluma(negro, 1));
    Linea(p, 30, 30, 80, 30); // plano de clave sobre el tubo

    // Cota vertical "de" y "c".
    Linea(p, 15, 30, 15, 160);
    for (int y : {30, 130, 160})
        Linea(p, 10, y, 20, y);
    Punta(p, 15, 30, 0, -1);
    Punta(p, 15, 130, 0, 1);
    Punta(p, 15, 130, 0, -1);
    Punta(p, 15, 160, 0, 1);

    // Cota del resguardo lateral.
    Linea(p, 80, 175, 110, 175);
    Linea(p, 80, 170, 80, 180);
    Linea(p, 110, 170, 110, 180);
    Punta(p, 80, 175, -1, 0);
    Punta(p, 110, 175, 1, 0);
    p.restore();
}

void DibujaTalud(QPainter& p, const QColor& color, int H, int V)
{
    const int dx = DesplazamientoTalud(H, V);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pluma(color, 3));
    Linea(p, 111, 160, 111 + dx, 30); // pared de la zanja
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(Pluma(color, 1));
    Linea(p, 110, 30, 111 + dx, 30); // plano de clave más allá del resguardo

    // Cota "b / 2" a la altura 15, con hueco para su rótulo.
    Linea(p, 30, 15, 60, 15);
    Linea(p, 100, 15, 110 + dx, 15);
    Linea(p, 30, 10, 30, 20);
    Linea(p, 110 + dx, 10, 110 + dx, 20);
    Linea(p, 35, 10, 30, 15);
    Linea(p, 30, 15, 35, 20);
    Linea(p, 104 + dx, 9, 110 + dx, 15);
    Linea(p, 110 + dx, 15, 103 + dx, 22);
    p.restore();
}
