// La lectura de los argumentos del uso por lotes, que no usa Qt, lee igual que
// QCommandLineParser, con el que se leían antes (y se leen los de --tramos):
// cada caso de la tabla se compara con esa lectura, hecha aquí con los mismos
// nombres de opción y los mismos textos de uso incorrecto.
#include "app/argumentos_bytes.h"
#include "app/argumentos_lote.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// La lectura con QCommandLineParser, con los argumentos como los da
// ArgumentosDeBytes, y lo leído otra vez en bytes.
std::optional<std::string> LeeConQt(const std::vector<std::string>& bytes, PeticionLote& p)
{
    // The program name stays as the first element, because parse() skips that element and reads
    // options only from the second one on.
    QStringList argumentos;
    for (const std::string& b : bytes)
        argumentos << ArgumentoDeBytes(b);
    QCommandLineParser analizador;
    // Options are recognised even after a file name, so "a.txt --informe b.txt c.txt" still sets
    // --informe.
    analizador.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // A non-empty value name is what makes an option take a value. The next argument is then
    // consumed whatever it looks like, so "--informe --tabla" gives --informe the value "--tabla".
    const QCommandLineOption informe("informe", {}, "FICHERO");
    const QCommandLineOption tabla("tabla", {}, "FICHERO");
    const QCommandLineOption diametros("diametros", {}, "FICHERO");
    const QCommandLineOption memoria("memoria", {}, "FICHERO");
    const QCommandLineOption pdf("pdf", {}, "SALIDA.pdf");
    const QCommandLineOption autor("autor", {}, "TEXTO");
    const QCommandLineOption revisor("revisor", {}, "TEXTO");
    const QCommandLineOption fecha("fecha", {}, "TEXTO");
    const QCommandLineOption revision("revision", {}, "TEXTO");
    const QCommandLineOption codigo("codigo", {}, "TEXTO");
    const QCommandLineOption tramos("tramos", {}, "TRAMOS.csv");
    // This order fixes the positions in p.documento, which the test compares as a whole.
    // Reordering it changes both the expected vector and which misplaced option is reported first.
    const QCommandLineOption* const documento[] = {&autor, &revisor, &fecha, &revision, &codigo};
    // Without a value name these are plain flags, and "-hv" sets both.
    const QCommandLineOption ayuda(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    analizador.addOptions({informe, tabla, diametros, memoria, pdf, ayuda, version, autor, revisor,
                           fecha, revision, codigo, tramos});

    // parse() only reports failure, whereas process() would print a message and end the test
    // program.
    if (!analizador.parse(argumentos)) {
        // Unknown options take precedence over a missing or superfluous value.
        const QStringList desconocidas = analizador.unknownOptionNames();
        if (!desconocidas.isEmpty()) {
            const QString& o = desconocidas.front();
            // Qt returns the name without dashes, so they are rebuilt from its length: "--x" is
            // reported as "-x". A single dash introduces a group of one-letter options, so
            // "-informe" fails at its first letter and gives "-i".
            return "opción desconocida: " + std::string(o.size() == 1 ? "-" : "--") +
                   o.toStdString();
        }
        for (const QString& a : argumentos.mid(1)) {
            // Only the long spellings are looked for, since Qt accepts "-h=x" as plain help.
            // "--help=x" is cut at the "=" and gives "--help no lleva valor".
            for (const char* sinValor : {"--help=", "--version="})
                if (a.startsWith(QLatin1String(sinValor)))
                    return a.section('=', 0, 0).toStdString() + " no lleva valor";
        }
        // An option that takes a value swallows whatever follows it, so its value can be missing
        // only when it comes last: "--informe a.txt --pdf" names --pdf.
        return "falta el valor de " + argumentos.back().toStdString();
    }
    // value() would silently return the last of several occurrences, so repetitions are counted
    // with values(). This comes before the help check, so a repeated option is an error even next
    // to -h.
    for (const QCommandLineOption* o : {&informe, &tabla, &diametros, &memoria, &pdf, &autor,
                                        &revisor, &fecha, &revision, &codigo, &tramos})
        if (analizador.values(*o).size() > 1)
            return "--" + o->names().front().toStdString() + " va una sola vez";

    p.ayuda = analizador.isSet(ayuda);
    p.version = analizador.isSet(version);
    // Help and version skip the combination rules below and leave the remaining fields at their
    // initial values, as in "--tabla a.txt -h".
    if (p.ayuda || p.version)
        return std::nullopt;
    if (analizador.isSet(informe) && analizador.isSet(tabla))
        return "--informe y --tabla no van juntas";
    if (analizador.isSet(diametros) && (analizador.isSet(informe) || analizador.isSet(tabla)))
        return "--diametros no va con --informe ni con --tabla";
    if (analizador.isSet(memoria) &&
        (analizador.isSet(informe) || analizador.isSet(tabla) || analizador.isSet(diametros)))
        return "--memoria no va con --informe, --tabla ni --diametros";
    for (const QCommandLineOption* o : documento) {
        // isSet() looks at presence, not content: "--codigo=" without --memoria is rejected
        // although its value is empty.
        if (analizador.isSet(*o) && !analizador.isSet(memoria))
            return "--" + o->names().front().toStdString() + " va con --memoria";
        // This runs without --memoria too, so a plain --informe leaves five empty strings here. An
        // option that was not given looks the same as one given empty.
        p.documento.push_back(analizador.value(*o).toStdString());
    }
    if (analizador.isSet(tramos)) {
        if (!analizador.isSet(memoria))
            return "--tramos TRAMOS.csv va con --memoria";
        // The data file is the value of --memoria itself, so a single positional argument already
        // makes two files.
        if (!analizador.positionalArguments().isEmpty())
            return "--tramos va con un solo fichero de datos";
        p.tramos = BytesArgumento(analizador.value(tramos));
    }
    QStringList ficheros;
    if (analizador.isSet(memoria)) {
        p.memoria = true;
        ficheros = QStringList{analizador.value(memoria)};
    } else if (analizador.isSet(diametros)) {
        p.diametros = true;
        ficheros = QStringList{analizador.value(diametros)};
    } else {
        if (!analizador.isSet(informe) && !analizador.isSet(tabla))
            return "falta --informe FICHERO, --tabla FICHERO, --diametros FICHERO o --memoria "
                   "FICHERO";
        // A false value here, with memoria and diametros also false, stands for --tabla.
        p.informe = analizador.isSet(informe);
        ficheros = QStringList{analizador.value(p.informe ? informe : tabla)};
    }
    // The option's value goes first even if other files were written before it: "a.txt --informe
    // b.txt c.txt" yields b.txt, a.txt, c.txt.
    ficheros += analizador.positionalArguments();
    for (const QString& f : ficheros)
        p.ficheros.push_back(BytesArgumento(f));
    if (analizador.isSet(pdf)) {
        // This needs the complete list, the option's value plus the positional arguments, so it
        // must come after the loop that fills it.
        if (p.ficheros.size() > 1)
            return "--pdf va con un solo fichero";
        p.pdf = BytesArgumento(analizador.value(pdf));
    }
    return std::nullopt;
}

TEST(ArgumentosLote, LeeComoQCommandLineParser)
{
    // A new case needs no expected result, because LeeConQt works it out. The literal "tuber\xed"
    // is split before "a.txt" because a hexadecimal escape takes every hex digit that follows and
    // would absorb the "a".
    const std::vector<std::vector<std::string>> casos = {
        // Bien escritos: valores tras "=" o en el argumento siguiente (aunque
        // empiece por "-"), opciones tras los ficheros, "-" y "--".
        {"--informe", "a.txt"},
        {"--tabla", "a.txt", "b.txt", "c.txt"},
        {"--informe=a=b.txt", "b.txt"},
        {"a.txt", "--informe", "b.txt", "c.txt"},
        {"--informe", "--tabla"},
        {"--informe", "-"},
        {"--informe", "a.txt", "--", "--tabla", "-x"},
        {"--diametros", "a.txt", "--pdf", "s.pdf"},
        {"--informe", "a.txt", "--pdf="},
        {"--memoria", "a.txt", "--autor", " Ana ", "--fecha=1 de enero", "--revision", "",
         "--codigo=X=1", "--revisor", "-", "--tramos", "t.csv", "--pdf", "m.pdf"},
        {"--memoria", "a.txt", "--autor=\xff y \xf0\x9f\x98\x80"},
        {"--informe",
         "tuber\xed"
         "a.txt",
         "\xf0\x9f\x98\x80.txt", "\xed\xb3\xad"},
        {"--tabla", "a.txt", "-h"},
        {"-hv"},
        {"-vh"},
        {"--help"},
        {"--version"},
        {"--h"},
        {"--v", "--informe"},
        // Opciones desconocidas: la primera, con uno o dos guiones según su
        // largo en UTF-16, y "?" por lo que no es UTF-8.
        {"-x"},
        {"-hx"},
        {"-xh"},
        {"-informe", "a.txt"},
        {"--nada", "a.txt"},
        {"--x"},
        {"--\xc3\xa9"},
        {"-\xc3\xa9"},
        {"--\xf0\x9f\x98\x80"},
        {"-\xf0\x9f\x98\x80"},
        {"--fo\xff"},
        {"-\xff"},
        {"--=x"},
        {"---"},
        {"-x=1", "-h"},
        {"--informe", "a.txt", "--nada=1", "-y"},
        // Valores que faltan o sobran.
        {"--informe"},
        {"--informe", "a.txt", "--pdf"},
        {"--informe", "a.txt", "--tramos"},
        {"--help=x"},
        {"--informe", "a.txt", "--version=1"},
        {"-h=x"},
        {"-vh=x", "a.txt"},
        {"--h=1", "b\xff"},
        // Combinaciones que no valen.
        {},
        {"a.txt"},
        {"-"},
        {"--pdf", "p.pdf"},
        {"--informe", "a.txt", "--tabla", "b.txt"},
        {"--informe", "a.txt", "--informe", "b.txt"},
        {"--pdf=1", "--pdf=2", "--informe", "a.txt"},
        {"--diametros", "a.txt", "--informe", "b.txt"},
        {"--memoria", "a.txt", "--tabla", "b.txt"},
        {"--autor", "x", "--informe", "a.txt"},
        {"--informe", "a.txt", "--codigo="},
        {"--tramos", "t.csv", "--informe", "a.txt"},
        {"--memoria", "a.txt", "--tramos", "t.csv", "b.txt"},
        {"--informe", "a.txt", "b.txt", "--pdf", "p.pdf"},
    };
    for (const auto& caso : casos) {
        std::vector<std::string> argumentos = {"calculo-tubos"};
        argumentos.insert(argumentos.end(), caso.begin(), caso.end());
        std::string nombre;
        for (const std::string& a : caso)
            nombre += " [" + a + ']';
        // Both start fresh for each case, since the readers append to vectors and leave untouched
        // fields as they were.
        PeticionLote esperada, leida;
        const auto usoEsperado = LeeConQt(argumentos, esperada);
        const auto uso = LeeArgumentosLote(argumentos, leida);
        // This compares the exact wording of the misuse message as well as whether there is one.
        EXPECT_EQ(uso, usoEsperado) << nombre;
        // After a misuse the fields are not compared, because LeeConQt may return with some
        // already filled: "--tramos t.csv --informe a.txt" fails once documento holds its five
        // values.
        if (uso || usoEsperado)
            continue;
        EXPECT_EQ(leida.ayuda, esperada.ayuda) << nombre;
        EXPECT_EQ(leida.version, esperada.version) << nombre;
        EXPECT_EQ(leida.memoria, esperada.memoria) << nombre;
        EXPECT_EQ(leida.informe, esperada.informe) << nombre;
        EXPECT_EQ(leida.diametros, esperada.diametros) << nombre;
        EXPECT_EQ(leida.ficheros, esperada.ficheros) << nombre;
        EXPECT_EQ(leida.pdf, esperada.pdf) << nombre;
        EXPECT_EQ(leida.documento, esperada.documento) << nombre;
        EXPECT_EQ(leida.tramos, esperada.tramos) << nombre;
    }
}

// --tramos sin --memoria (antes de "--") es el cálculo por tramos.
TEST(ArgumentosLote, PideTramos)
{
    // The argument counts even where the full reading would take it as another option's value,
    // hence true for "--informe --tramos". The match is on the whole name, alone or followed by
    // "=", so "--tramosx" does not count.
    const std::pair<std::vector<std::string>, bool> casos[] = {
        {{"calculo-tubos", "--tramos", "o.txt", "t.csv"}, true},
        {{"calculo-tubos", "o.txt", "--tramos=t.csv"}, true},
        {{"calculo-tubos", "--memoria", "o.txt", "--tramos", "t.csv"}, false},
        {{"calculo-tubos", "--tramos", "t.csv", "--memoria=o.txt"}, false},
        {{"calculo-tubos", "--informe", "o.txt", "--", "--tramos"}, false},
        {{"calculo-tubos", "--informe", "--tramos"}, true},
        {{"--tramos"}, false}, // el nombre del programa no cuenta
        {{"calculo-tubos", "--tramosx"}, false},
    };
    // back() requires each row to hold at least one argument.
    for (const auto& [argumentos, tramos] : casos)
        EXPECT_EQ(PideTramosLote(argumentos), tramos) << argumentos.back();
}

} // namespace
