/*
 * Builds a grid of pipe classes by diameter and fill height and produces its display texts.
 * CalculaTablaDiametros fixes the rows with AlturasTabla and the columns from the catalogue, then
 * runs the class calculation once per cell on a fresh copy of the record; CeldaDeCarga turns each
 * load into text and colour. A load of exactly 0 marks a failed cell. The column vectors
 * (diametros, espesores, exteriores, anchos) share one index, as do alturas and celdas by row, so
 * they must grow together. PartesTablaDiametros relies on this when it cuts the finished table
 * into pages.
 */
#include "engine/tabla_diametros.h"

#include "engine/altura_valida.h"
#include "engine/ancho_zanja.h"
#include "engine/calculo_interno.h"
#include "engine/catalogo.h"
#include "engine/fallos.h"
#include "engine/limite_clase.h"
#include "project/formato.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerancia del número de pasos: un intervalo de 0.5 a 10 de 0.1 en 0.1 da
// 95 pasos aunque la división quede una pizca por debajo.
constexpr long double ToleranciaPasos = 1e-9L;

// Número de pasos enteros de la primera a la última altura.
long double Pasos(long double primera, long double ultima, long double paso)
{
    // The division can land just under a whole number and floor would then lose the last row; the
    // tolerance, counted in steps, lifts 94.99999999999 to 95. The step must already be known to
    // be non-zero.
    return std::floor((ultima - primera) / paso + ToleranciaPasos);
}

} // namespace

// Returns the text of the first rule broken. The comparisons are negated so that a NaN, for which
// each of them is false, is rejected too. Order matters: the step has to be proved positive before
// Pasos divides by it.
std::optional<std::string> ErrorAlturas(long double primera, long double ultima, long double paso)
{
    if (!(primera > 0.0L))
        return "La primera altura de relleno ha de ser mayor que 0.";
    if (!(paso > 0.0L))
        return "El paso entre alturas ha de ser mayor que 0.";
    if (!(ultima >= primera))
        return "La última altura de relleno no puede ser menor que la primera.";
    if (!(ultima <= AlturaMaximaTabla))
        return "La última altura de relleno no puede pasar de " + FormatoReal(AlturaMaximaTabla) +
               " m.";
    // n steps make n + 1 rows, hence the strict comparison: 1 to 200 m by 1 is 199 steps and 200
    // rows and passes, while 1 to 201 m is 200 steps and fails.
    if (!(Pasos(primera, ultima, paso) < MaximoAlturas))
        return "Con ese paso la tabla tendría más de " + std::to_string(MaximoAlturas) +
               " alturas: aumente el paso o acorte el intervalo.";
    return std::nullopt;
}

std::vector<long double> AlturasTabla(long double primera, long double ultima, long double paso)
{
    std::vector<long double> alturas;
    if (ErrorAlturas(primera, ultima, paso))
        return alturas;
    // ErrorAlturas has kept the steps below MaximoAlturas, so the conversion to int cannot
    // overflow. The extra one is the first height itself: 0.5 to 10 by 0.5 is 19 steps and 20
    // rows.
    const int filas = static_cast<int>(Pasos(primera, ultima, paso)) + 1;
    alturas.reserve(static_cast<std::size_t>(filas));
    for (int i = 0; i < filas; ++i)
        alturas.push_back(Real48(primera + i * paso)); // sin acumular el error del paso
    return alturas;
}

LecturaAlturas LeeAlturas(std::string_view primera, std::string_view ultima, std::string_view paso)
{
    LecturaAlturas l;
    // Pairs each text with the member it fills and the name used in its error, so one loop treats
    // the three alike and stops at the first bad one in field order.
    const struct {
        std::string_view texto;
        long double* valor;
        const char* nombre;
    } campos[] = {{primera, &l.primera, "La primera altura"},
                  {ultima, &l.ultima, "La última altura"},
                  {paso, &l.paso, "El paso entre alturas"}};
    for (const auto& c : campos) {
        LecturaReal r;
        try {
            r = LeeReal(c.texto);
        } catch (const ErrorComaFlotante&) {
            r.valido = false; // fuera del rango de los números del registro
        }
        if (!r.valido) {
            l.error = std::string(c.nombre) + " no es un número válido.";
            return l;
        }
        *c.valor = r.valor;
    }
    l.error = ErrorAlturas(l.primera, l.ultima, l.paso);
    return l;
}

TablaDiametros CalculaTablaDiametros(const DatosCalculo& d, long double primera, long double ultima,
                                     long double paso)
{
    motor::AmbitoFallos ambito;
    TablaDiametros t;
    t.terraplen = d.TipoInstalacion == Terraplen;
    t.alturas = AlturasTabla(primera, ultima, paso);
    const Cimiento cimiento = CimientoDeBase(d.TipoBase);

    for (const EntradaEspesor& e : TablaEspesores()) {
        // Exact comparison: a record diameter that differs at all from the catalogue leaves
        // columnaActual empty. When it matches, the size of diametros before the push_back is the
        // index of the column being added.
        const bool propia = e.Di.valor() == d.Di;
        if (propia)
            t.columnaActual = t.diametros.size();
        // La columna del tubo del registro es la del registro: su Es, su De y su b.
        const Real48 Es = propia ? d.Es : e.Es;
        const Real48 De = propia ? d.De : Real48(e.Di + 2.0L * e.Es);
        t.diametros.push_back(e.Di);
        t.espesores.push_back(Es);
        t.exteriores.push_back(De);
        if (t.terraplen) {
            // The empty entry keeps anchos aligned with diametros; each path through this loop
            // must add exactly one.
            t.anchos.emplace_back();
            continue;
        }
        if (propia) {
            t.anchos.emplace_back(d.b);
            continue;
        }
        try {
            t.anchos.emplace_back(AnchoZanjaPropuesto(d, e.Di, De, cimiento));
        } catch (const ErrorComaFlotante&) {
            t.anchos.emplace_back(0.0L); // un resguardo desmesurado: las celdas dan "error"
        }
        motor::BorraFallos();
    }

    DatosCalculo copia; // cada celda parte del registro tal como llegó
    for (std::size_t fila = 0; fila < t.alturas.size(); ++fila) {
        const long double hr = t.alturas[fila];
        // Row heights are rounded to Real48, so the record's hr is matched with a margin: 1e-9 m
        // up to 1 m and proportional above that, 4.5e-9 m at 4.5 m. The first matching row keeps
        // the mark.
        if (!t.filaActual && std::fabs(hr - d.hr) <= 1e-9L * std::fmax(1.0L, std::fabs(hr)))
            t.filaActual = fila;
        std::vector<CeldaDiametro>& celdas = t.celdas.emplace_back();
        celdas.reserve(t.diametros.size());
        for (std::size_t columna = 0; columna < t.diametros.size(); ++columna) {
            copia = d;
            // The record's own Fap survives only in the cell where both marks match. An empty mark
            // compares unequal to every index, so without a matching row or column all cells take
            // the table's values.
            long double fap = d.Fap;
            // La celda del tubo y la altura del registro es el cálculo del
            // informe: el registro tal cual, con su hr y su Fap.
            if (t.filaActual != fila || t.columnaActual != columna) {
                copia.Di = t.diametros[columna];
                copia.Es = t.espesores[columna];
                copia.De = t.exteriores[columna];
                copia.hr = hr;
                if (!t.terraplen)
                    copia.b = *t.anchos[columna];
                // Must follow the assignments above, because in embankment the factor depends on
                // the hr and De of this cell.
                fap = FactorApoyoAltura(copia);
            }
            // Starts at 0, which CeldaDeCarga shows as "error", so a calculation that sets no load
            // is not mistaken for a result.
            long double q = 0.0L;
            motor::BorraFallos();
            // El texto se descarta, como en las tablas de resultados.
            motor::CalculaClase(copia, copia.TipoRelleno, fap, q, false);
            celdas.push_back(CeldaDeCarga(q));
        }
    }
    return t;
}

std::vector<std::string> CondicionesTablaDiametros(const DatosCalculo& d)
{
    // An index beyond the end of its text array gives "?" instead of reading outside it.
    const auto nombre = [](const char* const* textos, std::size_t cuantos, std::uint8_t i) {
        return i < cuantos ? std::string(textos[i]) : std::string("?");
    };
    const char* instalacion = d.TipoInstalacion == Terraplen           ? "Terraplén"
                              : d.TipoInstalacion == ZanjaTerraplenada ? "Zanja Terraplenada"
                                                                       : "Zanja";
    const std::string separa = "   ";
    std::string primera = std::string("Instalación en ") + instalacion + separa + "Relleno: " +
                          nombre(TextosRelleno, std::size(TextosRelleno), d.TipoRelleno);
    if (d.TipoRelleno == DefinidoPorUsuario)
        primera += " (γ=" + FormatoReal(d.gamma) + " kN/m³)";
    primera += separa + "Base: " + nombre(TextosBase, std::size(TextosBase), d.TipoBase) + separa +
               "Tráfico: " + nombre(TextosTrafico, std::size(TextosTrafico), d.TipoTrafico);

    std::string segunda;
    if (d.TipoInstalacion == Terraplen) {
        // Types 0 to 2 become a letter by offset from 'A', so 1 prints as B; with higher types the
        // record's factor is what the cells use, so that is printed.
        segunda = d.TipoApoyo <= 2
                      ? std::string("Apoyo clase ") + static_cast<char>('A' + d.TipoApoyo)
                      : "Fap=" + FormatoReal(d.Fap);
        segunda += separa + "n=" + FormatoReal(d.n);
    } else {
        // When TaludEntero yields no value the default takes its place, so the line can always
        // show a ratio.
        const int H = TaludEntero(d.TaludHorizontal).value_or(TaludHorizontalDefecto);
        const int V = TaludEntero(d.TaludVertical).value_or(TaludVerticalDefecto);
        segunda = "Fap=" + FormatoReal(d.Fap) + separa + "b según talud " + std::to_string(H) +
                  ":" + std::to_string(V) + " y resguardo lateral " +
                  (d.ResguardoLateral == 0.0L ? std::string("por defecto")
                                              : FormatoReal(d.ResguardoLateral) + " m");
        if (d.TipoInstalacion == ZanjaTerraplenada)
            segunda += separa + "h''r=" + FormatoReal(d.h2r) + " m";
    }
    if (d.qp != 0.0L)
        segunda +=
            separa + "Carga puntual " + FormatoReal(d.qp) + " t a " + FormatoReal(d.D) + " m";
    if (d.qs != 0.0L)
        segunda += separa + "Carga repartida " + FormatoReal(d.qs) + " t/m²";
    return {primera, segunda};
}

std::string TextoDiametro(long double Di)
{
    return "DN " + FormatoReal(Di * 1000.0L);
}

std::string TextoAnchoColumna(long double b)
{
    return "b=" + FormatoReal(b) + " m";
}

std::string TextoEspesorColumna(long double Es)
{
    return "e=" + FormatoReal(Es * 1000.0L) + " mm";
}

std::vector<std::string> EncabezadoColumna(const TablaDiametros& t, std::size_t c)
{
    std::vector<std::string> lineas;
    // The later size checks on anchos and espesores are separate because a table filled elsewhere
    // may have those vectors shorter than diametros.
    if (c >= t.diametros.size())
        return lineas;
    lineas.push_back(TextoDiametro(t.diametros[c]));
    if (c < t.anchos.size() && t.anchos[c])
        lineas.push_back(TextoAnchoColumna(*t.anchos[c]));
    if (c < t.espesores.size())
        lineas.push_back(TextoEspesorColumna(t.espesores[c]));
    return lineas;
}

std::string TextoCargaDiametro(long double q)
{
    return q == 0.0L ? "error" : CifrasCarga(q, 2);
}

CeldaDiametro CeldaDeCarga(long double q)
{
    CeldaDiametro c;
    c.carga = q;
    c.color = ColorCelda(q);
    c.textoCarga = TextoCargaDiametro(q);
    // A failed cell ends here: its text is "error" without padding and textoClase stays empty.
    if (q == 0.0L) {
        c.texto = c.textoCarga;
        return c;
    }
    c.textoClase = TextoClaseCelda(q);
    // La carga a la derecha en 8 caracteres y la clase tras tres blancos.
    constexpr std::size_t Ancho = 8;
    // Sizes are unsigned, so the subtraction is made only when it cannot wrap. "54.97" has 5
    // characters and gets 3 blanks, "60.0004" has 7 and gets 1; a text of 8 or more gets none.
    const std::size_t blancos = c.textoCarga.size() < Ancho ? Ancho - c.textoCarga.size() : 0;
    c.texto.reserve(blancos + c.textoCarga.size() + 3 + c.textoClase.size());
    c.texto.append(blancos, ' ');
    c.texto += c.textoCarga;
    if (!c.textoClase.empty()) {
        c.texto += "   ";
        c.texto += c.textoClase;
    }
    return c;
}

std::string TextoAltura(long double hr)
{
    return FormatoReal(hr);
}

std::vector<TablaDiametros> PartesTablaDiametros(const TablaDiametros& t, std::size_t filas)
{
    // With 0 the loop below would never advance.
    filas = std::max<std::size_t>(filas, 1);
    const std::size_t total = std::min(t.alturas.size(), t.celdas.size());
    std::vector<TablaDiametros> partes;
    // The second condition forces one pass for a table without rows. With 20 rows and filas 8 the
    // parts cover rows 0 to 7, 8 to 15 and 16 to 19.
    for (std::size_t desde = 0; desde < total || partes.empty(); desde += filas) {
        const std::size_t hasta = std::min(total, desde + filas);
        // Copying the whole table carries over the column data and columnaActual; only what
        // belongs to rows is replaced below.
        TablaDiametros parte = t;
        const auto d = static_cast<std::ptrdiff_t>(desde);
        const auto h = static_cast<std::ptrdiff_t>(hasta);
        parte.alturas.assign(t.alturas.begin() + d, t.alturas.begin() + h);
        parte.celdas.assign(t.celdas.begin() + d, t.celdas.begin() + h);
        parte.filaActual.reset();
        // The mark is renumbered within its part: row 9 with parts of 8 becomes row 1 of the
        // second one.
        if (t.filaActual && *t.filaActual >= desde && *t.filaActual < hasta)
            parte.filaActual = *t.filaActual - desde;
        partes.push_back(std::move(parte));
    }
    return partes;
}
