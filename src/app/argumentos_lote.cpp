#include "app/argumentos_lote.h"

#include <QCommandLineParser>

const char* const TextoAyudaLote =
    "Uso: calculo-tubos [--informe FICHERO | --tabla FICHERO] [--pdf SALIDA.pdf]\n"
    "     calculo-tubos [FICHERO]\n"
    "\n"
    "Cálculo mecánico de tubos de hormigón armado según UNE 127 010.\n"
    "Sin argumentos arranca el programa de escritorio. Con un fichero de datos como\n"
    "único argumento arranca el programa de escritorio y, tras la ventana de\n"
    "presentación, abre ese fichero como la orden \"Abrir fich. datos\".\n"
    "Con --informe o --tabla lee el fichero de datos como la orden de abrir del\n"
    "programa y escribe el resultado en JSON (UTF-8) por la salida estándar, sin\n"
    "abrir ninguna ventana. Con --informe - o --tabla - lee el fichero de datos de la\n"
    "entrada estándar.\n"
    "\n"
    "Opciones:\n"
    "  --informe FICHERO  memoria de cálculo del fichero de datos\n"
    "  --tabla FICHERO    tabla de clases, en zanja o en terraplén según la\n"
    "                     instalación del fichero\n"
    "  --pdf SALIDA.pdf   con --informe o --tabla, imprime además esa ventana en un\n"
    "                     PDF, A4 vertical, como \"Imprimir\"\n"
    "  -h, --help         muestra esta ayuda\n"
    "  -v, --version      muestra la versión\n"
    "\n"
    "Los errores de lectura salen por la salida de errores como \"FICHERO:LÍNEA: texto\"\n"
    "y la lectura sigue con la línea siguiente; los que no son de una línea, como\n"
    "\"FICHERO: texto\". Los caracteres de control salen escapados (\\x1b, \\x0d...).\n"
    "\n"
    "Estado de salida:\n"
    "  0  sin errores de lectura\n"
    "  1  con errores de lectura; el fichero se ha leído\n"
    "  2  el fichero no se puede abrir, no es un fichero de datos o tiene un número\n"
    "     fuera de rango, o no se pudo escribir el PDF; nada por la salida estándar\n"
    "  3  uso incorrecto\n";

std::optional<std::string> LeeArgumentosLote(const QStringList& argumentos, PeticionLote& p)
{
    QCommandLineParser analizador;
    analizador.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption informe("informe", {}, "FICHERO");
    const QCommandLineOption tabla("tabla", {}, "FICHERO");
    const QCommandLineOption pdf("pdf", {}, "SALIDA.pdf");
    const QCommandLineOption ayuda(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    analizador.addOptions({informe, tabla, pdf, ayuda, version});

    if (!analizador.parse(argumentos)) {
        const QStringList desconocidas = analizador.unknownOptionNames();
        if (!desconocidas.isEmpty()) {
            const QString& o = desconocidas.front();
            return "opción desconocida: " + std::string(o.size() == 1 ? "-" : "--") +
                   o.toStdString();
        }
        for (const QString& a : argumentos.mid(1)) {
            for (const char* sinValor : {"--help=", "--version="})
                if (a.startsWith(QLatin1String(sinValor)))
                    return a.section('=', 0, 0).toStdString() + " no lleva valor";
        }
        return "falta el valor de " + argumentos.back().toStdString();
    }
    if (!analizador.positionalArguments().isEmpty())
        return "argumento de más: " + analizador.positionalArguments().front().toStdString();
    for (const QCommandLineOption* o : {&informe, &tabla, &pdf})
        if (analizador.values(*o).size() > 1)
            return "--" + o->names().front().toStdString() + " va una sola vez";

    p.ayuda = analizador.isSet(ayuda);
    p.version = analizador.isSet(version);
    if (p.ayuda || p.version)
        return std::nullopt;
    if (analizador.isSet(informe) && analizador.isSet(tabla))
        return "--informe y --tabla no van juntas";
    if (!analizador.isSet(informe) && !analizador.isSet(tabla))
        return "falta --informe FICHERO o --tabla FICHERO";
    p.informe = analizador.isSet(informe);
    p.ficheros = QStringList{analizador.value(p.informe ? informe : tabla)};
    if (analizador.isSet(pdf))
        p.pdf = analizador.value(pdf);
    return std::nullopt;
}
