#pragma once
// Uso por lotes de la memoria de cálculo en PDF:
//   calculo-tubos --memoria FICHERO [--pdf SALIDA.pdf]
// La memoria del fichero leído, escrita en el PDF si se pide, y su contenido
// en JSON: la identificación, las filas de datos, las cargas con sus fórmulas,
// la clase, la tabla de clases, las series de los gráficos y la tabla por
// diámetros.

#include "app/escritor_json.h"
#include "project/datos_calculo.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/documento_memoria.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct TextosVentanaPrincipal;

// Un fallo de la memoria: del cálculo (del fichero de datos) o del PDF.
struct FalloMemoriaLote {
    bool enPdf = false;
    std::string texto;
};

// Calcula en `memoria` la memoria del registro con los textos de la ventana
// principal y la identificación del documento, y la escribe en el PDF si se da
// (solo entonces se componen sus páginas, y `memoria.paginas` dice cuántas). El
// registro no cambia. Devuelve el fallo, si lo hay.
std::optional<FalloMemoriaLote>
MemoriaLote(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
            const std::optional<QString>& pdf, ContenidoMemoria& memoria,
            const DocumentoMemoria& documento = {}, std::vector<ApartadoMemoria> anexos = {});

// Los miembros de la memoria en un objeto JSON ya abierto: "documento",
// "paginas" (null si no se escribió el PDF), la identificación, los datos, las cargas, la clase,
// las tablas y los gráficos.
void MiembrosMemoriaJson(EscritorJson& j, const ContenidoMemoria& memoria);
