/*
 * Finds the pipe class each stretch of a sewer needs over its whole range of fill heights, and
 * totals the pipe by diameter and class. CalculaTramo adapts a copy of the record to the stretch,
 * runs the class calculation at the heights given by AlturasMuestreo and keeps the largest load.
 * CalculaTramos spreads the stretches over threads that share only a block counter and write to
 * separate result slots. CalculaMedicion then groups the results, counting stretches without a
 * class apart.
 */
#include "engine/tramos.h"

#include "engine/altura_valida.h"
#include "engine/ancho_zanja.h"
#include "engine/apoyo_terraplen.h"
#include "engine/calculo_interno.h"
#include "engine/carga_relleno.h"
#include "engine/cargas.h"
#include "engine/catalogo.h"
#include "engine/clase.h"
#include "engine/fallos.h"
#include "engine/limites_metodo.h"
#include "project/formato.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>
#include <utility>

namespace {

// Límites de la tabla de tráfico, m.
constexpr long double HrMinimaTrafico = 0.3L;
constexpr long double HrMaximaTrafico = 4.0L;

// Dos alturas que se guardan igual son la misma.
bool MismaAltura(long double a, long double b)
{
    // The margin is relative above 1 m and absolute below it, so it absorbs rounding without
    // merging heights that really differ.
    return std::fabs(a - b) <= 1e-12L * std::fmax(1.0L, std::fabs(a));
}

// Tramos por bloque de trabajo de un hilo.
constexpr std::size_t TramosPorBloque = 16;

} // namespace

std::vector<long double> AlturasMuestreo(long double hrMin, long double hrMax, long double De,
                                         bool trafico, bool apoyoTerraplen)
{
    std::vector<long double> h;
    // Also true when a limit is NaN; CalculaTramo turns the empty list into a failure.
    if (!(hrMin <= hrMax))
        return h;
    // Strict limits: both ends are added separately, and table rows outside the interval are
    // dropped.
    const auto dentro = [&](long double x) {
        if (x > hrMin && x < hrMax)
            h.push_back(x);
    };
    h.push_back(hrMin);
    h.push_back(hrMax);
    const long double rango = hrMax - hrMin;
    // The small subtraction stops rounding from adding a step: 1 to 1.5 m is 10 steps of 0.05 even
    // if the quotient comes out a hair above 10. With equal limits the result is not positive and
    // the loop does not run.
    const long double pasos = std::ceil(rango / PasoMuestreoTramo - 1e-9L);
    for (long double i = 1; i < pasos; ++i)
        dentro(hrMin + rango * (i / pasos));
    if (trafico) {
        dentro(HrMinimaTrafico);
        dentro(HrMaximaTrafico);
        for (const long double fila : TablaTrafico()[0].filas)
            dentro(fila);
    }
    // These rows are ratios hr/De, so they become heights only once multiplied by De: a ratio of 2
    // with De 1.2 m falls at 2.4 m.
    if (apoyoTerraplen && De > 0.0L)
        for (const long double fila : TablaApoyoTerraplen()[0].filas)
            dentro(fila * De);
    std::sort(h.begin(), h.end());
    // unique compares neighbours only, so it depends on the sort. It also leaves a single height
    // when hrMin equals hrMax.
    h.erase(std::unique(h.begin(), h.end(), MismaAltura), h.end());
    return h;
}

ResultadoTramo CalculaTramo(const DatosCalculo& d, const Tramo& t)
{
    motor::AmbitoFallos ambito;
    ResultadoTramo r;
    r.tramo = t;
    // Shared exit for failures: it clears any class and load gathered so far but keeps the
    // warnings already added, and returns a copy of r.
    const auto falla = [&r](std::string texto) {
        r.calculado = false;
        r.clase = 0;
        r.carga = 0.0L;
        r.avisos.push_back(std::move(texto));
        return r;
    };
    DatosCalculo copia = d;
    try {
        copia.Di = t.dn / 1000.0L;
        r.Di = copia.Di;
        if (t.espesor)
            copia.Es = *t.espesor / 1000.0L;
        else
            copia.Es = EspesorMinimo(copia.Di);
        r.Es = copia.Es;
        // Neither the stretch nor the catalogue gave a thickness, and De cannot be derived without
        // one.
        if (!(copia.Es > 0.0L))
            return falla("Falta el espesor: DN " + FormatoReal(t.dn) + " no es del catálogo");
        copia.De = copia.Di + 2.0L * copia.Es;
        if (t.vehiculo)
            copia.TipoTrafico = static_cast<std::uint8_t>(*t.vehiculo);
        const bool terraplen = copia.TipoInstalacion == Terraplen;
        if (terraplen) {
            // Has to come after De, which changes with the stretch's pipe.
            copia.h1r = copia.n * copia.De;
        } else {
            // With no b in the stretch and the record's own Di, neither branch runs and copia
            // keeps the record's width.
            if (t.b)
                copia.b = *t.b;
            else if (copia.Di.valor() != d.Di.valor())
                copia.b = AnchoZanjaPropuesto(d, copia.Di, copia.De, CimientoDeBase(d.TipoBase));
            r.b = copia.b;
        }
        motor::BorraFallos();

        const bool trafico = copia.TipoTrafico != Ninguna;
        // El tráfico que no se calcula del lado de la inseguridad (por debajo de
        // 0.3 m o con el Di fuera de las tablas), con el aviso de "Calcular".
        copia.hr = t.hrMin;
        if (const auto aviso = AvisoTraficoInseguro(copia))
            r.avisos.push_back(*aviso);
        // The support table's rows matter only when the factor is taken from it, not when the
        // stretch fixes its own.
        const bool apoyoTerraplen = terraplen && !t.fap && copia.TipoApoyo <= 2;
        const auto alturas = AlturasMuestreo(t.hrMin, t.hrMax, copia.De, trafico, apoyoTerraplen);
        if (alturas.empty())
            return falla("Intervalo de alturas no válido");
        bool primera = true;
        for (const long double h : alturas) {
            copia.hr = h;
            const long double fap = t.fap ? *t.fap : FactorApoyoAltura(copia);
            long double q = 0.0L;
            motor::BorraFallos();
            const std::string texto = motor::CalculaClase(copia, copia.TipoRelleno, fap, q, false);
            // One failing height discards the whole stretch, since the maximum over the rest would
            // not cover the interval.
            if (copia.TextoClase == TextoClaseError || texto == TextoErrorRelleno) {
                copia.hr = h; // la causa, con el registro de esa altura
                const auto causa = CausaDelFallo(copia, fap);
                return falla("hr " + FormatoReal(copia.hr) + " m: " +
                             (causa           ? causa->texto
                              : texto.empty() ? std::string("Valores inapropiados")
                                              : texto));
            }
            // The first height is recorded whatever its load, so hrRige always holds a calculated
            // height. Loads of 50, 42 and 70 leave the third one ruling; on a tie the lower height
            // stays.
            if (primera || q > r.carga) {
                r.carga = q;
                r.hrRige = copia.hr;
                primera = false;
            }
        }
    } catch (const ErrorComaFlotante& e) {
        motor::BorraFallos();
        return falla(std::string("Valores inapropiados (") + e.what() + ")");
    }
    r.calculado = true;
    // The class for the largest load also covers the smaller ones. A 0 here still counts as
    // calculated, unlike the failures above.
    r.clase = ClaseMinima(r.carga);
    if (r.clase == 0)
        r.avisos.push_back("Sin clase: la carga de cálculo pasa de " +
                           std::to_string(ClasesResistentes.back()) + " kN/m² a hr " +
                           FormatoReal(r.hrRige) + " m");
    return r;
}

std::vector<ResultadoTramo> CalculaTramos(const DatosCalculo& d, const std::vector<Tramo>& tramos,
                                          unsigned hilos)
{
    std::vector<ResultadoTramo> r(tramos.size());
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    if (hilos == 0)
        hilos = std::max(1u, std::thread::hardware_concurrency());
    // Rounds up, so 40 stretches make 3 blocks, the last with 8. More threads than blocks would
    // find nothing to do; with no stretches both counts are 0 and the single-thread path returns
    // an empty result.
    const std::size_t bloques = (tramos.size() + TramosPorBloque - 1) / TramosPorBloque;
    hilos = static_cast<unsigned>(std::min<std::size_t>(hilos, bloques));
    std::atomic<std::size_t> siguiente{0};
    // Cada tramo se escribe en su sitio: el orden en que los hilos los toman no cuenta.
    const auto trabaja = [&] {
        for (;;) {
            // The atomic increment hands each block to one thread only, so no two write the same
            // element of r.
            const std::size_t bloque = siguiente.fetch_add(1);
            if (bloque >= bloques)
                return;
            const std::size_t fin = std::min(tramos.size(), (bloque + 1) * TramosPorBloque);
            for (std::size_t i = bloque * TramosPorBloque; i < fin; ++i)
                r[i] = CalculaTramo(d, tramos[i]);
        }
    };
    if (hilos <= 1) {
        trabaja();
        return r;
    }
    std::vector<std::jthread> grupo;
    grupo.reserve(hilos - 1);
    // Starts at 1 because the calling thread also works.
    for (unsigned i = 1; i < hilos; ++i)
        grupo.emplace_back(trabaja);
    trabaja();
    return r;
}

Medicion CalculaMedicion(const std::vector<ResultadoTramo>& resultados)
{
    // Sin clase (0) va detrás de las clases de su diámetro.
    const auto orden = [](int clase) { return clase == 0 ? 1000 : clase; };
    // The key sorts by diameter, then class. For DN 800, class 60 gives (800, 60) and no class
    // gives (800, 1000), which places it last; the line itself keeps the real class 0.
    std::map<std::pair<long double, int>, LineaMedicion> lineas;
    Medicion m;
    for (const ResultadoTramo& r : resultados) {
        LineaMedicion& l = lineas[{r.tramo.dn, orden(r.clase)}];
        l.dn = r.tramo.dn;
        l.clase = r.clase;
        l.longitud += r.tramo.longitud;
        ++l.tramos;
        m.total += r.tramo.longitud;
        if (r.clase == 0)
            ++m.sinClase;
    }
    // The map's order keeps lines of one diameter together, so comparing with the last total is
    // enough to know when a new one starts.
    for (auto& [clave, l] : lineas) {
        m.lineas.push_back(l);
        if (m.totalesDn.empty() || m.totalesDn.back().dn != l.dn)
            m.totalesDn.push_back({l.dn, 0, 0});
        m.totalesDn.back().longitud += l.longitud;
        m.totalesDn.back().tramos += l.tramos;
    }
    return m;
}

std::string TextoClaseTramo(int clase)
{
    return clase == 0 ? std::string("sin clase") : "C " + std::to_string(clase);
}
