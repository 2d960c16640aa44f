// calculo-tubos. El uso por lotes que no imprime ni compone páginas se hace
// aquí, sin Qt: ni la plataforma gráfica ni ninguna de sus bibliotecas, cuya
// carga es casi todo el coste de arrancar. El programa de
// escritorio, --pdf y --memoria los hace calculo-tubos-ventanas
// (main_ventanas.cpp), que se ejecuta en lugar de este proceso con los mismos
// argumentos: al lado de este programa en la compilación, o en
// ../libexec/calculo-tubos/ una vez instalado.
#include "app/lote.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

int EjecutaConVentanas(char** argv)
{
    char propio[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", propio, sizeof propio);
    std::string carpeta = n > 0 ? std::string(propio, static_cast<std::size_t>(n)) : argv[0];
    carpeta.erase(carpeta.rfind('/') + 1);
    int error = 0;
    for (const char* ruta :
         {"calculo-tubos-ventanas", "../libexec/calculo-tubos/calculo-tubos-ventanas"}) {
        execv((carpeta + ruta).c_str(), argv);
        if (error == 0 || errno != ENOENT)
            error = errno;
    }
    std::cerr << "calculo-tubos: no se puede ejecutar calculo-tubos-ventanas: "
              << std::strerror(error) << '\n';
    return EstadoLoteFallido;
}

} // namespace

int main(int argc, char** argv)
{
    if (PideLineaOrdenes(argc, argv) && !PideVentanas(ArgumentosLote(argc, argv)))
        return EjecutaLineaOrdenesSinVentanas(argc, argv, std::cout, std::cerr);
    return EjecutaConVentanas(argv);
}
