#pragma once
// Factor de apoyo en terraplén e interpolación en tablas de doble entrada.

#include <cstdint>

// Factor de apoyo de la clase (1 = A, 2 = B, 3 = C) para n = h'r/De y la altura
// de relleno hr sobre un tubo de diámetro exterior De. 0 cuando la clase no es
// aplicable (n fuera de sus límites, clase desconocida, De = 0). No lee ni
// cambia el registro.
long double FactorApoyoTerraplen(long double n, long double hr, long double De, int clase);
