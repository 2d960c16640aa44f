#pragma once
// Ficheros CSV de hoja de cálculo: lectura de lo que escriben las hojas de
// cálculo (separados por ';', ',' o tabulador; UTF-8 con o sin BOM o
// Windows-1252) y escritura de lo que abre tal cual una hoja de cálculo en
// español (';', UTF-8 con BOM). Las comillas siguen RFC 4180 (libcsv).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Mayor fichero CSV que se lee, en bytes.
inline constexpr std::size_t TamanoMaximoCsv = 4 * 1024 * 1024;

struct FilaCsv {
    int linea = 0;                   // línea del fichero en que empieza, desde 1
    std::vector<std::string> campos; // UTF-8
};

enum class CodificacionCsv { Utf8, Utf8ConBom, Windows1252 };

struct TablaCsv {
    std::vector<FilaCsv> filas; // las filas no vacías, la cabecera incluida
    char separador = ';';
    CodificacionCsv codificacion = CodificacionCsv::Utf8;
    std::optional<std::string> error; // el texto no se pudo leer como CSV
    int lineaError = 0;               // la línea del error; 0 si no es de una línea
};

// El separador es el de los tres que más aparece fuera de comillas en la
// primera línea no vacía (';' si no aparece ninguno; en un empate gana ';',
// después el tabulador). Un texto que no es UTF-8 válido se lee como
// Windows-1252. Una comilla sin cerrar al final da error.
TablaCsv LeeTablaCsv(std::string_view bytes);

// Lee el fichero entero (hasta su final real también en una tubería) y después
// como LeeTablaCsv. Un fichero que no se abre o no se lee, o que pasa de
// TamanoMaximoCsv, da su error ("Error abriendo archivo: pasa de 4 MiB") y
// ninguna fila.
TablaCsv LeeFicheroCsv(const std::string& ruta);

// Las filas en CSV con ';', fin de línea CR LF y el BOM de UTF-8 delante; van
// entre comillas los campos que llevan ';', comillas, saltos de línea o blancos
// al principio o al final, y en la primera línea con algo también los que
// llevan ',' o tabuladores (así el separador que se busca al leerlo vuelve a
// ser ';').
std::string EscribeTablaCsv(const std::vector<std::vector<std::string>>& filas);
