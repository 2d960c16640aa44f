#include "engine/limite_clase.h"

#include "engine/clase.h"
#include "project/formato.h"

#include <cmath>

namespace {

// Más decimales no cambian nada: RedondeaDecimal toma 18 cifras significativas.
constexpr int MaximoDecimales = 18;

// q con `decimales` decimales; con 3, FormatoReal (sin ceros finales).
std::string Cifras(long double q, int decimales)
{
    return decimales == 3 ? FormatoReal(q) : RedondeaDecimal(q, decimales);
}

} // namespace

std::optional<int> LimiteRedondeado(long double q, int decimales)
{
    // Solo una carga a menos de una unidad del último decimal puede
    // redondearse al límite: las demás no cuestan ningún texto.
    long double unidad = 1.0L;
    for (int i = 0; i < decimales; ++i)
        unidad /= 10;
    for (const int limite : ClasesResistentes) {
        const auto L = static_cast<long double>(limite);
        if (q != L && std::fabs(q - L) < unidad &&
            RedondeaDecimal(q, decimales) == RedondeaDecimal(L, decimales))
            return limite;
    }
    return std::nullopt;
}

std::string CifrasCarga(long double q, int decimales)
{
    const std::optional<int> limite = LimiteRedondeado(q, decimales);
    if (!limite)
        return Cifras(q, decimales);
    const auto L = static_cast<long double>(*limite);
    for (int k = decimales + 1; k <= MaximoDecimales; ++k) {
        const std::string t = RedondeaDecimal(q, k);
        if (t != RedondeaDecimal(L, k))
            return t;
    }
    return RedondeaDecimal(q, MaximoDecimales);
}

std::optional<std::string> ExplicacionLimite(long double q)
{
    const std::optional<int> limite = LimiteRedondeado(q, 3);
    if (!limite)
        return std::nullopt;
    const std::string L = std::to_string(*limite);
    return CifrasCarga(q, 3) + " kN/m² " + (q > *limite ? ">" : "<") + " " + L +
           " kN/m², límite de la clase " + L;
}

std::string TextoCargaLimite(long double q)
{
    if (std::optional<std::string> e = ExplicacionLimite(q))
        return *e;
    return CifrasCarga(q, 3) + " kN/m²";
}
