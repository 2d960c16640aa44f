/*
 * Turns a parsed CSV table into pipe segments plus a list of errors tied to a line and column.
 * LeeTramos first maps the header to column indices and stops if the header is unusable; then it
 * wraps each data row in a Fila, which LeeFila queries column by column. Fila writes to the shared
 * error list and counts the faults of its own row, and a row with any fault yields no segment
 * while the others go on. Lengths and cover heights can come directly or be derived from chainages
 * and levels. The last functions do the reverse, turning a segment into decimal-comma texts.
 */
#include "engine/lectura_tramos.h"

#include "engine/catalogo.h"
#include "project/formato.h"
#include "project/real48.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

// The values index both Nombres and the index array, so a new column must take the same position
// here and in Nombres, before NumeroColumnas.
enum Columna {
    CTramo,
    CLongitud,
    CPkInicio,
    CPkFin,
    CDn,
    CEspesor,
    CHrMin,
    CHrMax,
    CTerrenoInicio,
    CTerrenoFin,
    CSoleraInicio,
    CSoleraFin,
    CB,
    CVehiculo,
    CFap,
    NumeroColumnas
};

constexpr std::array<const char*, NumeroColumnas> Nombres = {"tramo",
                                                             "longitud",
                                                             "pk_inicio",
                                                             "pk_fin",
                                                             "dn",
                                                             "espesor",
                                                             "hr_min",
                                                             "hr_max",
                                                             "cota_terreno_inicio",
                                                             "cota_terreno_fin",
                                                             "cota_solera_inicio",
                                                             "cota_solera_fin",
                                                             "b",
                                                             "vehiculo",
                                                             "fap"};

// El nombre de una columna tal como se compara: sin blancos alrededor, en
// minúsculas, con '_' por blancos y guiones y sin la tilde de "vehículo".
std::string NormalizaNombre(std::string_view s)
{
    // Outer blanks have to go before the replacement below, which would turn them into
    // underscores: " PK inicio " gives "pk_inicio".
    const auto ini = s.find_first_not_of(" \t");
    if (ini == std::string_view::npos)
        return {};
    s = s.substr(ini, s.find_last_not_of(" \t") - ini + 1);
    std::string r;
    for (const char c : s)
        r += c >= 'A' && c <= 'Z'     ? static_cast<char>(c - 'A' + 'a')
             : (c == ' ' || c == '-') ? '_'
                                      : c;
    // The accented letter takes more than one byte in UTF-8, so it is replaced as a string and not
    // in the character loop. Both cases are listed because that loop lowers only A to Z.
    for (const auto& [acento, llano] : {std::pair{"í", "i"}, std::pair{"Í", "i"}})
        for (auto p = r.find(acento); p != std::string::npos; p = r.find(acento))
            r.replace(p, std::string_view(acento).size(), llano);
    return r;
}

std::string_view SinBlancos(std::string_view s)
{
    const auto ini = s.find_first_not_of(" \t\xC2\xA0");
    if (ini == std::string_view::npos)
        return {};
    return s.substr(ini, s.find_last_not_of(" \t\xC2\xA0") - ini + 1);
}

// Lectura de una fila: sus valores y sus errores.
class Fila {
public:
    Fila(const FilaCsv& f, const std::array<int, NumeroColumnas>& indices,
         std::vector<ErrorTramo>& errores)
        : f_(f), indices_(indices), errores_(errores)
    {
    }

    // Looks only at the header: true even when this row's cell is empty.
    bool Tiene(Columna c) const { return indices_[c] >= 0; }

    std::string_view Texto(Columna c) const
    {
        const int i = indices_[c];
        // A row may be shorter than the header; its missing trailing cells read as empty.
        if (i < 0 || static_cast<std::size_t>(i) >= f_.campos.size())
            return {};
        return SinBlancos(f_.campos[static_cast<std::size_t>(i)]);
    }

    // El número de la columna; sin él (columna vacía o sin columna) nada, y si
    // es obligatorio, su error.
    std::optional<long double> Numero(Columna c, bool obligatorio)
    {
        const std::string_view t = Texto(c);
        if (t.empty()) {
            if (obligatorio)
                Error(c, "falta el valor");
            return std::nullopt;
        }
        const auto x = LeeNumeroTramo(t);
        if (!x) {
            Error(c, "«" + std::string(t) + "» no es un número");
            return std::nullopt;
        }
        // The negated comparison also rejects a NaN. The limit itself is out of range too.
        if (!(std::fabs(*x) < Real48::maximo())) {
            Error(c, "«" + std::string(t) + "» se sale de rango");
            return std::nullopt;
        }
        // Returns the value as Real48 rounds it, so later comparisons see the stored precision and
        // not that of the text.
        return Real48(*x).valor();
    }

    std::optional<long double> Positivo(Columna c, bool obligatorio)
    {
        auto x = Numero(c, obligatorio);
        // Tests the rounded number, so one that becomes 0 on rounding is rejected as well.
        if (x && !(*x > 0.0L)) {
            Error(c, "«" + std::string(Texto(c)) + "» ha de ser mayor que 0");
            return std::nullopt;
        }
        return x;
    }

    void Error(Columna c, std::string texto)
    {
        // The error list is shared by all rows, while the counter belongs to this one; LeeFila
        // decides by the counter whether the row is usable.
        errores_.push_back({f_.linea, Nombres[c], std::move(texto)});
        ++fallos_;
    }

    int Fallos() const { return fallos_; }

private:
    // Held by reference: the row, the indices and the error list must outlive this object, which
    // LeeTramos creates anew for each row.
    const FilaCsv& f_;
    const std::array<int, NumeroColumnas>& indices_;
    std::vector<ErrorTramo>& errores_;
    int fallos_ = 0;
};

// Los valores de una fila de datos; sin tramo si alguno no vale (sus errores ya
// están anotados).
std::optional<Tramo> LeeFila(Fila& fila, const FilaCsv& f, std::size_t n, bool porCotas);

} // namespace

std::string ErrorTramo::TextoSinLinea() const
{
    return columna.empty() ? texto : "columna " + columna + ": " + texto;
}

std::string ErrorTramo::Mensaje(std::string_view palabra) const
{
    if (linea <= 0)
        return TextoSinLinea();
    return std::string(palabra) + " " + std::to_string(linea) +
           (columna.empty() ? ": " + texto : ", columna " + columna + ": " + texto);
}

// Rebuilds the number in the form from_chars reads, accepting one decimal point or comma, and
// returns nothing if a character is left over. Thousands separators are therefore refused:
// "1.234,5" stops at the comma, while "1.234" reads as 1.234.
std::optional<long double> LeeNumeroTramo(std::string_view texto)
{
    const std::string_view t = SinBlancos(texto);
    std::string s;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        s += t[i++];
    // Counts digits on both sides of the separator, so ",5" and "5," pass but a lone "," does not.
    int cifras = 0;
    bool decimal = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            s += c;
            ++cifras;
        } else if ((c == '.' || c == ',') && !decimal) {
            s += '.';
            decimal = true;
        } else {
            break;
        }
    }
    if (cifras == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            s += t[i++];
        // Counts the exponent's digits, not its value, so that "1e" and "1e+" are refused.
        int exponente = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++exponente)
            s += t[i];
        if (exponente == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    long double x = 0.0L;
    // from_chars accepts a leading minus but not a plus, so the plus is skipped.
    const char* inicio = s.data() + (s.front() == '+' ? 1 : 0);
    const auto r = std::from_chars(inicio, s.data() + s.size(), x);
    if (r.ptr != s.data() + s.size()) {
        if (r.ec == std::errc::result_out_of_range)
            return HUGE_VALL; // se sale de rango
        return std::nullopt;
    }
    return x;
}

LecturaTramos LeeTramos(const TablaCsv& tabla)
{
    LecturaTramos l;
    // A table that failed to parse gives just its own error; none of its rows are read.
    if (tabla.error) {
        l.errores.push_back({tabla.lineaError, "", *tabla.error});
        return l;
    }
    if (tabla.filas.empty()) {
        l.errores.push_back({1, "", "el fichero no tiene la fila de cabecera"});
        return l;
    }
    const FilaCsv& cabecera = tabla.filas.front();
    std::array<int, NumeroColumnas> indices;
    // -1 marks a column the header lacks; Tiene and Texto rely on it.
    indices.fill(-1);
    for (std::size_t i = 0; i < cabecera.campos.size(); ++i) {
        // A heading that matches no known name is ignored without an error.
        const std::string nombre = NormalizaNombre(cabecera.campos[i]);
        for (int c = 0; c < NumeroColumnas; ++c) {
            if (nombre != Nombres[static_cast<std::size_t>(c)])
                continue;
            if (indices[static_cast<std::size_t>(c)] >= 0)
                l.errores.push_back({cabecera.linea, nombre, "la columna está repetida"});
            indices[static_cast<std::size_t>(c)] = static_cast<int>(i);
        }
    }
    const auto falta = [&](const char* texto) { l.errores.push_back({cabecera.linea, "", texto}); };
    if (indices[CDn] < 0)
        falta("falta la columna dn");
    // Either the length column or both chainage columns will do.
    if (indices[CLongitud] < 0 && (indices[CPkInicio] < 0 || indices[CPkFin] < 0))
        falta("falta la columna longitud (o pk_inicio y pk_fin)");
    // Levels are used only when both cover columns are absent. With just one of them, the other is
    // reported as missing, even if all four level columns are there.
    const bool porCotas = indices[CHrMin] < 0 && indices[CHrMax] < 0;
    if (porCotas && (indices[CTerrenoInicio] < 0 || indices[CTerrenoFin] < 0 ||
                     indices[CSoleraInicio] < 0 || indices[CSoleraFin] < 0))
        falta("faltan las columnas hr_min y hr_max (o cota_terreno_inicio, cota_terreno_fin, "
              "cota_solera_inicio y cota_solera_fin)");
    else if (!porCotas && (indices[CHrMin] < 0 || indices[CHrMax] < 0))
        falta(indices[CHrMin] < 0 ? "falta la columna hr_min" : "falta la columna hr_max");
    // Without a usable header every row would fail for the same reason, so reading ends here.
    if (!l.errores.empty())
        return l;

    // Starts at 1 to pass over the header; n also serves as the default name of the segment.
    for (std::size_t n = 1; n < tabla.filas.size(); ++n) {
        const FilaCsv& f = tabla.filas[n];
        // In a comma-separated file an unquoted 3,5 becomes two fields and shifts the rest of the
        // row, so extra fields discard the row before its values are read.
        if (f.campos.size() > cabecera.campos.size()) {
            l.errores.push_back({f.linea, "",
                                 "la fila tiene " + std::to_string(f.campos.size()) +
                                     " campos y la cabecera " +
                                     std::to_string(cabecera.campos.size()) +
                                     " (¿una coma decimal sin comillas?)"});
            continue;
        }
        Fila fila(f, indices, l.errores);
        // Storing a derived value as Real48 can throw. Catching it per row loses only that row,
        // and errors already noted for it remain.
        try {
            if (auto t = LeeFila(fila, f, n, porCotas))
                l.tramos.push_back(std::move(*t));
        } catch (const ErrorComaFlotante&) {
            // Una diferencia de cotas o de puntos kilométricos que no cabe.
            l.errores.push_back({f.linea, "", "los valores de la fila se salen de rango"});
        }
    }
    return l;
}

namespace {

// Goes on after a faulty value so that one pass can report several errors of the row; the fault
// count is settled at the end.
std::optional<Tramo> LeeFila(Fila& fila, const FilaCsv& f, std::size_t n, bool porCotas)
{
    {
        Tramo t;
        t.linea = f.linea;
        t.nombre = std::string(fila.Texto(CTramo));
        if (t.nombre.empty())
            t.nombre = std::to_string(n);
        // The length column takes precedence: if the header has it, an empty cell is an error and
        // the chainages are not consulted.
        if (fila.Tiene(CLongitud)) {
            if (auto x = fila.Positivo(CLongitud, true))
                t.longitud = *x;
        } else {
            const auto a = fila.Numero(CPkInicio, true);
            const auto b = fila.Numero(CPkFin, true);
            if (a && b) {
                // The absolute value allows chainages that decrease: from 1200 to 1150 the length
                // is 50.
                t.longitud = Real48(std::fabs(*b - *a));
                if (!(t.longitud > 0.0L))
                    fila.Error(CPkFin, "pk_inicio y pk_fin son iguales: la longitud es 0");
            }
        }
        const auto dn = fila.Positivo(CDn, true);
        t.espesor = fila.Positivo(CEspesor, false);
        if (dn) {
            t.dn = *dn;
            // A thickness of 0 from the catalogue stands for a diameter it does not hold. The
            // diameter is converted from millimetres to metres for the lookup, 300 becoming 0.3.
            if (!t.espesor && EspesorMinimo(Real48(*dn / 1000.0L)) == 0.0L)
                fila.Error(CEspesor,
                           "falta el espesor: DN " + FormatoReal(*dn) + " no es del catálogo");
        }
        if (!porCotas) {
            const auto a = fila.Numero(CHrMin, true);
            const auto b = fila.Numero(CHrMax, true);
            // Chained so that at most one of these messages appears; a cover of 0 and equal
            // minimum and maximum are accepted.
            if (a && *a < 0.0L)
                fila.Error(CHrMin, "«" + std::string(fila.Texto(CHrMin)) + "» es negativa");
            else if (b && *b < 0.0L)
                fila.Error(CHrMax, "«" + std::string(fila.Texto(CHrMax)) + "» es negativa");
            else if (a && b && *a > *b)
                fila.Error(CHrMin, "hr_min (" + FormatoReal(*a) + ") pasa de hr_max (" +
                                       FormatoReal(*b) + ")");
            else if (a && b) {
                t.hrMin = *a;
                t.hrMax = *b;
            }
        } else {
            const auto ti = fila.Numero(CTerrenoInicio, true);
            const auto tf = fila.Numero(CTerrenoFin, true);
            const auto si = fila.Numero(CSoleraInicio, true);
            const auto sf = fila.Numero(CSoleraFin, true);
            // Without a given thickness, the zero fault count ensures the catalogue has one, since
            // the check above would have noted an error.
            if (ti && tf && si && sf && dn && (t.espesor || fila.Fallos() == 0)) {
                const long double Di = Real48(*dn / 1000.0L);
                const long double Es =
                    t.espesor ? Real48(*t.espesor / 1000.0L).valor() : EspesorMinimo(Di);
                // Ground level minus invert level, minus diameter and thickness, all in metres:
                // 102 − 100 − 0.6 − 0.075 gives 1.325.
                const long double hi = Real48(*ti - *si - Di - Es);
                const long double hf = Real48(*tf - *sf - Di - Es);
                if (hi < 0.0L)
                    fila.Error(CSoleraInicio, "las cotas de inicio dan una altura de relleno "
                                              "negativa (" +
                                                  FormatoReal(hi) + " m)");
                if (hf < 0.0L)
                    fila.Error(CSoleraFin, "las cotas de fin dan una altura de relleno "
                                           "negativa (" +
                                               FormatoReal(hf) + " m)");
                // Either end can have the lower cover, so the pair is sorted here. Negative
                // heights may be stored too, but their errors discard the row.
                t.hrMin = std::fmin(hi, hf);
                t.hrMax = std::fmax(hi, hf);
            }
        }
        // Checked only on a row without faults, because otherwise the maximum may never have been
        // set. The error goes to a column that the chosen input mode does have.
        if (fila.Fallos() == 0 && t.hrMax > AlturaMaximaTramo)
            fila.Error(porCotas ? CTerrenoInicio : CHrMax,
                       "la altura de relleno pasa de " + FormatoReal(AlturaMaximaTramo) + " m");
        t.b = fila.Positivo(CB, false);
        if (const auto v = fila.Numero(CVehiculo, false)) {
            // Whole values compare exactly, so 1.5 is refused and the conversion to int loses
            // nothing. An empty cell leaves the vehicle unset, which differs from 0.
            if (*v == 0.0L || *v == 1.0L || *v == 2.0L || *v == 3.0L)
                t.vehiculo = static_cast<int>(*v);
            else
                fila.Error(CVehiculo, "«" + std::string(fila.Texto(CVehiculo)) +
                                          "» no es un vehículo (0 a 3)");
        }
        t.fap = fila.Positivo(CFap, false);
        if (fila.Fallos() > 0)
            return std::nullopt;
        return t;
    }
}

} // namespace

// Changes only the decimal sign of the formatted number: "2.5" becomes "2,5", which LeeNumeroTramo
// can read back.
std::string TextoComa(long double x)
{
    std::string s = FormatoReal(x);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// Nine texts in the relative order of Columna, without chainages or levels: a segment read from
// those shows its derived length and covers. An unset optional gives an empty text, which the
// reader also takes as absent.
std::vector<std::string> TextosTramo(const Tramo& t)
{
    const auto opcional = [](const std::optional<long double>& x) {
        return x ? TextoComa(*x) : std::string();
    };
    return {t.nombre,           TextoComa(t.longitud),
            TextoComa(t.dn),    opcional(t.espesor),
            TextoComa(t.hrMin), TextoComa(t.hrMax),
            opcional(t.b),      t.vehiculo ? std::to_string(*t.vehiculo) : std::string(),
            opcional(t.fap)};
}
