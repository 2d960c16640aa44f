#pragma once
// Registros de ejemplo de las pruebas de las tablas de resultados, tomados de los
// ejemplos resueltos de la carga de tierras y de la carga de cálculo.

#include "project/datos_calculo.h"

// Zanja del ejemplo de la carga de cálculo: arena arcillosa, hr 2, b 1, tubo de
// 600 mm (De 0.75), suelo compacto, carro de 600 kN. Con Fap 2.2 la carga de
// cálculo es 54.973 y qtotal 48.376 en la columna de la arena arcillosa.
inline void PonZanja(DatosCalculo& d)
{
    d = DatosCalculo{};
    d.TipoInstalacion = Zanja;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Carro600;
    d.TipoBase = SueloCompacto;
    d.hr = 2;
    d.b = 1.0;
    d.Di = 0.6;
    d.Es = 0.075;
    d.De = 0.75;
    d.AvisoComparacion = true;
    d.AvisoEs = true;
    d.AvisoB = true;
}

// Zanja terraplenada del ejemplo de la carga de tierras (H 3, b 1.5, h''r 1,
// De 1.2, suelo compacto, arena arcillosa: qzt 65.874) sin otras cargas, Di 1.
inline void PonZanjaTerraplenada(DatosCalculo& d)
{
    d = DatosCalculo{};
    d.TipoInstalacion = ZanjaTerraplenada;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Ninguna;
    d.TipoBase = SueloCompacto;
    d.hr = 3;
    d.b = 1.5;
    d.h2r = 1.0;
    d.Di = 1.0;
    d.Es = 0.1;
    d.De = 1.2;
    d.AvisoComparacion = true;
}

// Terraplén del ejemplo de la carga de tierras (H 5, De 1, suelo natural, arena
// arcillosa: qt 131.368) sin otras cargas, Di 0.8 y n 0.7 (la clase B no vale).
inline void PonTerraplen(DatosCalculo& d)
{
    d = DatosCalculo{};
    d.TipoInstalacion = Terraplen;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Ninguna;
    d.TipoBase = SueloNatural;
    d.hr = 5;
    d.Di = 0.8;
    d.Es = 0.1;
    d.De = 1.0;
    d.n = 0.7;
    d.h1r = 0.7;
    d.AvisoComparacion = true;
}
