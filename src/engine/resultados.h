#pragma once
// Tablas de resultados: carga de cálculo y clase para cada relleno y cada apoyo.

#include "project/datos_calculo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Factor de apoyo de cada una de las once filas de la tabla de zanja (índice fila − 1).
const std::array<Real48, 11>& TablaFapZanja();

struct ColorRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const ColorRgb&) const = default;
};

inline constexpr ColorRgb ColorClase60{128, 128, 128};  // gris
inline constexpr ColorRgb ColorClase90{0, 128, 128};    // verde azulado
inline constexpr ColorRgb ColorClase135{0, 255, 255};   // aguamarina
inline constexpr ColorRgb ColorClase180{255, 255, 255}; // blanco
inline constexpr ColorRgb ColorSinClase{255, 0, 0};     // rojo

// Color en la forma "#rrggbb" (cifras hexadecimales en minúscula).
std::string TextoColor(const ColorRgb& c);

// Texto de una celda para la carga de cálculo q (kN/m²): q con 2 decimales
// justificado a la derecha en 8 caracteres y "   C 60", "   C 90", "   C 135",
// "   C 180" o nada (q > 180); "error" cuando q es exactamente 0.
std::string TextoCelda(long double q);

// Las dos partes de ese texto, para quien las muestra por separado: la carga
// con dos decimales ("54.97"; "error" cuando q es 0) y la clase ("C 60",
// "C 90", "C 135", "C 180"; nada por encima de 180 ni cuando q es 0).
std::string TextoCargaCelda(long double q);
std::string TextoClaseCelda(long double q);

// Color de fondo de una celda por su carga de cálculo.
ColorRgb ColorCelda(long double q);

struct CeldaResultado {
    std::string texto;
    ColorRgb color;
    long double carga = 0.0L; // carga de cálculo, kN/m²; 0 si el cálculo falló
};

inline constexpr int ColumnasResultados = 6; // columna c: tipo de relleno c − 1
inline constexpr int FilasResultadosZanja = 11;
inline constexpr int FilasResultadosTerraplen = 3;

struct ResultadosTabla {
    int filas = 0; // 11 en zanja y zanja terraplenada, 3 (clases A, B, C) en terraplén
    std::array<std::array<CeldaResultado, ColumnasResultados>, FilasResultadosZanja> celdas{};

    // Celda por fila (1 a filas) y columna (1 a 6); fuera de ellas lanza std::out_of_range.
    const CeldaResultado& Celda(int fila, int columna) const;
};

// Nombre de la etiqueta de una celda: "L", la fila con dos cifras y la columna
// con una: NombreCelda(1, 1) es "L011", NombreCelda(11, 6) es "L116".
std::string NombreCelda(int fila, int columna);

struct PosicionCelda {
    int fila = 0;
    int columna = 0;
    bool operator==(const PosicionCelda&) const = default;
};

// Fila y columna de una etiqueta llamada "L" y tres cifras con columna de 1 a 6
// y fila desde 1; cualquier otro nombre no es una celda.
std::optional<PosicionCelda> PosicionDeCelda(std::string_view nombre);

// Calcula todas las celdas de la instalación del registro: once apoyos de
// zanja (TablaFapZanja) en zanja y zanja terraplenada, o las clases A, B y C
// de FactorApoyoTerraplen con n, hr y De del registro en terraplén, por los
// seis tipos de relleno. Cada celda parte del registro tal como llegó, de modo
// que la columna definida por usuario usa el gamma del usuario; al terminar el
// registro queda exactamente como estaba. Los textos de CalculaClase se descartan.
ResultadosTabla TablaResultados(DatosCalculo& d);
