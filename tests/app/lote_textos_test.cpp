// Uso por lotes con textos difíciles en cada texto del fichero de datos
// (comillas, barras invertidas, caracteres de control y bytes que no son
// UTF-8): cada orden da JSON que un lector de JSON lee entero y los textos
// salen como los lee el programa.
#include "app/linea_ordenes.h"
#include "app/lote.h"
#include "comun/fixtures.h"
#include "comun/lote_prueba.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Comilla, barra invertida, controles C0 (NUL, CR, tabulador, ESC...), DEL y letras de
// Windows-1252 que en UTF-8 no valen (é, €, ÿ y "ó±", que parece el principio de una
// secuencia de cuatro bytes).
constexpr char BytesRaro[] = "N\0U\rL C:\\obras\\\"2\"\\ \x01\x02\x07\x08\t\x0b\x0c\x1b[1m\x1f\x7f "
                             "\xe9\x80\xff\xf3\xb1 fin";
const QByteArray Raro(BytesRaro, sizeof BytesRaro - 1);
// Lo que el programa lee de esos bytes, en UTF-8.
constexpr char LeidoRaro[] = "N\0U\rL C:\\obras\\\"2\"\\ \x01\x02\x07\x08\t\x0b\x0c\x1b[1m\x1f\x7f "
                             "\xc3\xa9\xe2\x82\xac\xc3\xbf\xc3\xb3\xc2\xb1 fin";
const std::string RaroLeido(LeidoRaro, sizeof LeidoRaro - 1);
// Bytes sin carácter en Windows-1252 (de qué se leen no se comprueba, solo que el JSON vale).
const QByteArray SinCaracter("\x81\x8d\x8f\x90\x9d");

QJsonDocument Lee(const std::string& texto)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(texto), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " en " << error.offset << ":\n"
        << texto.substr(static_cast<std::size_t>(std::max(0, error.offset - 80)), 160);
    return doc;
}

// Las líneas de una lista de textos, en UTF-8 (gtest las muestra con sus escapes).
std::vector<std::string> Lineas(const QJsonValue& v)
{
    std::vector<std::string> l;
    for (const QJsonValue& e : v.toArray())
        l.push_back(e.toString().toStdString());
    return l;
}

// El fichero de zanja con el texto raro como primera línea de la obra, la sección y el
// cliente, los bytes sin carácter como segunda de la obra, y el raro como valor de los
// cuatro textos de la memoria (Valor A, B, C y C´).
QString FicheroRaro(const QTemporaryDir& dir)
{
    QFile zanja(QString::fromStdString(RutaFixture("app/datos/zanja.txt")));
    EXPECT_TRUE(zanja.open(QIODevice::ReadOnly));
    QList<QByteArray> lineas = zanja.readAll().split('\n');
    QList<QByteArray> salida;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QByteArray& l = lineas[i];
        salida << l;
        if (l.startsWith("Obra:"))
            salida << Raro + '\r' << SinCaracter + '\r';
        else if (l.startsWith("Secci") || l.startsWith("Cliente:"))
            salida << Raro + '\r';
        else if (l.startsWith("Valor ") && i + 1 < lineas.size()) {
            salida << Raro + '\r';
            ++i;
        }
    }
    const QString ruta = dir.filePath("obra \"C:\\2\" ñ.txt");
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(salida.join('\n'));
    return ruta;
}

// Los textos de la obra, la sección y el cliente de un objeto de --informe o --memoria.
void CompruebaTextos(const QJsonObject& o, const QString& orden, const QString& ruta)
{
    std::vector<std::string> obra, seccion, cliente;
    if (orden == "--informe") {
        obra = Lineas(o["DObra"]);
        seccion = Lineas(o["DSeccion"]);
        cliente = Lineas(o["DCLiente"]);
        EXPECT_EQ(o["DatosCalculo"]["NombreFichero"].toString(), ruta);
    } else if (orden == "--memoria") {
        const QJsonObject id = o["identificacion"].toObject();
        obra = Lineas(id["obra"]);
        seccion = Lineas(id["seccion"]);
        cliente = Lineas(id["cliente"]);
        EXPECT_EQ(id["fichero"].toString(), QFileInfo(ruta).fileName());
    } else {
        return; // las tablas no llevan textos del fichero
    }
    const std::string& leido = RaroLeido;
    ASSERT_EQ(obra.size(), 4u);
    EXPECT_EQ(obra[0], leido);
    EXPECT_EQ(QString::fromStdString(obra[1]).size(), SinCaracter.size());
    EXPECT_EQ(obra[2], "Colector de pluviales, tramo 2");
    EXPECT_EQ(obra[3], "Calle Mayor, 600 m");
    EXPECT_EQ(seccion, (std::vector<std::string>{leido, "Zanja Z-1"}));
    EXPECT_EQ(cliente, (std::vector<std::string>{leido, "Ayuntamiento"}));
}

} // namespace

TEST(LoteTextosRaros, CadaOrdenDaJsonQueSeLeeConLosTextosDelFichero)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString raro = FicheroRaro(dir);
    const QString zanja = QString::fromStdString(RutaFixture("app/datos/zanja.txt"));
    for (const QString orden : {"--informe", "--tabla", "--diametros", "--memoria"}) {
        SCOPED_TRACE(orden.toStdString());
        const Resultado solo = Ejecuta({orden, raro});
        EXPECT_EQ(solo.estado, EstadoLoteCorrecto) << solo.errores;
        const QJsonDocument doc = Lee(solo.salida);
        ASSERT_TRUE(doc.isObject());
        CompruebaTextos(doc.object(), orden, raro);

        // Con varios ficheros, la lista con el nombre raro en "fichero".
        const Resultado varios = Ejecuta({orden, zanja, raro});
        EXPECT_EQ(varios.estado, EstadoLoteCorrecto) << varios.errores;
        const QJsonArray lista = Lee(varios.salida).array();
        ASSERT_EQ(lista.size(), 2);
        EXPECT_EQ(lista[0]["fichero"].toString(), zanja);
        QJsonObject segundo = lista[1].toObject();
        EXPECT_EQ(segundo.take("fichero").toString(), raro);
        EXPECT_EQ(segundo.take("estado").toInt(-1), EstadoLoteCorrecto);
        CompruebaTextos(segundo, orden, raro);
    }
}
