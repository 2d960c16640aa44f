#pragma once
// Lo que comparten los programas de prueba con datos aleatorios.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

// Para el programa, con el motivo, si no se cumple lo que se promete.
inline void Exige(bool cumple, const char* que)
{
    if (!cumple) {
        std::fprintf(stderr, "no se cumple: %s\n", que);
        std::abort();
    }
}

// Un fichero en memoria con los bytes, abierto por su ruta como cualquier otro.
class FicheroMemoria {
public:
    FicheroMemoria(const std::uint8_t* datos, std::size_t n) : fd_(memfd_create("datos", 0))
    {
        Exige(fd_ >= 0, "memfd_create");
        for (std::size_t escrito = 0; escrito < n;) {
            const ssize_t k = write(fd_, datos + escrito, n - escrito);
            Exige(k > 0, "escribir el fichero en memoria");
            escrito += static_cast<std::size_t>(k);
        }
    }
    ~FicheroMemoria() { close(fd_); }
    FicheroMemoria(const FicheroMemoria&) = delete;
    FicheroMemoria& operator=(const FicheroMemoria&) = delete;
    std::string Ruta() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};
