/*
 * Builds the strings shown by the results tables from the calculation record: cells, zoom
 * measures, drawing paths and the printed heading. Trench functions turn a row into its support
 * code through CodigoApoyoFila, because rows do not follow code order, and choose texts by that
 * code. Embankment functions work on the row itself, which stands for a class. Rows are checked
 * before use, and an invalid one throws.
 */
#include "ui/results/textos_resultados.h"

#include "engine/resultados.h"
#include "project/formato.h"
#include "engine/espesor_cama.h"
#include "engine/apoyo_terraplen.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// Indexed by row minus one: row 2 gives code 5 and row 4 gives code 4. The range check uses
// FilasResultadosZanja, so that constant and this length must agree.
constexpr std::array<std::uint8_t, 11> CodigosFilas = {3, 5, 7, 4, 6, 8, 9, 10, 11, 12, 13};

std::string Metros(long double x)
{
    return FormatoReal(x) + " m";
}

void CompruebaFila(int fila, int filas)
{
    if (fila < 1 || fila > filas)
        throw std::out_of_range("fila fuera de la tabla de resultados");
}

} // namespace

std::string ColorHex(const ColorRgb& c)
{
    // Exact room for the hash sign, six digits and the terminator. Padding to two digits keeps the
    // length fixed: a channel of 5 is written 05.
    char texto[8];
    std::snprintf(texto, sizeof texto, "#%02x%02x%02x", c.r, c.g, c.b);
    return texto;
}

std::uint8_t CodigoApoyoFila(int fila)
{
    CompruebaFila(fila, FilasResultadosZanja);
    return CodigosFilas[static_cast<std::size_t>(fila - 1)];
}

std::string DibujoFilaZanja(int fila)
{
    const int codigo = CodigoApoyoFila(fila);
    char ruta[40];
    // The code is padded to two digits to match the resource names: 3 gives Caso03.svg and 12
    // gives Caso12.svg.
    std::snprintf(ruta, sizeof ruta, ":/imagenes/apoyos/Caso%02d.svg", codigo);
    return ruta;
}

std::string DibujoFilaTerraplen(int fila)
{
    CompruebaFila(fila, FilasResultadosTerraplen);
    // Row 1 gives A, row 2 gives B; the check above keeps the letter within the existing classes.
    return std::string(":/imagenes/apoyos/Clase") + static_cast<char>('A' + fila - 1) + ".svg";
}

ZoomZanja TextosZoomZanja(const DatosCalculo& d, int fila)
{
    const int codigo = CodigoApoyoFila(fila);
    const long double De = d.De;
    const long double hr = d.hr;
    ZoomZanja z;

    // Code 13 is the one support with no layer under the pipe, so its thickness is zero on both
    // soils and the letter is hidden.
    z.muestraC = codigo != 13;
    if (codigo == 13) {
        z.LSuelo = "0 m";
        z.LRoca = "0 m";
    } else {
        z.LSuelo = Metros(EspesorCama(CimientoSuelo, d.Di));
        z.LRoca = Metros(EspesorCama(CimientoRoca, d.Di));
    }

    // With De = 1.2 m the three groups give 0.6, 0.3 and 0.2 m.
    switch (codigo) {
    case 3:
    case 4:
    case 10: z.L2 = Metros(De / 2.0L); break;
    case 5:
    case 6: z.L2 = Metros(De / 4.0L); break;
    case 7:
    case 8:
    case 11:
    case 12: z.L2 = Metros(De / 6.0L); break;
    default: break; // 9 y 13: sin altura de cuna
    }

    // Up to code 10 the cover is fixed. For 11 and 12 it is an eighth of hr with a minimum of 0.3:
    // hr = 2 gives 0.25, so 0.3 is shown, and hr = 4 gives 0.5. For 13 the minimum is 0.15, so hr
    // = 2 shows 0.25.
    if (codigo <= 10)
        z.L1 = "0.30 m";
    else if (codigo <= 12)
        z.L1 = hr / 8.0L < 0.3L ? "0.3 m" : Metros(hr / 8.0L);
    else
        z.L1 = hr / 8.0L < 0.15L ? "0.15 m" : Metros(hr / 8.0L);

    switch (codigo) {
    case 3:
    case 5:
    case 7:
    case 10:
    case 11: z.LRelleno = "Relleno Compactado 95% P.N."; break;
    case 4:
    case 6:
    case 8:
    case 12: z.LRelleno = "Relleno Seleccionado sin compactar"; break;
    case 9: z.LRelleno = "Material Granular Compactado 95% P.N."; break;
    default: z.LRelleno = "Relleno fino"; break;
    }

    // Codes 9 and 13 match neither range and leave LBase empty.
    if (codigo <= 8)
        z.LBase = "Hormigón";
    else if (codigo >= 10 && codigo <= 12)
        z.LBase = "Material Granular Compactado 95% P.N.";
    return z;
}

ZoomTerraplen TextosZoomTerraplen(const DatosCalculo& d, int fila)
{
    CompruebaFila(fila, FilasResultadosTerraplen);
    const long double De = d.De;
    ZoomTerraplen z;
    z.L2 = Metros(d.n * De);
    // Class A takes its thickness as a quarter of Di, whatever the base; the other two ask
    // EspesorCama for the base in the record. With De = 1.2 m, L1 is 1.4 for A and 1.5 for the
    // others, and L3 is 0.3, 0.48 and 0.204.
    switch (fila) {
    case 1:
        z.L1 = Metros(De + 0.2L);
        z.L3 = Metros(0.25L * De);
        z.L4 = Metros(0.25L * d.Di);
        break;
    case 2:
        z.L1 = Metros(1.25L * De);
        z.L3 = Metros(0.4L * De);
        z.L4 = Metros(EspesorCama(CimientoDeBase(d.TipoBase), d.Di));
        break;
    default:
        z.L1 = Metros(1.25L * De);
        z.L3 = Metros(0.17L * De);
        z.L4 = Metros(EspesorCama(CimientoDeBase(d.TipoBase), d.Di));
        break;
    }
    return z;
}

bool MuestraColumnaUsuario(const DatosCalculo& d)
{
    return d.TipoRelleno == DefinidoPorUsuario;
}

std::string TextoFactorN(const DatosCalculo& d)
{
    return "=" + FormatoReal(d.n);
}

ContenidoTablaResultados ContenidoResultados(DatosCalculo& d)
{
    ContenidoTablaResultados contenido;
    contenido.terraplen = d.TipoInstalacion == Terraplen;
    // The user-defined fill is the last column, so leaving it out only shortens the loop and the
    // other column numbers stay the same.
    const int columnas = MuestraColumnaUsuario(d) ? ColumnasResultados : ColumnasResultados - 1;
    const ResultadosTabla tabla = TablaResultados(d);
    for (int fila = 1; fila <= tabla.filas; ++fila)
        for (int columna = 1; columna <= columnas; ++columna) {
            const CeldaResultado& celda = tabla.Celda(fila, columna);
            contenido.celdas.push_back(
                {NombreCelda(fila, columna), celda.texto, TextoColor(celda.color)});
        }
    // In the other installations LFactorN stays without a value, which is different from an empty
    // text.
    if (contenido.terraplen)
        contenido.LFactorN = TextoFactorN(d);
    return contenido;
}

std::vector<std::string> EncabezadoTablaClases(const DatosCalculo& d)
{
    const std::string separa = "   ";
    const auto m = [](long double v, const char* unidad) { return FormatoReal(v) + " " + unidad; };
    // An index past the end of the list gives "?" instead of reading outside the array.
    const auto texto = [](const char* const* textos, std::size_t cuantos, std::uint8_t i) {
        return i < cuantos ? std::string(textos[i]) : std::string("?");
    };
    const bool terraplen = d.TipoInstalacion == Terraplen;
    std::vector<std::string> lineas;
    lineas.push_back(std::string("Tabla de clases en ") + (terraplen ? "terraplén" : "zanja") +
                     ": carga de cálculo en kN/m² y clase mínima del tubo por apoyo y relleno");

    std::string instalacion = std::string("Instalación en ") +
                              (terraplen                                ? "Terraplén"
                               : d.TipoInstalacion == ZanjaTerraplenada ? "Zanja Terraplenada"
                                                                        : "Zanja");
    // Di and Es are held in metres and shown in millimetres, so 0.8 becomes 800; De and hr stay in
    // metres.
    instalacion += separa + "Di=" + m(d.Di * 1000.0L, "mm") + separa +
                   "Es=" + m(d.Es * 1000.0L, "mm") + separa + "De=" + m(d.De, "m") + separa +
                   "hr=" + m(d.hr, "m");
    // An embankment has no trench width, so n and h'r take the place of b. ZanjaTerraplenada goes
    // through the else branch and then adds h''r, showing both b and h''r.
    if (terraplen)
        instalacion += separa + "n=" + FormatoReal(d.n) + separa + "h'r=" + m(d.h1r, "m");
    else
        instalacion += separa + "b=" + m(d.b, "m");
    if (d.TipoInstalacion == ZanjaTerraplenada)
        instalacion += separa + "h''r=" + m(d.h2r, "m");
    instalacion += separa + "Base: " + texto(TextosBase, std::size(TextosBase), d.TipoBase);
    lineas.push_back(instalacion);

    std::string cargas =
        "Tráfico: " + texto(TextosTrafico, std::size(TextosTrafico), d.TipoTrafico);
    // A load of exactly zero means there is none, and the line says so instead of printing a zero
    // value.
    cargas += separa + (d.qp != 0.0L ? "Carga puntual " + m(d.qp, "t") + " a " + m(d.D, "m")
                                     : std::string("Sin carga puntual"));
    cargas += separa + (d.qs != 0.0L ? "Carga repartida " + m(d.qs, "t/m²")
                                     : std::string("Sin carga repartida"));
    lineas.push_back(cargas);

    std::string filas = "Filas: apoyo";
    if (terraplen) {
        filas += " (clase) y su Fap:";
        for (int clase = 1; clase <= 3; ++clase) {
            // The factor is worked out for each class with the record's n, hr and De; a result of
            // zero or less is printed as not applicable.
            const long double f = FactorApoyoTerraplen(d.n, d.hr, d.De, clase);
            filas += std::string(" ") + static_cast<char>('A' + clase - 1) + " " +
                     (f > 0.0L ? FormatoReal(f) : std::string("no aplicable"));
            if (clase < 3)
                filas += ",";
        }
    } else {
        filas += " (cama, relleno lateral, ángulo) y su Fap, de arriba abajo:";
        const auto& fap = TablaFapZanja();
        // The factors keep the order of the table, which the text announces as top to bottom, so
        // they must follow the row order on screen.
        for (std::size_t i = 0; i < fap.size(); ++i)
            filas += std::string(i == 0 ? " " : ", ") + FormatoReal(fap[i]);
    }
    filas += ".   Columnas: relleno";
    // The specific weight appears only when the user-defined column is visible, since no other
    // column depends on this text.
    if (MuestraColumnaUsuario(d))
        filas += " (Def. por usuario: γ=" + m(d.gamma, "kN/m³") + ")";
    filas += ".   Sin clase: carga de cálculo mayor que 180.";
    lineas.push_back(filas);
    return lineas;
}
