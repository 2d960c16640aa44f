#pragma once
// Órdenes de los gráficos de cargas y de la memoria en PDF, al final del menú
// "&Cálculos" tras una raya: "&Gráfico de cargas" abre la ventana de los
// gráficos, modal; "Memoria en &PDF..." pide el nombre de un PDF y escribe en
// él la memoria de cálculo completa.

#include "ui/memoria/documento_memoria.h"

#include <optional>
#include <string>

class QAction;
class TForm1;

// La ventana "Gráfico de cargas" sobre el registro, modal; se destruye al cerrarse.
void EjecutaGraficoCargas(TForm1& ventana);

// Filtro del diálogo de guardar de la memoria y extensión que el diálogo añade
// a un nombre escrito sin ella (antes de preguntar si se sustituye el fichero).
inline constexpr const char* FiltroMemoriaPdf = "Documento PDF|*.pdf";
inline constexpr const char* ExtensionMemoriaPdf = "pdf";
// Tema de la ayuda de "Memoria en &PDF..." (F1 con la opción resaltada).
inline constexpr int ContextoAyudaMemoriaPdf = 26;
// Mensaje (título TituloAtencion, botón OK) cuando el PDF no se puede escribir;
// le siguen la ruta y el motivo.
inline constexpr const char* TextoFalloMemoriaPdf = "No se pudo escribir la memoria en ";

// Título del formulario de la identificación del documento de la memoria.
inline constexpr const char* TituloDocumentoMemoria = "Identificación de la memoria";

// El formulario de la identificación del documento (autor, revisor, fecha,
// revisión y código), con lo último que se dio y la fecha de hoy; lo aceptado
// se recuerda para la próxima vez. Nada si se cancela.
std::optional<DocumentoMemoria> PideDocumentoMemoria();

// "Memoria en &PDF...": el formulario de la identificación del documento, el
// diálogo de guardar (en la carpeta del fichero de datos, con
// "obra-memoria.pdf" propuesto para "obra.txt") y, con una ruta confirmada, la
// memoria del registro y de los textos de la ventana en ese PDF; si falla, el
// mensaje de fallo; escrita, se ofrece abrirla (OfreceAbrirPdf). El registro no
// cambia. Devuelve la ruta escrita, o nada.
std::optional<std::string> EjecutaMemoriaPdf(TForm1& ventana);

// Añade al menú "&Cálculos" la raya y las órdenes de los gráficos, conectadas.
void ConectaGraficos(TForm1& ventana);

// Las opciones de menú que añade ConectaGraficos (nullptr antes).
QAction* OpcionGraficoCargas(const TForm1& ventana);
QAction* OpcionMemoriaPdf(const TForm1& ventana);
