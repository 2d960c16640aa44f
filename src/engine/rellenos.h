#pragma once
// Materiales de relleno y coeficientes del plano de igual asiento por tipo de base.

#include "project/real48.h"

#include <array>

struct PropiedadesRelleno {
    Real48 LambdaMi; // producto λ·μ', adimensional
    Real48 gamma;    // peso específico, kN/m³
};

// Los cinco rellenos tabulados, en el orden de TipoRelleno (0 a 4). El sexto,
// "Definido por usuario", no tiene fila: se calcula con fi, fi1 y gamma.
const std::array<PropiedadesRelleno, 5>& TablaRellenos();

// Altura del plano de igual asiento del terraplén dividida por De, en el orden
// de TipoBase: roca, suelo compacto, suelo natural.
const std::array<Real48, 3>& CoefPlanoBase();
