#pragma once
// Una carga de cálculo junto a su clase cuando se redondea a un límite de
// clase: 60.0004 kN/m² se escribe "60" con tres decimales y, sin más cifras,
// "60 kN/m², Clase 90" contradiría que la clase 60 llega hasta 60 kN/m². Estas
// funciones dan las cifras que deciden la clase y lo dicen.
//
// Para las ventanas, los gráficos, la tabla por diámetros y la memoria; sin
// ventanas. Los nombres y las firmas son estables.

#include <optional>
#include <string>

// El límite de clase (60, 90, 135 o 180) al que la carga q (kN/m²) se
// redondea con `decimales` decimales (a la mitad alejándose de cero, como
// FormatoReal y RedondeaDecimal) sin ser igual a él; nada si no se redondea a
// ninguno o si es exactamente el límite (que es de su clase).
std::optional<int> LimiteRedondeado(long double q, int decimales);

// Las cifras de q: con `decimales` decimales (3 como FormatoReal, sin ceros
// finales; otro número, con todos sus decimales, como RedondeaDecimal) o, si
// así se redondea a un límite de clase, con los decimales que hacen falta para
// distinguirla de él: CifrasCarga(60.0004, 3) es "60.0004", CifrasCarga(
// 89.996, 2) es "89.996", CifrasCarga(62.457, 3) es "62.457".
std::string CifrasCarga(long double q, int decimales = 3);

// La carga de cálculo para escribirla junto a su clase, con tres decimales:
// "62.457 kN/m²" de ordinario; cuando se redondea a un límite, las cifras que
// deciden la clase y el límite: "60.0004 kN/m² > 60 kN/m², límite de la clase
// 60" (la clase es la siguiente) o "59.9996 kN/m² < 60 kN/m², límite de la
// clase 60" (la clase es la del límite).
std::string TextoCargaLimite(long double q);

// Solo la explicación, o nada si q no se redondea a un límite con tres
// decimales: "60.0004 kN/m² > 60 kN/m², límite de la clase 60".
std::optional<std::string> ExplicacionLimite(long double q);
