#include "engine/interpolacion.h"

namespace {

// Índice de la clave más próxima a v; a medio camino entre dos, la mayor. Es
// el número de puntos medios entre claves consecutivas que no superan a v;
// como las claves crecen, los puntos medios también, y se busca por bisección.
// El punto medio de dos Real48 es exacto en precisión extendida.
std::size_t MasProxima(std::span<const Real48> claves, long double v)
{
    std::size_t desde = 0;
    std::size_t hasta = claves.size() - 1;
    while (desde < hasta) {
        const std::size_t k = (desde + hasta) / 2;
        if (v >= (claves[k].valor() + claves[k + 1].valor()) * 0.5L)
            desde = k + 1;
        else
            hasta = k;
    }
    return desde;
}

} // namespace

long double InterpolaTabla(const TablaDobleEntrada& tabla, long double x, long double y,
                           ReglaBorde regla)
{
    const std::size_t nf = tabla.filas.size();
    const std::size_t nc = tabla.columnas.size();
    const std::size_t i = MasProxima(tabla.filas, y);
    const std::size_t j = MasProxima(tabla.columnas, x);
    const long double xj = tabla.columnas[j];
    const long double yi = tabla.filas[i];
    const long double zij = tabla.z(i, j);
    if (x == xj && y == yi)
        return zij;

    std::size_t j2 = 0;
    if (x >= xj)
        j2 = j + 1 < nc ? j + 1 : j - 1; // más allá de la última: la anterior (x es entonces x_C)
    else
        j2 = j > 0 ? j - 1 : j + 1;
    const long double xj2 = tabla.columnas[j2];
    const long double zij2 = tabla.z(i, j2);

    long double yi2 = 0.0L;
    long double zi2j = 0.0L;
    if (y >= yi && i + 1 < nf) {
        yi2 = tabla.filas[i + 1];
        zi2j = tabla.z(i + 1, j);
    } else if (y >= yi && regla == ReglaBorde::Plana) {
        // Tercer punto una unidad más allá de la última fila con el mismo valor.
        yi2 = yi + 1.0L;
        zi2j = zij;
    } else if (y >= yi || i > 0) {
        // Más allá de la última fila con la regla de espejo, o consulta por
        // debajo de la fila i: la anterior.
        yi2 = tabla.filas[i - 1];
        zi2j = tabla.z(i - 1, j);
    } else {
        // Por debajo de la primera clave: la siguiente.
        yi2 = tabla.filas[i + 1];
        zi2j = tabla.z(i + 1, j);
    }
    return zij + (zij2 - zij) * (x - xj) / (xj2 - xj) + (zi2j - zij) * (y - yi) / (yi2 - yi);
}
