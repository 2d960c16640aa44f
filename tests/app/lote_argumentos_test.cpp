// La línea de órdenes del programa arrancado como proceso: cada argumento llega
// tal cual a la lectura de argumentos (también los que parecen opciones de Qt y
// los que no son UTF-8), los ficheros se abren por los bytes dados, y el uso por
// lotes sin PDF no carga las bibliotecas gráficas.
#include "app/argumentos_bytes.h"
#include "comun/fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Proceso {
    int estado = -1;
    std::string salida;
    std::string errores;
};

std::string LeeTodo(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// El programa con estos argumentos en bytes (QProcess los pasaría a UTF-8) desde
// la carpeta dada, con variables de entorno añadidas.
Proceso Ejecuta(const std::vector<std::string>& argumentos, const std::string& carpeta,
                const std::vector<std::string>& entorno = {})
{
    const std::string programa =
        QCoreApplication::applicationDirPath().toStdString() + "/../calculo-tubos";
    std::vector<std::string> a = {programa};
    a.insert(a.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> e = entorno;
    for (char** v = environ; *v; ++v)
        e.emplace_back(*v);
    std::vector<char*> envp;
    for (std::string& s : e)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    const std::string salida = carpeta + "/.salida", errores = carpeta + "/.errores";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, salida.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, errores.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
    Proceso r;
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp.data()) == 0) {
        int estado = 0;
        waitpid(pid, &estado, 0);
        r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    posix_spawn_file_actions_destroy(&acciones);
    r.salida = LeeTodo(salida);
    r.errores = LeeTodo(errores);
    return r;
}

QJsonDocument Json(const std::string& texto)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(texto), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << '\n'
                                                     << texto;
    return doc;
}

class LoteArgumentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(QCoreApplication::applicationDirPath() + "/../calculo-tubos").isExecutable())
            GTEST_SKIP() << "no se encuentra el programa";
        ASSERT_TRUE(dir_.isValid());
        carpeta_ = dir_.path().toStdString();
        datos_ = LeeTodo(RutaFixture("app/datos/zanja.txt"));
        ASSERT_FALSE(datos_.empty());
    }
    // Un fichero de datos con ese nombre en bytes en la carpeta.
    void Crea(const std::string& nombre, const std::string& contenido)
    {
        std::ofstream f(carpeta_ + '/' + nombre, std::ios::binary);
        f << contenido;
        ASSERT_TRUE(f.good()) << nombre;
    }

    QTemporaryDir dir_;
    std::string carpeta_;
    std::string datos_;
};

TEST_F(LoteArgumentos, LosQueParecenOpcionesDeQtSonFicheros)
{
    for (const char* nombre : {"b.txt", "-reverse", "-style", "-session", "-platform"})
        Crea(nombre, datos_);
    const struct {
        std::vector<std::string> argumentos;
        std::vector<const char*> ficheros;
    } casos[] = {
        {{"--tabla", "b.txt", "--", "-reverse", "-style", "b.txt", "b.txt"},
         {"b.txt", "-reverse", "-style", "b.txt", "b.txt"}},
        {{"--informe", "b.txt", "--", "-session", "b.txt", "-platform", "b.txt"},
         {"b.txt", "-session", "b.txt", "-platform", "b.txt"}},
    };
    for (const auto& c : casos) {
        const Proceso p = Ejecuta(c.argumentos, carpeta_);
        EXPECT_EQ(p.estado, 0) << p.errores;
        const QJsonArray lista = Json(p.salida).array();
        ASSERT_EQ(lista.size(), static_cast<qsizetype>(c.ficheros.size())) << p.salida;
        for (qsizetype i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(lista[i]["fichero"].toString(), c.ficheros[static_cast<std::size_t>(i)]);
            EXPECT_EQ(lista[i]["estado"].toInt(), 0);
        }
    }
    // Una opción de Qt tras un fichero, sin "--", es una opción desconocida.
    const Proceso p = Ejecuta({"--tabla", "b.txt", "-reverse"}, carpeta_);
    EXPECT_EQ(p.estado, 3);
    EXPECT_NE(p.errores.find("opción desconocida: -r"), std::string::npos) << p.errores;
}

TEST_F(LoteArgumentos, UnNombreQueNoEsUtf8SeAbrePorSusBytes)
{
    const std::string latin1 = "tuber\xed"
                               "a.txt"; // «tubería.txt» en Latin-1
    Crea(latin1, datos_);
    std::string danado = datos_;
    danado.insert(danado.find("Tipo de Instalacion:"), "\r\n"); // "Error en "
    Crea("da\xf1"
         "ado.txt",
         danado);

    const Proceso porUtf8 = Ejecuta({"--informe", "tubería.txt"}, carpeta_);
    EXPECT_EQ(porUtf8.estado, 2); // ese nombre es otro fichero, que no existe
    EXPECT_EQ(porUtf8.errores, "tubería.txt: Error abriendo archivo\n");

    Crea("zanja.txt", datos_);
    const Proceso referencia = Ejecuta({"--informe", "zanja.txt"}, carpeta_);
    const Proceso uno = Ejecuta({"--informe", latin1}, carpeta_);
    EXPECT_EQ(uno.estado, 0) << uno.errores;
    // Lo mismo que el fichero de nombre UTF-8, salvo el nombre (NombreFichero).
    QJsonObject a = Json(uno.salida).object(), b = Json(referencia.salida).object();
    QJsonObject ra = a["DatosCalculo"].toObject(), rb = b["DatosCalculo"].toObject();
    EXPECT_EQ(BytesArgumento(ra.take("NombreFichero").toString()), latin1);
    rb.remove("NombreFichero");
    EXPECT_EQ(ra, rb);
    a.remove("DatosCalculo");
    b.remove("DatosCalculo");
    EXPECT_EQ(a, b);

    // El fichero de tramos, también por sus bytes.
    Crea("tramos-tuber\xed"
         "a.csv",
         "tramo;longitud;dn;hr_min;hr_max\nA;10;600;1,5;2\n");
    const Proceso tramos = Ejecuta({"--tramos", latin1,
                                    "tramos-tuber\xed"
                                    "a.csv"},
                                   carpeta_);
    EXPECT_EQ(tramos.estado, 0) << tramos.errores;
    EXPECT_EQ(Json(tramos.salida).object()["tramos"].toArray().size(), 1);

    // Los mensajes muestran el byte escapado, como los demás caracteres que no se
    // pueden mostrar.
    const Proceso conError = Ejecuta({"--tabla", "da\xf1"
                                                 "ado.txt"},
                                     carpeta_);
    EXPECT_EQ(conError.estado, 1);
    EXPECT_EQ(conError.errores.rfind("da\\xf1ado.txt:", 0), 0u) << conError.errores;
    const Proceso falta = Ejecuta({"--tabla", "no-est\xe1"
                                              ".txt"},
                                  carpeta_);
    EXPECT_EQ(falta.errores, "no-est\\xe1.txt: Error abriendo archivo\n");

    // Con varios, "fichero" es la ruta dada: cada byte que no es UTF-8 como el
    // suplente U+DC80 + byte, que la vuelve a dar byte a byte.
    const Proceso varios = Ejecuta({"--tabla", latin1, "zanja.txt",
                                    "da\xf1"
                                    "ado.txt"},
                                   carpeta_);
    EXPECT_EQ(varios.estado, 1);
    EXPECT_NE(varios.salida.find("\"fichero\": \"tuber\\udceda.txt\""), std::string::npos);
    const QJsonArray lista = Json(varios.salida).array();
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(BytesArgumento(lista[0]["fichero"].toString()), latin1);
    EXPECT_EQ(lista[0]["estado"].toInt(), 0);
    EXPECT_EQ(lista[0]["celdas"], lista[1]["celdas"]);
    EXPECT_EQ(BytesArgumento(lista[2]["fichero"].toString()), "da\xf1"
                                                              "ado.txt");
    EXPECT_EQ(lista[2]["estado"].toInt(), 1);
}

// Ida y vuelta de los argumentos en QString: siempre los mismos bytes.
TEST(ArgumentosBytes, IdaYVueltaSinPerderNingunByte)
{
    for (const std::string& bytes :
         {std::string("obra.txt"), std::string("tubería €.txt"),
          std::string("tuber\xed"
                      "a.txt"),
          std::string("\xed\xb3\xad"), // un suplente en UTF-8: no es UTF-8 válido
          std::string("\xf0\x9f\x98\x80 y \xf0\x9f\x98"), std::string("\xc3"),
          std::string("\x80\xff\xfe")}) {
        const QString s = ArgumentoDeBytes(bytes);
        EXPECT_EQ(BytesArgumento(s), bytes);
    }
    EXPECT_EQ(ArgumentoDeBytes("tubería.txt"), QString::fromUtf8("tubería.txt"));
}

// Sin PDF el programa no carga ninguna biblioteca de Qt, tampoco para la
// ayuda, la versión o unos argumentos que no valen; con PDF, sí, y las gráficas:
// arranca el programa con ventanas.
TEST_F(LoteArgumentos, SinPdfNoCargaNingunaBibliotecaDeQt)
{
    Crea("zanja.txt", datos_);
    const auto cargadas = [&](const std::vector<std::string>& argumentos, int estado) {
        const Proceso p = Ejecuta(argumentos, carpeta_, {"LD_DEBUG=libs"});
        EXPECT_EQ(p.estado, estado) << argumentos.front();
        return p.errores;
    };
    const std::pair<std::vector<std::string>, int> sinVentanas[] = {
        {{"--informe", "zanja.txt"}, 0},
        {{"--tabla", "zanja.txt"}, 0},
        {{"--diametros", "zanja.txt"}, 0},
        {{"--informe", "zanja.txt", "-", "no-existe.txt"}, 2},
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"--informe"}, 3},
        {{"--nada", "zanja.txt"}, 3},
    };
    for (const auto& [argumentos, estado] : sinVentanas) {
        const std::string bibliotecas = cargadas(argumentos, estado);
        EXPECT_NE(bibliotecas.find("libstdc++"), std::string::npos) << "sin LD_DEBUG";
        for (const char* qt : {"libQt6", "libicu", "libfontconfig", "qoffscreen"})
            EXPECT_EQ(bibliotecas.find(qt), std::string::npos) << argumentos.front() << ' ' << qt;
    }
    EXPECT_NE(cargadas({"--tabla", "zanja.txt", "--pdf", "t.pdf"}, 0).find("libQt6Gui"),
              std::string::npos);
    EXPECT_EQ(LeeTodo(carpeta_ + "/t.pdf").rfind("%PDF-", 0), 0u);
}

} // namespace
