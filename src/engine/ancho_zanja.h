#pragma once
// Anchura de la zanja en el plano de clave a partir del talud H:V de sus
// paredes, el resguardo lateral en el fondo y la cama bajo el tubo: las reglas
// del diálogo de cálculo del ancho de zanja, sin ventanas, para quien necesite
// la anchura que ese diálogo propone.

#include "engine/espesor_cama.h"
#include "project/datos_calculo.h"

#include <optional>

// Valor de cada componente del talud H:V cuando el registro no trae uno válido.
inline constexpr int TaludHorizontalDefecto = 1;
inline constexpr int TaludVerticalDefecto = 5;
inline constexpr int TaludMinimo = 1;
inline constexpr int TaludMaximo = 99;

// Resguardo lateral por defecto: 0.25 m hasta De 0.6 m, 0.35 m hasta 1.0 m,
// 0.60 m por encima. Compara con el De guardado.
long double ResguardoPorDefecto(long double De);

// Parte entera de una componente guardada, si está entre 1 y 99.
std::optional<int> TaludEntero(long double guardado);

// Anchura en el plano de clave: b = De + 2·r + 2·(H/V)·(De + c). V ≥ 1.
long double AnchoZanja(long double De, long double r, int H, int V, long double c);

// Anchura que el diálogo propone, al abrirse, para un tubo de diámetros
// interior Di y exterior De sobre el cimiento dado, con el talud y el
// resguardo lateral del registro: el resguardo 0 (sin fijar) toma
// ResguardoPorDefecto(De), una componente del talud fuera de 1 a 99 su valor
// por defecto, y la cama es EspesorCama(cimiento, Di). El resultado está en la
// precisión del registro, como la anchura que "<- Seleccionar" escribe en b.
Real48 AnchoZanjaPropuesto(const DatosCalculo& d, Real48 Di, Real48 De, Cimiento cimiento);
