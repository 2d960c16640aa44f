#pragma once
// Factor de apoyo en terraplén e interpolación en tablas de doble entrada.

#include "engine/interpolacion.h"

#include <array>
#include <cstdint>

// Tablas de factores de apoyo de las clases A, B y C (índices 0, 1, 2): filas
// por hr/De (0.5 a 5 de 0.25 en 0.25, después 6, 7, 8, 9, 10 y 15), columnas
// por n (0, 0.3, 0.5, 0.7, 0.9).
const std::array<TablaDobleEntrada, 3>& TablaApoyoTerraplen();

// Factor de apoyo de la clase (1 = A, 2 = B, 3 = C) para n = h'r/De y la altura
// de relleno hr sobre un tubo de diámetro exterior De. 0 cuando la clase no es
// aplicable (n fuera de sus límites, clase desconocida, De = 0). No lee ni
// cambia el registro.
// Los límites comparan n tal como llega: 0 ≤ n ≤ 0.9 en toda clase, n ≤ 0.6 en
// la B y n ≤ 0.83 en la C, con la igualdad admitida. Un hr/De menor que 0.5 lee
// la primera fila y uno mayor que 15 la última.
long double FactorApoyoTerraplen(long double n, long double hr, long double De, int clase);
