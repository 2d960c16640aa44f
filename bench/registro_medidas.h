#pragma once
// Registro de las medidas de velocidad: un caso con todos los pasos del cálculo.

#include "project/datos_calculo.h"

#include <cstdint>

// Tubo de 1000 con 3 m de relleno, carro de 60 t, carga puntual y repartida:
// todos los pasos del cálculo, incluida la segunda carga del relleno fuera de la zanja.
inline DatosCalculo RegistroMedidas(std::uint8_t instalacion)
{
    DatosCalculo d;
    d.TipoInstalacion = instalacion;
    d.TipoBase = SueloCompacto;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Carro600;
    d.hr = 3;
    d.h1r = 0.5L;
    d.h2r = 1;
    d.b = 2;
    d.Di = 1;
    d.Es = 0.109L;
    d.De = 1.218L;
    d.n = 0.5L / 1.218L;
    d.qp = 5;
    d.D = 1;
    d.qs = 1;
    d.fi = 30;
    d.fi1 = 25;
    d.gamma = 19;
    d.Fap = 2.2L;
    d.AvisoComparacion = true;
    return d;
}
