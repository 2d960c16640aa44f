// Uso por lotes del cálculo por tramos: su JSON leído con un analizador de
// verdad, las filas malas con su línea, los estados y las salidas PDF, XLSX y CSV.
#include "comun/fixtures.h"
#include "comun/lote_prueba.h"
#include "comun/palabras_pdf.h"
#include "engine/clase.h"
#include "project/tabla_csv.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString Fixture(const QString& nombre)
{
    return QString::fromStdString(RutaFixture("app/datos/" + nombre.toStdString()));
}

// A parse error is recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. The caller then gets an empty object, whose lookups give default values, so its own
// checks go on and fail too instead of crashing.
QJsonObject Json(const std::string& s)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(s), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << e.errorString().toStdString();
    return d.object();
}

TEST(LoteTramos, JsonConCadaTramoLaMedicionYLasFilasMalas)
{
    const QString tramos = Fixture("tramos.csv");
    // One rejected row gives state 1, yet the JSON still carries the seven good rows. The message
    // starts with path and line number, and quotes the cell as it was written: the last character
    // of «80O» is a letter.
    const Resultado r = Ejecuta({"--tramos", Fixture("zanja.txt"), tramos});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, tramos.toStdString() + ":8: columna dn: «80O» no es un número\n");
    const QJsonObject o = Json(r.salida);
    EXPECT_EQ(o["documento"].toString(), "tramos");
    const QJsonArray t = o["tramos"].toArray();
    ASSERT_EQ(t.size(), 7);
    const QJsonObject primero = t[0].toObject();
    for (const char* clave : {"tramo", "longitud", "dn", "espesor", "b", "hr_min", "hr_max",
                              "hr_rige", "carga", "clase", "avisos"})
        EXPECT_TRUE(primero.contains(clave)) << clave;
    EXPECT_EQ(primero["tramo"].toString(), "P1-P2");
    EXPECT_EQ(primero["dn"].toDouble(), 600);
    EXPECT_EQ(primero["espesor"].toDouble(), 75);
    EXPECT_EQ(primero["b"].toDouble(), 1); // el Di del registro toma su b
    // The class is compared with the one the engine gives for the load in the same row, so the two
    // fields must agree whatever the load is.
    EXPECT_EQ(primero["clase"].toInt(), ClaseMinima(primero["carga"].toDouble()));
    const QJsonObject ultimo = t[6].toObject();
    // isNull is false for a key that is absent, so this also demands that "clase" is written, with
    // an explicit null, when a row gets no class.
    EXPECT_TRUE(ultimo["clase"].isNull());
    EXPECT_FALSE(ultimo["avisos"].toArray().isEmpty());
    // La medición suma el total.
    double suma = 0;
    int cuantos = 0;
    for (const QJsonValue& l : o["medicion"].toArray()) {
        suma += l.toObject()["longitud"].toDouble();
        cuantos += l.toObject()["tramos"].toInt();
    }
    EXPECT_DOUBLE_EQ(suma, o["total"].toDouble());
    EXPECT_DOUBLE_EQ(o["total"].toDouble(), 269.75);
    // Seven is also the number of rows in "tramos", so the row without a class is counted in the
    // measurement and its length is part of the total.
    EXPECT_EQ(cuantos, 7);
    EXPECT_EQ(o["sin_clase"].toInt(), 1);
    // Cada total por diámetro suma las líneas de su diámetro; todos, el total.
    const QJsonArray totales = o["totales_dn"].toArray();
    QStringList dns;
    double sumaTotales = 0;
    for (const QJsonValue& v : totales) {
        const QJsonObject total = v.toObject();
        // QString::number writes whole diameters without decimals, so the joined string further
        // down checks values, ascending order and absence of repeats in one comparison.
        dns << QString::number(total["dn"].toDouble());
        double longitud = 0;
        int n = 0;
        // A diameter can take several measurement lines, one for each class, so they are added up
        // again here. Comparing dn with == works because these diameters are whole numbers, which
        // a double holds exactly.
        for (const QJsonValue& l : o["medicion"].toArray())
            if (l.toObject()["dn"].toDouble() == total["dn"].toDouble()) {
                longitud += l.toObject()["longitud"].toDouble();
                n += l.toObject()["tramos"].toInt();
            }
        EXPECT_DOUBLE_EQ(total["longitud"].toDouble(), longitud) << total["dn"].toDouble();
        EXPECT_EQ(total["tramos"].toInt(), n) << total["dn"].toDouble();
        sumaTotales += total["longitud"].toDouble();
    }
    EXPECT_EQ(dns.join(' '), "300 600 800 850 1000 1200");
    EXPECT_DOUBLE_EQ(sumaTotales, 269.75);
    // Index 2 is diameter 800, the third in the order just checked.
    EXPECT_DOUBLE_EQ(totales[2].toObject()["longitud"].toDouble(), 79); // P2-P3 y P5-P6
    EXPECT_EQ(totales[2].toObject()["tramos"].toInt(), 2);
    const QJsonArray errores = o["errores"].toArray();
    ASSERT_EQ(errores.size(), 1);
    EXPECT_EQ(errores[0].toObject()["linea"].toInt(), 8);
    EXPECT_EQ(errores[0].toObject()["columna"].toString(), "dn");
}

TEST(LoteTramos, EstadosDeSalida)
{
    QTemporaryDir dir;
    const QString bueno = dir.filePath("bueno.csv");
    QFile f(bueno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dn;longitud;hr_min;hr_max\n600;10;1;2\n");
    f.close();
    const QString grande = dir.filePath("grande.csv");
    QFile g(grande);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    g.write(QByteArray(static_cast<qsizetype>(TamanoMaximoCsv) + 1, 'x'));
    g.close();
    const QString zanja = Fixture("zanja.txt");
    // State 2 stands for a file that cannot be read or written and 3 for wrong arguments.
    // /dev/full can be opened but fails on writing, so it reaches a different failure from the
    // path inside a directory that does not exist.
    struct Caso {
        QStringList argumentos;
        int estado;
        std::string errores; // el principio
    } casos[] = {
        {{"--tramos", zanja, bueno}, 0, ""},
        {{"--tramos", zanja, dir.filePath("no.csv")},
         2,
         dir.filePath("no.csv").toStdString() + ": Error abriendo archivo"},
        {{"--tramos", zanja, grande},
         2,
         grande.toStdString() + ": Error abriendo archivo: pasa de 4 MiB"},
        {{"--tramos", dir.filePath("no.txt"), bueno}, 2, dir.filePath("no.txt").toStdString()},
        {{"--tramos", zanja}, 3, "calculo-tubos: --tramos lleva un fichero de datos"},
        {{"--tramos", zanja, bueno, "--xlsx"}, 3, "calculo-tubos: falta el valor"},
        {{"--tramos", zanja, bueno, "--informe", zanja}, 3, "calculo-tubos: opción desconocida"},
        {{"--tramos", zanja, bueno, "--xlsx", "/dev/full"}, 2, "/dev/full: No se pudo escribir"},
        {{"--tramos", zanja, bueno, "--csv", bueno},
         3,
         "calculo-tubos: --csv es el mismo fichero que TRAMOS.csv"},
        {{"--tramos", zanja, bueno, "--pdf", "-"}, 3, "calculo-tubos: --pdf no puede ser"},
        {{"--tramos", zanja, bueno, "--pdf", dir.filePath("s"), "--xlsx", dir.filePath("s")},
         3,
         "calculo-tubos: --xlsx es el mismo fichero que --pdf"},
        {{"--tramos", zanja, bueno, "--pdf", dir.filePath("no/s.pdf")},
         2,
         dir.filePath("no/s.pdf").toStdString() + ": No se pudo escribir"},
    };
    for (const Caso& c : casos) {
        const Resultado r = Ejecuta(c.argumentos);
        EXPECT_EQ(r.estado, c.estado) << c.argumentos.join(' ').toStdString() << "\n" << r.errores;
        // rfind with position 0 only looks at the start, so this means "begins with". The empty
        // text of the first case matches anything; there the state and the output are what count.
        EXPECT_EQ(r.errores.rfind(c.errores, 0), 0u) << r.errores;
        // With state 2 or 3 the standard output must stay empty, even when the failure comes from
        // writing a requested file, as with /dev/full.
        EXPECT_EQ(r.salida.empty(), c.estado >= 2) << c.argumentos.join(' ').toStdString();
    }
}

// Una salida que es el fichero al que va la salida estándar (el JSON) o la de
// errores (los mensajes) lo mezclaría todo: no se escribe y se dice.
TEST(LoteTramos, NingunaSalidaEsLaEstandarNiLaDeErrores)
{
    QTemporaryDir dir;
    const QString fichero = dir.filePath("salida.txt");
    // The file has to exist beforehand because the open below does not pass O_CREAT.
    QFile(fichero).open(QIODevice::WriteOnly);
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO})
        for (const char* opcion : {"--pdf", "--xlsx", "--csv"}) {
            // Text still buffered from earlier must leave before the descriptor is redirected, or
            // it would land in the file and spoil the size check.
            std::fflush(nullptr);
            const int anterior = dup(descriptor);
            const int fd = open(QFile::encodeName(fichero).constData(), O_RDWR);
            dup2(fd, descriptor);
            close(fd);
            // During this call the path in the arguments and the redirected descriptor lead to the
            // same file.
            const Resultado r =
                Ejecuta({"--tramos", Fixture("zanja.txt"), Fixture("tramos.csv"), opcion, fichero});
            // This second flush comes before the descriptor is restored, so anything left in the
            // buffers goes to the file, where the size check finds it. Restoring before the checks
            // lets their failure messages reach the real stream.
            std::fflush(nullptr);
            dup2(anterior, descriptor);
            close(anterior);
            EXPECT_EQ(r.estado, 3) << opcion;
            const std::string esperado =
                std::string("calculo-tubos: ") + opcion + " " + fichero.toStdString() + " es la " +
                (descriptor == STDOUT_FILENO ? "salida estándar" : "salida de errores");
            EXPECT_EQ(r.errores.rfind(esperado, 0), 0u) << r.errores;
            EXPECT_EQ(QFileInfo(fichero).size(), 0) << opcion;
        }
}

TEST(LoteTramos, PdfXlsxYCsv)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("t.pdf"), xlsx = dir.filePath("t.xlsx"),
                  csv = dir.filePath("t.csv");
    const Resultado r = Ejecuta({"--tramos", Fixture("zanja.txt"), Fixture("tramos.csv"), "--pdf",
                                 pdf, "--xlsx", xlsx, "--csv", csv});
    ASSERT_EQ(r.estado, 1) << r.errores;
    const auto paginas = LeePdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    const QString texto = paginas[0].Texto();
    for (const char* t :
         {"Cálculo por tramos", "P4-P5", "Medición por diámetro y clase", "Página 1 de 1",
          "tramos.csv", "Línea 8, columna dn: «80O» no es un número"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Los totales por diámetro, con su longitud y sus tramos en la misma fila.
    for (const char* t :
         {"Total DN 300 35 1", "Total DN 800 79 2", "Total DN 1200 30 1", "Total 269,75 7"}) {
        // Dropping the last two words leaves the label to search for: "Total DN 300 35 1" gives
        // "Total DN 300", and "Total 269,75 7" gives "Total". The whole row found must then equal
        // the full text.
        const QString renglon = QString::fromUtf8(t).section(' ', 0, -3);
        EXPECT_EQ(paginas[0].Renglon(renglon).toStdString(), t) << texto.toStdString();
    }
    // El CSV escrito, leído de nuevo: ';', coma decimal y BOM.
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFTramo;Longitud (m);"));
    // The written file goes through the program's own CSV reader, which must detect the separator.
    // Row 0 is the header, so row 1 is the first stretch.
    const TablaCsv t = LeeTablaCsv(bytes.toStdString());
    ASSERT_FALSE(t.error);
    EXPECT_EQ(t.separador, ';');
    EXPECT_EQ(t.filas.at(1).campos.at(1), "45,5");
    // El libro, leído con openpyxl: números como números.
    QProcess p;
    // This needs python3 at that path with openpyxl installed. Printing the type name tells a
    // numeric cell from a text one: "45.5" stored as text would print str instead of float.
    p.start("/usr/bin/python3",
            {"-c",
             "import sys, openpyxl\n"
             "h = openpyxl.load_workbook(sys.argv[1])['Tramos']\n"
             "print(type(h['B2'].value).__name__, h['B2'].value, h['A2'].value)\n",
             xlsx});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed().toStdString(), "float 45.5 P1-P2")
        << p.readAllStandardError().toStdString();
}

TEST(LoteTramos, MemoriaConElAnejoDeLosTramos)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("m.pdf");
    const QString tramos = Fixture("tramos.csv");
    const Resultado r =
        Ejecuta({"--memoria", Fixture("zanja.txt"), "--tramos", tramos, "--pdf", pdf});
    EXPECT_EQ(r.estado, 1) << r.errores;
    EXPECT_EQ(r.errores, tramos.toStdString() + ":8: columna dn: «80O» no es un número\n");
    const QJsonObject o = Json(r.salida);
    const QJsonArray anexos = o["anexos"].toArray();
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0].toObject()["titulo"].toString(),
              QString::fromUtf8("Anejo: cálculo por tramos"));
    // La tabla de tramos con sus encabezados y sus 7 tramos, y la medición con su total.
    const QJsonArray bloques = anexos[0].toObject()["bloques"].toArray();
    int tablas = 0;
    // Blocks without "filas" are not tables and are skipped. The first table has 8 rows, the
    // header plus 7 stretches, so index 7 is the last stretch; the second must end with the total.
    for (const QJsonValue& b : bloques) {
        const QJsonArray filas = b.toObject()["filas"].toArray();
        if (filas.isEmpty())
            continue;
        ++tablas;
        if (tablas == 1) {
            EXPECT_EQ(filas.size(), 8);
            EXPECT_EQ(filas[7].toArray()[0].toString(), "P8-P9");
        } else {
            EXPECT_EQ(filas.last().toArray()[2].toString(), "269,75");
        }
    }
    EXPECT_EQ(tablas, 2);
    const auto paginas = LeePdf(pdf);
    ASSERT_FALSE(paginas.empty());
    const QString n = QString::number(paginas.size());
    EXPECT_TRUE(paginas.back().Linea("Página " + n + " de " + n));
    QString todo;
    for (const PaginaPdf& p : paginas)
        todo += p.Texto() + "\n";
    for (const char* t : {"Anejo: cálculo por tramos", "P8-P9", "Medición por diámetro y clase",
                          "Línea 8, columna dn: «80O» no es un número"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t;
    // The annex may fall on any page, so all are searched. The joined result also proves that each
    // total appears on one page only and in this order.
    QStringList renglones;
    for (const PaginaPdf& p : paginas)
        for (const char* t : {"Total DN 300", "Total DN 800"})
            if (const QString renglon = p.Renglon(t); !renglon.isEmpty())
                renglones << renglon;
    EXPECT_EQ(renglones.join('|').toStdString(), "Total DN 300 35 1|Total DN 800 79 2");

    // Con varios ficheros de datos, o --tramos sin fichero de tramos, es uso incorrecto.
    EXPECT_EQ(Ejecuta({"--memoria", Fixture("zanja.txt"), Fixture("zanja.txt"), "--tramos", tramos})
                  .estado,
              3);
    // Here the arguments are well formed and it is the named file that cannot be used, hence 2 and
    // not 3.
    EXPECT_EQ(Ejecuta({"--memoria", Fixture("zanja.txt"), "--tramos", Fixture("no.csv")}).estado,
              2);
}

} // namespace
