// El uso por lotes con bytes cualesquiera como fichero de datos: --informe,
// --tabla y --memoria (sin PDF), como los arranca la línea de órdenes, y lo
// que prometen: el estado es 0, 1 o 2; con 2 nada sale por la salida estándar
// y, si no, sale un JSON que se lee con un lector de JSON de verdad, sin
// caracteres de control sin escapar (tampoco los C1); los mensajes de error
// tampoco llevan controles; la lectura es la misma en las tres (con errores de
// lectura en una, en todas); la tabla de clases de la memoria es la de --tabla;
// y con el fichero dos veces la lista lleva, para cada uno, el objeto de él solo.
#include "comun_fuzz.h"
#include "app/linea_ordenes.h"
#include "app/lote.h"

#include <QApplication>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

struct Salida {
    int estado = -1;
    std::string json;
    QJsonDocument documento;
};

// Ningún byte de control sin escapar, salvo el salto de línea, y ningún C1 en UTF-8.
bool SinControles(const std::string& texto)
{
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            return false;
        if (c == 0xc2 && i + 1 < texto.size()) {
            const auto s = static_cast<unsigned char>(texto[i + 1]);
            if (s >= 0x80 && s <= 0x9f)
                return false;
        }
    }
    return true;
}

Salida Ejecuta(const QStringList& argumentos)
{
    std::ostringstream salida, errores;
    Salida r;
    r.estado = EjecutaLineaOrdenes(QStringList{"calculo-tubos"} + argumentos, salida, errores);
    r.json = salida.str();
    Exige(r.estado >= EstadoLoteCorrecto && r.estado <= EstadoLoteFallido, "el estado es 0, 1 o 2");
    Exige((r.estado == EstadoLoteFallido) == r.json.empty() || argumentos.size() > 2,
          "con un fichero, nada por la salida estándar exactamente cuando el estado es 2");
    Exige(SinControles(errores.str()), "los mensajes de error no llevan controles");
    if (r.json.empty())
        return r;
    Exige(SinControles(r.json), "el JSON no lleva controles sin escapar");
    QJsonParseError error;
    r.documento = QJsonDocument::fromJson(QByteArray::fromStdString(r.json), &error);
    Exige(error.error == QJsonParseError::NoError, "el JSON se lee");
    return r;
}

} // namespace

// fontconfig guarda su configuración hasta el final sin liberarla (Qt no lo
// cierra): no es una fuga del programa.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    PreparaLineaOrdenes();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Vive hasta el final del proceso, sin destruirse: lo que tiene sigue a su alcance.
    new QApplication(*argc, *argv);
    // Una vuelta antes de empezar: lo que Qt y fontconfig cargan la primera vez
    // (las fuentes de la memoria) se queda hasta el final y no es una fuga.
    const std::string cabecera =
        "C\xe1lculo mec\xe1nico de tubos de hormig\xf3n armado seg\xfan UNE "
        "127.010.\r\n";
    const FicheroMemoria fichero(reinterpret_cast<const std::uint8_t*>(cabecera.data()),
                                 cabecera.size());
    for (const char* orden : {"--informe", "--tabla", "--memoria"})
        Exige(Ejecuta({orden, QString::fromStdString(fichero.Ruta())}).estado == EstadoLoteCorrecto,
              "un fichero con solo la cabecera se lee");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    const FicheroMemoria fichero(datos, n);
    const QString ruta = QString::fromStdString(fichero.Ruta());

    const Salida informe = Ejecuta({"--informe", ruta});
    const Salida tabla = Ejecuta({"--tabla", ruta});
    const Salida memoria = Ejecuta({"--memoria", ruta});

    // La misma lectura: con errores de lectura (estado 1) en una, en ninguna sin ellos.
    const bool hayCorrecto = informe.estado == 0 || tabla.estado == 0 || memoria.estado == 0;
    const bool hayErrores = informe.estado == 1 || tabla.estado == 1 || memoria.estado == 1;
    Exige(!(hayCorrecto && hayErrores), "la lectura es la misma en las tres órdenes");

    if (!informe.json.empty())
        Exige(informe.documento.object()["ventana"].toString() == "TCalculos",
              "--informe da la memoria de cálculo");
    if (!tabla.json.empty())
        Exige(tabla.documento.object()["ventana"].toString().startsWith("TResultado"),
              "--tabla da una tabla de clases");
    if (!memoria.json.empty()) {
        const QJsonObject m = memoria.documento.object();
        Exige(m["documento"].toString() == "memoria", "--memoria da la memoria completa");
        if (!tabla.json.empty())
            Exige(m["tabla"].toObject()["celdas"] == tabla.documento.object()["celdas"],
                  "la tabla de clases de la memoria es la de --tabla");
    }

    // Dos veces el mismo fichero: cada objeto de la lista es el de él solo.
    const Salida dos = Ejecuta({"--tabla", ruta, ruta});
    Exige(dos.estado == tabla.estado, "el estado de la lista es el de sus ficheros");
    const QJsonArray lista = dos.documento.array();
    Exige(lista.size() == 2, "la lista lleva un objeto por fichero");
    for (const QJsonValue& v : lista) {
        QJsonObject o = v.toObject();
        Exige(o.take("fichero").toString() == ruta, "cada objeto lleva su fichero");
        Exige(o.take("estado").toInt(-1) == tabla.estado, "y su estado");
        Exige(tabla.json.empty() ? o.isEmpty() : o == tabla.documento.object(),
              "y lo mismo que con él solo");
    }
    return 0;
}
