/*
 * Lays out the segment results and their pipe schedule twice: as rows of decimal-comma text and as
 * workbook sheets whose numeric cells stay numbers. The text path goes through the Textos
 * functions and FilasMedicion, and FilasCsvTramos stacks their rows under the headings.
 * LibroTramos builds its cells directly from the same data, so a column added or moved has to
 * change in the headings, in the text functions and in the workbook rows alike. Both paths walk
 * the schedule with one cursor over the lines, advanced diameter by diameter.
 */
#include "engine/exporta_tramos.h"

#include "engine/lectura_tramos.h"

#include <cmath>

namespace {

// Puts the separator before each warning except the first, so no warnings gives an empty text.
std::string Avisos(const ResultadoTramo& r)
{
    std::string s;
    for (const std::string& a : r.avisos)
        s += (s.empty() ? "" : "; ") + a;
    return s;
}

// Milímetros del espesor, redondeados a la micra.
long double Milimetros(long double metros)
{
    // Rounds in whole microns before going to millimetres: 0.0754321 m becomes 75432.1, then
    // 75432, then 75.432 mm. This drops the digits that binary storage adds to a decimal
    // thickness.
    return std::round(metros * 1e6L) / 1e3L;
}

CeldaLibro Numero(long double x, const char* formato)
{
    return {static_cast<double>(x), formato, false};
}

CeldaLibro Texto(std::string s, bool negrita = false)
{
    return {std::move(s), nullptr, negrita};
}

} // namespace

std::vector<std::string> TextosResultadoTramo(const ResultadoTramo& r)
{
    const Tramo& t = r.tramo;
    // Eleven texts, position by position as in the headings. A missing value leaves an empty text
    // instead of being skipped, because skipping it would shift the columns after it.
    return {t.nombre,
            TextoComa(t.longitud),
            TextoComa(t.dn),
            TextoComa(Milimetros(r.Es)),
            r.b ? TextoComa(*r.b) : std::string(),
            TextoComa(t.hrMin),
            TextoComa(t.hrMax),
            r.calculado ? TextoComa(r.hrRige) : std::string(),
            r.calculado ? TextoComa(r.carga) : std::string(),
            TextoClaseTramo(r.clase),
            Avisos(r)};
}

std::vector<std::string> TextosLineaMedicion(const LineaMedicion& l)
{
    return {TextoComa(l.dn), TextoClaseTramo(l.clase), TextoComa(l.longitud),
            std::to_string(l.tramos)};
}

std::string TextoTotalDn(long double dn)
{
    return "Total DN " + TextoComa(dn);
}

std::vector<FilaMedicion> FilasMedicion(const Medicion& m)
{
    std::vector<FilaMedicion> filas;
    int tramos = 0;
    auto l = m.lineas.begin();
    for (const TotalDn& t : m.totalesDn) {
        for (; l != m.lineas.end() && l->dn == t.dn; ++l)
            filas.push_back({TextosLineaMedicion(*l), l->clase == 0, false});
        // The empty second text holds the class column, so the length stays under its heading.
        filas.push_back({{TextoTotalDn(t.dn), "", TextoComa(t.longitud), std::to_string(t.tramos)},
                         false,
                         true});
        tramos += t.tramos;
    }
    filas.push_back({{"Total", "", TextoComa(m.total), std::to_string(tramos)}, false, true});
    return filas;
}

std::vector<std::vector<std::string>> FilasCsvTramos(const std::vector<ResultadoTramo>& r,
                                                     const Medicion& m)
{
    std::vector<std::vector<std::string>> filas;
    filas.emplace_back(EncabezadosResultadoTramo.begin(), EncabezadosResultadoTramo.end());
    for (const ResultadoTramo& x : r)
        filas.push_back(TextosResultadoTramo(x));
    filas.push_back({});
    filas.emplace_back(EncabezadosMedicion.begin(), EncabezadosMedicion.end());
    // The vector returned by the call lives until the loop ends, so its texts can be moved out
    // instead of copied.
    for (FilaMedicion& f : FilasMedicion(m))
        filas.push_back(std::move(f.textos));
    filas.push_back({"Tramos sin clase", "", "", std::to_string(m.sinClase)});
    return filas;
}

std::vector<HojaLibro> LibroTramos(const std::vector<ResultadoTramo>& r, const Medicion& m)
{
    HojaLibro tramos{"Tramos", {}, {14, 12, 9, 12, 9, 11, 11, 14, 22, 10, 50}, 1};
    // This reference is used up before the next row is added, since adding one could invalidate
    // it.
    auto& cabecera = tramos.filas.emplace_back();
    for (const char* e : EncabezadosResultadoTramo)
        cabecera.push_back(Texto(e, true));
    for (const ResultadoTramo& x : r) {
        const Tramo& t = x.tramo;
        auto& f = tramos.filas.emplace_back();
        f.push_back(Texto(t.nombre));
        f.push_back(Numero(t.longitud, "0.00"));
        f.push_back(Numero(t.dn, "0"));
        f.push_back(Numero(Milimetros(x.Es), "0.0"));
        // An absent width gives an empty cell, not a 0 that would look like a measured value.
        f.push_back(x.b ? Numero(*x.b, "0.000") : CeldaLibro{});
        f.push_back(Numero(t.hrMin, "0.000"));
        f.push_back(Numero(t.hrMax, "0.000"));
        f.push_back(x.calculado ? Numero(x.hrRige, "0.000") : CeldaLibro{});
        f.push_back(x.calculado ? Numero(x.carga, "0.00") : CeldaLibro{});
        // A class other than 0 is written as a number; class 0 means no class and is written as
        // its text.
        f.push_back(x.clase ? CeldaLibro{static_cast<double>(x.clase), nullptr, false}
                            : Texto(TextoClaseTramo(0)));
        f.push_back(Texto(Avisos(x)));
    }
    HojaLibro medicion{"Medición", {}, {10, 10, 14, 8}, 1};
    auto& cm = medicion.filas.emplace_back();
    for (const char* e : EncabezadosMedicion)
        cm.push_back(Texto(e, true));
    // Same walk as in FilasMedicion, with the same demand on the order of the lines, but producing
    // typed cells.
    auto l = m.lineas.begin();
    for (const TotalDn& t : m.totalesDn) {
        for (; l != m.lineas.end() && l->dn == t.dn; ++l)
            medicion.filas.push_back(
                {Numero(l->dn, "0"),
                 l->clase ? CeldaLibro{static_cast<double>(l->clase), nullptr, false}
                          : Texto(TextoClaseTramo(0)),
                 Numero(l->longitud, "0.00"),
                 {static_cast<double>(l->tramos), nullptr, false}});
        medicion.filas.push_back({Texto(TextoTotalDn(t.dn), true),
                                  {},
                                  Numero(t.longitud, "0.00"),
                                  {static_cast<double>(t.tramos), nullptr, false}});
    }
    medicion.filas.push_back({Texto("Total", true),
                              {},
                              Numero(m.total, "0.00"),
                              {static_cast<double>(r.size()), nullptr, false}});
    medicion.filas.push_back({Texto("Tramos sin clase", true),
                              {},
                              {},
                              {static_cast<double>(m.sinClase), nullptr, false}});
    return {std::move(tramos), std::move(medicion)};
}
