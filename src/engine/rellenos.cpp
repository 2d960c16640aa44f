#include "engine/rellenos.h"

const std::array<PropiedadesRelleno, 5>& TablaRellenos()
{
    static const std::array<PropiedadesRelleno, 5> tabla = {{
        {0.11L, 21.0L},  // Arcilla Plástica
        {0.13L, 19.2L},  // Arcilla Ordinaria
        {0.15L, 19.2L},  // Arena Arcillosa
        {0.165L, 17.6L}, // Arenas y Gravas
        {0.192L, 19.0L}, // Mat.Gran.sin Cohesión (Zahorras)
    }};
    return tabla;
}

const std::array<Real48, 3>& CoefPlanoBase()
{
    static const std::array<Real48, 3> tabla = {{2.026L, 1.475L, 1.17L}};
    return tabla;
}
