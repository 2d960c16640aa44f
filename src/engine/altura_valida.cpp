/*
 * Finds how far the fill can rise before the load leaves its class band, by recalculating the load
 * at trial heights. Each probe overwrites the record, so the search works on it directly and
 * restores it from a copy at the end. The overload without a probe argument first consults the
 * active ReutilizaBusquedas, if there is one, and saves what it had to compute.
 */
#include "engine/altura_valida.h"

#include "engine/apoyo_terraplen.h"
#include "engine/busquedas_repetidas.h"
#include "engine/calculo_interno.h"
#include "engine/clase.h"
#include "engine/fallos.h"

long double FactorApoyoAltura(const DatosCalculo& d)
{
    // Support types 0 to 2 become classes 1 to 3.
    if (d.TipoInstalacion == Terraplen && d.TipoApoyo <= 2)
        return FactorApoyoTerraplen(d.n, d.hr, d.De, d.TipoApoyo + 1);
    return d.Fap;
}

namespace {

long double Sonda(DatosCalculo& d, CargasComparadas* comparadas)
{
    d.Fap = FactorApoyoAltura(d); // la sonda escribe su Fap en el registro
    motor::AmbitoFallos ambito;
    long double carga = 0.0L;
    // El texto se descarta: no hace falta redactar el aviso.
    motor::CalculaClase(d, d.TipoRelleno, d.Fap, carga, false, comparadas);
    return carga;
}

} // namespace

long double CargaSonda(DatosCalculo& d)
{
    return Sonda(d, nullptr);
}

long double CargaSonda(DatosCalculo& d, CargasComparadas& comparadas)
{
    return Sonda(d, &comparadas);
}

bool ExcedeFranja(long double C1, long double C2)
{
    const int clase = ClaseMinima(C1);
    if (clase == 0)
        return false;
    // Por encima de la última clase ClaseMinima da 0.
    const int otra = ClaseMinima(C2);
    // Class 0 counts as exceeding only if the load has grown; a smaller C2 with class 0 does not.
    return otra > clase || (otra == 0 && C2 > C1);
}

// From hr = 3 the coarse probes are 13, 23, 33; if 33 exceeds, hr returns to 23 and the fine ones
// try 23.1, 23.2 and so on. If 23.4 is the first to exceed, the result is about 23.3.
std::optional<long double> AlturaValida(DatosCalculo& d, long double C1, const SondaCarga& sonda)
{
    const DatosCalculo guardado = d;
    std::optional<long double> altura;
    for (int i = 0; i < 100; ++i) {
        d.hr += 10.0L;
        if (ExcedeFranja(C1, sonda(d)))
            break;
    }
    d.hr -= 10.0L;
    for (int i = 0; i < 100; ++i) {
        d.hr += 0.1L;
        if (ExcedeFranja(C1, sonda(d))) {
            altura = d.hr - 0.1L;
            break;
        }
    }
    d = guardado;
    return altura;
}

std::optional<long double> AlturaValida(DatosCalculo& d, long double C1)
{
    ReutilizaBusquedas* guardadas = ReutilizaBusquedas::Activa();
    if (!guardadas)
        return AlturaValida(d, C1, static_cast<long double (*)(DatosCalculo&)>(CargaSonda));
    if (const auto* altura = guardadas->AlturaGuardada(d, C1))
        return *altura;
    // Read before searching: with a flag already raised, those left afterwards could not be
    // attributed to this search, so nothing is saved.
    const bool limpios = !motor::HayFallo();
    const std::optional<long double> altura =
        AlturaValida(d, C1, static_cast<long double (*)(DatosCalculo&)>(CargaSonda));
    if (limpios) // d vuelve tal como llegó
        guardadas->GuardaAltura(d, C1, altura, std::fetestexcept(motor::FallosVigilados));
    return altura;
}
