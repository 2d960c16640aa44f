// Apertura de un fichero de datos del mayor tamaño que se lee (4 MiB), todo en
// el bloque de la obra: en el programa de escritorio (la ventana principal,
// fuera de pantalla, como «Abrir fich. datos») y en el uso por lotes entero
// (--informe, con su JSON). Tres formas del bloque: líneas cortas ("Línea N"),
// líneas vacías (la mayor cantidad de líneas) y líneas de 250 caracteres.
//   bench_apertura --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/linea_ordenes.h"
#include "app/lote.h"
#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "project/interaccion.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Responde OK a todo: los ficheros de la medida no tienen errores.
class SinVentanas : public Interaccion {
public:
    int Mensaje(const std::string&, const std::string&, int) override { return ResultadoOk; }
    void ErrorEstandar(const std::string& texto) override
    {
        std::fprintf(stderr, "Error: %s\n", texto.c_str());
    }
    int DialogoError(const std::string& texto, bool) override
    {
        std::fprintf(stderr, "Error de lectura: %s\n", texto.c_str());
        return ResultadoCancelar;
    }
};

constexpr const char* Formas[] = {"cortas", "vacias", "largas"};

// El fichero de la forma dada, de TamanoMaximoFicheroDatos bytes como mucho.
const std::string& Fichero(int forma)
{
    static QTemporaryDir dir;
    static std::array<std::string, 3> rutas;
    std::string& ruta = rutas[static_cast<std::size_t>(forma)];
    if (!ruta.empty())
        return ruta;
    QStringEncoder codificador("windows-1252");
    QByteArray bytes =
        codificador.encode(QString::fromStdString(Etiqueta(33) + "\r\n" + Etiqueta(1) + "\r\n"));
    for (int i = 0;; ++i) {
        const QByteArray linea = forma == 0
                                     ? QByteArray("L\xednea ") + QByteArray::number(i) + "\r\n"
                                 : forma == 1 ? QByteArray("\n")
                                              : QByteArray(250, 'x') + "\r\n";
        if (bytes.size() + linea.size() > TamanoMaximoFicheroDatos)
            break;
        bytes += linea;
    }
    ruta = dir.filePath(QString("%1.txt").arg(Formas[forma])).toStdString();
    QFile f(QString::fromStdString(ruta));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "No se pudo escribir %s\n", ruta.c_str());
    return ruta;
}

void BM_AbrirEnLaVentana(benchmark::State& estado)
{
    const int forma = static_cast<int>(estado.range(0));
    const std::string& ruta = Fichero(forma);
    estado.SetLabel(Formas[forma]);
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            DatosCalculo registro;
            TForm1 ventana(registro);
            estado.ResumeTiming();
            if (LeeDatos(registro, ventana.Modelo(), ruta) != ResultadoFichero::Correcto)
                estado.SkipWithError("no se leyó");
            QCoreApplication::processEvents();
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirEnLaVentana)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_InformePorLotes(benchmark::State& estado)
{
    const int forma = static_cast<int>(estado.range(0));
    const std::string& ruta = Fichero(forma);
    estado.SetLabel(Formas[forma]);
    for (auto _ : estado) {
        std::ostringstream salida, errores;
        if (EjecutaLineaOrdenes({"calculo-tubos", "--informe", QString::fromStdString(ruta)},
                                salida, errores) != EstadoLoteCorrecto)
            estado.SkipWithError("el lote falló");
        benchmark::DoNotOptimize(salida.str().size());
    }
}
BENCHMARK(BM_InformePorLotes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SinVentanas sinVentanas;
    PonInteraccion(&sinVentanas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PonInteraccion(nullptr);
    return 0;
}
