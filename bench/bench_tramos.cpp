// Cálculo por tramos de un colector de 10 000 tramos con rellenos de hasta
// 10 m, en todos los núcleos (como el uso por lotes) y en uno solo. Objetivo:
// menos de 0.5 s con todos. Para las medianas:
//   bench_tramos --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "engine/catalogo.h"
#include "engine/tramos.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

DatosCalculo Registro(std::uint8_t instalacion)
{
    DatosCalculo d;
    d.TipoInstalacion = instalacion;
    d.TipoBase = SueloCompacto;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Carro600;
    d.h2r = 1;
    d.b = 2;
    d.Di = 1;
    d.Es = 0.109L;
    d.De = 1.218L;
    d.n = 0.5L;
    d.Fap = 2.2L;
    d.TipoApoyo = 1;
    d.AvisoComparacion = true;
    return d;
}

// 10 000 tramos de los diámetros del catálogo; cada uno con un intervalo de
// relleno dentro de 0.3 a 10 m (de 0 a 5 m de ancho). Siempre los mismos.
std::vector<Tramo> Colector(bool todoElIntervalo)
{
    std::vector<Tramo> t;
    std::uint32_t semilla = 12345;
    const auto azar = [&semilla] {
        semilla = semilla * 1664525u + 1013904223u;
        return static_cast<long double>(semilla >> 8) / static_cast<long double>(1u << 24);
    };
    const auto& catalogo = TablaEspesores();
    for (int i = 0; i < 10000; ++i) {
        Tramo r;
        r.nombre = "T" + std::to_string(i);
        r.longitud = 20 + 40 * azar();
        r.dn = catalogo[static_cast<std::size_t>(i) % catalogo.size()].Di * 1000.0L;
        r.hrMin = todoElIntervalo ? 0.3L : 0.3L + 4.7L * azar();
        r.hrMax = todoElIntervalo ? 10.0L : r.hrMin + 5.0L * azar();
        t.push_back(r);
    }
    return t;
}

void Tramos(benchmark::State& estado, std::uint8_t instalacion, bool todo, unsigned hilos)
{
    const DatosCalculo d = Registro(instalacion);
    const auto tramos = Colector(todo);
    for (auto _ : estado) {
        auto r = CalculaTramos(d, tramos, hilos);
        benchmark::DoNotOptimize(r.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(Tramos, Zanja10000, Zanja, false, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tramos, Terraplen10000, Terraplen, false, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tramos, Zanja10000De0_3a10, Zanja, true, 0u)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tramos, Zanja10000UnHilo, Zanja, false, 1u)->Unit(benchmark::kMillisecond);
