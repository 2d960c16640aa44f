// Medidas del uso por lotes: cada iteración arranca calculo-tubos como proceso
// y espera a que acabe, con la salida estándar a /dev/null.
//   BM_Version           calculo-tubos --version: el arranque del programa solo
//   BM_InformeUno        --informe de un fichero de ejemplo
//   BM_InformeDoscientos --informe de 200 ficheros en una sola ejecución
// bench/lote.sh lo ejecuta y compara los tiempos con los objetivos.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string Datos = DATOS_TUBOS;

// Arranca el programa con los argumentos y devuelve su estado de salida.
int Ejecuta(const std::vector<std::string>& argumentos)
{
    std::vector<char*> argv;
    std::string programa = PROGRAMA_TUBOS;
    argv.push_back(programa.data());
    std::vector<std::string> copia = argumentos;
    for (std::string& a : copia)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (error != 0)
        return -1;
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

void Mide(benchmark::State& estado, const std::vector<std::string>& argumentos)
{
    for (auto _ : estado) {
        if (Ejecuta(argumentos) != 0) {
            estado.SkipWithError("el programa no acabó bien");
            break;
        }
    }
}

void BM_Version(benchmark::State& estado)
{
    Mide(estado, {"--version"});
}
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond);

void BM_InformeUno(benchmark::State& estado)
{
    Mide(estado, {"--informe", Datos + "/zanja.txt"});
}
BENCHMARK(BM_InformeUno)->Unit(benchmark::kMillisecond);

void BM_InformeDoscientos(benchmark::State& estado)
{
    std::vector<std::string> argumentos = {"--informe"};
    const char* nombres[] = {"zanja.txt", "terraplen.txt", "zanja_terraplenada.txt"};
    for (int i = 0; i < 200; ++i)
        argumentos.push_back(Datos + "/" + nombres[i % 3]);
    Mide(estado, argumentos);
}
BENCHMARK(BM_InformeDoscientos)->Unit(benchmark::kMillisecond);

} // namespace
