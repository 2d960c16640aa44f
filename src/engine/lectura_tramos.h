#pragma once
// Los tramos de un colector leídos de una tabla (un fichero CSV o la tabla de
// la ventana): una fila de cabecera con los nombres de las columnas, en
// cualquier orden y con mayúsculas o minúsculas, y una fila por tramo.
//
//   tramo                     nombre (si falta, el número de la fila)
//   longitud                  m; o pk_inicio y pk_fin (la longitud es la diferencia)
//   dn                        diámetro interior, mm
//   espesor                   mm; obligatorio si el dn no es del catálogo
//   hr_min, hr_max            altura de relleno sobre la clave, m; o las cotas:
//   cota_terreno_inicio, cota_terreno_fin, cota_solera_inicio, cota_solera_fin
//                             hr = terreno − solera − Di − Es en cada extremo
//   b                         anchura de zanja, m (opcional)
//   vehiculo                  0 a 3 como en el fichero de datos (opcional)
//   fap                       factor de apoyo (opcional)
// Los números admiten coma o punto decimal. Las demás columnas no se usan.

#include "engine/tramos.h"
#include "project/tabla_csv.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Un valor o una fila que no se puede leer.
struct ErrorTramo {
    int linea = 0;
    std::string columna; // vacía si el error no es de una columna
    std::string texto;   // "«80O» no es un número"

    // "columna dn: «80O» no es un número" (o el texto solo, sin columna).
    std::string TextoSinLinea() const;
    // "Línea 7, columna dn: «80O» no es un número", con la palabra dada.
    std::string Mensaje(std::string_view palabra = "Línea") const;
};

struct LecturaTramos {
    std::vector<Tramo> tramos;       // los tramos bien leídos, en su orden
    std::vector<ErrorTramo> errores; // por línea; un tramo con error no está en tramos
};

// Los tramos de las filas; la primera es la cabecera. Con el error de lectura
// de la tabla, ese error solo.
LecturaTramos LeeTramos(const TablaCsv& tabla);

// Un número con coma o punto decimal (blancos delante y detrás, signo y
// exponente admitidos; separadores de miles no); nada si no lo es.
std::optional<long double> LeeNumeroTramo(std::string_view texto);

// Las columnas de la tabla de tramos de la ventana y de "Guardar tramos...".
inline constexpr std::array<const char*, 9> ColumnasTramo = {
    "tramo", "longitud", "dn", "espesor", "hr_min", "hr_max", "b", "vehiculo", "fap"};

// Los textos del tramo en el orden de ColumnasTramo, números con coma decimal
// y vacío lo que el tramo no tiene.
std::vector<std::string> TextosTramo(const Tramo& t);

// Un número con FormatoReal y coma decimal: "1,25".
std::string TextoComa(long double x);
