/*
 * Holds the catalogue of pipe diameters with their minimum walls, and uses it to fill in the three
 * linked dimensions of a record when a new inner diameter is entered.
 */
#include "engine/catalogo.h"

const std::array<EntradaEspesor, 17>& TablaEspesores()
{
    static const std::array<EntradaEspesor, 17> tabla = {{
        {0.15L, 0.022L},
        {0.20L, 0.029L},
        {0.25L, 0.032L},
        {0.30L, 0.050L},
        {0.40L, 0.059L},
        {0.50L, 0.067L},
        {0.60L, 0.075L},
        {0.80L, 0.092L},
        {1.00L, 0.109L},
        {1.20L, 0.125L},
        {1.40L, 0.142L},
        {1.50L, 0.150L},
        {1.60L, 0.159L},
        {1.80L, 0.175L},
        {2.00L, 0.192L},
        {2.50L, 0.234L},
        {3.00L, 0.300L},
    }};
    return tabla;
}

long double EspesorMinimo(long double Di)
{
    for (const auto& e : TablaEspesores())
        if (e.Di.valor() == Di)
            return e.Es;
    return 0.0L;
}

void AsignaDiametroInterior(DatosCalculo& d, long double milimetros)
{
    const Real48 di = milimetros / 1000.0L; // lanza antes de tocar el registro
    // The lookup needs an exact match, which works because di is already rounded to Real48 like
    // the table keys. 500 mm gives Es 0.067 and De 0.634.
    const long double minimo = EspesorMinimo(di);
    const Real48 es = minimo != 0.0L ? Real48(minimo) : d.Es;
    const Real48 de = di + 2.0L * es;
    d.Di = di;
    d.Es = es;
    d.De = de;
}
