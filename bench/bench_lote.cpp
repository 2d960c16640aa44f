// Medidas del uso por lotes: cada iteración arranca un proceso y espera a que
// acabe, con la salida estándar a /dev/null.
//   BM_Ancla                    el ancla: un proceso de C++ que solo lee zanja.txt
//   BM_Version                  calculo-tubos --version: el arranque solo
//   BM_Uno/ORDEN                ORDEN de zanja.txt (informe, tabla, memoria)
//   BM_Varios/ORDEN             ORDEN de los tres ficheros de ejemplo repetidos
//                               hasta N en una sola ejecución (el coste de cada
//                               fichero de más es (Varios - Uno) / (N - 1))
// Con TUBOS_PROGRAMA_ANTERIOR=ruta, las mismas medidas de ese programa (otra
// versión), con el prefijo Anterior/, en la misma ejecución.
// bench/lote.sh lo ejecuta y da las razones frente a los objetivos.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string Datos = DATOS_TUBOS;

// Arranca el programa con los argumentos y devuelve su estado de salida.
int Ejecuta(const std::string& programa, const std::vector<std::string>& argumentos)
{
    std::vector<std::string> copia = {programa};
    copia.insert(copia.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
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

void Mide(benchmark::State& estado, const std::string& programa,
          const std::vector<std::string>& argumentos)
{
    for (auto _ : estado) {
        if (Ejecuta(programa, argumentos) != 0) {
            estado.SkipWithError("el programa no acabó bien");
            break;
        }
    }
}

std::vector<std::string> Varios(const std::string& orden, int n)
{
    std::vector<std::string> argumentos = {orden};
    const char* nombres[] = {"zanja.txt", "terraplen.txt", "zanja_terraplenada.txt"};
    for (int i = 0; i < n; ++i)
        argumentos.push_back(Datos + "/" + nombres[i % 3]);
    return argumentos;
}

// Ficheros de las ejecuciones de varios: la memoria completa tarda más por
// fichero, pero con 20 la diferencia con un fichero (unos 15 ms sobre 40) se
// perdía en lo que varía el arranque; con 60 son unos 40 ms.
int CuantosVarios(const std::string& orden)
{
    return orden == "--memoria" ? 60 : 200;
}

void Registra(const std::string& prefijo, const std::string& programa)
{
    const auto registra = [&](const std::string& nombre, std::vector<std::string> argumentos) {
        benchmark::RegisterBenchmark((prefijo + nombre).c_str(), [programa, argumentos](
                                                                     benchmark::State& estado) {
            Mide(estado, programa, argumentos);
        })->Unit(benchmark::kMillisecond);
    };
    registra("BM_Version", {"--version"});
    for (const std::string orden : {"--informe", "--tabla", "--memoria"}) {
        const std::string nombre = orden.substr(2);
        registra("BM_Uno/" + nombre, {orden, Datos + "/zanja.txt"});
        registra("BM_Varios/" + nombre + "/" + std::to_string(CuantosVarios(orden)),
                 Varios(orden, CuantosVarios(orden)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("BM_Ancla", [](benchmark::State& estado) {
        Mide(estado, ANCLA_LECTURA, {Datos + "/zanja.txt"});
    })->Unit(benchmark::kMillisecond);
    Registra("", PROGRAMA_TUBOS);
    if (const char* anterior = std::getenv("TUBOS_PROGRAMA_ANTERIOR"); anterior && *anterior)
        Registra("Anterior/", anterior);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
