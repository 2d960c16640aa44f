#pragma once
// Línea de estado de la ventana principal: el resultado del cálculo mientras se
// escriben los datos, sin abrir la memoria de cálculo.

#include "project/datos_calculo.h"

#include <string>

// Comienzo del texto cuando el cálculo no da resultado; detrás va el porqué.
inline constexpr const char* SinResultado = "Sin resultado: ";

// Texto de la línea de estado para el registro tal como está, calculado sobre
// copias (el registro no cambia y no se muestra ninguna caja). Con resultado,
// la carga de cálculo de la memoria de cálculo (CalculaClase con el relleno y el
// factor de apoyo del registro; con las cifras que deciden la clase si se
// redondea a un límite, TextoCargaLimite) y su clase con las alturas de relleno
// entre las que se mantiene (TextoIntervaloValido):
//     "Carga de cálculo 54.973 kN/m² · Clase 60 válida para 0.3 ≤ hr ≤ 3.1 m"
// y, por encima de la última clase, "· ninguna clase la admite (más de 180
// kN/m²)". Sin resultado (el cálculo falla o la carga del relleno no se puede
// calcular), SinResultado y los datos que faltan ("falta b", "faltan Di y hr")
// o la causa del fallo (CausaDelFallo).
std::string TextoLineaEstado(const DatosCalculo& d);
