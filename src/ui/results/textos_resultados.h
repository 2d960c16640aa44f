#pragma once
// Lo que muestran las tablas de resultados (TResultadoZanjas y
// TResultadoTerraplen), calculado del registro sin tocar ningún control: el
// apoyo y el dibujo de cada fila, los textos de los paneles de zoom, la
// columna del relleno definido por usuario, LFactorN y el contenido de las
// celdas visibles tal como lo escribe la salida por línea de órdenes.

#include "engine/resultados.h"
#include "project/datos_calculo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Código TipoApoyo del apoyo de cada fila de la tabla de zanja (1 a 11):
// 3, 5, 7, 4, 6, 8, 9, 10, 11, 12, 13. Fuera de 1 a 11 lanza std::out_of_range.
std::uint8_t CodigoApoyoFila(int fila);

// Recurso del dibujo de una fila: el apoyo de zanja de su código
// (":/imagenes/apoyos/Caso03.svg"...) o la clase A, B o C de terraplén
// (":/imagenes/apoyos/ClaseA.svg"...).
std::string DibujoFilaZanja(int fila);
std::string DibujoFilaTerraplen(int fila);

// Panel de zoom de la tabla de zanja para el icono de una fila.
struct ZoomZanja {
    std::string L1;       // recubrimiento sobre la clave
    std::string L2;       // altura de la cuna o cama sobre el punto más bajo del tubo
    bool muestraC = true; // la letra "c" junto a la cama bajo el tubo
    std::string LRelleno;
    std::string LBase;
    std::string LSuelo; // espesor c sobre suelo
    std::string LRoca;  // espesor c sobre roca
};
ZoomZanja TextosZoomZanja(const DatosCalculo& d, int fila);

// Panel de zoom de la tabla de terraplén para la clase de una fila (1 A, 2 B, 3 C).
struct ZoomTerraplen {
    std::string L1; // anchura mínima de la cuna o cama
    std::string L2; // saliente del tubo sobre el terreno (h'r)
    std::string L3; // altura de la cuna o cama sobre el tubo
    std::string L4; // espesor mínimo bajo el tubo
};
ZoomTerraplen TextosZoomTerraplen(const DatosCalculo& d, int fila);

// La sexta columna ("Def. por usuario") solo se ve con el relleno definido por usuario.
bool MuestraColumnaUsuario(const DatosCalculo& d);

// Texto de LFactorN: "=" y n.
std::string TextoFactorN(const DatosCalculo& d);

// Un color en la forma "#rrggbb".
std::string ColorHex(const ColorRgb& c);

// Una celda visible de la tabla: su nombre de etiqueta, su texto y su color de
// fondo en la forma "#rrggbb".
struct CeldaVisible {
    std::string nombre;
    std::string texto;
    std::string color;
};

struct ContenidoTablaResultados {
    bool terraplen = false;              // TResultadoTerraplen (si no, TResultadoZanjas)
    std::vector<CeldaVisible> celdas;    // por filas y, dentro de cada fila, por columnas
    std::optional<std::string> LFactorN; // solo en la tabla de terraplén
};

// Lo que la tabla de la instalación del registro muestra tras abrirse: las
// celdas calculadas de las columnas visibles y, en terraplén, LFactorN. Deja el
// registro como estaba.
ContenidoTablaResultados ContenidoResultados(DatosCalculo& d);

// Título y condiciones de la página impresa de la tabla de la instalación del
// registro: el título con la unidad de las cargas, y las líneas de todo lo que
// sus números dan por fijo (instalación, diámetro, hr, b o n, base, relleno
// definido por usuario, tráfico, cargas puntual y repartida) y de lo que varía
// por filas y columnas (el apoyo de cada fila con su Fap, el relleno de cada
// columna).
std::vector<std::string> EncabezadoTablaClases(const DatosCalculo& d);
