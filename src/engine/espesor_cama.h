#pragma once
// Espesor mínimo de la cama de apoyo bajo el tubo, según el cimiento y el
// diámetro interior. Lo usan los diálogos de anchura de zanja y de factor de
// apoyo y la memoria de cálculo.

#include <cstdint>

enum Cimiento : std::uint8_t { CimientoSuelo = 0, CimientoRoca = 1 };

// Espesor en metros. Di es el diámetro interior tal como lo guarda el registro:
// 700 mm se guarda algo por debajo de 0.7 y cae en la primera columna.
long double EspesorCama(Cimiento cimiento, long double Di);

// Cimiento de un tipo de base del registro: la base 0 es roca, las demás suelo.
Cimiento CimientoDeBase(std::uint8_t tipoBase);
