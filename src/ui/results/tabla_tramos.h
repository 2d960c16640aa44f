#pragma once
// Lo que muestra la ventana del cálculo por tramos, sin controles: las filas
// de la tabla de tramos (textos de las columnas de ColumnasTramo, como se
// escriben), el resultado de cada una y la medición. El registro no cambia.
//
// Las filas se guardan durante toda la ejecución (TramosSesion): la ventana
// las vuelve a mostrar al abrirse otra vez, y la memoria en PDF las lleva como
// anejo mientras haya alguna.

#include "engine/lectura_tramos.h"
#include "engine/tramos.h"
#include "ui/results/paginas_tramos.h"

#include <optional>
#include <string>
#include <vector>

using FilaTextosTramo = std::vector<std::string>; // ColumnasTramo.size() textos

struct TablaTramos {
    std::vector<FilaTextosTramo> filas;
    std::string fichero; // el fichero de tramos abierto o guardado, o vacío
    // Las filas tal como se abrieron o se guardaron por última vez.
    std::vector<FilaTextosTramo> guardadas;
};

// Las filas de la sesión.
TablaTramos& TramosSesion();

inline constexpr const char* FiltroTramos = "Tramos en CSV|*.csv|Texto|*.txt|Cualquier archivo|*.*";

// Si las filas con algo escrito no son las que se abrieron o guardaron por
// última vez (las filas vacías no cuentan: una tabla vacía nunca guardada no
// tiene cambios).
bool TramosSinGuardar(const TablaTramos& t);

// "Guardar tramos...": el diálogo de guardar (.csv) y el fichero escrito; si
// no se puede escribir, la caja de error. Bien guardado, fichero y guardadas
// quedan al día. Devuelve si se guardó.
bool GuardaTramos(TablaTramos& t);

// El cálculo de una tabla: el resultado de cada fila que se pudo leer, los
// errores de las que no ("Fila 3, columna dn: ..."), la medición y los tramos.
struct CalculoTablaTramos {
    std::vector<std::optional<ResultadoTramo>> resultados; // uno por fila
    std::vector<std::vector<std::string>> errores;         // los de cada fila
    std::vector<ResultadoTramo> calculados;                // los de las filas bien leídas
    Medicion medicion;
    int filasConError = 0;
};

// Lo que se imprime de un cálculo de la tabla: los tramos calculados, la
// medición, las condiciones del registro, el nombre (sin carpeta) del fichero
// y los errores de las filas que no se pudieron leer.
ContenidoTramos ContenidoDeCalculo(const DatosCalculo& d, const CalculoTablaTramos& c,
                                   const std::string& fichero);

// Una fila en blanco: sin ningún texto.
bool FilaVacia(const FilaTextosTramo& f);

// Los tramos de las filas no vacías, leídos con LeeTramos (la línea de cada
// tramo es su fila, desde 1).
LecturaTramos LeeFilasTramos(const std::vector<FilaTextosTramo>& filas);

CalculoTablaTramos CalculaTablaTramos(const DatosCalculo& d,
                                      const std::vector<FilaTextosTramo>& filas);

// Las filas de una tabla CSV leída: las bien leídas con TextosTramo; las que no,
// con sus textos de las columnas que tiene. Los errores de lectura del fichero
// ("Línea 7, columna dn: ...") van en errores.
std::vector<FilaTextosTramo> FilasDeCsv(const TablaCsv& t, std::vector<std::string>& errores);

// Filas pegadas desde una hoja de cálculo (texto con tabuladores y saltos de
// línea): si la primera trae los nombres de las columnas, cada columna va a la
// suya y las filas son enteras; si no, se pegan en orden a partir de la columna
// dada y solo cuentan las columnas de desde a hasta (sin incluir).
struct Pegado {
    std::vector<FilaTextosTramo> filas;
    bool cabecera = false;
    int desde = 0;
    int hasta = 0;
};
Pegado FilasPegadas(const std::string& texto, int columna);

// Las filas para "Guardar tramos...": la cabecera y las filas no vacías.
std::string CsvDeFilas(const std::vector<FilaTextosTramo>& filas);
