#pragma once
// Carga de cálculo y clase resistente mínima de una instalación.

#include "project/datos_calculo.h"

#include <array>
#include <cstdint>
#include <string>

// Las clases resistentes, de menor a mayor. Cada clase se nombra por la mayor
// carga de cálculo (kN/m²) que admite, y ese límite es suyo: la clase 90 es la
// de las cargas de más de 60 hasta 90, incluido.
inline constexpr std::array<int, 4> ClasesResistentes = {60, 90, 135, 180};

// TextoClase de un cálculo que falló.
inline constexpr const char* TextoClaseError = "Error";

// Clase resistente mínima para la carga de cálculo q (kN/m²): la primera de
// ClasesResistentes que la admite; 0 cuando q pasa de la última.
int ClaseMinima(long double q);

// Cálculo completo de la instalación del registro con el tipo de relleno
// (0 a 5) y el factor de apoyo dados; el resto de datos sale del registro.
// Escribe qr, qTrafico, qPuntual, qSuperficie, qtotal, CargaCalculo
// (qtotal·1.5/(fap·Di), kN/m²) y TextoClase (" Clase 60", " Clase 90",
// " Clase 135", " Clase 180" o "------"; cada límite es de la clase inferior y
// se compara con el valor guardado), y a través de la carga del relleno
// LambdaMi, gamma o lambda, Cz, Czt, Ct, ho y RigeTerraplen. `carga` recibe la
// carga de cálculo guardada.
//
// Devuelve un texto para el usuario: vacío, el aviso de la carga menor
// (RigeTerraplen 1), TextoErrorRelleno si falló solo la carga del relleno (qr
// es 0 y el cálculo sigue), o, si falla el resto del cálculo, "El valor de hr
// es inapropiado" (hr del registro 0), "El valor de b es inapropiado" (b 0),
// "El valor de Fa es inapropiado" (Fap del registro 0) o "Valores
// inapropiados"; entonces todas las cargas y `carga` son 0, TextoClase es
// TextoClaseError y RigeTerraplen 0. Ninguna excepción sale de aquí.
std::string CalculaClase(DatosCalculo& d, std::uint8_t tipoRelleno, long double fap,
                         long double& carga);
