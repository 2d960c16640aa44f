#pragma once
// Uso por lotes desde la línea de órdenes: la memoria de cálculo, la tabla de
// clases o la tabla por diámetros de un fichero de datos en JSON por la salida
// estándar y, si se pide, esa ventana impresa en un PDF, sin mostrar ninguna
// ventana.
//
//   calculo-tubos --informe FICHERO [--pdf SALIDA.pdf]
//   calculo-tubos --tabla FICHERO [--pdf SALIDA.pdf]
//   calculo-tubos --diametros FICHERO [--pdf SALIDA.pdf]   (lote_diametros.h)
//   calculo-tubos --informe | --tabla | --diametros FICHERO FICHERO...
//   calculo-tubos --help | --version
//
// (calculo-tubos FICHERO, sin opciones, es el programa de escritorio.)
//
// La lectura es la de la orden de abrir en un programa recién arrancado: el
// modelo de la ventana principal (sin ningún control) recién creado y
// LeeDatos, que lee el fichero con sus manejadores; con FICHERO "-", de la entrada estándar hasta
// su final. Cada error de lectura sale por la salida de errores como "FICHERO:LÍNEA: texto" y la
// lectura sigue como si se hubiera pulsado OK; un error sin línea (el fichero no se abre, un
// desbordamiento al mostrar el registro, el PDF no se escribe) sale como "FICHERO: texto". Los
// caracteres de control de esas líneas salen a la vista (TextoVisible), para que una línea dañada
// no gobierne el terminal. El PDF solo cuenta como escrito cuando lo está entero
// (EscribePdfSeguro): si no, el fichero de ese nombre que hubiera queda intacto.
//
// Estado de salida: EstadoLoteCorrecto sin errores de lectura;
// EstadoLoteConErrores con errores de lectura y el fichero leído;
// EstadoLoteFallido cuando el fichero no se puede abrir, su primera línea no es
// la cabecera, un número se sale del rango de Real48 o no se pudo escribir el
// PDF o la salida estándar entera (disco lleno); con un solo fichero, nada por
// la salida estándar. EstadoLoteUsoIncorrecto con argumentos que no valen.
//
// Con varios ficheros, cada uno se lee y se calcula como si fuera el único y la
// salida es una lista JSON con el objeto de cada uno, en su orden, que lleva
// delante "fichero" y "estado" (con EstadoLoteFallido, solo eso); el estado de
// salida es el mayor de los ficheros.

#include <ostream>
#include <string>
#include <vector>

inline constexpr int EstadoLoteCorrecto = 0;
inline constexpr int EstadoLoteConErrores = 1;
inline constexpr int EstadoLoteFallido = 2;
inline constexpr int EstadoLoteUsoIncorrecto = 3;

// true cuando el programa se arranca con opciones o con más de un argumento:
// entonces no es el programa de escritorio sino el uso por línea de órdenes.
// Sin argumentos, o con un único argumento que no empieza por "-" (el fichero
// de datos que abre, como lo da la entrada del menú de aplicaciones), es el
// programa de escritorio.
bool PideLineaOrdenes(int argc, char** argv);

// Los argumentos del proceso, el nombre del programa incluido, tal cual: los
// que parecen opciones de Qt (-reverse, -style X...) y los que no son UTF-8
// válido también.
std::vector<std::string> ArgumentosLote(int argc, char** argv);

// true cuando la línea de órdenes (bien formada) imprime un PDF, compone las
// páginas de la memoria completa o hace el cálculo por tramos: necesita el
// programa con ventanas (linea_ordenes.h).
bool PideVentanas(const std::vector<std::string>& argumentos);

// La línea de órdenes de lo que no PideVentanas, sin ninguna biblioteca de Qt:
// escribe el JSON, la ayuda o la versión en salida y los errores en errores;
// devuelve el estado de salida.
int EjecutaLineaOrdenesSinVentanas(int argc, char** argv, std::ostream& salida,
                                   std::ostream& errores);

// La ejecución con las ventanas dadas (lote_ventanas.h); sin ellas, lo que
// PideVentanas falla con TextoSinVentanas.
struct VentanasLote;
int EjecutaLineaOrdenesCon(const std::vector<std::string>& argumentos, std::ostream& salida,
                           std::ostream& errores, const VentanasLote* ventanas);
inline constexpr const char* TextoSinVentanas =
    "el PDF y la memoria completa necesitan el programa con ventanas";
