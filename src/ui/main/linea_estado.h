#pragma once
// Línea de estado de la ventana principal: el resultado del cálculo mientras se
// escriben los datos, sin abrir la memoria de cálculo.

#include "project/datos_calculo.h"

#include <string>

// Comienzo del texto cuando el cálculo no da resultado; detrás va el porqué.
inline constexpr const char* SinResultado = "Sin resultado: ";

// Texto de la línea de estado para el registro tal como está. El cálculo es el
// de la memoria de cálculo (CalculaClase con el relleno y el factor de apoyo
// del registro, y la búsqueda de la altura válida), hecho sobre una copia: el
// registro no cambia y no se muestra ninguna caja. Con resultado:
//     "Carga de cálculo 45.23 kN/m² · Clase 60 · válida para hr hasta 13.4 m"
// (la clase por encima de la última: "ninguna clase la admite (más de 180
// kN/m²)"); sin él (el cálculo falló, o no se pudo calcular la carga del
// relleno), SinResultado y lo que falta ("falta b", "faltan Di y hr") o el
// texto del cálculo que falló.
std::string TextoLineaEstado(const DatosCalculo& d);
