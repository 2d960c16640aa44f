// Uso por lotes: memoria y tabla de un fichero de datos en JSON, su PDF, los
// errores de lectura con su línea y los estados de salida.
#include "app/linea_ordenes.h"
#include "app/lote.h"
#include "app/registro_programa.h"
#include "comun/entrada_prueba.h"
#include "comun/fixtures.h"
#include "comun/limite_tamano.h"
#include "comun/lote_prueba.h"
#include "comun/pdf_anterior.h"
#include "engine/tabla_diametros.h"
#include "project/datos_calculo.h"
#include "project/interaccion.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests pass this same string as the argument and then look for it unchanged in the error text and
// in "NombreFichero", so the path has to be built in one place.
QString Fixture(const QString& nombre)
{
    return QString::fromStdString(RutaFixture("app/datos/" + nombre.toStdString()));
}

// Lo que el programa pone tras "No se pudo escribir el PDF: " cuando el sistema
// falla con ese errno: el texto del sistema que dan los ficheros de Qt, que
// cambia con el idioma.
std::string TextoSistema(int error)
{
    return qt_error_string(error).toStdString();
}

// A file that does not open records a failure without stopping the test, and readAll then gives an
// empty array. Callers that parse the bytes as expected JSON check for an empty object before they
// compare.
QByteArray LeeFichero(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// The checks are EXPECT and not ASSERT because the function returns a value. Text that is not
// valid JSON, or whose top level is a list, marks the test as failed and gives back an empty
// object. Runs with several files print a list, so their tests parse the output themselves.
QJsonObject Json(const std::string& texto)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(texto), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << texto;
    EXPECT_TRUE(doc.isObject());
    return doc.object();
}

// Compara lo esperado con lo obtenido clave a clave. Los objetos llevan las
// mismas claves, salvo "DatosCalculo" y "celdas", de los que lo esperado da
// solo algunas. Los números esperados van con tres decimales como mucho.
void Compara(const QJsonValue& esperado, const QJsonValue& real, const std::string& ruta)
{
    // ASSERT leaves this call only. A wrong type under one key ends the comparison of that branch,
    // and the caller's loop goes on with the next key. With the types known to be equal, the
    // conversions below need just the expected side to choose the branch.
    ASSERT_EQ(esperado.type(), real.type()) << ruta;
    if (esperado.isObject()) {
        const QJsonObject e = esperado.toObject();
        const QJsonObject r = real.toObject();
        // The path starts as "" and grows by "/" plus the key or index, so the register at the top
        // level is "/DatosCalculo". Only the object at that path is partial: one inside it, such
        // as "/celdas/X", ends in its own name and must again have exactly the expected keys.
        const bool parcial = ruta.ends_with("/DatosCalculo") || ruta.ends_with("/celdas");
        if (!parcial) {
            EXPECT_EQ(e.keys(), r.keys()) << ruta;
        }
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string sub = ruta + "/" + it.key().toStdString();
            // A missing key is reported once here. Without the second test the recursion would
            // also compare against an undefined value and report a type error for the same key.
            EXPECT_TRUE(r.contains(it.key())) << sub;
            if (r.contains(it.key()))
                Compara(it.value(), r.value(it.key()), sub);
        }
    } else if (esperado.isArray()) {
        const QJsonArray e = esperado.toArray();
        const QJsonArray r = real.toArray();
        ASSERT_EQ(e.size(), r.size()) << ruta;
        for (qsizetype i = 0; i < e.size(); ++i)
            Compara(e[i], r[i], ruta + "/" + std::to_string(i));
    } else if (esperado.isDouble()) {
        // The margin is half a unit of the third decimal, the most that rounding the expected
        // number can add: 28.876 accepts 28.8764, which is 0.0004 away, and rejects 28.8766, which
        // is 0.0006 away.
        EXPECT_NEAR(real.toDouble(), esperado.toDouble(), 5e-4) << ruta;
    } else {
        // QJsonDocument writes only arrays and objects, so a single string, boolean or null is
        // wrapped in an array to get its text, as in ["abc"] or [true]. The failure message then
        // shows both values readably.
        const auto texto = [](const QJsonValue& v) {
            return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
        };
        EXPECT_EQ(texto(esperado), texto(real)) << ruta;
    }
}

// Fichero de datos con las líneas del de zanja cambiadas por `cambia`.
QString FicheroCambiado(const QTemporaryDir& dir, const QString& nombre,
                        const std::function<void(QList<QByteArray>&)>& cambia)
{
    // Splitting at '\n' leaves a '\r' at the end of its line, so the lines that callers replace or
    // insert carry their own "\r", and the join below only has to put back the '\n'.
    QList<QByteArray> lineas = LeeFichero(Fixture("zanja.txt")).split('\n');
    cambia(lineas);
    const QString ruta = dir.filePath(nombre);
    // The file is local to this function: its destructor flushes and closes it on return, before a
    // caller hands the path to a run.
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lineas.join('\n'));
    return ruta;
}

// Número de línea (desde 1) de la etiqueta que empieza por `inicio`.
int LineaDe(const QList<QByteArray>& lineas, const char* inicio)
{
    // The result counts from 1 while the list counts from 0, so the same number serves two ends.
    // With a label at index 20 it gives 21, which is the label's line number in the error
    // messages, and l[21] is the line after the label, where its value stands. The first match
    // wins, so the prefixes include the blank after short names such as "hr ".
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].startsWith(inicio))
            return static_cast<int>(i) + 1;
    // The 0 returned after this failure is still a valid index, so the callers that use it as one
    // go on with the first line of the file, in a test that has already failed.
    ADD_FAILURE() << inicio;
    return 0;
}

// The final "-" sends the text to standard output, and the encoding asked for matches the fromUtf8
// below. The default "-layout" keeps what is side by side on the page on one line, which searches
// such as a label followed by its class need. Callers that strip the blanks pass {} instead.
QString TextoPdf(const QString& pdf, const QStringList& opciones = {"-layout"})
{
    QProcess p;
    p.start("pdftotext", QStringList{"-enc", "UTF-8"} + opciones + QStringList{pdf, "-"});
    // This also fails when pdftotext cannot be started. The text is then empty and every check
    // that something is absent from it would pass, so this line is what makes the test fail.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo pads its values into a column, which is why the patterns used on this text allow several
// blanks after the colon.
QString InfoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(LoteInforme, UnFicheroPorInstalacionConSusValores)
{
    for (const char* nombre : {"zanja", "terraplen", "zanja_terraplenada"}) {
        SCOPED_TRACE(nombre);
        const QString datos = Fixture(QString(nombre) + ".txt");
        const Resultado r = Ejecuta({"--informe", datos});
        EXPECT_EQ(r.estado, EstadoLoteCorrecto);
        EXPECT_EQ(r.errores, "");
        const QJsonObject real = Json(r.salida);
        const QJsonObject esperado =
            QJsonDocument::fromJson(LeeFichero(Fixture(QString(nombre) + ".informe.json")))
                .object();
        ASSERT_FALSE(esperado.isEmpty());
        Compara(esperado, real, "");
        // The path depends on where the fixtures are installed, so it is checked apart.
        // "DatosCalculo" is compared as a partial object, which lets the expected file leave this
        // key out.
        EXPECT_EQ(real["DatosCalculo"]["NombreFichero"].toString(), datos);
    }
}

// La salida entera, byte a byte, de la memoria y de la tabla de cada fichero de
// ejemplo; la ruta del fichero es la única parte que cambia de una máquina a otra.
TEST(LoteSalida, IgualByteAByteParaLosFicherosDeEjemplo)
{
    for (const char* nombre : {"zanja", "terraplen", "zanja_terraplenada"}) {
        for (const char* orden : {"informe", "tabla"}) {
            SCOPED_TRACE(std::string(nombre) + " --" + orden);
            const QString datos = Fixture(QString(nombre) + ".txt");
            const Resultado r = Ejecuta({QString("--") + orden, datos});
            EXPECT_EQ(r.estado, EstadoLoteCorrecto);
            std::string esperado =
                LeeFichero(Fixture(QString(nombre) + "." + orden + ".salida.json")).toStdString();
            // The quotes are part of the search so that only a whole JSON string is replaced,
            // once. Output without the path is left as it is. The real path goes in without
            // escaping, so it must not hold characters that JSON would escape, such as a quote or
            // a backslash.
            const std::string relativa = "\"datos/" + std::string(nombre) + ".txt\"";
            if (const auto i = esperado.find(relativa); i != std::string::npos)
                esperado.replace(i, relativa.size(), "\"" + datos.toStdString() + "\"");
            EXPECT_EQ(r.salida, esperado);
        }
    }
}

TEST(LoteInforme, RegistroEnteroEnSuOrdenConDiecisieteCifras)
{
    const Resultado r = Ejecuta({"--informe", Fixture("zanja.txt")});
    ASSERT_EQ(r.estado, EstadoLoteCorrecto);
    const auto inicio = r.salida.find("\"DatosCalculo\": {");
    ASSERT_NE(inicio, std::string::npos);
    // The block ends at the first closing brace. That works while the register has no nested
    // object and no '}' inside a text value; either of them would cut the list of keys short.
    const std::string bloque = r.salida.substr(inicio, r.salida.find('}', inicio) - inicio);

    std::vector<std::string> claves;
    // The keys are taken from the text because QJsonObject sorts its keys and would lose the
    // written order. The multiline option lets ^ match at each line, and the four blanks select
    // the keys of the register: its own name opens the block with no indentation and is not
    // captured.
    const QRegularExpression clave("^    \"(\\w+)\": ", QRegularExpression::MultilineOption);
    for (auto it = clave.globalMatch(QString::fromStdString(bloque)); it.hasNext();)
        claves.push_back(it.next().captured(1).toStdString());
    // clang-format off
    const std::vector<std::string> orden = {
        "b", "C", "Ct", "Cz", "Czt", "c", "D", "De", "Di", "Es", "fck", "fi", "fi1", "gamma", "ho",
        "hr", "h1r", "h2r", "lambda", "mi", "mi1", "pi", "LambdaMi", "qm", "qr", "qs", "qp", "qtotal",
        "qSuperficie", "qPuntual", "qTrafico", "CargaCalculo", "TaludHorizontal", "TaludVertical",
        "ResguardoLateral", "n", "Fap", "NombreFichero", "TextoClase", "ValorC", "ValorC2", "ValorB",
        "ValorA", "TipoBase", "TipoInstalacion", "TipoRelleno", "TipoTrafico", "Modificado",
        "TaludUsado", "AvisoComparacion", "AvisoEs", "AvisoB", "RigeTerraplen", "TipoApoyo"};
    // clang-format on
    EXPECT_EQ(claves, orden);

    // 0.15 tal como lo guarda un Real48, enteros sin decimales, bytes como
    // números y banderas como booleanos.
    for (const char* texto :
         {"\"h1r\": 0.15000000000009095,", "\"hr\": 2,", "\"TipoTrafico\": 3,",
          "\"TaludUsado\": false,", "\"AvisoComparacion\": true,", "\"TipoApoyo\": 6\n"})
        EXPECT_NE(bloque.find(texto), std::string::npos) << texto;
}

TEST(LoteTabla, TablaDeLaInstalacionDelFichero)
{
    struct Caso {
        const char* nombre;
        int celdas; // sin la columna del relleno definido por usuario
    };
    for (const Caso c :
         {Caso{"zanja", 55}, Caso{"terraplen", 15}, Caso{"zanja_terraplenada", 55}}) {
        SCOPED_TRACE(c.nombre);
        const Resultado r = Ejecuta({"--tabla", Fixture(QString(c.nombre) + ".txt")});
        EXPECT_EQ(r.estado, EstadoLoteCorrecto);
        EXPECT_EQ(r.errores, "");
        const QJsonObject real = Json(r.salida);
        const QJsonObject esperado =
            QJsonDocument::fromJson(LeeFichero(Fixture(QString(c.nombre) + ".tabla.json")))
                .object();
        ASSERT_FALSE(esperado.isEmpty());
        Compara(esperado, real, "");
        const QJsonObject celdas = real["celdas"].toObject();
        // Compara treats "celdas" as partial and does not notice extra cells, so the exact number
        // is checked here.
        EXPECT_EQ(celdas.size(), c.celdas);
        EXPECT_FALSE(celdas.contains("L016"));
        // Each cell must carry its colour as '#' and six lowercase hexadecimal digits; a cell
        // without a colour gives an empty string and fails the pattern.
        for (const QJsonValue& celda : celdas)
            EXPECT_TRUE(celda["color"].toString().contains(QRegularExpression("^#[0-9a-f]{6}$")));
    }
}

TEST(LoteLectura, ErroresConSuLineaYEstado)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string rutaDanado, rutaDesborda;
    int lineaSuelta = 0, lineaQs = 0, lineaHr = 0;

    // Una línea que no es etiqueta y un número con coma: se avisan y la lectura sigue.
    const QString danado = FicheroCambiado(dir, "dañado.txt", [&](QList<QByteArray>& l) {
        l.insert(12, "linea suelta\r");
        lineaSuelta = 13;
        lineaQs = LineaDe(l, "qs ");
        l[lineaQs] = "   1,5\r";
    });
    const QString desborda = FicheroCambiado(dir, "desborda.txt", [&](QList<QByteArray>& l) {
        // 2e40 lies beyond the range of a Real48, which ends near 1.7e38, so it already fails
        // while being read and the message has a line number. The 1e36 written below for Di is
        // within that range, but a thousand times it, 1e39, is not.
        lineaHr = LineaDe(l, "hr ");
        l[lineaHr] = "   2e40\r";
    });
    // Se lee bien pero no cabe al mostrarse: Di en milímetros.
    const QString enorme = FicheroCambiado(
        dir, "enorme.txt", [&](QList<QByteArray>& l) { l[LineaDe(l, "Di ")] = "   1e36\r"; });
    const QString cabecera = FicheroCambiado(
        dir, "cabecera.txt", [](QList<QByteArray>& l) { l[0].insert(l[0].size() - 1, ' '); });
    const std::string d = danado.toStdString();

    // Errors in single lines do not suppress the result: the JSON is still written and the state
    // tells that something was skipped. The messages follow the order of the file, and the one for
    // a bad number gives the line of its label, not the line below it where the number is.
    const Resultado r = Ejecuta({"--informe", danado});
    EXPECT_EQ(r.estado, EstadoLoteConErrores);
    EXPECT_EQ(r.errores, d + ":" + std::to_string(lineaSuelta) + ": Error en linea suelta\n" + d +
                             ":" + std::to_string(lineaQs) +
                             ": Valor numérico no válido en qs       Carga uniforme distribuida en "
                             "superficie, en toneladas/m2___________\n");
    const QJsonObject informe = Json(r.salida);
    EXPECT_EQ(informe["DatosCalculo"]["qs"].toDouble(), 0.0);
    // The default is true so that a missing key fails as well; with the usual default of false, an
    // absent "Modificado" would pass unnoticed.
    EXPECT_EQ(informe["DatosCalculo"]["Modificado"].toBool(true), false);
    // Sin la carga repartida la clase baja de 90 a 60.
    EXPECT_EQ(informe["etiquetas"]["LDres"].toString().toStdString(), " Clase 60");

    struct Caso {
        QString fichero;
        std::string errores;
    };
    const QString falta = dir.filePath("no-existe.txt");
    // Only failures tied to a point of the reading carry a line number. The overflow of the second
    // case comes after the file has been read and the last file is never opened, so their messages
    // go straight from the path to the text.
    const Caso fallidos[] = {
        {desborda,
         desborda.toStdString() + ":" + std::to_string(lineaHr) + ": Floating point overflow\n"},
        {enorme, enorme.toStdString() + ": Floating point overflow\n"},
        {cabecera, cabecera.toStdString() + ":1: Formato incorrecto\n"},
        {falta, falta.toStdString() + ": Error abriendo archivo\n"},
    };
    for (const auto& c : fallidos) {
        for (const char* orden : {"--informe", "--tabla"}) {
            const Resultado f = Ejecuta({orden, c.fichero});
            EXPECT_EQ(f.estado, EstadoLoteFallido) << c.errores;
            EXPECT_EQ(f.errores, c.errores);
            // A failed file leaves standard output empty, so whoever reads the JSON never receives
            // half an object.
            EXPECT_EQ(f.salida, "") << c.errores;
        }
    }
}

// Varios ficheros en una sola ejecución: una lista con el objeto de cada uno,
// igual al de ese fichero solo con "fichero" y "estado" delante, y el mayor
// de los estados.
TEST(LoteVarios, UnaListaConElObjetoDeCadaFicheroYElMayorEstado)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString danado =
        FicheroCambiado(dir, "dañado.txt", [](QList<QByteArray>& l) { l.insert(12, "x\r"); });
    const QString falta = dir.filePath("no-existe.txt");
    for (const char* orden : {"--informe", "--tabla"}) {
        SCOPED_TRACE(orden);
        const QStringList ficheros = {Fixture("zanja.txt"), Fixture("terraplen.txt"), danado, falta,
                                      Fixture("zanja_terraplenada.txt")};
        const Resultado r = Ejecuta(QStringList{orden} + ficheros);
        EXPECT_EQ(r.estado, EstadoLoteFallido);
        EXPECT_EQ(r.errores, danado.toStdString() + ":13: Error en x\n" + falta.toStdString() +
                                 ": Error abriendo archivo\n");
        QJsonParseError error;
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.salida), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.salida;
        const QJsonArray lista = doc.array();
        ASSERT_EQ(lista.size(), ficheros.size());
        // These are the states in the order of the arguments: the damaged file gives 1 and the
        // absent one 2. Files after a failure are still processed, and the whole run returns the
        // largest value, here 2.
        const int estados[] = {0, 0, 1, 2, 0};
        for (qsizetype i = 0; i < lista.size(); ++i) {
            // Both keys are taken out of the object while they are checked, so that what remains
            // can be compared with the output of the file on its own. For a failed file nothing
            // may remain.
            QJsonObject o = lista[i].toObject();
            EXPECT_EQ(o.take("fichero").toString(), ficheros[i]);
            EXPECT_EQ(o.take("estado").toInt(-1), estados[i]);
            if (estados[i] == EstadoLoteFallido) {
                EXPECT_TRUE(o.isEmpty());
                continue;
            }
            const Resultado solo = Ejecuta({orden, ficheros[i]});
            EXPECT_EQ(o, Json(solo.salida)) << i;
        }
    }

    // Sin fallos, el estado mayor; "fichero" y "estado" van delante.
    const Resultado r = Ejecuta({"--tabla", Fixture("zanja.txt"), danado});
    EXPECT_EQ(r.estado, EstadoLoteConErrores);
    // rfind with position 0 can only match at the very start, so a result of 0 means "begins
    // with". The comparison of objects above ignores the order of the keys, hence these two checks
    // on the raw text.
    EXPECT_EQ(r.salida.rfind("[\n  {\n    \"fichero\": ", 0), 0u) << r.salida.substr(0, 80);
    EXPECT_NE(r.salida.find("\"estado\": 1,\n    \"ventana\""), std::string::npos);
}

TEST(LoteUso, AyudaVersionYArgumentosQueNoValen)
{
    const Resultado version = Ejecuta({"--version"});
    EXPECT_EQ(version.estado, EstadoLoteCorrecto);
    EXPECT_EQ(version.salida, "Versión 1.7\n");
    const Resultado ayuda = Ejecuta({"-h"});
    EXPECT_EQ(ayuda.estado, EstadoLoteCorrecto);
    EXPECT_EQ(
        ayuda.salida.rfind(
            "Uso: calculo-tubos [--informe FICHERO | --tabla FICHERO | --diametros FICHERO |\n"
            "                    --memoria FICHERO] [--pdf SALIDA.pdf]\n",
            0),
        0u);
    EXPECT_NE(ayuda.salida.find("\n     calculo-tubos [FICHERO]\n"), std::string::npos)
        << ayuda.salida;

    const QString datos = Fixture("zanja.txt");
    // The list covers an empty command line, a file without an order, orders or options without
    // their value, two orders at once or the same one repeated, a single PDF for several files, an
    // unknown option and a value given to an option that takes none. All of them end with the same
    // state, nothing on standard output and a message that starts with the program's name.
    const QStringList malos[] = {
        {},
        {datos},
        {"--informe"},
        {"--pdf", "x.pdf"},
        {"--informe", datos, "--tabla", datos},
        {"--informe", datos, "--informe", datos},
        {"--informe", datos, "--pdf"},
        {datos, "sobra"},
        {"--informe", datos, datos, "--pdf", "x.pdf"},
        {"--calcular", datos},
        {"--help=si"},
    };
    for (const QStringList& a : malos) {
        const Resultado r = Ejecuta(a);
        EXPECT_EQ(r.estado, EstadoLoteUsoIncorrecto) << a.join(' ').toStdString();
        EXPECT_EQ(r.salida, "") << a.join(' ').toStdString();
        EXPECT_EQ(r.errores.rfind("calculo-tubos: ", 0), 0u) << r.errores;
    }
    EXPECT_EQ(Ejecuta({"--calcular"}).errores,
              "calculo-tubos: opción desconocida: --calcular\nPruebe «calculo-tubos --help» para "
              "ver el uso.\n");
    // Tampoco un argumento lleva caracteres de control al terminal.
    EXPECT_EQ(Ejecuta({"--informe", datos, "--so\x1b[2Jbra"})
                  .errores.rfind("calculo-tubos: opción desconocida: --so\\x1b[2Jbra\n", 0),
              0u);
}

TEST(LoteUso, UnSoloFicheroSinOpcionesEsElProgramaDeEscritorio)
{
    // The program treats as a command line whatever starts with '-', the lone "-" included, and
    // also two or more arguments. No argument, or one plain file name, opens the desktop program.
    const struct {
        std::vector<const char*> argumentos;
        bool lineaOrdenes;
    } casos[] = {
        {{}, false},
        {{"obra.txt"}, false},
        {{"--informe", "obra.txt"}, true},
        {{"obra.txt", "otra.txt"}, true},
        {{"--help"}, true},
        {{"-v"}, true},
        {{"-"}, true},
    };
    for (const auto& c : casos) {
        // The program's name goes first, as in a real argv, so the count passed is one more than
        // the arguments of the case. No null pointer closes this array: PideLineaOrdenes has to
        // stay within argc.
        std::vector<char*> argv{const_cast<char*>("calculo-tubos")};
        for (const char* a : c.argumentos)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(PideLineaOrdenes(static_cast<int>(argv.size()), argv.data()), c.lineaOrdenes)
            << (c.argumentos.empty() ? "" : c.argumentos.front());
    }
}

TEST(LotePdf, LaVentanaEnUnaPaginaA4Vertical)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString informe = dir.filePath("memoria.pdf");
    const Resultado r = Ejecuta({"--informe", Fixture("zanja.txt"), "--pdf", informe});
    ASSERT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
    EXPECT_EQ(Json(r.salida)["ventana"].toString(), "TCalculos");
    const QString texto = TextoPdf(informe);
    EXPECT_TRUE(texto.contains(QRegularExpression("Clase mínima exigible: +Clase 90")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("qr= 28.876 kN/m"));
    // The page is a copy of the window without its buttons, so the caption of the print button
    // must not reach the paper.
    EXPECT_FALSE(texto.contains("Imprimir"));
    const QString info = InfoPdf(informe);
    // A4 measures 595 by 842 points, and the pattern accepts the height with decimals, such as
    // 841.89, or rounded. Width before height means upright; the table by diameters checks the
    // opposite order.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n")));
    EXPECT_TRUE(info.contains(
        QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();
    // Los metadatos: la obra como título y el documento como asunto.
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Colector de pluviales, tramo 2\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject: +.*: Memoria de cálculo\n")));

    // La tabla de zanja sale sin la indicación del zoom, como al pulsar "Imprimir".
    const QString tabla = dir.filePath("tabla.pdf");
    ASSERT_EQ(Ejecuta({"--tabla", Fixture("zanja.txt"), "--pdf", tabla}).estado,
              EstadoLoteCorrecto);
    const QString celdas = TextoPdf(tabla);
    EXPECT_TRUE(celdas.contains("63.94")) << celdas.toStdString();
    EXPECT_FALSE(celdas.contains("ZOOM"));

    // Sin sitio donde escribir el PDF: el mensaje del fallo de impresión y nada por la salida.
    const QString imposible = dir.filePath("no-existe/memoria.pdf");
    const Resultado f = Ejecuta({"--informe", Fixture("zanja.txt"), "--pdf", imposible});
    EXPECT_EQ(f.estado, EstadoLoteFallido);
    EXPECT_EQ(f.salida, "");
    EXPECT_EQ(f.errores, imposible.toStdString() +
                             ": No se pudo escribir el PDF: " + TextoSistema(ENOENT) + "\n");
}

TEST(LotePdf, UnPdfQueNoCabeEnteroFallaYNoTocaElFicheroQueHabia)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bueno = dir.filePath("memoria.pdf");
    const QByteArray anterior = PonPdfAnterior(bueno);
    ASSERT_FALSE(anterior.isEmpty());
    // The result is declared outside the block so that the limit on file size is lifted before the
    // checks run; it must hold only while the program writes its PDF.
    Resultado r;
    {
        LimiteTamano limite(4096); // el PDF de la memoria ocupa mucho más
        r = Ejecuta({"--informe", Fixture("zanja.txt"), "--pdf", bueno});
    }
    EXPECT_EQ(r.estado, EstadoLoteFallido);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores,
              bueno.toStdString() + ": No se pudo escribir el PDF: " + TextoSistema(EFBIG) + "\n");
    // The old file must keep its bytes, and the folder must hold nothing else: neither a truncated
    // PDF in its place nor a half-written one beside it under another name.
    EXPECT_EQ(LeeFichero(bueno), anterior);
    EXPECT_EQ(NombresEn(dir.path()), QStringList{"memoria.pdf"});

    // /dev/full does not exist on every system. Where it does, each write to it fails with ENOSPC,
    // which tries the path of a destination that opens well and fails later.
    if (!QFileInfo::exists("/dev/full"))
        return;
    const Resultado lleno = Ejecuta({"--tabla", Fixture("zanja.txt"), "--pdf", "/dev/full"});
    EXPECT_EQ(lleno.estado, EstadoLoteFallido);
    EXPECT_EQ(lleno.errores,
              "/dev/full: No se pudo escribir el PDF: " + TextoSistema(ENOSPC) + "\n");
    // El dispositivo sigue siéndolo: no se ha puesto un fichero en su lugar.
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
}

// Un JSON que no llega entero a la salida (disco lleno) no se da por escrito.
TEST(LoteSalida, UnaSalidaQueNoSePuedeEscribirFalla)
{
    // También la ayuda y la versión.
    for (const QStringList& a : {QStringList{"--tabla", Fixture("zanja.txt")},
                                 QStringList{"--tabla", Fixture("zanja.txt"), Fixture("zanja.txt")},
                                 QStringList{"--help"}, QStringList{"--version"}}) {
        SCOPED_TRACE(a.join(' ').toStdString());
        std::ostream rota(nullptr); // toda escritura falla, como en /dev/full
        std::ostringstream errores;
        // The function is called directly because the test supplies its own broken stream for the
        // output. Its list starts with the program's name. The message appears once per run, also
        // when two files are asked for.
        EXPECT_EQ(EjecutaLineaOrdenes(QStringList{"calculo-tubos"} + a, rota, errores),
                  EstadoLoteFallido);
        EXPECT_EQ(errores.str(), "calculo-tubos: no se pudo escribir la salida estándar\n");
    }
}

TEST(LoteLectura, EntradaEstandarConGuionYControlesALaVista)
{
    const QByteArray zanja = LeeFichero(Fixture("zanja.txt"));
    // The run by path is done before standard input is replaced, and serves as the reference for
    // the run that reads the same bytes through "-".
    const Resultado porRuta = Ejecuta({"--informe", Fixture("zanja.txt")});
    {
        EntradaEstandarDe entrada(zanja.toStdString());
        const Resultado r = Ejecuta({"--informe", "-"});
        EXPECT_EQ(r.estado, EstadoLoteCorrecto);
        EXPECT_EQ(r.errores, "");
        const QJsonObject informe = Json(r.salida);
        // Only the labels are compared: the registers differ in "NombreFichero", which holds the
        // path in one run and "-" in the other.
        EXPECT_EQ(informe["etiquetas"], Json(porRuta.salida)["etiquetas"]);
        EXPECT_EQ(informe["DatosCalculo"]["NombreFichero"].toString(), "-");
    }

    // Una línea dañada con ESC, CR y NUL no llega tal cual al terminal.
    QList<QByteArray> lineas = zanja.split('\n');
    // The array has a NUL in the middle, so its length has to come from sizeof; a plain C string
    // would end there and lose "fin". The 1 subtracted below is the terminator that the compiler
    // adds.
    static const char danada[] = "\x1b[2J\x1b]0;x\x07\rNUL\0fin\r";
    lineas.insert(12, QByteArray(danada, sizeof danada - 1));
    EntradaEstandarDe entrada(lineas.join('\n').toStdString());
    const Resultado r = Ejecuta({"--tabla", "-"});
    EXPECT_EQ(r.estado, EstadoLoteConErrores);
    // The CR in the middle of the line appears escaped as \x0d, while the one before the '\n'
    // belongs to the end of the line and is not shown. The NUL does not cut the message either:
    // "fin" follows it.
    EXPECT_EQ(r.errores, "-:13: Error en \\x1b[2J\\x1b]0;x\\x07\\x0dNUL\\x00fin\n");
}

TEST(LotePrograma, ElEjecutableSinPantallaYSusEstados)
{
    const QString programa = QCoreApplication::applicationDirPath() + "/../calculo-tubos";
    if (!QFileInfo(programa).isExecutable())
        GTEST_SKIP() << "no se encuentra " << programa.toStdString();

    // Sin plataforma ni pantalla: la línea de órdenes elige la de fuera de pantalla.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // With these variables gone the child cannot inherit a display or the platform that the tests
    // themselves run with, so it has to choose one alone.
    entorno.remove("QT_QPA_PLATFORM");
    entorno.remove("DISPLAY");
    entorno.remove("WAYLAND_DISPLAY");
    const auto ejecuta = [&](const QStringList& argumentos, QByteArray* salida = nullptr,
                             QByteArray* errores = nullptr) {
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (salida)
            *salida = p.readAllStandardOutput();
        if (errores)
            *errores = p.readAllStandardError();
        // A process that ends by a signal has no exit code of its own, so it is turned into -1,
        // which matches none of the expected states.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    QByteArray salida, errores;
    EXPECT_EQ(ejecuta({"--tabla", Fixture("terraplen.txt")}, &salida, &errores), 0);
    EXPECT_EQ(errores, ""); // tampoco avisos de Qt
    EXPECT_EQ(Json(salida.toStdString())["LFactorN"].toString(), "=0.5");

    // Por una tubería, como `cat zanja.txt | calculo-tubos --informe /dev/stdin`:
    // se lee hasta el final, no solo la cabecera.
    for (const char* entrada : {"/dev/stdin", "-"}) {
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(programa, {"--informe", entrada});
        // The data goes in through a pipe, and closing the write end is what marks its end.
        // Without that the program would keep waiting for more input and the wait below would run
        // out after 60 seconds.
        p.write(LeeFichero(Fixture("zanja.txt")));
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << entrada;
        EXPECT_EQ(Json(p.readAllStandardOutput().toStdString())["etiquetas"]
                      .toObject()["LDres"]
                      .toString(),
                  " Clase 90")
            << entrada;
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString danado =
        FicheroCambiado(dir, "dañado.txt", [](QList<QByteArray>& l) { l.insert(12, "x\r"); });
    // These are the codes as a calling process sees them: 1 for a file read with errors, 2 for one
    // that failed, 3 for wrong usage and 0 for success.
    EXPECT_EQ(ejecuta({"--informe", danado}), 1);
    EXPECT_EQ(ejecuta({"--informe", dir.filePath("no-existe.txt")}, &salida), 2);
    EXPECT_EQ(salida, "");
    EXPECT_EQ(ejecuta({"--informe"}), 3);
    EXPECT_EQ(ejecuta({"--version"}, &salida), 0);
    EXPECT_EQ(salida, "Versión 1.7\n");
}

// La tabla por diámetros del fichero: la misma que calcula el motor con el
// registro leído, con los diámetros y espesores en milímetros y sin anchura en
// terraplén.
TEST(LoteDiametros, TablaDelFicheroEnJson)
{
    for (const char* nombre : {"zanja", "terraplen", "zanja_terraplenada"}) {
        SCOPED_TRACE(nombre);
        const Resultado r = Ejecuta({"--diametros", Fixture(QString(nombre) + ".txt")});
        ASSERT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
        EXPECT_EQ(r.errores, "");
        const QJsonObject json = Json(r.salida);
        // keys() gives the names in alphabetical order, so this checks which keys exist and not
        // the order in which they are written.
        EXPECT_EQ(json.keys(), (QStringList{"alturas", "anchos", "celdas", "diametros", "espesores",
                                            "ventana"}));
        EXPECT_EQ(json["ventana"].toString(), "TablaDiametros");
        // The run takes place inside this process and leaves its data in the register, which
        // Datos() returns. The table must be calculated before another run replaces that register,
        // otherwise it would belong to a different file.
        const TablaDiametros t = CalculaTablaDiametros(Datos()); // el registro leído

        const QJsonArray diametros = json["diametros"].toArray();
        ASSERT_EQ(diametros.size(), 17);
        EXPECT_EQ(diametros.first().toInt(), 150);
        EXPECT_EQ(diametros[7].toInt(), 800);
        EXPECT_EQ(diametros.last().toInt(), 3000);
        EXPECT_EQ(json["espesores"].toArray()[0].toDouble(), 22);
        EXPECT_EQ(json["espesores"].toArray()[16].toDouble(), 300);
        const QJsonArray anchos = json["anchos"].toArray();
        ASSERT_EQ(anchos.size(), 17);
        for (qsizetype c = 0; c < 17; ++c) {
            // The width is optional: where the engine gives none, the JSON must hold null and not
            // a zero. Of the three files only "terraplen" has no widths, as the check after the
            // loop confirms for the first column.
            const auto& b = t.anchos[static_cast<std::size_t>(c)];
            if (b)
                EXPECT_EQ(anchos[c].toDouble(), static_cast<double>(*b));
            else
                EXPECT_TRUE(anchos[c].isNull());
        }
        EXPECT_EQ(anchos[0].isNull(), std::string(nombre) == "terraplen");

        const QJsonArray alturas = json["alturas"].toArray();
        ASSERT_EQ(alturas.size(), 20);
        EXPECT_EQ(alturas.first().toDouble(), 0.5);
        EXPECT_EQ(alturas.last().toDouble(), 10);
        const QJsonArray celdas = json["celdas"].toArray();
        ASSERT_EQ(celdas.size(), 20);
        for (qsizetype f = 0; f < 20; ++f) {
            const QJsonArray fila = celdas[f].toArray();
            ASSERT_EQ(fila.size(), 17);
            for (qsizetype c = 0; c < 17; ++c) {
                // The first index is the height and the second the diameter, in the engine's table
                // and in the JSON alike. The load is compared for exact equality: the writer uses
                // 17 significant digits, and those are enough to recover the same double.
                const CeldaDiametro& e =
                    t.celdas[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)];
                const QJsonObject celda = fila[c].toObject();
                EXPECT_EQ(celda.keys(), (QStringList{"carga", "color", "texto"}));
                EXPECT_EQ(celda["carga"].toDouble(), static_cast<double>(e.carga));
                EXPECT_EQ(celda["texto"].toString().toStdString(), e.texto);
                EXPECT_EQ(celda["color"].toString().toStdString(), TextoColor(e.color));
            }
        }
    }
}

TEST(LoteDiametros, PdfEnHorizontalYArgumentosQueNoValen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("diametros.pdf");
    const Resultado r = Ejecuta({"--diametros", Fixture("zanja.txt"), "--pdf", pdf});
    ASSERT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
    EXPECT_EQ(Json(r.salida)["ventana"].toString(), "TablaDiametros");
    const QString info = InfoPdf(pdf);
    // 17 diámetros por 20 alturas: cuatro hojas de 9 u 8 diámetros por 10 alturas.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +4\n")));
    EXPECT_TRUE(info.contains(
        QRegularExpression("Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();
    const QString texto = TextoPdf(pdf);
    for (const char* t :
         {"Clase mínima del tubo por diámetro y altura de relleno",
          "Colector de pluviales, tramo 2", "DN 3000", "b=2.118 m", "hr (m)", "Página 4 de 4"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // These words belong to the buttons and controls of the window and must stay off the paper.
    for (const char* t : {"Imprimir", "Cancelar", "Calcular", "paso"})
        EXPECT_FALSE(texto.contains(t)) << t;

    const QString datos = Fixture("zanja.txt");
    const QStringList malos[] = {
        {"--diametros"},
        {"--diametros", datos, "--tabla", datos},
        {"--informe", datos, "--diametros", datos},
        {"--diametros", datos, "--diametros", datos},
    };
    for (const QStringList& a : malos) {
        const Resultado m = Ejecuta(a);
        EXPECT_EQ(m.estado, EstadoLoteUsoIncorrecto) << a.join(' ').toStdString();
        EXPECT_EQ(m.salida, "");
    }
    // The message puts --diametros first whatever the order of the arguments, so the clash is
    // recognised here although --tabla came before it.
    EXPECT_EQ(
        Ejecuta({"--tabla", datos, "--diametros", datos})
            .errores.rfind("calculo-tubos: --diametros no va con --informe ni con --tabla\n", 0),
        0u);
}

TEST(LoteMemoria, VariasPaginasConLosNumerosDeLaMemoriaYSusEstados)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* nombre : {"zanja.txt", "terraplen.txt", "zanja_terraplenada.txt"}) {
        SCOPED_TRACE(nombre);
        // The three turns write to the same name, so from the second one on the run also replaces
        // an existing PDF. The number of pages is read back from the file just written.
        const QString pdf = dir.filePath("memoria.pdf");
        const Resultado r = Ejecuta({"--memoria", Fixture(nombre), "--pdf", pdf, "--autor",
                                     "Ana Pérez", "--codigo", "MC-07", "--fecha", "01/02/2027"});
        ASSERT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
        const QJsonObject memoria = Json(r.salida);
        EXPECT_EQ(memoria["documento"].toString(), "memoria");
        // Las páginas, las del PDF escrito.
        const int paginas = memoria["paginas"].toInt();
        EXPECT_GE(paginas, 5);
        EXPECT_TRUE(InfoPdf(pdf).contains(
            QRegularExpression("Pages: +" + QString::number(paginas) + "\n")));
        // La identificación del documento de la línea de órdenes.
        const QJsonObject id = memoria["identificacion"].toObject();
        EXPECT_EQ(id["autor"].toString(), "Ana Pérez");
        EXPECT_EQ(id["codigo"].toString(), "MC-07");
        EXPECT_EQ(id["revisor"].toString(), "");
        EXPECT_EQ(id["fecha"].toString(), "01/02/2027");
        // La carga de cálculo y la clase son las de --informe.
        const QJsonObject etiquetas =
            Json(Ejecuta({"--informe", Fixture(nombre)}).salida)["etiquetas"].toObject();
        // The sixth entry is the calculation load. Its text is that of the label in --informe
        // except for the unit, "kN/m2" there and "kN/m²" here, hence the replacement before
        // comparing.
        const QJsonArray cargas = memoria["cargas"].toArray();
        ASSERT_EQ(cargas.size(), 6);
        EXPECT_EQ(cargas[5].toObject()["resultado"].toString(),
                  etiquetas["LDCarga"].toString().replace("kN/m2", "kN/m²"));
        // The label carries a leading blank, as in " Clase 90", which the memoir's value lacks.
        EXPECT_EQ(" " + memoria["clase"].toString(), etiquetas["LDres"].toString());
        // All blanks are removed from the page and from the texts sought, so a sentence that the
        // layout splits over two lines is still found.
        const QString texto = TextoPdf(pdf, {}).remove(QRegularExpression("\\s+"));
        for (const QString& s :
             {memoria["validez"].toString(), QString("Ana Pérez"), QString("MC-07")})
            EXPECT_TRUE(texto.contains(QString(s).remove(QRegularExpression("\\s+"))))
                << s.toStdString();
        // Las series de los dos gráficos, con sus 100 alturas de 0.1 a 10 m.
        const QJsonArray graficos = memoria["graficos"].toArray();
        ASSERT_EQ(graficos.size(), 2);
        const QJsonObject curva = graficos[0].toObject()["series"].toArray()[0].toObject();
        EXPECT_EQ(curva["nombre"].toString(), "CARGA DE CÁLCULO");
        EXPECT_EQ(curva["x"].toArray().size(), 100);
    }
    // Sin --pdf solo el JSON, sin componer páginas; los estados de salida de las
    // demás órdenes.
    const Resultado soloJson = Ejecuta({"--memoria", Fixture("zanja.txt")});
    EXPECT_EQ(soloJson.estado, EstadoLoteCorrecto);
    EXPECT_TRUE(Json(soloJson.salida)["paginas"].isNull());
    const Resultado falta = Ejecuta({"--memoria", dir.filePath("no-existe.txt")});
    EXPECT_EQ(falta.estado, EstadoLoteFallido);
    EXPECT_EQ(falta.salida, "");
    const QString imposible = dir.filePath("no-existe/memoria.pdf");
    const Resultado f = Ejecuta({"--memoria", Fixture("zanja.txt"), "--pdf", imposible});
    EXPECT_EQ(f.estado, EstadoLoteFallido);
    EXPECT_EQ(f.salida, "");
    EXPECT_EQ(f.errores.rfind(imposible.toStdString() + ": No se pudo escribir el PDF: ", 0), 0u)
        << f.errores;
    // The failed run must not have created the missing folder or the file.
    EXPECT_FALSE(QFileInfo::exists(imposible));
    // The wrong uses are two orders together, the order without its file, --autor with an order
    // other than --memoria, and --autor given twice.
    for (const QStringList& malos :
         {QStringList{"--memoria", Fixture("zanja.txt"), "--tabla", Fixture("zanja.txt")},
          QStringList{"--memoria"}, QStringList{"--informe", Fixture("zanja.txt"), "--autor", "A"},
          QStringList{"--memoria", Fixture("zanja.txt"), "--autor", "A", "--autor", "B"}})
        EXPECT_EQ(Ejecuta(malos).estado, EstadoLoteUsoIncorrecto);
}

// La memoria impresa de cada ejemplo y de un terraplén hostil (tres líneas de
// cliente largas, base «(no asentable)», una altura enorme), leída del PDF:
// cada palabra de cada línea de la obra, la sección y el cliente y de cada
// etiqueta del JSON está en el papel, y nada sale cortado.
TEST(LotePdf, MemoriaImpresaSinPalabrasPerdidas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QByteArray> lineas = LeeFichero(Fixture("terraplen.txt")).split('\n');
    // The number returned for the label is also the index of the line below it, so the first
    // client line is overwritten and the other two are inserted after it. The base and the height
    // are looked up again after those insertions, because the lines below have moved by two. The
    // accented letters are written as single bytes, like the rest of the data file.
    const int cliente = LineaDe(lineas, "Cliente:");
    lineas[cliente] = "Ayuntamiento de Villanueva del Arzobispo, \xc1rea de obras y servicios\r";
    lineas.insert(cliente + 1, "Servicio de aguas pluviales y saneamiento\r");
    lineas.insert(cliente + 2, "Expediente 12/2026 de la concesi\xf3n\r");
    lineas[LineaDe(lineas, "Tipo de Base:")] = "Roca o suelo r\xedgido (no asentable)\r";
    lineas[LineaDe(lineas, "hr       ")] = "   987654.321\r";
    const QString hostil = dir.filePath("hostil.txt");
    {
        // The block closes the file before the first run opens it; without it the last lines could
        // still be in the buffer.
        QFile f(hostil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lineas.join('\n'));
    }
    for (const QString& datos : {Fixture("zanja.txt"), Fixture("terraplen.txt"),
                                 Fixture("zanja_terraplenada.txt"), hostil}) {
        SCOPED_TRACE(datos.toStdString());
        const QString pdf = dir.filePath("memoria.pdf");
        const Resultado r = Ejecuta({"--informe", datos, "--pdf", pdf});
        ASSERT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
        const QJsonObject j = Json(r.salida);
        QStringList textos;
        for (const char* area : {"DObra", "DSeccion", "DCLiente"})
            for (const QJsonValue& l : j[area].toArray())
                textos << l.toString();
        ASSERT_GE(textos.size(), 2);
        for (const QJsonValue& e : j["etiquetas"].toObject())
            textos << e.toString();
        QString papel = TextoPdf(pdf, {});
        // An ellipsis on the paper would be the trace of a text shortened to fit its place, so
        // none may appear.
        EXPECT_FALSE(papel.contains(QChar(0x2026))) << papel.toStdString();
        // With the blanks gone, a word that the page breaks between two lines is found whole. The
        // search goes word by word because the text of the PDF need not keep the words of a line
        // together.
        papel.remove(QRegularExpression(R"(\s)"));
        for (const QString& t : textos)
            for (const QString& palabra : t.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts))
                EXPECT_TRUE(papel.contains(palabra))
                    << "«" << palabra.toStdString() << "» de «" << t.toStdString() << "»";
    }
}

namespace {

// Mientras vive, el descriptor dado del proceso (la entrada o la salida
// estándar) es el fichero de ruta, abierto para leer y escribir.
class DescriptorEn {
public:
    // The file must already exist, since it is opened without being created or truncated. The text
    // waiting in stdout is flushed first so that it goes to the old destination. A copy of the
    // descriptor is kept, dup2 puts the file in its place, and the extra fd is closed because the
    // descriptor itself now holds the file open.
    DescriptorEn(int descriptor, const QString& ruta) : descriptor_(descriptor)
    {
        std::fflush(stdout);
        anterior_ = dup(descriptor);
        const int fd = open(QFile::encodeName(ruta).constData(), O_RDWR);
        dup2(fd, descriptor);
        close(fd);
    }
    // The flush comes before the descriptor is restored, so that what was printed while it was
    // redirected ends up in the file and not in the real output. The saved copy is closed once it
    // has served.
    ~DescriptorEn()
    {
        std::fflush(stdout);
        dup2(anterior_, descriptor_);
        close(anterior_);
    }
    // Copying is forbidden because two objects would own the same saved descriptor: the second
    // destructor would restore and close one that is no longer open, or that by then belongs to
    // something else.
    DescriptorEn(const DescriptorEn&) = delete;
    DescriptorEn& operator=(const DescriptorEn&) = delete;

private:
    int descriptor_;
    // Duplicate of the original descriptor, owned by the object from the constructor to the
    // destructor.
    int anterior_ = -1;
};

} // namespace

// --pdf no destruye lo que el programa lee ni mezcla el PDF con el JSON: un
// nombre vacío, "-", el fichero de datos (también por un enlace simbólico, uno
// duro u otra ruta, o como entrada estándar) y el fichero de la salida estándar
// son uso incorrecto, y nada se escribe.
TEST(LotePdf, NoEscribeSobreLosDatosNiSobreLaSalidaEstandar)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString datos = dir.filePath("obra.txt");
    ASSERT_TRUE(QFile::copy(Fixture("zanja.txt"), datos));
    const QByteArray bytes = LeeFichero(datos);
    const QString simbolico = dir.filePath("enlace.txt");
    ASSERT_TRUE(QFile::link(datos, simbolico));
    const QString duro = dir.filePath("duro.txt");
    // A hard link has a path of its own and no target to follow, so comparing names or resolved
    // paths would not reveal that both are the same file.
    ASSERT_EQ(link(QFile::encodeName(datos).constData(), QFile::encodeName(duro).constData()), 0);
    const QString salida = dir.filePath("salida.json");
    // This creates the empty file that DescriptorEn needs to find. The temporary object closes it
    // at the end of the statement.
    QFile(salida).open(QIODevice::WriteOnly);

    // Each case gives the arguments, which standard descriptors are tied to a file during the run,
    // and the message expected. The words DATOS, ENLACE, DURO and SALIDA in it stand for the paths
    // of the temporary folder. The last flag comes after the message so that the cases that do not
    // need it can leave it out.
    struct Caso {
        QStringList argumentos;
        bool entradaEsDatos = false;
        bool salidaEnFichero = false;
        const char* error; // tras "calculo-tubos: "
        bool erroresEnFichero = false;
    };
    const std::string d = datos.toStdString();
    const Caso casos[] = {
        {{"--informe", datos, "--pdf", ""}, false, false, "--pdf lleva el nombre del fichero PDF"},
        {{"--tabla", datos, "--pdf", "-"},
         false,
         false,
         "--pdf no escribe en la salida estándar, que es del JSON"},
        {{"--informe", datos, "--pdf", datos},
         false,
         false,
         "--pdf DATOS es el fichero de datos DATOS: no se escribe sobre él"},
        {{"--memoria", simbolico, "--pdf", datos},
         false,
         false,
         "--pdf DATOS es el fichero de datos ENLACE: no se escribe sobre él"},
        {{"--diametros", datos, "--pdf", duro},
         false,
         false,
         "--pdf DURO es el fichero de datos DATOS: no se escribe sobre él"},
        {{"--informe", "-", "--pdf", datos},
         true,
         false,
         "--pdf DATOS es el fichero de datos -: no se escribe sobre él"},
        {{"--informe", datos, "--pdf", "/dev/stdout"},
         false,
         true,
         "--pdf /dev/stdout es la salida estándar, que es del JSON: no se escribe en ella"},
        {{"--tabla", datos, "--pdf", salida},
         false,
         true,
         "--pdf SALIDA es la salida estándar, que es del JSON: no se escribe en ella"},
        {{"--informe", datos, "--pdf", salida},
         false,
         false,
         "--pdf SALIDA es la salida de errores, que es de los mensajes: no se escribe en ella",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        // The optionals are empty until a case asks for the redirection, so a single sequence of
        // steps serves for all of them.
        std::optional<DescriptorEn> entrada, salidaEstandar;
        if (c.entradaEsDatos)
            entrada.emplace(STDIN_FILENO, datos);
        if (c.salidaEnFichero)
            salidaEstandar.emplace(STDOUT_FILENO, salida);
        std::optional<DescriptorEn> salidaErrores;
        if (c.erroresEnFichero)
            salidaErrores.emplace(STDERR_FILENO, salida);
        const Resultado r = Ejecuta(c.argumentos);
        // The descriptors are restored before any check: a failure reported while they still point
        // to the file would be written into it, and the file is later required to be empty.
        salidaErrores.reset();
        salidaEstandar.reset();
        entrada.reset();
        QString esperado = QString::fromUtf8(c.error);
        esperado.replace("DATOS", datos)
            .replace("ENLACE", simbolico)
            .replace("DURO", duro)
            .replace("SALIDA", salida);
        EXPECT_EQ(r.estado, EstadoLoteUsoIncorrecto);
        EXPECT_EQ(r.salida, "");
        EXPECT_EQ(r.errores, "calculo-tubos: " + esperado.toStdString() +
                                 "\nPruebe «calculo-tubos --help» para ver el uso.\n");
        // The data must be byte for byte what it was before the run, and the file used as output
        // or as error stream must still be empty: the rejection comes before anything is written.
        EXPECT_EQ(LeeFichero(datos), bytes);
        EXPECT_EQ(LeeFichero(salida), "");
    }
    // Otro fichero de la carpeta sí vale.
    EXPECT_EQ(Ejecuta({"--tabla", datos, "--pdf", dir.filePath("tabla.pdf")}).estado,
              EstadoLoteCorrecto);
    EXPECT_EQ(LeeFichero(dir.filePath("tabla.pdf")).left(5), "%PDF-");
}

// Un segundo "-" no encuentra nada que leer: lo dice, con estado 2 para él.
TEST(LoteVarios, LaEntradaEstandarSeLeeUnaSolaVez)
{
    EntradaEstandarDe entrada(LeeFichero(Fixture("zanja.txt")).toStdString());
    const Resultado r = Ejecuta({"--informe", "-", Fixture("terraplen.txt"), "-"});
    EXPECT_EQ(r.estado, EstadoLoteFallido);
    // The second "-" gets a message that tells it apart from a file that cannot be opened, and the
    // other two files are processed normally. In the list it keeps its place, with just its name
    // and state 2.
    EXPECT_EQ(r.errores,
              "-: Error abriendo archivo: la entrada estándar solo se puede leer una vez\n");
    QJsonParseError error;
    const QJsonArray lista =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.salida), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.salida;
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0]["estado"].toInt(-1), 0);
    EXPECT_EQ(lista[0]["etiquetas"]["LDres"].toString(), " Clase 90");
    EXPECT_EQ(lista[1]["estado"].toInt(-1), 0);
    EXPECT_EQ(lista[2].toObject(), (QJsonObject{{"fichero", "-"}, {"estado", 2}}));
}

// La lista de varios ficheros sale objeto a objeto con los mismos bytes que
// antes: cada objeto, el de su fichero solo, dos blancos más adentro, con
// "fichero" y "estado" delante.
TEST(LoteVarios, LaListaSonLosObjetosDeCadaFicheroByteAByte)
{
    for (const char* orden : {"--informe", "--tabla", "--diametros", "--memoria"}) {
        SCOPED_TRACE(orden);
        const QStringList ficheros = {Fixture("zanja.txt"), Fixture("terraplen.txt"),
                                      Fixture("zanja_terraplenada.txt")};
        // The expected list is built by hand from the runs of each file alone. It starts as "[",
        // each object adds "\n  " or ",\n  " before itself, and "\n]\n" closes it. A length above
        // 1 means that there is already an object, and so a comma is needed.
        std::string esperado = "[";
        for (const QString& f : ficheros) {
            const Resultado solo = Ejecuta({orden, f});
            ASSERT_EQ(solo.estado, EstadoLoteCorrecto);
            std::string objeto = solo.salida.substr(0, solo.salida.size() - 1); // sin el '\n'
            std::string dentro;
            for (std::size_t i = 0; i < objeto.size(); ++i) {
                dentro += objeto[i];
                // Moving the object two blanks inwards means adding them after each line break.
                // None of those breaks can be inside a text, because JSON writes them escaped
                // there.
                if (objeto[i] == '\n')
                    dentro += "  ";
            }
            // The two new keys go in at position 2, just after "{\n", so the object has to start
            // with exactly those two characters. The four blanks are the indentation of its keys
            // once inside the list.
            ASSERT_EQ(dentro.rfind("{\n", 0), 0u);
            dentro.insert(2, "    \"fichero\": \"" + f.toStdString() + "\",\n    \"estado\": 0,\n");
            esperado += (esperado.size() > 1 ? ",\n  " : "\n  ") + dentro;
        }
        esperado += "\n]\n";
        const Resultado varios = Ejecuta(QStringList{orden} + ficheros);
        EXPECT_EQ(varios.estado, EstadoLoteCorrecto);
        EXPECT_EQ(varios.salida, esperado);
    }
}

// Los de control C1 (U+0080 a U+009F; los bytes 81, 8D, 8F, 90 y 9D que
// Windows-1252 no define) y DEL salen escapados en el JSON, como en la salida
// de errores, y el JSON los devuelve tal cual.
TEST(LoteSalida, LosControlesC1VanEscapadosEnElJson)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString datos = FicheroCambiado(dir, "c1.txt", [](QList<QByteArray>& l) {
        // The line is inserted right below the "Obra:" label and becomes the first one of the
        // work's name. The literal is split because a hexadecimal escape takes in all the digits
        // that follow: without the break, \x81 and the letter b would be read as a single number.
        l.insert(LineaDe(l, "Obra:"), "a\x81"
                                      "b\x8d\x8f\x90\x9d"
                                      "c\x7f\r");
    });
    const Resultado r = Ejecuta({"--informe", datos});
    EXPECT_EQ(r.estado, EstadoLoteCorrecto) << r.errores;
    EXPECT_NE(r.salida.find("\"a\\u0081b\\u008d\\u008f\\u0090\\u009dc\\u007f\""),
              std::string::npos);
    // In UTF-8 the characters U+0080 to U+009F are the byte C2 followed by a byte equal to their
    // number, so U+0081 is C2 81. Looking for the 32 pairs shows that none went out unescaped.
    for (int c = 0x80; c <= 0x9f; ++c)
        EXPECT_EQ(r.salida.find(std::string{'\xc2', static_cast<char>(c)}), std::string::npos);
    EXPECT_EQ(Json(r.salida)["DObra"].toArray().first().toString(),
              QString::fromUtf8("a\u0081b\u008d\u008f\u0090\u009dc\u007f"));
}

// Muchos ficheros en una ejecución: cada objeto sale en cuanto está, así que
// la memoria del proceso no crece con su número (antes guardaba toda la
// salida hasta el final: 20 000 memorias, 2 GB). Medido en el ejecutable, como
// el mayor tamaño residente de 10 y de 150 memorias.
TEST(LotePrograma, LaMemoriaNoCreceConElNumeroDeFicheros)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer guarda la memoria liberada: la medida no vale";
#endif
    const QString programa = QCoreApplication::applicationDirPath() + "/../calculo-tubos";
    if (!QFileInfo(programa).isExecutable())
        GTEST_SKIP() << "no se encuentra " << programa.toStdString();
    // Runs the program with that many copies of one file and returns its peak resident size, or -1
    // if it does not start or does not end with state 0. The child is launched with posix_spawn so
    // that wait4 can give the resource use of exactly that process.
    const auto residente = [&](int ficheros) -> long {
        std::vector<std::string> argumentos = {programa.toStdString(), "--memoria"};
        for (int i = 0; i < ficheros; ++i)
            argumentos.push_back(Fixture("zanja.txt").toStdString());
        // The pointers are taken once the list of arguments is complete; adding more strings
        // afterwards could move them and leave the pointers dangling.
        std::vector<char*> argv;
        for (std::string& a : argumentos)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int r = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acciones);
        if (r != 0)
            return -1;
        int estado = 0;
        rusage uso{};
        if (wait4(pid, &estado, 0, &uso) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
            return -1;
        return uso.ru_maxrss; // KiB
    };
    const long pocos = residente(10);
    const long muchos = residente(150);
    // This discards the -1 of a failed run, which would otherwise enter the subtraction as if it
    // were a size.
    ASSERT_GT(pocos, 0);
    ASSERT_GT(muchos, 0);
    // The 140 extra files may add at most 6 MiB, about 44 KiB each. Keeping the whole output, at 2
    // GB for 20,000 memoirs, costs some 100 KiB per file: around 14 MiB here, well over the limit.
    EXPECT_LT(muchos - pocos, 6 * 1024) << pocos << " KiB con 10, " << muchos << " KiB con 150";
}
