#pragma once
// Los resultados del cálculo por tramos como tablas para exportar: CSV (textos
// con coma decimal) y libro XLSX (números como números).

#include "engine/tramos.h"
#include "project/libro_xlsx.h"

#include <string>
#include <vector>

// Encabezados de las columnas de resultados, en el orden de las tablas.
inline constexpr std::array<const char*, 11> EncabezadosResultadoTramo = {
    "Tramo",        "Longitud (m)",    "DN (mm)",
    "Espesor (mm)", "b (m)",           "hr mín. (m)",
    "hr máx. (m)",  "hr que rige (m)", "Carga de cálculo (kN/m²)",
    "Clase",        "Avisos"};
inline constexpr std::array<const char*, 4> EncabezadosMedicion = {"DN (mm)", "Clase",
                                                                   "Longitud (m)", "Tramos"};

// Los textos de un resultado en el orden de EncabezadosResultadoTramo (coma
// decimal; b vacía en terraplén; hr que rige y carga vacías sin cálculo; los
// avisos separados por "; ").
std::vector<std::string> TextosResultadoTramo(const ResultadoTramo& r);
// Los de una línea de la medición en el orden de EncabezadosMedicion.
std::vector<std::string> TextosLineaMedicion(const LineaMedicion& l);

// Una fila de la medición para mostrar, en el orden de EncabezadosMedicion.
struct FilaMedicion {
    std::vector<std::string> textos;
    bool sinClase = false; // una línea de tramos sin clase
    bool total = false;    // el total de un diámetro ("Total DN 300") o el general ("Total")
};
// La medición para mostrar: las líneas de cada diámetro seguidas de su total y,
// al final, el total general con el número de tramos.
std::vector<FilaMedicion> FilasMedicion(const Medicion& m);
// "Total DN 300".
std::string TextoTotalDn(long double dn);

// Filas del CSV: encabezados y un tramo por fila, una fila vacía, la medición
// con sus encabezados, los totales y los tramos sin clase.
std::vector<std::vector<std::string>> FilasCsvTramos(const std::vector<ResultadoTramo>& r,
                                                     const Medicion& m);

// Dos hojas: "Tramos" y "Medición".
std::vector<HojaLibro> LibroTramos(const std::vector<ResultadoTramo>& r, const Medicion& m);
