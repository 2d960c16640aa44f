/*
 * Takes the calculation by sections from its arguments to its exit status. The arguments are
 * checked first, then the data file fills the shared register through a main window model, and the
 * sections file is calculated with that register. One calculated content feeds the PDF, the
 * workbook, the CSV and, last of all, the JSON on standard output. Bad rows and read errors are
 * written as they are found and let the run go on, while a file that cannot be read or an output
 * that cannot be written makes it fail.
 */
#include "app/lote_tramos.h"

#include "app/argumentos_bytes.h"
#include "app/escritor_json.h"
#include "app/interaccion_lote.h"
#include "app/lote.h"
#include "app/registro_programa.h"
#include "app/salidas_lote.h"
#include "engine/exporta_tramos.h"
#include "engine/lectura_tramos.h"
#include "project/datos_calculo.h"
#include "project/escritura.h"
#include "project/fichero_datos.h"
#include "project/libro_xlsx.h"
#include "project/tabla_csv.h"
#include "project/texto_visible.h"
#include "ui/main/modelo_principal.h"
#include "ui/results/paginas_tramos.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* Programa = "calculo-tubos";

// A line of 0 means the fault has no line, and the number is left out: with TRAMOS.csv and 7 the
// message starts "TRAMOS.csv:7: ", with 0 it starts "TRAMOS.csv: ". TextoVisible runs over the
// joined message, so it covers the path as well as the text.
void Escribe(std::ostream& errores, const std::string& origen, int linea, const std::string& texto)
{
    std::string m = origen + ':';
    if (linea > 0)
        m += std::to_string(linea) + ':';
    errores << TextoVisible(m + ' ' + texto) << '\n';
    errores.flush();
}

void Opcional(EscritorJson& j, const std::optional<long double>& x)
{
    x ? j.Numero(*x) : j.Nulo();
}

// Each key needs exactly one value after it, so missing data is written as null and the key is
// kept.
void TramosJson(EscritorJson& j, const ContenidoTramos& c, const std::vector<ErrorTramo>& errores)
{
    j.AbreObjeto();
    j.Clave("documento");
    j.Texto("tramos");
    j.Clave("tramos");
    j.AbreLista();
    for (const ResultadoTramo& r : c.resultados) {
        j.AbreObjeto();
        j.Clave("tramo");
        j.Texto(r.tramo.nombre);
        j.Clave("longitud");
        j.Numero(r.tramo.longitud);
        j.Clave("dn");
        j.Numero(r.tramo.dn);
        j.Clave("espesor");
        // Es is in metres and the output in millimetres with three decimals at most: 0.0125
        // becomes 12500, is rounded there, and comes out as 12.5.
        j.Numero(std::round(r.Es * 1e6L) / 1e3L);
        j.Clave("b");
        Opcional(j, r.b);
        j.Clave("hr_min");
        j.Numero(r.tramo.hrMin);
        j.Clave("hr_max");
        j.Numero(r.tramo.hrMax);
        j.Clave("hr_rige");
        // hrRige and carga only count when the section was calculated; otherwise both come out as
        // null, not as a figure that looks like a result.
        Opcional(j, r.calculado ? std::optional(r.hrRige) : std::nullopt);
        j.Clave("carga");
        Opcional(j, r.calculado ? std::optional(r.carga) : std::nullopt);
        j.Clave("clase");
        // Class 0 stands for no class and becomes null, here and in the measurement lines below.
        r.clase ? j.Entero(r.clase) : j.Nulo();
        j.Clave("avisos");
        j.Lineas(r.avisos);
        j.CierraObjeto();
    }
    j.CierraLista();
    j.Clave("medicion");
    j.AbreLista();
    for (const LineaMedicion& l : c.medicion.lineas) {
        j.AbreObjeto();
        j.Clave("dn");
        j.Numero(l.dn);
        j.Clave("clase");
        l.clase ? j.Entero(l.clase) : j.Nulo();
        j.Clave("longitud");
        j.Numero(l.longitud);
        j.Clave("tramos");
        j.Entero(l.tramos);
        j.CierraObjeto();
    }
    j.CierraLista();
    j.Clave("sin_clase");
    j.Entero(c.medicion.sinClase);
    j.Clave("total");
    j.Numero(c.medicion.total);
    j.Clave("totales_dn");
    j.AbreLista();
    for (const TotalDn& t : c.medicion.totalesDn) {
        j.AbreObjeto();
        j.Clave("dn");
        j.Numero(t.dn);
        j.Clave("longitud");
        j.Numero(t.longitud);
        j.Clave("tramos");
        j.Entero(t.tramos);
        j.CierraObjeto();
    }
    j.CierraLista();
    j.Clave("errores");
    j.AbreLista();
    for (const ErrorTramo& e : errores) {
        j.AbreObjeto();
        j.Clave("linea");
        j.Entero(e.linea);
        j.Clave("columna");
        e.columna.empty() ? j.Nulo() : j.Texto(e.columna);
        j.Clave("texto");
        j.Texto(e.texto);
        j.CierraObjeto();
    }
    j.CierraLista();
    j.CierraObjeto();
}

// Las dos rutas nombran el mismo fichero (directamente, por un enlace o por otra ruta).
bool MismoFichero(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QFileInfo x(a), y(b);
    // canonicalFilePath is empty for a file that does not exist, so two different new outputs
    // would look equal; absolute paths are compared when either file is missing.
    if (!x.exists() || !y.exists())
        return x.absoluteFilePath() == y.absoluteFilePath();
    return x.canonicalFilePath() == y.canonicalFilePath();
}

struct PeticionTramos {
    QString obra;
    QString tramos;
    std::optional<QString> pdf, xlsx, csv;
};

// Returns the usage fault, or nothing once p is complete. After a fault p may be half filled and
// must not be used. The first element of argumentos has to be the program name, because parse
// skips it.
std::optional<std::string> LeeArgumentos(const QStringList& argumentos, PeticionTramos& p)
{
    QCommandLineParser a;
    a.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // The data file is the value of --tramos itself, which leaves the sections file as the one
    // positional argument: in "--tramos OBRA.txt TRAMOS.csv --pdf S.pdf" only TRAMOS.csv is loose.
    const QCommandLineOption tramos("tramos", {}, "OBRA.txt");
    const QCommandLineOption pdf("pdf", {}, "S.pdf");
    const QCommandLineOption xlsx("xlsx", {}, "S.xlsx");
    const QCommandLineOption csv("csv", {}, "S.csv");
    a.addOptions({tramos, pdf, xlsx, csv});
    if (!a.parse(argumentos)) {
        const QStringList desconocidas = a.unknownOptionNames();
        if (!desconocidas.isEmpty())
            return "opción desconocida con --tramos: --" + desconocidas.front().toStdString();
        // Every option here takes a value, so without an unknown name the failure is a missing
        // value, which can only happen to the last argument.
        return "falta el valor de " + argumentos.back().toStdString();
    }
    // value() would silently keep the last of several, so repeats are refused before any value is
    // taken.
    for (const QCommandLineOption* o : {&tramos, &pdf, &xlsx, &csv})
        if (a.values(*o).size() > 1)
            return "--" + o->names().front().toStdString() + " va una sola vez";
    const QStringList sueltos = a.positionalArguments();
    if (sueltos.size() != 1)
        return "--tramos lleva un fichero de datos y un fichero de tramos: --tramos OBRA.txt "
               "TRAMOS.csv";
    p.obra = a.value(tramos);
    p.tramos = sueltos.front();
    if (a.isSet(pdf))
        p.pdf = a.value(pdf);
    if (a.isSet(xlsx))
        p.xlsx = a.value(xlsx);
    if (a.isSet(csv))
        p.csv = a.value(csv);
    // Una salida no puede ser "-" (la salida estándar es del JSON) ni borrar una
    // entrada u otra salida, tampoco por un enlace u otra ruta.
    std::vector<std::pair<const char*, QString>> rutas = {{"OBRA.txt", p.obra},
                                                          {"TRAMOS.csv", p.tramos}};
    for (const auto& [nombre, salida] :
         {std::pair{"--pdf", p.pdf}, std::pair{"--xlsx", p.xlsx}, std::pair{"--csv", p.csv}}) {
        if (!salida)
            continue;
        if (salida->isEmpty() || *salida == "-" || *salida == "/dev/stdout")
            return std::string(nombre) + " no puede ser la salida estándar ni estar vacía";
        if (const auto propia = EsSalidaDelPrograma(BytesArgumento(*salida)))
            return std::string(nombre) + " " + TextoVisible(BytesArgumento(*salida)) + " " +
                   *propia;
        for (const auto& [otro, ruta] : rutas)
            if (MismoFichero(*salida, ruta))
                return std::string(nombre) + " es el mismo fichero que " + otro;
        // An accepted output joins the list and later ones are compared with it: given --pdf x and
        // --csv x, the fault is reported for --csv.
        rutas.emplace_back(nombre, *salida);
    }
    return std::nullopt;
}

} // namespace

std::optional<ContenidoTramosLote>
TramosDeFicheroLote(const DatosCalculo& d, const QString& fichero, std::ostream& errores)
{
    const std::string ruta = BytesArgumento(fichero); // el nombre por sus bytes
    const TablaCsv tabla = LeeFicheroCsv(ruta);
    if (tabla.error && tabla.lineaError == 0) {
        Escribe(errores, ruta, 0, *tabla.error);
        return std::nullopt;
    }
    ContenidoTramosLote c;
    c.lectura = LeeTramos(tabla);
    std::vector<std::string> textos;
    // Each error is used twice: written now with its line in the prefix, hence the text without
    // it, and kept as a full message for the calculated content.
    for (const ErrorTramo& e : c.lectura.errores) {
        Escribe(errores, ruta, e.linea, e.TextoSinLinea());
        textos.push_back(e.Mensaje());
    }
    // Only the base part is assigned, so c.lectura survives and the JSON can still take line and
    // column from its errors.
    static_cast<ContenidoTramos&>(c) = ContenidoDeTramos(
        d, c.lectura.tramos, QFileInfo(fichero).fileName().toStdString(), std::move(textos));
    return c;
}

namespace {

int Tramos(const QStringList& argumentos, std::ostream& salida, std::ostream& errores)
{
    PeticionTramos p;
    if (const auto uso = LeeArgumentos(argumentos, p)) {
        errores << Programa << ": " << TextoVisible(*uso) << '\n'
                << "Pruebe «" << Programa << " --help» para ver el uso.\n";
        return EstadoLoteUsoIncorrecto;
    }
    const std::string obra = BytesArgumento(p.obra);
    int estado = EstadoLoteCorrecto;

    // El fichero de datos, como lo leen las demás órdenes.
    InteraccionLote interaccion;
    DatosCalculo& d = Datos();
    // The register is shared, so values from earlier use are cleared before the model is built on
    // it.
    d = DatosCalculo{};
    ModeloPrincipal ventana(d);
    ValoresIniciales(d, &ventana);
    ventana.PintaVariables();
    ValoresIniciales(d, &ventana);
    // Messages raised by the preparation above are discarded; otherwise they would be written as
    // errors of the data file and change the exit status.
    interaccion.SacaMensajes();
    interaccion.SacaErroresGraves();
    // Answers ResultadoOk to each error, whatever the third argument says, and marks the status
    // through the captured reference.
    const ManejadorErrorLectura manejador = [&](int linea, const std::string& texto, bool) {
        Escribe(errores, obra, linea, texto);
        estado = EstadoLoteConErrores;
        return ResultadoOk;
    };
    const ResultadoFichero r = obra == "-" ? LeeDatosEntradaEstandar(d, ventana, obra, manejador)
                                           : LeeDatos(d, ventana, obra, manejador);
    for (const std::string& m : interaccion.SacaMensajes()) {
        Escribe(errores, obra, 0, m);
        estado = EstadoLoteConErrores;
    }
    const auto graves = interaccion.SacaErroresGraves();
    for (const std::string& e : graves)
        Escribe(errores, obra, 0, e);
    // Plain messages only mark the run as having errors; a grave one, or a result other than
    // Correcto, ends it before any output file is written.
    if (!graves.empty() || r != ResultadoFichero::Correcto)
        return EstadoLoteFallido;

    // El fichero de tramos: cada fila mala con su línea; las demás se calculan.
    const auto leido = TramosDeFicheroLote(d, p.tramos, errores);
    if (!leido)
        return EstadoLoteFallido;
    if (!leido->errores.empty())
        estado = std::max(estado, EstadoLoteConErrores);
    const ContenidoTramos& c = *leido;
    const auto lineasObra = ventana.LineasTexto(AreaTexto::Obra);

    bool falla = false;
    // Notes a failed output without stopping, so the remaining ones are still tried and each
    // failure gets its own message.
    const auto resultado = [&](const std::optional<QString>& ruta,
                               const std::optional<std::string>& fallo) {
        if (fallo) {
            Escribe(errores, BytesArgumento(*ruta), 0, "No se pudo escribir el fichero: " + *fallo);
            falla = true;
        }
    };
    if (p.pdf)
        resultado(p.pdf, EscribeTramosPdf(
                             c,
                             IdentificacionDe(
                                 d, lineasObra.empty() ? std::string() : lineasObra.front(), false),
                             *p.pdf));
    if (p.xlsx)
        resultado(p.xlsx,
                  EscribeLibroXlsx(BytesArgumento(*p.xlsx), LibroTramos(c.resultados, c.medicion)));
    if (p.csv)
        resultado(p.csv,
                  EscribeFicheroEntero(BytesArgumento(*p.csv),
                                       EscribeTablaCsv(FilasCsvTramos(c.resultados, c.medicion))));
    // Checked after the three outputs and before the JSON, so a failed file leaves standard output
    // empty.
    if (falla)
        return EstadoLoteFallido;

    EscritorJson j;
    TramosJson(j, c, leido->lectura.errores);
    salida << j.Resultado() << '\n';
    // Flushing forces the write now, so a full or closed output shows in the stream state and is
    // not reported as success.
    salida.flush();
    if (!salida) {
        errores << Programa << ": no se pudo escribir la salida estándar\n";
        return EstadoLoteFallido;
    }
    return estado;
}

} // namespace

int EjecutaTramosLote(const QStringList& argumentos, std::ostream& salida, std::ostream& errores)
{
    try {
        return Tramos(argumentos, salida, errores);
    } catch (const std::exception& e) {
        errores << Programa << ": " << TextoVisible(e.what()) << '\n';
        return EstadoLoteFallido;
    }
}
