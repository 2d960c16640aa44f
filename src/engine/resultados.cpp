#include "engine/resultados.h"

#include "engine/apoyo_terraplen.h"
#include "engine/calculo_interno.h"
#include "engine/clase.h"
#include "engine/fallos.h"
#include "project/formato.h"

#include <cstdio>
#include <stdexcept>

const std::array<Real48, 11>& TablaFapZanja()
{
    static const std::array<Real48, 11> tabla = {{
        4.0L, // Hormigón, Compactado, 180º
        2.8L, // Hormigón, Compactado, 120º
        2.3L, // Hormigón, Compactado, 90º
        3.0L, // Hormigón, Seleccionado sin Compactar, 180º
        2.2L, // Hormigón, Seleccionado sin Compactar, 120º
        2.0L, // Hormigón, Seleccionado sin Compactar, 90º
        2.1L, // Granular
        1.9L, // Granular, Compactado, 180º
        1.7L, // Granular, Compactado, 90º
        1.5L, // Granular, Selecc. sin Compactar, 90º
        1.1L, // Apoyo directo
    }};
    return tabla;
}

std::string TextoCargaCelda(long double q)
{
    return q == 0.0L ? "error" : RedondeaDecimal(q, 2);
}

std::string TextoClaseCelda(long double q)
{
    if (q == 0.0L)
        return {};
    switch (ClaseMinima(q)) {
    case 60: return "C 60";
    case 90: return "C 90";
    case 135: return "C 135";
    case 180: return "C 180";
    default: return {};
    }
}

std::string TextoCelda(long double q)
{
    if (q == 0.0L)
        return "error";
    std::string texto = AlineaDerecha(TextoCargaCelda(q), 8);
    if (const std::string clase = TextoClaseCelda(q); !clase.empty())
        texto += "   " + clase;
    return texto;
}

std::string TextoColor(const ColorRgb& c)
{
    // "#rrggbb", cifras en minúscula (sin printf: se escribe una vez por celda).
    constexpr const char* Cifras = "0123456789abcdef";
    std::string texto = "#";
    for (const unsigned v : {unsigned{c.r}, unsigned{c.g}, unsigned{c.b}}) {
        texto += Cifras[(v >> 4) & 0xF];
        texto += Cifras[v & 0xF];
    }
    return texto;
}

ColorRgb ColorCelda(long double q)
{
    switch (ClaseMinima(q)) {
    case 60: return ColorClase60;
    case 90: return ColorClase90;
    case 135: return ColorClase135;
    case 180: return ColorClase180;
    default: return ColorSinClase;
    }
}

const CeldaResultado& ResultadosTabla::Celda(int fila, int columna) const
{
    if (fila < 1 || fila > filas || columna < 1 || columna > ColumnasResultados)
        throw std::out_of_range("celda fuera de la tabla de resultados");
    return celdas[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)];
}

std::string NombreCelda(int fila, int columna)
{
    std::string nombre = "L";
    nombre += static_cast<char>('0' + fila / 10 % 10);
    nombre += static_cast<char>('0' + fila % 10);
    nombre += static_cast<char>('0' + columna % 10);
    return nombre;
}

std::optional<PosicionCelda> PosicionDeCelda(std::string_view nombre)
{
    if (nombre.size() != 4 || nombre[0] != 'L')
        return std::nullopt;
    for (std::size_t i = 1; i < 4; ++i)
        if (nombre[i] < '0' || nombre[i] > '9')
            return std::nullopt;
    const PosicionCelda p{(nombre[1] - '0') * 10 + (nombre[2] - '0'), nombre[3] - '0'};
    if (p.fila < 1 || p.columna < 1 || p.columna > ColumnasResultados)
        return std::nullopt;
    return p;
}

ResultadosTabla TablaResultados(DatosCalculo& d)
{
    motor::AmbitoFallos ambito;
    const DatosCalculo copia = d;
    const bool terraplen = copia.TipoInstalacion == Terraplen;
    ResultadosTabla tabla;
    tabla.filas = terraplen ? FilasResultadosTerraplen : FilasResultadosZanja;
    // Cada celda es CalculaClase de los datos con el relleno de su columna y el
    // factor de apoyo de su fila, y solo el último paso depende del factor: las
    // cargas de cada relleno se calculan una vez y cada celda hace ese paso.
    std::array<long double, FilasResultadosZanja> faps{};
    for (int fila = 1; fila <= tabla.filas; ++fila) {
        d = copia;
        faps[static_cast<std::size_t>(fila - 1)] =
            terraplen ? FactorApoyoTerraplen(d.n, d.hr, d.De, fila)
                      : TablaFapZanja()[static_cast<std::size_t>(fila - 1)].valor();
    }
    for (int columna = 1; columna <= ColumnasResultados; ++columna) {
        d = copia; // todas las celdas parten de los mismos datos
        motor::BorraFallos();
        std::string texto; // se descarta: no hace falta redactar el aviso
        bool cargas = false;
        try {
            cargas = motor::CargasClase(d, static_cast<std::uint8_t>(columna - 1), texto, false);
        } catch (const ErrorComaFlotante&) {
        }
        for (int fila = 1; fila <= tabla.filas; ++fila) {
            long double q = 0.0L;
            motor::BorraFallos();
            // CargaCalculo solo lee qtotal y Di, que son los de la columna.
            if (cargas && motor::CargaCalculo(d, faps[static_cast<std::size_t>(fila - 1)]))
                q = d.CargaCalculo;
            auto& celda = tabla.celdas[static_cast<std::size_t>(fila - 1)]
                                      [static_cast<std::size_t>(columna - 1)];
            celda.texto = TextoCelda(q);
            celda.color = ColorCelda(q);
            celda.carga = q;
        }
    }
    motor::BorraFallos();
    d = copia;
    return tabla;
}
