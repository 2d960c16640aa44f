/*
 * Turns the batch command line into a PeticionLote, or into the text of a usage error. Analisis
 * first splits the raw arguments into options, values and loose files, without judging how they
 * combine; LeeArgumentosLote then checks repeated and incompatible options and fills the request.
 * Arguments are handled as bytes, so a file name that is not valid UTF-8 reaches the request
 * unchanged, and TextoDeBytes is used for text meant to be read. PideTramosLote is a separate,
 * simpler look at the same arguments that detects --tramos used without --memoria.
 */
#include "app/argumentos_lote.h"

#include "project/texto_visible.h"

#include <algorithm>
#include <array>
#include <string_view>

// The text also covers --xlsx and --csv, which are not in Opciones: LeeArgumentosLote rejects them
// as unknown, and PideTramosLote is what tells that usage apart. The doubled backslashes make the
// escapes print literally, as \x1b.
const char* const TextoAyudaLote =
    "Uso: calculo-tubos [--informe FICHERO | --tabla FICHERO | --diametros FICHERO |\n"
    "                    --memoria FICHERO] [--pdf SALIDA.pdf]\n"
    "     calculo-tubos --informe | --tabla | --diametros | --memoria FICHERO FICHERO...\n"
    "     calculo-tubos --tramos OBRA.txt TRAMOS.csv [--pdf S.pdf] [--xlsx S.xlsx]\n"
    "                   [--csv S.csv]\n"
    "     calculo-tubos --memoria OBRA.txt --tramos TRAMOS.csv [--pdf S.pdf]\n"
    "     calculo-tubos [FICHERO]\n"
    "\n"
    "Cálculo mecánico de tubos de hormigón armado según UNE 127 010.\n"
    "Sin argumentos arranca el programa de escritorio. Con un fichero de datos como\n"
    "único argumento arranca el programa de escritorio y, tras la ventana de\n"
    "presentación, abre ese fichero como la orden \"Abrir fich. datos\".\n"
    "Con --informe, --tabla, --diametros o --memoria lee el fichero de datos como la\n"
    "orden de abrir del programa y escribe el resultado en JSON (UTF-8) por la\n"
    "salida estándar, sin abrir ninguna ventana. Con - como FICHERO lee el fichero\n"
    "de datos de la entrada estándar.\n"
    "\n"
    "Opciones:\n"
    "  --informe FICHERO  memoria de cálculo del fichero de datos\n"
    "  --tabla FICHERO    tabla de clases, en zanja o en terraplén según la\n"
    "                     instalación del fichero\n"
    "  --diametros FICHERO\n"
    "                     tabla por diámetros: clase y carga de cálculo de los 17\n"
    "                     diámetros del catálogo para alturas de relleno de 0.5 a\n"
    "                     10 m, con la instalación del fichero\n"
    "  --memoria FICHERO  memoria de cálculo completa (datos, cargas con sus\n"
    "                     fórmulas, clase, tabla de clases y gráficos de cargas)\n"
    "  --autor TEXTO, --revisor TEXTO, --fecha TEXTO, --revision TEXTO, --codigo TEXTO\n"
    "                     con --memoria, la identificación del documento: autor,\n"
    "                     revisado por, fecha (si no, la del día), revisión y código;\n"
    "                     lo que no se da sale como una raya para escribirlo a mano\n"
    "  --pdf SALIDA.pdf   imprime además esa ventana en un PDF A4 como \"Imprimir\":\n"
    "                     vertical la memoria y la tabla, horizontal la tabla por\n"
    "                     diámetros; con --memoria, escribe en él la memoria\n"
    "                     completa, de varias páginas A4 verticales; no puede ser\n"
    "                     -, un fichero de datos ni la salida estándar o la de\n"
    "                     errores\n"
    "  --tramos OBRA.txt TRAMOS.csv\n"
    "                     cálculo por tramos: la clase de cada tramo del CSV (columnas\n"
    "                     tramo, longitud, dn, espesor, hr_min, hr_max, b, vehiculo,\n"
    "                     fap; o pk_inicio y pk_fin, y las cotas de terreno y solera)\n"
    "                     en todo su intervalo de relleno, con la instalación del\n"
    "                     fichero de datos, y la medición por diámetro y clase; cada\n"
    "                     fila mala sale como \"TRAMOS.csv:LÍNEA: texto\" y las demás\n"
    "                     se calculan\n"
    "                     (con --memoria OBRA.txt --tramos TRAMOS.csv, la memoria\n"
    "                     lleva ese cálculo como anejo)\n"
    "  --xlsx S.xlsx      con --tramos, también un libro XLSX\n"
    "  --csv S.csv        con --tramos, también un CSV (';', coma decimal, UTF-8 con BOM)\n"
    "  -h, --help         muestra esta ayuda\n"
    "  -v, --version      muestra la versión\n"
    "\n"
    "Con varios ficheros tras --informe, --tabla, --diametros o --memoria escribe una\n"
    "lista JSON con el objeto de cada fichero, en su orden, que lleva además\n"
    "\"fichero\" y \"estado\" (el de abajo; con estado 2, nada más). El estado de\n"
    "salida es el mayor de los ficheros. --pdf va con un solo fichero. La entrada\n"
    "estándar (-) se lee una sola vez.\n"
    "\n"
    "Los errores de lectura salen por la salida de errores como \"FICHERO:LÍNEA: texto\"\n"
    "y la lectura sigue con la línea siguiente; los que no son de una línea, como\n"
    "\"FICHERO: texto\". Los caracteres de control salen escapados (\\x1b, \\x0d...),\n"
    "y en el JSON también los de U+0080 a U+009F (\\u009b).\n"
    "\n"
    "Estado de salida:\n"
    "  0  sin errores de lectura\n"
    "  1  con errores de lectura; el fichero se ha leído\n"
    "  2  el fichero no se puede abrir, no es un fichero de datos o tiene un número\n"
    "     fuera de rango, o no se pudo escribir el PDF o la salida estándar; con un\n"
    "     solo fichero, nada por la salida estándar; también --help y --version si\n"
    "     no se pudieron escribir\n"
    "  3  uso incorrecto\n";

namespace {

// Las opciones, cada una con sus nombres y si lleva valor.
enum Opcion {
    // These values index both Opciones and valores_, so their order must be that of the rows in
    // Opciones.
    Informe,
    Tabla,
    Diametros,
    Memoria,
    Pdf,
    Ayuda,
    Version,
    // La identificación del documento de la memoria, en el orden de DocumentoMemoria.
    Autor,
    Revisor,
    Fecha,
    Revision,
    Codigo,
    Tramos, // el anejo de la memoria
    // Stays last: its value is the number of options and sizes both arrays.
    NumeroOpciones
};

struct DefinicionOpcion {
    const char* nombre;
    const char* corto; // nullptr si no lo tiene
    bool conValor;
};

// One row per Opcion. A forgotten row still compiles but leaves nombre null, and the comparison in
// BuscaOpcion with a null pointer is undefined behaviour.
constexpr DefinicionOpcion Opciones[NumeroOpciones] = {
    {"informe", nullptr, true}, {"tabla", nullptr, true},    {"diametros", nullptr, true},
    {"memoria", nullptr, true}, {"pdf", nullptr, true},      {"help", "h", false},
    {"version", "v", false},    {"autor", nullptr, true},    {"revisor", nullptr, true},
    {"fecha", nullptr, true},   {"revision", nullptr, true}, {"codigo", nullptr, true},
    {"tramos", nullptr, true},
};

// Options that LeeArgumentosLote accepts only once. Ayuda and Version are left out, so repeating
// them is accepted.
constexpr Opcion ValoresUnicos[] = {Informe, Tabla, Diametros, Memoria, Pdf,   Autor,
                                    Revisor, Fecha, Revision,  Codigo,  Tramos};
// The order of this list is the order of the texts in p.documento.
constexpr Opcion Documento[] = {Autor, Revisor, Fecha, Revision, Codigo};

// Compares with the long and the short name alike, whatever the number of dashes, so "--h" is
// found as well as "-h". The name has to match whole: abbreviations are not accepted.
std::optional<Opcion> BuscaOpcion(std::string_view nombre)
{
    for (int o = 0; o < NumeroOpciones; ++o)
        if (nombre == Opciones[o].nombre || (Opciones[o].corto && nombre == Opciones[o].corto))
            return static_cast<Opcion>(o);
    return std::nullopt;
}

// El argumento como texto para un mensaje: UTF-8, con "?" por cada byte que no
// forma UTF-8 válido (lo que da un QString con sus suplentes, argumentos_bytes.h).
std::string TextoDeBytes(std::string_view bytes)
{
    // For example, "tuber\xeda" comes out as "tuber?a": the lone byte gives one "?" and the rest
    // is copied.
    std::string r;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t n = LargoUtf8(bytes, i); n > 0) {
            r.append(bytes.substr(i, n));
            i += n;
        } else {
            r += '?';
            ++i;
        }
    }
    return r;
}

// Las unidades UTF-16 del argumento, cada una con su texto: los caracteres de
// fuera del plano básico son dos (cada mitad, como un byte suelto, un "?").
std::vector<std::string> UnidadesUtf16(std::string_view bytes)
{
    // A two-byte "é" gives one entry holding both bytes, while a four-byte character gives two "?"
    // entries. Analiza uses the number of entries to choose the dashes of the error message, and
    // the entries themselves as single-letter options.
    std::vector<std::string> r;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = LargoUtf8(bytes, i);
        if (n == 0 || n == 4)
            r.insert(r.end(), n == 4 ? 2 : 1, "?");
        else
            r.emplace_back(bytes.substr(i, n));
        // An invalid byte has length 0; advancing at least 1 keeps the loop from staying on it
        // forever.
        i += std::max<std::size_t>(n, 1);
    }
    return r;
}

// Lo que se ha encontrado en los argumentos.
class Analisis {
public:
    // Como QCommandLineParser::parse en su modo por omisión; false si algún
    // argumento no vale.
    bool Analiza(const std::vector<std::string>& a)
    {
        // An error does not stop the scan, so an unknown option further on is still noted and is
        // the one reported: "--help=x --xy" complains about --xy.
        bool error = false;
        bool sueltosForzados = false;
        for (std::size_t i = 1; i < a.size(); ++i) {
            const std::string& argumento = a[i];
            // After a bare "--", which is not stored itself, everything is a file name, even
            // "--tabla".
            if (sueltosForzados) {
                sueltos_.push_back(argumento);
            } else if (argumento.starts_with("--")) {
                if (argumento.size() == 2) {
                    sueltosForzados = true;
                    continue;
                }
                // Without "=", find gives npos; npos - 2 is still a huge count and substr cuts it
                // at the end. With "--informe=F", find gives 9 and the name is the 7 characters
                // "informe".
                const std::string nombre = argumento.substr(2, argumento.find('=') - 2);
                // For an unknown name Anota returns false and Valor is not called, so the argument
                // that follows is not taken as a value: in "--xy F", F is read on its own.
                if (!Anota(nombre, UnidadesUtf16(nombre).size()) || !Valor(nombre, a, i))
                    error = true;
            } else if (argumento.starts_with('-')) {
                if (argumento.size() == 1) {
                    sueltos_.push_back(argumento); // "-": la entrada estándar
                    continue;
                }
                // Letras juntas: "-hv" es "-h -v".
                const std::vector<std::string> letras = UnidadesUtf16(argumento);
                // Keeps the last letter looked at, the one whose value is checked after the loop.
                // In "-hv" that is "v"; in "-h=x" the loop stops at "h", and Valor then refuses
                // the "=".
                std::string nombre;
                for (std::size_t k = 1; k < letras.size(); ++k) {
                    nombre = letras[k];
                    if (!Anota(nombre, 1)) {
                        error = true;
                        continue;
                    }
                    if (k + 1 < letras.size() && letras[k + 1] == "=")
                        break; // ninguna letra lleva valor: "-h=x" no vale
                }
                if (!Valor(nombre, a, i))
                    error = true;
            } else {
                sueltos_.push_back(argumento); // las opciones pueden seguir a los ficheros
            }
        }
        return !error;
    }

    // True if the option appeared at least once, whether or not its value was found.
    bool Puesta(Opcion o) const
    {
        return std::find(puestas_.begin(), puestas_.end(), o) != puestas_.end();
    }
    const std::vector<std::string>& Valores(Opcion o) const { return valores_[o]; }
    // Gives an empty text both when the option is absent and when it was given as "--pdf=", so
    // callers ask Puesta to tell the two apart.
    std::string Valor(Opcion o) const { return valores_[o].empty() ? "" : valores_[o].back(); }
    const std::vector<std::string>& Sueltos() const { return sueltos_; }
    // La primera opción desconocida, como "-x" o "--xy": un guion si su nombre es
    // una sola unidad UTF-16.
    std::optional<std::string> Desconocida() const { return desconocida_; }

private:
    // Records a known option, or keeps the name of the first unknown one. The dashes follow the
    // length of the name and not what was typed: "--x" is reported as "-x".
    bool Anota(const std::string& nombre, std::size_t unidades)
    {
        if (const auto o = BuscaOpcion(nombre)) {
            puestas_.push_back(*o);
            return true;
        }
        if (!desconocida_)
            desconocida_ = (unidades == 1 ? "-" : "--") + TextoDeBytes(nombre);
        return false;
    }

    // El valor de la opción del argumento i: tras su "=" o en el argumento
    // siguiente, que entonces se salta. false si falta, o si la opción no lleva
    // y se le da.
    bool Valor(const std::string& nombre, const std::vector<std::string>& a, std::size_t& i)
    {
        const auto o = BuscaOpcion(nombre);
        // Anota has already recorded the unknown name as an error, so there is nothing to add
        // here.
        if (!o)
            return true;
        // Only the first "=" separates: "--pdf=a=b.pdf" gives the value "a=b.pdf".
        const std::size_t igual = a[i].find('=');
        if (!Opciones[*o].conValor)
            return igual == std::string::npos;
        if (igual != std::string::npos) {
            valores_[*o].push_back(a[i].substr(igual + 1));
            return true;
        }
        // Moves the index of the loop in Analiza, so the value is not read again as an argument.
        // The next argument is taken whatever it looks like, even if it starts with a dash, so a
        // value can only be missing at the end of the line.
        if (++i == a.size())
            return false;
        valores_[*o].push_back(a[i]);
        return true;
    }

    // In order of appearance, with repetitions.
    std::vector<Opcion> puestas_;
    // One list per Opcion, holding every value given, which lets LeeArgumentosLote detect repeated
    // options.
    std::array<std::vector<std::string>, NumeroOpciones> valores_;
    std::vector<std::string> sueltos_;
    std::optional<std::string> desconocida_;
};

std::string NombreLargo(Opcion o)
{
    return std::string("--") + Opciones[o].nombre;
}

} // namespace

// Returns nullopt if the arguments are valid, or else the error text. The request is filled along
// the way, so after an error p may be half written. The memoria and diametros flags are only ever
// set to true here, so p must arrive with its default values.
std::optional<std::string> LeeArgumentosLote(const std::vector<std::string>& argumentos,
                                             PeticionLote& p)
{
    Analisis a;
    if (!a.Analiza(argumentos)) {
        // An unknown option takes precedence over any other error in the arguments.
        if (const auto desconocida = a.Desconocida())
            return "opción desconocida: " + *desconocida;
        for (std::size_t i = 1; i < argumentos.size(); ++i) {
            for (const char* sinValor : {"--help=", "--version="})
                if (argumentos[i].starts_with(sinValor))
                    return argumentos[i].substr(0, argumentos[i].find('=')) + " no lleva valor";
        }
        return "falta el valor de " + TextoDeBytes(argumentos.back());
    }
    for (const Opcion o : ValoresUnicos)
        if (a.Valores(o).size() > 1)
            return NombreLargo(o) + " va una sola vez";

    p.ayuda = a.Puesta(Ayuda);
    p.version = a.Puesta(Version);
    // Help and version win over the combination checks below: "--help --informe A --tabla B" is
    // accepted. Unknown options and repeated values have already been rejected by then, and the
    // rest of p stays untouched.
    if (p.ayuda || p.version)
        return std::nullopt;
    if (a.Puesta(Informe) && a.Puesta(Tabla))
        return "--informe y --tabla no van juntas";
    if (a.Puesta(Diametros) && (a.Puesta(Informe) || a.Puesta(Tabla)))
        return "--diametros no va con --informe ni con --tabla";
    if (a.Puesta(Memoria) && (a.Puesta(Informe) || a.Puesta(Tabla) || a.Puesta(Diametros)))
        return "--memoria no va con --informe, --tabla ni --diametros";
    // Ends up with exactly five texts, empty for the options not given, so that each position
    // keeps its meaning. Clearing first avoids adding to those of an earlier call.
    p.documento.clear();
    for (const Opcion o : Documento) {
        if (a.Puesta(o) && !a.Puesta(Memoria))
            return NombreLargo(o) + " va con --memoria";
        p.documento.push_back(TextoDeBytes(a.Valor(o)));
    }
    if (a.Puesta(Tramos)) {
        if (!a.Puesta(Memoria))
            return "--tramos TRAMOS.csv va con --memoria";
        // The annex belongs to one data file, the value of --memoria, so any loose file is
        // refused.
        if (!a.Sueltos().empty())
            return "--tramos va con un solo fichero de datos";
        p.tramos = a.Valor(Tramos);
    }
    if (a.Puesta(Memoria)) {
        p.memoria = true;
        p.ficheros = {a.Valor(Memoria)};
    } else if (a.Puesta(Diametros)) {
        p.diametros = true;
        p.ficheros = {a.Valor(Diametros)};
    } else {
        if (!a.Puesta(Informe) && !a.Puesta(Tabla))
            return "falta --informe FICHERO, --tabla FICHERO, --diametros FICHERO o --memoria "
                   "FICHERO";
        // No separate flag is set for --tabla: a request with informe, diametros and memoria all
        // false is the one for the table of classes.
        p.informe = a.Puesta(Informe);
        p.ficheros = {a.Valor(p.informe ? Informe : Tabla)};
    }
    // Los ficheros que siguen al primero van sueltos: --informe F1 F2 ...
    p.ficheros.insert(p.ficheros.end(), a.Sueltos().begin(), a.Sueltos().end());
    // Checked once p.ficheros is complete, since loose files count too: "--informe A B --pdf
    // S.pdf" is refused. The value of the option goes first even if a loose file was typed before
    // it, so "B --informe A" gives A, B.
    if (a.Puesta(Pdf)) {
        if (p.ficheros.size() > 1)
            return "--pdf va con un solo fichero";
        p.pdf = a.Valor(Pdf);
    }
    return std::nullopt;
}

// Looks at the raw arguments without using Analisis and reports no errors. Two passes are needed
// because --memoria decides wherever it stands: "--tramos T.csv --memoria O.txt" must give false
// although --tramos comes first.
bool PideTramosLote(const std::vector<std::string>& argumentos)
{
    // Accepts "--tramos" and "--tramos=X" but not a longer name that merely begins the same way.
    const auto es = [](const std::string& a, const char* opcion) {
        return a == opcion || a.starts_with(std::string(opcion) + '=');
    };
    // Arguments after a bare "--" are file names, so the search ends there; index 0 is the program
    // name.
    for (std::size_t i = 1; i < argumentos.size() && argumentos[i] != "--"; ++i)
        if (es(argumentos[i], "--memoria"))
            return false; // --memoria OBRA --tramos TRAMOS: el anejo de la memoria
    for (std::size_t i = 1; i < argumentos.size() && argumentos[i] != "--"; ++i)
        if (es(argumentos[i], "--tramos"))
            return true;
    return false;
}
