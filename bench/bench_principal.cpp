// Lo que cuesta un cambio de un campo de la ventana principal con su línea de
// estado: el manejador del campo en el modelo de la ventana y el cálculo de la
// línea sobre una copia del registro. Para las medianas:
//   bench_principal --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "project/interaccion.h"
#include "ui/main/linea_estado.h"
#include "ui/main/modelo_principal.h"
#include "registro_medidas.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// El de las medidas del motor, con la clase de apoyo del terraplén.
DatosCalculo Registro(std::uint8_t instalacion)
{
    DatosCalculo d = RegistroMedidas(instalacion);
    d.TipoApoyo = instalacion == Terraplen ? 1 : 3;
    return d;
}

void LineaEstado(benchmark::State& estado)
{
    const DatosCalculo d = Registro(static_cast<std::uint8_t>(estado.range(0)));
    for (auto _ : estado)
        benchmark::DoNotOptimize(TextoLineaEstado(d));
}
BENCHMARK(LineaEstado)
    ->Arg(Zanja)
    ->Arg(Terraplen)
    ->Arg(ZanjaTerraplenada)
    ->Unit(benchmark::kMicrosecond);

// Un cambio entero como al teclear una cifra de hr: el manejador del campo (con
// la carga de tráfico y, en terraplén, el factor de apoyo) y la línea de estado.
void CambioDeCampo(benchmark::State& estado)
{
    DatosCalculo d = Registro(static_cast<std::uint8_t>(estado.range(0)));
    ModeloPrincipal modelo(d);
    modelo.PintaVariables();
    const std::string alturas[] = {"3.25", "3.5"};
    int i = 0;
    for (auto _ : estado) {
        modelo.Escribe(Campo::Hr, alturas[i ^= 1]);
        benchmark::DoNotOptimize(TextoLineaEstado(d));
    }
}
BENCHMARK(CambioDeCampo)
    ->Arg(Zanja)
    ->Arg(Terraplen)
    ->Arg(ZanjaTerraplenada)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
