#pragma once
// Cargas de tráfico, puntual y de superficie sobre el tubo, en kN/m.

#include "engine/interpolacion.h"
#include "project/datos_calculo.h"

#include <array>
#include <cstdint>

// Tablas de carga de tráfico (kN/m) de los vehículos 1 a 3 (índices 0 a 2):
// filas por hr (m), columnas por Di (m, los diámetros del catálogo).
const std::array<TablaDobleEntrada, 3>& TablaTrafico();

// Carga de tráfico en kN/m del vehículo (0 a 3) sobre un tubo de diámetro
// interior Di con una altura de relleno hr. No lee ni cambia el registro.
// 0 para "Ninguna" y fuera de las tablas (hr < 0.3, hr > 4, Di < 0.15, Di > 3;
// los límites comparan el argumento tal como llega y están dentro).
long double CargaTrafico(long double Di, long double hr, int vehiculo);

// Carga de una carga puntual de qp toneladas a la distancia horizontal D del
// eje, repartida según Boussinesq a la profundidad hr sobre el ancho De. 0 si
// qp es 0.
//
// Esta función y la siguiente no informan de nada: un fallo aritmético (qp sin
// hr, qs sin b en zanja o sin gamma fuera de ella) queda levantado en los
// indicadores de <cfenv> para que CalculaClase lo trate. Fuera de CalculaClase,
// quien las llame ha de borrar antes esos indicadores y mirarlos después.
long double CargaPuntual(const DatosCalculo& d);

// Carga de una sobrecarga repartida de qs t/m². En zanja, fórmula de Marston
// con el LambdaMi que dejó la carga del relleno; en terraplén y zanja
// terraplenada, la diferencia entre la carga del relleno con la altura
// equivalente he = 9.8·qs/gamma añadida a hr y el qr ya guardado. Esa segunda
// carga del relleno deja sus coeficientes en el registro; su aviso se descarta
// y RigeTerraplen vuelve al valor que tenía. 0 si qs es 0.
long double CargaSuperficie(DatosCalculo& d, std::uint8_t tipoRelleno);
