#pragma once
// Tabla de clases por diámetro y altura de relleno: para cada uno de los
// diecisiete diámetros del catálogo (columnas) y cada altura de relleno hr de
// un intervalo (filas), la carga de cálculo y la clase mínima del tubo con la
// instalación, el relleno, la base, el apoyo y las cargas del registro.
//
// Cada celda se calcula sobre una copia del registro con:
//   - Di el diámetro de la columna, Es su espesor mínimo (EspesorMinimo),
//     De = Di + 2·Es, hr la altura de la fila;
//   - en zanja y zanja terraplenada, b la anchura que propone el diálogo del
//     ancho de zanja para ese tubo (AnchoZanjaPropuesto, con el cimiento de
//     roca si TipoBase es roca y de suelo si no) y el Fap del registro;
//   - en terraplén, el factor FactorApoyoTerraplen(n, hr, De, clase) con el n
//     del registro y su clase cuando TipoApoyo es 0 a 2 (A, B, C); con otro
//     TipoApoyo, el Fap del registro;
//   - lo demás (relleno, base, tráfico, cargas puntual y repartida, h2r) tal
//     como está en el registro; después CalculaClase(TipoRelleno, factor).
// La columna del tubo del registro (columnaActual, cuando su Di es del
// catálogo) usa el tubo y la zanja del registro: su Es, su De y su b. Su celda
// de la altura del registro (filaActual) es el cálculo del informe, el
// registro tal cual con su hr y su Fap: su carga y su clase son siempre las de
// CalculaClase(TipoRelleno, Fap) sobre el registro.
// El registro no cambia. Color y carga de cada celda son los de las tablas de
// resultados (ColorCelda); sus textos, los de TextoCargaDiametro y
// TextoClaseCelda.

#include "engine/resultados.h"
#include "project/datos_calculo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Celda de la tabla: texto ("   54.97   C 60"... o "error"), color de fondo
// por la clase y carga de cálculo en kN/m² (0 si el cálculo falló), y las dos
// partes del texto por separado: la carga (TextoCargaDiametro: "54.97", o con
// las cifras que deciden la clase, "60.0004", cuando con dos decimales sería
// un límite de clase) y la clase ("C 60"... o nada).
struct CeldaDiametro {
    std::string texto;
    ColorRgb color;
    long double carga = 0.0L;
    std::string textoCarga;
    std::string textoClase;
};

// La carga de una celda como texto: dos decimales, o las cifras que deciden la
// clase cuando con dos decimales se confundiría con un límite de clase
// (CifrasCarga de engine/limite_clase.h); "error" cuando q es 0.
std::string TextoCargaDiametro(long double q);
// La celda entera de la carga de cálculo q.
CeldaDiametro CeldaDeCarga(long double q);

// Intervalo de alturas de relleno por defecto, en metros: 0.5 a 10 de 0.5 en 0.5.
inline constexpr long double PrimeraAlturaDefecto = 0.5L;
inline constexpr long double UltimaAlturaDefecto = 10.0L;
inline constexpr long double PasoAlturaDefecto = 0.5L;
// Filas como mucho y altura máxima de la tabla.
inline constexpr int MaximoAlturas = 200;
inline constexpr long double AlturaMaximaTabla = 1000.0L;

struct TablaDiametros {
    std::vector<long double> diametros;  // Di de cada columna, m (los 17 del catálogo)
    std::vector<long double> espesores;  // Es mínimo de cada columna, m
    std::vector<long double> exteriores; // De = Di + 2·Es de cada columna, m
    // b empleada en cada columna, m; sin valor en terraplén, que no la usa.
    // La columna del tubo del registro lleva su b, su Es y su De.
    std::vector<std::optional<long double>> anchos;
    std::vector<long double> alturas; // hr de cada fila, m
    // celdas[fila][columna], una fila por altura y una columna por diámetro.
    std::vector<std::vector<CeldaDiametro>> celdas;
    // Columna del tubo del registro (su Di es de catálogo) y fila de su hr (si
    // está entre las alturas), contadas desde 0.
    std::optional<std::size_t> columnaActual;
    std::optional<std::size_t> filaActual;
    bool terraplen = false; // instalación en terraplén: sin anchura de zanja
};

// Texto del error de un intervalo de alturas que no vale, o nada si vale: la
// primera altura ha de ser mayor que 0, el paso mayor que 0, la última no menor
// que la primera ni mayor que AlturaMaximaTabla, y el intervalo no puede dar
// más de MaximoAlturas filas.
std::optional<std::string> ErrorAlturas(long double primera, long double ultima, long double paso);

// Alturas de las filas: primera + i·paso (en la precisión del registro) para
// i = 0, 1, ... mientras no pasen de la última (con una tolerancia de
// redondeo del paso). Vacío si ErrorAlturas da un error.
std::vector<long double> AlturasTabla(long double primera, long double ultima, long double paso);

// Los tres campos del intervalo leídos con LeeReal y comprobados con
// ErrorAlturas; error lleva el primer fallo ("La primera altura no es un
// número válido."...) y entonces los valores no cuentan.
struct LecturaAlturas {
    long double primera = 0.0L;
    long double ultima = 0.0L;
    long double paso = 0.0L;
    std::optional<std::string> error;
};
LecturaAlturas LeeAlturas(std::string_view primera, std::string_view ultima, std::string_view paso);

// La tabla del registro para el intervalo de alturas dado. Con un intervalo
// que no vale (ErrorAlturas) la tabla no tiene filas. No lanza.
TablaDiametros CalculaTablaDiametros(const DatosCalculo& d,
                                     long double primera = PrimeraAlturaDefecto,
                                     long double ultima = UltimaAlturaDefecto,
                                     long double paso = PasoAlturaDefecto);

// La tabla en trozos de `filas` alturas seguidas (el último, con las que
// queden), para sacarla en varias páginas: cada trozo lleva todas las columnas
// y la marca de la columna del tubo, y el que tiene la altura del registro, la
// marca de su fila (contada en el trozo). Una tabla sin filas da un trozo sin
// filas; `filas` 0 cuenta como 1.
std::vector<TablaDiametros> PartesTablaDiametros(const TablaDiametros& t, std::size_t filas);

// Textos para mostrar la tabla.
// Las condiciones comunes a todas las celdas, en dos líneas: instalación,
// relleno, base y tráfico; apoyo, anchura de zanja (o n en terraplén), h''r y
// cargas puntual y repartida cuando las hay.
std::vector<std::string> CondicionesTablaDiametros(const DatosCalculo& d);
// Encabezado de una columna: "DN 800" (el diámetro interior en milímetros).
std::string TextoDiametro(long double Di);
// Anchura de zanja de una columna: "b=2.118 m".
std::string TextoAnchoColumna(long double b);
// Espesor de pared de una columna: "e=92 mm" (milímetros, FormatoReal).
std::string TextoEspesorColumna(long double Es);
// Las líneas del encabezado de la columna c: el diámetro, la anchura de zanja
// que usa (no en terraplén) y el espesor que usa: {"DN 800", "b=2.118 m",
// "e=92 mm"}. Vacío para una columna que no existe.
std::vector<std::string> EncabezadoColumna(const TablaDiametros& t, std::size_t c);
// Altura de una fila: "4.5" (metros, FormatoReal).
std::string TextoAltura(long double hr);
