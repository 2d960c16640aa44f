/*
 * Picks the bed thickness in metres from the foundation type and three diameter bands, split at
 * 0.7 and 1.5 m.
 */
#include "engine/espesor_cama.h"

long double EspesorCama(Cimiento cimiento, long double Di)
{
    const bool roca = cimiento == CimientoRoca;
    if (Di < 0.7L)
        return roca ? 0.15L : 0.08L;
    if (Di <= 1.5L)
        return roca ? 0.23L : 0.10L;
    return roca ? 0.30L : 0.15L;
}

Cimiento CimientoDeBase(std::uint8_t tipoBase)
{
    return tipoBase == 0 ? CimientoRoca : CimientoSuelo;
}
