#include "engine/validez_clase.h"

#include "engine/altura_valida.h"
#include "engine/busquedas_repetidas.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "engine/fallos.h"
#include "engine/limites_metodo.h"
#include "project/formato.h"

#include <algorithm>

namespace {

// Por debajo de esta altura la sonda ya no tiene relleno que calcular.
constexpr long double AlturaMinima = 1e-6L;

bool PorDebajoDelTrafico(const DatosCalculo& d)
{
    const auto motivos = TraficoNoCalculado(d.Di, d.hr, d.TipoTrafico);
    return std::find(motivos.begin(), motivos.end(), MotivoSinTrafico::AlturaBaja) != motivos.end();
}

// Hay un vehículo cuyas tablas tienen el diámetro y la hr del registro no está
// por debajo de ellas: bajando se pasa de alturas con tráfico (de 0.3 a 4 m) a
// alturas sin él, aunque a la hr del registro (más de 4 m) no se calcule.
bool ConTrafico(const DatosCalculo& d)
{
    return d.TipoTrafico != Ninguna && TraficoNoCalculado(d.Di, 1.0L, d.TipoTrafico).empty() &&
           !PorDebajoDelTrafico(d);
}

// La búsqueda hacia abajo; porTrafico dice si paró en el límite del tráfico.
long double Abajo(DatosCalculo& d, long double C1, bool& porTrafico)
{
    const DatosCalculo guardado = d;
    const bool conTrafico = ConTrafico(d);
    porTrafico = false;
    // La altura del registro se sale de lo que se puede afirmar.
    const auto fuera = [&] {
        if (d.hr <= AlturaMinima)
            return true;
        porTrafico = conTrafico && PorDebajoDelTrafico(d);
        return porTrafico;
    };
    // Cada altura se toma de la del registro (hr − k·paso, guardada como
    // Real48), sin acumular el redondeo de los pasos: 2 − 17·0.1 es 0.3, la
    // primera fila de las tablas de tráfico, y no algo por debajo.
    const long double hr = d.hr;
    long double desde = hr;
    int gruesos = 0;
    for (int i = 1; i <= 100; ++i) {
        d.hr = hr - 10.0L * i;
        if (fuera() || ExcedeFranja(C1, CargaSonda(d)))
            break;
        desde = d.hr;
        gruesos = i;
    }
    porTrafico = false;
    for (int i = 1; i <= 100; ++i) {
        d.hr = hr - 10.0L * gruesos - 0.1L * i;
        if (fuera() || ExcedeFranja(C1, CargaSonda(d)))
            break;
        desde = d.hr;
    }
    d = guardado;
    return desde;
}

} // namespace

long double AlturaValidaAbajo(DatosCalculo& d, long double C1)
{
    bool porTrafico = false;
    return Abajo(d, C1, porTrafico);
}

namespace {

std::optional<IntervaloValidez> Intervalo(const DatosCalculo& d)
{
    DatosCalculo copia = d;
    long double C1 = 0.0L;
    const std::string texto = CalculaClase(copia, copia.TipoRelleno, copia.Fap, C1);
    if (copia.TextoClase == TextoClaseError || texto == TextoErrorRelleno)
        return std::nullopt;
    const int clase = ClaseMinima(C1);
    if (clase == 0)
        return std::nullopt;
    IntervaloValidez v;
    v.clase = clase;
    copia = d;
    v.desde = Abajo(copia, C1, v.desdeLimiteTrafico);
    v.hasta = AlturaValida(copia, C1);
    v.hastaBuscado = d.hr + 1000.0L;
    // Por debajo de 0.3 m, con un vehículo, el tráfico no se calcula: la clase
    // no se puede afirmar por encima, donde sí se calcula (los pasos de 0.1 m
    // de la búsqueda pueden saltarse las alturas en que el tráfico la cambia).
    const auto motivos = TraficoNoCalculado(d.Di, d.hr, d.TipoTrafico);
    if (motivos == std::vector<MotivoSinTrafico>{MotivoSinTrafico::AlturaBaja}) {
        long double hasta = d.hr;
        for (int i = 1; i <= 100; ++i) {
            const long double hr = Real48(d.hr + 0.1L * i);
            if (hr >= 0.3L)
                break;
            hasta = hr;
        }
        if (!v.hasta || hasta < *v.hasta) {
            v.hasta = hasta;
            v.hastaLimiteTrafico = true;
        }
    }
    return v;
}

} // namespace

std::optional<IntervaloValidez> IntervaloValido(const DatosCalculo& d)
{
    ReutilizaBusquedas* guardadas = ReutilizaBusquedas::Activa();
    if (!guardadas)
        return Intervalo(d);
    if (const auto* intervalo = guardadas->IntervaloGuardado(d))
        return *intervalo;
    const bool limpios = !motor::HayFallo();
    std::optional<IntervaloValidez> intervalo = Intervalo(d);
    if (limpios)
        guardadas->GuardaIntervalo(d, intervalo, std::fetestexcept(motor::FallosVigilados));
    return intervalo;
}

std::string TextoIntervaloValido(const IntervaloValidez& v)
{
    const std::string clase = "Clase " + std::to_string(v.clase) + " válida para ";
    if (v.hasta)
        return clase + FormatoReal(v.desde) + " ≤ hr ≤ " + FormatoReal(*v.hasta) + " m";
    return clase + "hr ≥ " + FormatoReal(v.desde) + " m: no cambia hasta " +
           FormatoReal(v.hastaBuscado) + " m";
}
