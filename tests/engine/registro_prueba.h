#pragma once
// Registros de partida para las pruebas del motor.

#include "project/datos_calculo.h"

#include <cfenv>

// Tubo de 600 en zanja de 1 m, relleno de arena arcillosa a 2 m, base de suelo
// compacto, carro de 60 t, sin cargas puntual ni repartida.
inline DatosCalculo RegistroZanja()
{
    DatosCalculo d;
    d.TipoInstalacion = Zanja;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoBase = SueloCompacto;
    d.TipoTrafico = Carro600;
    d.hr = 2;
    d.b = 1.0L;
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.De = 0.75L;
    d.Fap = 2.2L;
    d.AvisoComparacion = true;
    return d;
}

inline bool HayIndicadores()
{
    return std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0;
}
