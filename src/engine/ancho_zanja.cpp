#include "engine/ancho_zanja.h"

#include <cmath>

long double ResguardoPorDefecto(long double De)
{
    if (De <= 0.6L)
        return 0.25L;
    if (De <= 1.0L)
        return 0.35L;
    return 0.60L;
}

std::optional<int> TaludEntero(long double guardado)
{
    const long double entero = std::trunc(guardado);
    if (!(entero >= TaludMinimo && entero <= TaludMaximo))
        return std::nullopt;
    return static_cast<int>(entero);
}

long double AnchoZanja(long double De, long double r, int H, int V, long double c)
{
    return De + 2.0L * r + 2.0L * (static_cast<long double>(H) / V) * (De + c);
}

Real48 AnchoZanjaPropuesto(const DatosCalculo& d, Real48 Di, Real48 De, Cimiento cimiento)
{
    // El diálogo guarda en el registro el resguardo por defecto y las camas:
    // las tres cantidades se toman en la precisión del registro, como allí.
    const Real48 r =
        d.ResguardoLateral == 0.0L ? Real48(ResguardoPorDefecto(De)) : d.ResguardoLateral;
    const int H = TaludEntero(d.TaludHorizontal).value_or(TaludHorizontalDefecto);
    const int V = TaludEntero(d.TaludVertical).value_or(TaludVerticalDefecto);
    const Real48 c = EspesorCama(cimiento, Di);
    return AnchoZanja(De, r, H, V, c);
}
