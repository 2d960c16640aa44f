#pragma once
// Catálogo de tubos: diámetros interiores y espesores mínimos de pared.

#include "project/datos_calculo.h"

#include <array>

struct EntradaEspesor {
    Real48 Di; // diámetro interior, m
    Real48 Es; // espesor mínimo, m
};

// 17 entradas en orden creciente de diámetro.
const std::array<EntradaEspesor, 17>& TablaEspesores();

// Espesor mínimo (m) del diámetro interior dado (m), comparado por igualdad
// exacta de los valores guardados; 0 si no es un diámetro del catálogo.
long double EspesorMinimo(long double Di);

// Entrada de un diámetro interior en milímetros: Di := mm/1000; Es toma el
// mínimo del catálogo cuando lo hay (si no, conserva su valor); De := Di + 2·Es.
// Un valor fuera del rango de Real48 lanza ErrorDesbordamiento sin cambiar nada.
void AsignaDiametroInterior(DatosCalculo& d, long double milimetros);
