// Las salidas del uso por lotes no cambian: la salida estándar, la de errores y
// el estado de salida del programa arrancado como proceso, con cada orden, sobre
// los ficheros de ejemplo y sobre un juego de ficheros generados (las tres
// instalaciones, fallos del cálculo, números que se salen de rango, valores
// enormes, líneas dañadas), comparados con las huellas guardadas en
// app/datos/salidas_lote.sha256.
//
// Con TUBOS_SALIDAS_LOTE=carpeta deja en ella las salidas de cada caso, para
// comparar dos versiones del programa con diff; con TUBOS_GUARDA_SALIDAS_LOTE=1
// reescribe las huellas guardadas (solo tras comprobar que cada diferencia es
// buscada).
#include "comun/fixtures.h"
#include "project/datos_calculo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The test copies five example files to a temporary directory, and Generador turns the first three
// into ninety altered ones. Casos lists the command lines to run over both sets, Salida runs each
// as a child process and packs its results into one byte string, and the SHA-256 of that string is
// stored under the case name. The resulting map is either written out or compared with the saved
// one. Everything hangs on repeatability: the generated files come from a single random sequence,
// so adding, removing or reordering a draw changes the files after it and their hashes.
QByteArray Lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The source holds the selector texts in UTF-8, while the data files use one byte per character,
// so texts must be converted before they are put into a file.
QByteArray Cp1252(const char* utf8)
{
    QStringEncoder a("windows-1252");
    return a.encode(QString::fromUtf8(utf8));
}

// Genera ficheros de datos a partir de los tres de ejemplo cambiando algunas
// de sus líneas, siempre los mismos (mt19937 da la misma serie en todas partes).
class Generador {
public:
    // At least one base is needed, because Fichero takes its index modulo their number.
    explicit Generador(std::vector<QList<QByteArray>> bases) : bases_(std::move(bases)) {}

    // k only chooses the base, so with three bases k = 4 starts from the second. The changes come
    // from the shared sequence, so the same k gives another file on a second call and the files
    // must be requested in a fixed order.
    QByteArray Fichero(int k)
    {
        QList<QByteArray> l = bases_[static_cast<std::size_t>(k) % bases_.size()];
        // Between 1 and 6 changes are applied one on top of another. Some may do nothing, as when
        // an earlier one has removed the label being sought.
        const int cambios = 1 + static_cast<int>(Toma(6));
        for (int i = 0; i < cambios; ++i)
            Cambia(l);
        QByteArray bytes = l.join("\r\n");
        if (Toma(40) == 0)
            bytes.replace("\r\n", "\n"); // sin CR
        return bytes;
    }

private:
    // The plain remainder is used because the standard fixes the output of mt19937 but not that of
    // its distributions, which may differ between libraries. n must not be 0; the result goes from
    // 0 to n - 1.
    unsigned Toma(unsigned n) { return static_cast<unsigned>(azar_() % n); }

    template <typename T, std::size_t N>
    const T& Elige(const T (&v)[N])
    {
        return v[Toma(N)];
    }

    // Índice de la línea de valor que sigue a la etiqueta que empieza por `inicio`.
    static int Valor(const QList<QByteArray>& l, const QByteArray& inicio)
    {
        // The loop stops one line short, so a label on the last line, with no value after it,
        // gives -1 just like a missing label. With repeated labels the first one wins.
        for (int i = 0; i + 1 < l.size(); ++i)
            if (l[i].startsWith(inicio))
                return i + 1;
        return -1;
    }

    void Cambia(QList<QByteArray>& l)
    {
        // Besides ordinary values there are some at the edges of number types: 1.7e38 fits in a
        // float and 1e39 does not, 1e4000 exceeds even a double, and 3e-39 is below the smallest
        // normal float. Others are not plain numbers, such as "abc", "0,5" or the empty text.
        static const char* const numeros[] = {
            "0",     "0.1",  "0.3", "0.6",  "1",      "1.2",     "1.5",    "2",     "2.5",
            "3",     "4",    "5",   "7.5",  "10",     "15",      "25",     "50",    "100",
            "250",   "1000", "1e5", "1e30", "1.7e38", "1e39",    "1e4000", "-1",    "-0.5",
            "0.001", "abc",  "0,5", "",     " 12",    "NaN",     "inf",    "3e-39", "0.15",
            "0.75",  "2.2",  "1.9", "30",   "45",     "12.34567"};
        // The padding is part of the match: "D" followed by blanks does not find the "De" or "Di"
        // lines.
        static const char* const campos[] = {
            "b        ",   "De       ",   "Di       ",   "Es       ", "Fap      ",
            "\"fi\"     ", "\"fi1\"    ", "\"gamma\"  ", "ho       ", "hr       ",
            "h1r      ",   "h2r      ",   "qp       ",   "D        ", "qs       ",
            "n        ",   "Tipo     ",   "Ct       ",   "qtotal   ", "fck      "};
        // The number of case labels sets the weights: 11 in 20 for a numeric field, 2 in 20 each
        // for the support type and the selectors, and 1 in 20 for each of the rest.
        switch (Toma(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10: {
            // The label is drawn in its own statement, before the value, so the order of draws
            // does not depend on how an expression is evaluated.
            const int i = Valor(l, Elige(campos));
            if (i >= 0)
                l[i] = QByteArray("   ") + Elige(numeros);
            break;
        }
        case 11:
        case 12: { // un tipo de apoyo cualquiera
            static const char* const tipos[] = {"0",  "1",  "2",  "3",   "7",
                                                "13", "14", "15", "300", "-1"};
            const int i = Valor(l, "Tipo     ");
            if (i >= 0)
                l[i] = QByteArray("   ") + Elige(tipos);
            break;
        }
        case 13:
        case 14: { // otro elemento de un selector, o uno que no existe
            // A pointer loses the length of its array, so Elige cannot be used on the texts and
            // the count travels beside it. It must not exceed the real number of texts.
            struct Selector {
                const char* etiqueta;
                const char* const* textos;
                unsigned cuantos;
            };
            static const Selector selectores[] = {
                {"Tipo de Base:", TextosBase, 3},
                {"Tipo de Relleno:", TextosRelleno, 6},
                {"Tipo de Trafico:", TextosTrafico, 4},
            };
            const Selector& s = Elige(selectores);
            const int i = Valor(l, s.etiqueta);
            // One time in eight the text matches no selector entry; otherwise it is a listed one,
            // which may be the one already there.
            if (i >= 0)
                l[i] = Toma(8) == 0 ? QByteArray("Ninguno de ellos")
                                    : Cp1252(s.textos[Toma(s.cuantos)]);
            break;
        }
        case 15: { // otra instalación
            static const char* const instalaciones[] = {"ZANJA", "TERRAPLEN", "ZANJA TERRAPLENADA",
                                                        "zanja terraplenada", "TUNEL"};
            const int i = Valor(l, "Tipo de Instalacion:");
            if (i >= 0)
                l[i] = Elige(instalaciones);
            break;
        }
        case 16: // una línea de menos
            // Removal starts at index 1, so the first line stays.
            if (l.size() > 2)
                l.removeAt(1 + static_cast<int>(Toma(static_cast<unsigned>(l.size() - 1))));
            break;
        case 17: // una línea que no es de nada, con caracteres de control
            l.insert(1 + static_cast<int>(Toma(static_cast<unsigned>(l.size() - 1))),
                     "basura\x1b[2J\t\x85 \xff");
            break;
        case 18: // cortado
            // Between one line and all of them are kept: a list of 40 lines ends up with 1 to 40,
            // so l[0] still exists for a later change.
            l = l.mid(0, 1 + static_cast<int>(Toma(static_cast<unsigned>(l.size()))));
            break;
        default: // la cabecera dañada, o un texto de obra muy largo
            if (Toma(3) == 0)
                l[0] += ' ';
            else
                l.insert(2, QByteArray(300, 'x'));
            break;
        }
    }

    std::vector<QList<QByteArray>> bases_;
    // Another seed gives other files, and the saved hashes would have to be rebuilt.
    std::mt19937 azar_{20261226u};
};

constexpr int FicherosGenerados = 90;

// The name is the key in the map of hashes, so two cases with the same name would overwrite each
// other.
struct Caso {
    std::string nombre;
    QStringList argumentos;
    QByteArray entrada; // entrada estándar
};

// With 5 examples and 90 generated files this gives 217 cases: 8 for each of the 4 orders, 180 for
// the generated files taken singly, and 5 loose ones.
std::vector<Caso> Casos(const QStringList& ejemplos, const QStringList& generados)
{
    std::vector<Caso> casos;
    const char* ordenes[] = {"--informe", "--tabla", "--diametros", "--memoria"};
    for (const char* orden : ordenes) {
        for (const QString& f : ejemplos)
            casos.push_back({std::string(orden) + ' ' + f.toStdString(), {orden, f}, {}});
        casos.push_back({std::string(orden) + " ejemplos", QStringList{orden} + ejemplos, {}});
        casos.push_back({std::string(orden) + " generados", QStringList{orden} + generados, {}});
        casos.push_back({std::string(orden) + " no-existe", {orden, "no-existe.txt"}, {}});
    }
    // Generated files are run singly with two orders only; the other two see them in the joint run
    // above.
    for (const char* orden : {"--informe", "--tabla"})
        for (const QString& f : generados)
            casos.push_back({std::string(orden) + ' ' + f.toStdString(), {orden, f}, {}});
    casos.push_back({"--informe -", {"--informe", "-"}, Lee(ejemplos.front())});
    casos.push_back({"--version", {"--version"}, {}});
    casos.push_back({"--informe", {"--informe"}, {}});
    casos.push_back({"--calcular", {"--calcular", "zanja.txt"}, {}});
    casos.push_back({"--informe --tabla", {"--informe", "zanja.txt", "--tabla", "zanja.txt"}, {}});
    return casos;
}

// Estado, salida estándar y salida de errores de un caso; la fecha de la
// memoria, la del día, no cuenta.
QByteArray Salida(const QString& programa, const QString& carpeta, const Caso& c)
{
    QProcess p;
    // Locale and time zone are fixed so that the output does not depend on the machine's settings.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("LC_ALL", "C.UTF-8");
    entorno.insert("TZ", "UTC");
    p.setProcessEnvironment(entorno);
    // Running inside the temporary directory lets the arguments be bare file names. Its path is
    // different on each run and would change the hashes if it appeared in the output.
    p.setWorkingDirectory(carpeta);
    p.start(programa, c.argumentos);
    p.write(c.entrada);
    // Closing the channel marks the end of the input; without it, a program reading standard input
    // would wait until the timeout.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000)) << c.nombre;
    QByteArray salida = p.readAllStandardOutput();
    const QByteArray fecha = "\"fecha\": \"";
    // The label stays in place and only its value is replaced, so searching from i + 1 moves on to
    // the next date.
    for (qsizetype i = salida.indexOf(fecha); i >= 0; i = salida.indexOf(fecha, i + 1)) {
        const qsizetype desde = i + fecha.size();
        salida.replace(desde, salida.indexOf('"', desde) - desde, "FECHA");
    }
    // A crash is recorded as -1, which sets it apart from the normal exit codes.
    const int estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return "estado " + QByteArray::number(estado) + "\n-- salida\n" + salida + "\n-- errores\n" +
           p.readAllStandardError();
}

TEST(LoteSalidasGuardadas, IgualesByteAByteEnLosEjemplosYEnLosGenerados)
{
    const QString programa = QCoreApplication::applicationDirPath() + "/../calculo-tubos";
    if (!QFileInfo(programa).isExecutable())
        GTEST_SKIP() << "no se encuentra " << programa.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fuentes = CarpetaFixtures();
    QStringList ejemplos;
    std::vector<QList<QByteArray>> bases;
    // The order matters: the first three become the bases of the generator, and the other two are
    // only run as they are.
    for (const char* ruta :
         {"app/datos/zanja.txt", "app/datos/terraplen.txt", "app/datos/zanja_terraplenada.txt",
          "project/datos/registro_pequeno.txt", "ui/main/datos/texto_largo.txt"}) {
        const QByteArray bytes = Lee(QString::fromStdString(fuentes + '/' + ruta));
        ASSERT_FALSE(bytes.isEmpty()) << ruta;
        const QString nombre = QFileInfo(ruta).fileName();
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        ejemplos << nombre;
        if (bases.size() < 3)
            bases.push_back(bytes.split('\n'));
    }
    // Fichero joins the lines with CR LF, so a CR left here would come out doubled.
    for (auto& base : bases)
        for (QByteArray& linea : base)
            if (linea.endsWith('\r'))
                linea.chop(1);
    Generador generador(bases);
    QStringList generados;
    for (int k = 0; k < FicherosGenerados; ++k) {
        const QString nombre = QString("g%1.txt").arg(k, 2, 10, QChar('0'));
        const QByteArray bytes = generador.Fichero(k);
        QFile f(dir.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        generados << nombre;
    }

    const QString copia = qEnvironmentVariable("TUBOS_SALIDAS_LOTE");
    if (!copia.isEmpty())
        QDir().mkpath(copia);
    std::map<std::string, std::string> huellas;
    for (const Caso& c : Casos(ejemplos, generados)) {
        const QByteArray s = Salida(programa, dir.path(), c);
        huellas[c.nombre] =
            QCryptographicHash::hash(s, QCryptographicHash::Sha256).toHex().toStdString();
        if (!copia.isEmpty()) {
            QFile f(copia + '/' + QString::fromStdString(c.nombre).replace(' ', '_'));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(s) == s.size());
        }
    }

    const QString guardadas = QString::fromStdString(fuentes + "/app/datos/salidas_lote.sha256");
    // This mode returns before any comparison. Since the map is sorted by name, the saved file
    // keeps a stable order.
    if (qEnvironmentVariable("TUBOS_GUARDA_SALIDAS_LOTE") == "1") {
        QByteArray texto;
        for (const auto& [nombre, huella] : huellas)
            texto += QByteArray::fromStdString(huella + "  " + nombre + '\n');
        QFile f(guardadas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size());
        return;
    }
    std::map<std::string, std::string> esperadas;
    // The hash contains no blanks, so the first double blank ends it and the name may hold blanks
    // of its own. The condition i > 0 skips the empty piece after the last line break.
    for (const QByteArray& linea : Lee(guardadas).split('\n'))
        if (const qsizetype i = linea.indexOf("  "); i > 0)
            esperadas[linea.mid(i + 2).toStdString()] = linea.left(i).toStdString();
    ASSERT_FALSE(esperadas.empty()) << "no se leen las huellas de " << guardadas.toStdString();
    // A case with no saved hash is compared with an empty text and fails; the lookup also adds its
    // name to the map.
    for (const auto& [nombre, huella] : huellas)
        EXPECT_EQ(huella, esperadas[nombre]) << nombre;
    // After those additions the sizes differ only if some saved name was not run: 217 cases
    // against 218 saved names would fail here.
    EXPECT_EQ(huellas.size(), esperadas.size());
}

} // namespace
