// Medidas de velocidad del motor de cálculo. Para las medianas:
//   bench_motor --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "engine/apoyo_terraplen.h"
#include "engine/cargas.h"
#include "engine/clase.h"
#include "engine/curvas_carga.h"
#include "engine/resultados.h"
#include "engine/tabla_diametros.h"
#include "registro_medidas.h"

#include <benchmark/benchmark.h>

namespace {

// Shared body of the three class benchmarks. BENCHMARK registers functions that take only the
// State, so each installation type needs its own thin wrapper to pass the second argument.
void CalculaClaseInstalacion(benchmark::State& estado, std::uint8_t instalacion)
{
    DatosCalculo d = RegistroMedidas(instalacion);
    // Worked out before the loop, so its cost stays out of the timing. Only the embankment case
    // derives the factor from the record (hr = 3, De = 1.218, n = 0.5 / 1.218, about 0.41); the
    // other two use 2.2, the same value RegistroMedidas puts in Fap.
    const long double fap =
        instalacion == Terraplen ? FactorApoyoTerraplen(d.n, d.hr, d.De, 1) : 2.2L;
    for (auto _ : estado) {
        // Declared inside the loop so that each turn starts from zero and not from the previous
        // turn's load.
        long double q = 0;
        std::string texto = CalculaClase(d, ArenaArcillosa, fap, q);
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(texto);
    }
}

void BM_CalculaClase_Zanja(benchmark::State& estado)
{
    CalculaClaseInstalacion(estado, Zanja);
}

void BM_CalculaClase_Terraplen(benchmark::State& estado)
{
    CalculaClaseInstalacion(estado, Terraplen);
}

void BM_CalculaClase_ZanjaTerraplenada(benchmark::State& estado)
{
    CalculaClaseInstalacion(estado, ZanjaTerraplenada);
}

void Tabla(benchmark::State& estado, std::uint8_t instalacion)
{
    // Built once, outside the timed loop: the turns share this record and filling it is not
    // measured.
    DatosCalculo d = RegistroMedidas(instalacion);
    for (auto _ : estado) {
        ResultadosTabla t = TablaResultados(d);
        benchmark::DoNotOptimize(t);
    }
}

void BM_TablaResultados_Zanja66(benchmark::State& estado)
{
    Tabla(estado, Zanja);
}

void BM_TablaResultados_Terraplen18(benchmark::State& estado)
{
    Tabla(estado, Terraplen);
}

// La tabla por diámetros por defecto: 20 alturas (0.5 a 10 m) por los 17
// diámetros del catálogo, con la anchura de zanja de cada diámetro.
void TablaPorDiametros(benchmark::State& estado, std::uint8_t instalacion)
{
    DatosCalculo d = RegistroMedidas(instalacion);
    // Longer than the small buffer of a std::string, so any copy of the record made while
    // calculating also pays for a heap allocation, as with a real path.
    d.NombreFichero = "/home/usuario/proyectos/colector de pluviales, tramo 2.txt";
    d.TipoApoyo = 1; // clase B en terraplén
    for (auto _ : estado) {
        TablaDiametros t = CalculaTablaDiametros(d);
        benchmark::DoNotOptimize(t);
    }
}

void BM_FactorApoyoTerraplen(benchmark::State& estado)
{
    long double hr = 0.3L;
    for (auto _ : estado) {
        // The height changes on each turn, so the result is not that of one fixed input. The first
        // call gets 0.67; steps of 0.37 follow up to 12.14, the first value above 12, and the next
        // turn goes back to 0.3: a cycle of 33 heights.
        hr = hr > 12 ? 0.3L : hr + 0.37L;
        benchmark::DoNotOptimize(FactorApoyoTerraplen(0.45L, hr, 1.218L, 3));
    }
}

void BM_CargaTrafico(benchmark::State& estado)
{
    long double hr = 0.3L;
    for (auto _ : estado) {
        // Same sweep with a shorter range: from 0.43 on the first call up to 3.94 in steps of
        // 0.13, then back to 0.3, a cycle of 29 heights.
        hr = hr > 3.9L ? 0.3L : hr + 0.13L;
        benchmark::DoNotOptimize(CargaTrafico(1.1L, hr, Carro600));
    }
}

// Las curvas de los gráficos de cargas: 100 alturas de 0.1 a 10 m y la
// búsqueda de la altura válida.
void Curvas(benchmark::State& estado, std::uint8_t instalacion)
{
    DatosCalculo d = RegistroMedidas(instalacion);
    d.TipoApoyo = 0;
    for (auto _ : estado) {
        CurvasCarga c = CalculaCurvasCarga(d);
        benchmark::DoNotOptimize(c);
    }
}

void BM_CurvasCarga_Zanja(benchmark::State& estado)
{
    Curvas(estado, Zanja);
}

void BM_CurvasCarga_Terraplen(benchmark::State& estado)
{
    Curvas(estado, Terraplen);
}

} // namespace

BENCHMARK(BM_CalculaClase_Zanja);
BENCHMARK(BM_CalculaClase_Terraplen);
BENCHMARK(BM_CalculaClase_ZanjaTerraplenada);
BENCHMARK(BM_TablaResultados_Zanja66)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablaResultados_Terraplen18)->Unit(benchmark::kMicrosecond);
// The second argument is only the label shown after the function name; the third is what reaches
// the function as instalacion. The 340 is 20 heights by 17 diameters.
BENCHMARK_CAPTURE(TablaPorDiametros, Zanja340, Zanja)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TablaPorDiametros, Terraplen340, Terraplen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FactorApoyoTerraplen);
BENCHMARK(BM_CargaTrafico);
BENCHMARK(BM_CurvasCarga_Zanja)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurvasCarga_Terraplen)->Unit(benchmark::kMicrosecond);
