// Medidas de la memoria en PDF con el fichero de ejemplo de zanja: las curvas
// de los gráficos, el contenido de la memoria y la memoria entera escrita en un
// PDF, y la ventana de la tabla por diámetros rehecha con 200 alturas. Arranca
// una aplicación de Qt fuera de pantalla.
//   bench_memoria --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "engine/curvas_carga.h"
#include "engine/tabla_diametros.h"
#include "engine/validez_clase.h"
#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "project/interaccion.h"
#include "ui/main/modelo_principal.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/memoria_pdf.h"
#include "ui/report/contenido_informe.h"
#include "ui/results/resultado_diametros.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// El fichero de ejemplo leído como lo lee la orden de abrir, con sus textos.
struct Ejemplo {
    DatosCalculo datos;
    TextosVentanaPrincipal textos;
};

const Ejemplo& Leido()
{
    static const Ejemplo ejemplo = [] {
        // La ventana principal como al crearse, en su modelo, sin controles.
        DatosCalculo d;
        ModeloPrincipal ventana(d);
        ValoresIniciales(d, &ventana);
        ventana.PintaVariables();
        ValoresIniciales(d, &ventana);
        if (LeeDatos(d, ventana, TUBOS_DATOS_EJEMPLO) != ResultadoFichero::Correcto)
            std::fprintf(stderr, "No se pudo leer %s\n", TUBOS_DATOS_EJEMPLO);
        return Ejemplo{d, ventana.TextosMemoria()};
    }();
    return ejemplo;
}

void BM_CurvasCarga_Ejemplo(benchmark::State& estado)
{
    const DatosCalculo& d = Leido().datos;
    for (auto _ : estado) {
        CurvasCarga c = CalculaCurvasCarga(d);
        benchmark::DoNotOptimize(c);
    }
}

void BM_ContenidoMemoria(benchmark::State& estado)
{
    const Ejemplo& e = Leido();
    for (auto _ : estado) {
        ContenidoMemoria m = CalculaMemoria(e.datos, e.textos);
        benchmark::DoNotOptimize(m);
    }
}

// La memoria de la ventana (lo que calcula --informe), para comparar: la
// memoria sin PDF no ha de costar más de unas pocas veces esto.
void BM_InformeEjemplo(benchmark::State& estado)
{
    const Ejemplo& e = Leido();
    for (auto _ : estado) {
        DatosCalculo d = e.datos;
        ContenidoInforme c = CalculaInforme(d, e.textos, [](auto&&...) { return ResultadoSi; });
        benchmark::DoNotOptimize(c);
    }
}

// Las partes de la memoria que más calculan.
void BM_TablaDiametrosMemoria(benchmark::State& estado)
{
    const DatosCalculo& d = Leido().datos;
    for (auto _ : estado) {
        TablaDiametros t = CalculaTablaDiametros(d);
        benchmark::DoNotOptimize(t);
    }
}

void BM_IntervaloValidoEjemplo(benchmark::State& estado)
{
    const DatosCalculo& d = Leido().datos;
    for (auto _ : estado) {
        auto v = IntervaloValido(d);
        benchmark::DoNotOptimize(v);
    }
}

void BM_MemoriaPdf(benchmark::State& estado)
{
    const Ejemplo& e = Leido();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("memoria.pdf");
    for (auto _ : estado) {
        const auto fallo = EscribeMemoriaPdf(CalculaMemoria(e.datos, e.textos), pdf);
        if (fallo)
            estado.SkipWithError(fallo->c_str());
    }
}

// La ventana de la tabla por diámetros a la vista: Intro en el campo del paso
// con un intervalo de 200 alturas, hasta la tabla nueva pintada. Cada vuelta
// alterna entre dos intervalos de 200 alturas para que la tabla cambie.
void BM_TablaDiametros200AlturasTrasIntro(benchmark::State& estado)
{
    TResultadoDiametros ventana(Leido().datos);
    ventana.show();
    QCoreApplication::processEvents();
    bool otra = false;
    for (auto _ : estado) {
        estado.PauseTiming();
        ventana.EditPrimera->setText(otra ? "0.1" : "0.05");
        ventana.EditUltima->setText(otra ? "20" : "10");
        ventana.EditPaso->setText(otra ? "0.1" : "0.05");
        otra = !otra;
        QCoreApplication::processEvents();
        estado.ResumeTiming();
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(ventana.EditPaso, &intro);
        ventana.repaint();
        QCoreApplication::processEvents();
    }
    if (ventana.Tabla().alturas.size() != 200)
        estado.SkipWithError("la tabla no tiene 200 alturas");
}

} // namespace

BENCHMARK(BM_TablaDiametros200AlturasTrasIntro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvasCarga_Ejemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContenidoMemoria)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InformeEjemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablaDiametrosMemoria)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntervaloValidoEjemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoriaPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    // Sin persona delante: toda pregunta de los manejadores se contesta sola.
    class SinPersona : public Interaccion {
    public:
        int Mensaje(const std::string&, const std::string&, int botones) override
        {
            return botones == MensajeSiNo ? ResultadoSi : ResultadoOk;
        }
        void ErrorEstandar(const std::string&) override {}
        int DialogoError(const std::string&, bool) override { return ResultadoOk; }
    } sinPersona;
    PonInteraccion(&sinPersona);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PonInteraccion(nullptr);
    return 0;
}
