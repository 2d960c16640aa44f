#pragma once
// Cargas de tráfico, puntual y de superficie sobre el tubo.

#include <cstdint>

// Carga de tráfico en kN/m del vehículo (0 a 3) sobre un tubo de diámetro
// interior Di con una altura de relleno hr. No lee ni cambia el registro.
long double CargaTrafico(long double Di, long double hr, int vehiculo);
