#pragma once
// Factores de apoyo en terraplén: las medidas de las clases A a D para el tubo
// del registro, la relación de proyección n y lo que escribe cada botón de clase.

#include "project/datos_calculo.h"
#include "ui/dialogs/campos_principales.h"

#include <array>
#include <optional>
#include <string>

// Factor de apoyo de una clase (1 = A, 2 = B, 3 = C) para n, hr y De.
using FuncionFactorApoyo = long double (*)(long double n, long double hr, long double De,
                                           int clase);

// Una etiqueta de medida de los dibujos de clase.
struct CotaTerraplen {
    const char* nombre; // nombre de la etiqueta en la ventana
    bool minimo;        // lleva el signo "≥" delante
    const char* regla;  // rótulo gris que dice de dónde sale el valor
};

// Las trece medidas en el orden en que se calculan: A (4), B (4), C (4), D (1).
extern const std::array<CotaTerraplen, 13> CotasTerraplen;

// Límites de n de las clases B y C, comparados con el n guardado.
inline constexpr long double LimiteClaseB = 0.605L;
inline constexpr long double LimiteClaseC = 0.83L;

struct MedidasTerraplen {
    std::array<std::string, 13> cotas;   // valor y " m", en el orden de CotasTerraplen
    bool claseB = false;                 // el botón "B" se muestra
    bool claseC = false;                 // el botón "C" se muestra
    std::array<std::string, 3> factores; // "Fa = ..." de A, B y C
};

// Recalcula lo que muestra el diálogo. Guarda en C el espesor mínimo de cama
// bajo el tubo según la base del registro.
MedidasTerraplen PintaMedidas(DatosCalculo& d, FuncionFactorApoyo factor);

// Texto del campo de n leído como número de 0 a 1; fuera de eso, nada.
std::optional<Real48> LeeProyeccion(const std::string& texto);

// Flecha arriba: sube n en 0.1 mientras n < 0.7. Flecha abajo: baja n en 0.1
// mientras n > 0.1. Devuelven si n cambió.
bool SubeProyeccion(DatosCalculo& d);
bool BajaProyeccion(DatosCalculo& d);

// Botón de clase (1 = A, 2 = B, 3 = C): escribe el factor en el campo del
// factor de apoyo, la clase en TipoApoyo y h'r = n·De en su campo; los datos
// quedan modificados, como con el diálogo de zanja.
void EligeClase(DatosCalculo& d, CamposPrincipales& campos, int clase, FuncionFactorApoyo factor);
