/*
 * Decides whether the PDF of a batch request would land on a file the program already reads or
 * writes. Files are compared by device and inode, taken from a path or from an open descriptor, so
 * differing names for one file still match. The name is tested first, then the data files, then
 * the program's own outputs; an empty result means no objection.
 */
#include "app/salidas_lote.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Nodo {
    dev_t dispositivo;
    ino_t numero;
    bool operator==(const Nodo&) const = default;
};

std::optional<Nodo> NodoDe(const std::string& ruta)
{
    struct stat s {};
    if (stat(ruta.c_str(), &s) != 0) // los bytes dados
        return std::nullopt;
    return Nodo{s.st_dev, s.st_ino};
}

std::optional<Nodo> NodoDe(int descriptor)
{
    struct stat s {};
    if (fstat(descriptor, &s) != 0)
        return std::nullopt;
    return Nodo{s.st_dev, s.st_ino};
}

} // namespace

std::optional<std::string> CompruebaSalidasLote(const PeticionLote& p)
{
    if (!p.pdf)
        return std::nullopt;
    const std::string& pdf = *p.pdf;
    if (pdf.empty())
        return "--pdf lleva el nombre del fichero PDF";
    if (pdf == "-")
        return "--pdf no escribe en la salida estándar, que es del JSON";
    const std::optional<Nodo> nodo = NodoDe(pdf);
    if (!nodo)
        return std::nullopt; // un fichero nuevo no es ninguno de los otros
    for (const std::string& fichero : p.ficheros) {
        // If this file cannot be queried, `datos` is empty and cannot equal `nodo`, which holds a
        // value here.
        const auto datos = fichero == "-" ? NodoDe(STDIN_FILENO) : NodoDe(fichero);
        if (datos == nodo)
            return "--pdf " + pdf + " es el fichero de datos " + fichero +
                   ": no se escribe sobre él";
    }
    // The returned text starts after the name, so the pieces join into one sentence.
    if (const auto salida = EsSalidaDelPrograma(pdf))
        return "--pdf " + pdf + " " + *salida;
    return std::nullopt;
}

std::optional<std::string> EsSalidaDelPrograma(const std::string& ruta)
{
    const std::optional<Nodo> nodo = NodoDe(ruta);
    if (!nodo)
        return std::nullopt;
    // When both outputs go to the same file, this text wins.
    if (NodoDe(STDOUT_FILENO) == nodo)
        return "es la salida estándar, que es del JSON: no se escribe en ella";
    // Los mensajes de la salida de errores se mezclarían con lo escrito.
    if (NodoDe(STDERR_FILENO) == nodo)
        return "es la salida de errores, que es de los mensajes: no se escribe en ella";
    return std::nullopt;
}
