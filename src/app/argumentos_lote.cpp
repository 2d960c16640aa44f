#include "app/argumentos_lote.h"

#include <QCommandLineParser>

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
    "                     -, un fichero de datos ni la salida estándar\n"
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

std::optional<std::string> LeeArgumentosLote(const QStringList& argumentos, PeticionLote& p)
{
    QCommandLineParser analizador;
    analizador.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption informe("informe", {}, "FICHERO");
    const QCommandLineOption tabla("tabla", {}, "FICHERO");
    const QCommandLineOption diametros("diametros", {}, "FICHERO");
    const QCommandLineOption memoria("memoria", {}, "FICHERO");
    const QCommandLineOption pdf("pdf", {}, "SALIDA.pdf");
    // La identificación del documento de la memoria, en el orden de DocumentoMemoria.
    const QCommandLineOption autor("autor", {}, "TEXTO");
    const QCommandLineOption revisor("revisor", {}, "TEXTO");
    const QCommandLineOption fecha("fecha", {}, "TEXTO");
    const QCommandLineOption revision("revision", {}, "TEXTO");
    const QCommandLineOption codigo("codigo", {}, "TEXTO");
    const QCommandLineOption tramos("tramos", {}, "TRAMOS.csv"); // el anejo de la memoria
    const QCommandLineOption* const documento[] = {&autor, &revisor, &fecha, &revision, &codigo};
    const QCommandLineOption ayuda(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    analizador.addOptions({informe, tabla, diametros, memoria, pdf, ayuda, version, autor, revisor,
                           fecha, revision, codigo, tramos});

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
    for (const QCommandLineOption* o : {&informe, &tabla, &diametros, &memoria, &pdf, &autor,
                                        &revisor, &fecha, &revision, &codigo, &tramos})
        if (analizador.values(*o).size() > 1)
            return "--" + o->names().front().toStdString() + " va una sola vez";

    p.ayuda = analizador.isSet(ayuda);
    p.version = analizador.isSet(version);
    if (p.ayuda || p.version)
        return std::nullopt;
    if (analizador.isSet(informe) && analizador.isSet(tabla))
        return "--informe y --tabla no van juntas";
    if (analizador.isSet(diametros) && (analizador.isSet(informe) || analizador.isSet(tabla)))
        return "--diametros no va con --informe ni con --tabla";
    if (analizador.isSet(memoria) &&
        (analizador.isSet(informe) || analizador.isSet(tabla) || analizador.isSet(diametros)))
        return "--memoria no va con --informe, --tabla ni --diametros";
    std::vector<std::string> campos;
    for (const QCommandLineOption* o : documento) {
        if (analizador.isSet(*o) && !analizador.isSet(memoria))
            return "--" + o->names().front().toStdString() + " va con --memoria";
        campos.push_back(analizador.value(*o).toStdString());
    }
    p.documento = DocumentoDeCampos(campos);
    if (analizador.isSet(tramos)) {
        if (!analizador.isSet(memoria))
            return "--tramos TRAMOS.csv va con --memoria";
        if (!analizador.positionalArguments().isEmpty())
            return "--tramos va con un solo fichero de datos";
        p.tramos = analizador.value(tramos);
    }
    if (analizador.isSet(memoria)) {
        p.memoria = true;
        p.ficheros = QStringList{analizador.value(memoria)};
    } else if (analizador.isSet(diametros)) {
        p.diametros = true;
        p.ficheros = QStringList{analizador.value(diametros)};
    } else {
        if (!analizador.isSet(informe) && !analizador.isSet(tabla))
            return "falta --informe FICHERO, --tabla FICHERO, --diametros FICHERO o --memoria "
                   "FICHERO";
        p.informe = analizador.isSet(informe);
        p.ficheros = QStringList{analizador.value(p.informe ? informe : tabla)};
    }
    // Los ficheros que siguen al primero van sueltos: --informe F1 F2 ...
    p.ficheros += analizador.positionalArguments();
    if (analizador.isSet(pdf)) {
        if (p.ficheros.size() > 1)
            return "--pdf va con un solo fichero";
        p.pdf = analizador.value(pdf);
    }
    return std::nullopt;
}

bool PideTramosLote(const QStringList& argumentos)
{
    for (const QString& a : argumentos.mid(1)) {
        if (a == QLatin1String("--"))
            return false;
        if (a == QLatin1String("--memoria") || a.startsWith(QLatin1String("--memoria=")))
            return false; // --memoria OBRA --tramos TRAMOS: el anejo de la memoria
    }
    for (const QString& a : argumentos.mid(1)) {
        if (a == QLatin1String("--"))
            return false;
        if (a == QLatin1String("--tramos") || a.startsWith(QLatin1String("--tramos=")))
            return true;
    }
    return false;
}
