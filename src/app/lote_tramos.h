#pragma once
// Uso por lotes del cálculo por tramos:
//
//   calculo-tubos --tramos OBRA.txt TRAMOS.csv [--pdf S.pdf] [--xlsx S.xlsx] [--csv S.csv]
//
// Lee el fichero de datos como las demás órdenes del uso por lotes (sus
// errores como "FICHERO:LÍNEA: texto") y el fichero de tramos (cada fila que
// no se puede leer como "TRAMOS.csv:LÍNEA: columna dn: «80O» no es un número";
// las demás se calculan), y escribe en JSON por la salida estándar:
//
//   {"documento": "tramos",
//    "tramos": [{"tramo", "longitud" (m), "dn" (mm), "espesor" (mm), "b" (m o null),
//                "hr_min", "hr_max", "hr_rige" (m), "carga" (kN/m²), "clase" (60 a 180 o
//                null), "avisos": [...]}, ...],
//    "medicion": [{"dn", "clase", "longitud", "tramos"}, ...],
//    "sin_clase": tramos sin clase, "total": metros de todos los tramos,
//    "errores": [{"linea", "columna", "texto"}, ...]}
//
// Con --pdf, --xlsx o --csv escribe además el documento impreso, el libro o el
// CSV (';' y coma decimal, UTF-8 con BOM). Estado de salida como las demás
// órdenes: 0 bien; 1 con errores de lectura en alguno de los dos ficheros; 2 si
// uno no se puede abrir o no se pudo escribir una salida; 3 uso incorrecto.

#include "app/argumentos_lote.h"
#include "engine/lectura_tramos.h"
#include "ui/results/paginas_tramos.h"

#include <QStringList>

#include <optional>
#include <ostream>

// Los tramos de un fichero calculados con el registro, con su lectura.
struct ContenidoTramosLote : ContenidoTramos {
    LecturaTramos lectura;
};

// Lee el fichero de tramos (cada fila mala sale por errores como
// "FICHERO:LÍNEA: texto") y calcula los tramos bien leídos con el registro;
// nada si el fichero no se puede abrir o leer (también lo dice).
std::optional<ContenidoTramosLote>
TramosDeFicheroLote(const DatosCalculo& d, const QString& fichero, std::ostream& errores);

// La orden entera; devuelve el estado de salida.
int EjecutaTramosLote(const QStringList& argumentos, std::ostream& salida, std::ostream& errores);
