#pragma once
// La memoria de cálculo como documento PDF/A-1b, A4 vertical, con texto de
// verdad (se puede seleccionar y buscar) y dibujos vectoriales:
//   primera página: identificación del documento (con rayas para firmar lo que
//   no se ha dado), resumen e índice; después los apartados numerados:
//   hipótesis y referencias, datos, esquema y geometría del apoyo, cargas con
//   sus fórmulas y sus números, clase, avisos, tabla de clases, gráficos, tabla
//   por diámetros y los anejos que se hayan añadido.
// Cada página lleva la cabecera y el pie de identificación de las páginas
// impresas. Los apartados siguen uno tras otro; lo que no cabe en una página
// sigue en la siguiente (los textos largos, línea a línea).

#include "ui/memoria/contenido_memoria.h"
#include "ui/printing/pdf_seguro.h"

#include <QString>

#include <optional>
#include <string>

class QPainter;
class QPagedPaintDevice;

// Título del documento PDF cuando la obra no tiene nombre, y asunto.
inline constexpr const char* TituloMemoriaPdf = "Memoria de cálculo UNE 127 010";

// Metadatos del PDF de la memoria (PDF/A-1b): título la obra, autor el del
// documento (o el de los demás PDF del programa), asunto, palabras clave (con
// el código del documento) y el programa como creador.
MetadatosPdf MetadatosDe(const ContenidoMemoria& memoria);

// Compone la memoria con un pintor activo sobre el dispositivo paginado (que
// pasa de página con newPage). Devuelve el número de páginas.
int ComponeMemoria(QPainter& pintor, QPagedPaintDevice& dispositivo,
                   const ContenidoMemoria& memoria);

// Páginas que ocupa la memoria, sin escribir nada (compone el texto: hace falta
// la aplicación gráfica).
int PaginasMemoria(const ContenidoMemoria& memoria);

// Escribe la memoria en el PDF de la ruta, entero o nada (el fichero anterior
// no se toca si algo falla), y deja en `paginas` las que tiene. Devuelve el
// motivo del fallo, o nada si quedó escrito.
std::optional<std::string> EscribeMemoriaPdf(const ContenidoMemoria& memoria, const QString& ruta,
                                             int* paginas = nullptr);
