#pragma once
// La memoria de cálculo como documento PDF, A4 vertical, con texto de verdad
// (se puede seleccionar y buscar) y dibujos vectoriales:
//   1. identificación y datos de cálculo, con el croquis de la instalación;
//   2. cargas con sus fórmulas y sus números, carga de cálculo, clase y su
//      intervalo de validez, la regla de la menor y los avisos;
//   3. la tabla de clases de la instalación con la leyenda de sus colores;
//   4. los dos gráficos de cargas;
//   5. la tabla de clases por diámetro y altura de relleno.
// Cada página lleva la cabecera y el pie de identificación de las páginas
// impresas. Una página cuyo contenido no cabe sigue en la siguiente.

#include "ui/memoria/contenido_memoria.h"

#include <QString>

#include <optional>
#include <string>

class QPainter;
class QPagedPaintDevice;

// Título del documento PDF.
inline constexpr const char* TituloMemoriaPdf = "Memoria de cálculo UNE 127 010";

// Compone la memoria con un pintor activo sobre el dispositivo paginado (que
// pasa de página con newPage). Devuelve el número de páginas.
int ComponeMemoria(QPainter& pintor, QPagedPaintDevice& dispositivo,
                   const ContenidoMemoria& memoria);

// Páginas que ocupa la memoria, sin escribir nada.
int PaginasMemoria(const ContenidoMemoria& memoria);

// Escribe la memoria en el PDF de la ruta, entero o nada (el fichero anterior
// no se toca si algo falla). Devuelve el motivo del fallo, o nada si quedó escrito.
std::optional<std::string> EscribeMemoriaPdf(const ContenidoMemoria& memoria, const QString& ruta);
