#pragma once
// Los argumentos del uso por lotes y el texto de su ayuda.

#include "ui/memoria/documento_memoria.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// Lo que pide la línea de órdenes.
struct PeticionLote {
    bool ayuda = false;
    bool version = false;
    bool memoria = false;   // la memoria en PDF (--memoria)
    bool informe = false;   // si no, la tabla
    bool diametros = false; // la tabla por diámetros, en lugar de la memoria o la tabla
    QStringList ficheros;
    std::optional<QString> pdf;
    // Con --memoria: la identificación del documento (--autor, --revisor,
    // --fecha, --revision, --codigo).
    DocumentoMemoria documento;
    // Con --memoria: el fichero de tramos cuyo cálculo va como anejo (--tramos).
    std::optional<QString> tramos;
};

// El texto de --help.
extern const char* const TextoAyudaLote;

// Lee los argumentos (el primero es el nombre del programa) en la petición;
// devuelve el texto del uso incorrecto si no valen.
std::optional<std::string> LeeArgumentosLote(const QStringList& argumentos, PeticionLote& p);

// true si los argumentos piden el cálculo por tramos (llevan --tramos y no
// --memoria, que lo lleva como anejo).
bool PideTramosLote(const QStringList& argumentos);
