#pragma once
// Los argumentos del uso por lotes y el texto de su ayuda. Los argumentos son
// los bytes dados (argumentos_bytes.h): un nombre de fichero que no es UTF-8
// se abre tal cual.

#include <optional>
#include <string>
#include <vector>

// Lo que pide la línea de órdenes.
struct PeticionLote {
    bool ayuda = false;
    bool version = false;
    bool memoria = false;   // la memoria en PDF (--memoria)
    bool informe = false;   // si no, la tabla
    bool diametros = false; // la tabla por diámetros, en lugar de la memoria o la tabla
    std::vector<std::string> ficheros;
    std::optional<std::string> pdf;
    // Con --memoria: los textos de la identificación del documento (--autor,
    // --revisor, --fecha, --revision, --codigo, en el orden de DocumentoMemoria;
    // vacío el que no se da), en UTF-8, con "?" por cada byte que no lo es.
    std::vector<std::string> documento;
    // Con --memoria: el fichero de tramos cuyo cálculo va como anejo (--tramos).
    std::optional<std::string> tramos;
};

// El texto de --help.
extern const char* const TextoAyudaLote;

// Lee los argumentos (el primero es el nombre del programa) en la petición;
// devuelve el texto del uso incorrecto si no valen. Las opciones se leen como
// las lee QCommandLineParser (el programa con ventanas lee así las de
// --tramos): "--opcion valor" o "--opcion=valor", las que van tras los ficheros
// también, "-hv" como "-h -v", "-" es un fichero y tras "--" todo lo es.
std::optional<std::string> LeeArgumentosLote(const std::vector<std::string>& argumentos,
                                             PeticionLote& p);

// true si los argumentos piden el cálculo por tramos (llevan --tramos y no
// --memoria, que lo lleva como anejo).
bool PideTramosLote(const std::vector<std::string>& argumentos);
