#pragma once
// Libros de hoja de cálculo XLSX (libxlsxwriter): los números van como
// números y los textos como textos.

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CeldaLibro {
    std::variant<std::monostate, std::string, double> valor;
    const char* formato = nullptr; // formato de número ("0.00"...), o ninguno
    bool negrita = false;
};

struct HojaLibro {
    std::string nombre; // hasta 31 caracteres, sin []:*?/\ .
    std::vector<std::vector<CeldaLibro>> filas;
    std::vector<double> anchos; // anchura de las primeras columnas, en caracteres
    int filasFijas = 0;         // filas de encabezado que no se desplazan
};

// Compone el libro y lo escribe con EscribeFicheroEntero: si algo falla,
// devuelve el motivo y un fichero anterior de ese nombre queda intacto.
std::optional<std::string> EscribeLibroXlsx(const std::string& ruta,
                                            const std::vector<HojaLibro>& hojas);
