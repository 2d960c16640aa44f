// Escritura del fichero de datos (GuardaDatos): el registro y las áreas de
// texto en Windows-1252, con QStringEncoder. La lectura, que también usa el
// programa sin Qt, está en fichero_datos.cpp.
#include "project/fichero_datos.h"

#include "project/escritura.h"
#include "project/fichero_datos_interno.h"
#include "project/formato.h"
#include "project/interaccion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>

#include <set>

namespace {

constexpr qsizetype LargoLinea = LargoLineaFichero;
constexpr const char* Codificacion = "windows-1252";

// Texto UTF-8 a bytes Windows-1252; lo que esa página no tiene se escribe "?".
QByteArray AWindows1252(const std::string& texto)
{
    const QString s = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    {
        QStringEncoder todo(Codificacion);
        QByteArray r = todo.encode(s);
        if (!todo.hasError())
            return r;
    }
    QByteArray r;
    for (const char32_t cp : s.toUcs4()) {
        if (cp < 0x80) {
            r += static_cast<char>(cp);
            continue;
        }
        QStringEncoder uno(Codificacion);
        const QByteArray b = uno.encode(QString::fromUcs4(&cp, 1));
        r += uno.hasError() || b.size() != 1 ? QByteArray("?") : b;
    }
    return r;
}

// Una línea de un área de texto en trozos de a lo sumo 255 caracteres, cortados
// detrás del último blanco que quepa en el trozo cuando lo hay.
std::vector<QByteArray> TrozosLinea(QByteArray linea)
{
    std::vector<QByteArray> trozos;
    while (linea.size() > LargoLinea) {
        const qsizetype blanco = linea.lastIndexOf(' ', LargoLinea - 1);
        const qsizetype largo = blanco > 0 ? blanco + 1 : LargoLinea;
        trozos.push_back(linea.left(largo));
        linea.remove(0, largo);
    }
    trozos.push_back(linea);
    return trozos;
}

// Códigos de los valores numéricos en el orden en que se escriben.
constexpr int OrdenNumeros[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 34, 20,
                                21, 22, 23, 24, 25, 26, 27, 28, 29, 36, 35, 30, 31, 32};

class Escritor {
public:
    void Linea(const std::string& texto) { AnadeBytes(AWindows1252(texto)); }
    void Etiqueta(int codigo) { Linea(::Etiqueta(codigo)); }
    void Numero(Real48 x) { Linea("   " + FormatoReal(x)); }
    void LineaTexto(const std::string& texto)
    {
        for (const QByteArray& trozo : TrozosLinea(AWindows1252(texto)))
            AnadeBytes(trozo);
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    void AnadeBytes(const QByteArray& linea)
    {
        bytes_ += linea;
        bytes_ += "\r\n";
    }
    QByteArray bytes_;
};

QByteArray ContenidoFichero(const DatosCalculo& d, const VentanaFichero& ventana)
{
    Escritor e;
    e.Etiqueta(33);
    const AreaTexto areas[] = {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente};
    for (int i = 0; i < 3; ++i) {
        e.Etiqueta(i + 1);
        for (const std::string& linea : ventana.LineasTexto(areas[i]))
            e.LineaTexto(linea);
    }
    e.Etiqueta(4);
    e.Linea(TextoOpcion(TextosBase, d.TipoBase));
    e.Etiqueta(5);
    e.Linea(TextoOpcion(TextosInstalacion, d.TipoInstalacion));
    e.Etiqueta(37);
    e.Linea("   " + std::to_string(d.TipoApoyo));
    if (d.TipoInstalacion == Terraplen) {
        e.Etiqueta(38);
        e.Numero(d.n);
    }
    e.Etiqueta(6);
    e.Linea(TextoOpcion(TextosRelleno, d.TipoRelleno));
    e.Etiqueta(7);
    e.Linea(TextoOpcion(TextosTrafico, d.TipoTrafico));
    for (const int codigo : OrdenNumeros) {
        e.Etiqueta(codigo);
        e.Numero(*CampoReal(d, codigo));
    }
    for (int codigo = 39; codigo <= 42; ++codigo) {
        e.Etiqueta(codigo);
        e.Linea(*CampoTexto(d, codigo));
    }
    if (d.TaludUsado) {
        for (int codigo = 44; codigo <= 46; ++codigo) {
            e.Etiqueta(codigo);
            e.Numero(*CampoReal(d, codigo));
        }
    }
    return e.Bytes();
}

// Los caracteres de las áreas de texto que Windows-1252 no tiene, cada uno una
// vez, en el orden en que aparecen.
std::vector<char32_t> AjenosAWindows1252(const VentanaFichero& ventana)
{
    std::vector<char32_t> ajenos;
    std::set<char32_t> vistos;
    for (const AreaTexto area : {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente}) {
        for (const std::string& linea : ventana.LineasTexto(area)) {
            for (const char32_t cp : QString::fromStdString(linea).toUcs4()) {
                if (cp < 0x80 || !vistos.insert(cp).second)
                    continue;
                QStringEncoder uno(Codificacion);
                const QByteArray b = uno.encode(QString::fromUcs4(&cp, 1));
                if (uno.hasError() || b.size() != 1)
                    ajenos.push_back(cp);
            }
        }
    }
    return ajenos;
}

// La pregunta que los nombra; los que no se ven, por su número.
std::string PreguntaAjenos(const std::vector<char32_t>& ajenos)
{
    constexpr std::size_t Nombrados = 20; // la caja admite 255 caracteres
    QString lista;
    for (std::size_t i = 0; i < ajenos.size() && i < Nombrados; ++i) {
        const char32_t cp = ajenos[i];
        lista += ' ';
        if (QChar::isPrint(cp) && !QChar::isMark(cp))
            lista += QString::fromUcs4(&cp, 1);
        else
            lista += QStringLiteral("U+%1")
                         .arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0'))
                         .toUpper();
    }
    if (ajenos.size() > Nombrados)
        lista += QStringLiteral(" …");
    return PreguntaCaracteresAjenos + lista.toStdString();
}

} // namespace

ResultadoFichero GuardaDatos(DatosCalculo& d, VentanaFichero& ventana, const std::string& ruta)
{
    if (const auto ajenos = AjenosAWindows1252(ventana);
        !ajenos.empty() &&
        Mensaje(PreguntaAjenos(ajenos), TituloAtencion, MensajeOkCancelar) != ResultadoOk)
        return ResultadoFichero::Cancelado;
    const QByteArray contenido = ContenidoFichero(d, ventana);
    // Un fichero que se puede escribir en una carpeta que no deja crear otro al
    // lado se escribe en su sitio.
    if (const auto error =
            EscribeFicheroEntero(ruta, std::string_view(contenido.constData(), contenido.size()),
                                 CarpetaSinPermiso::EscribeEnSitio)) {
        Dialogos().ErrorEstandar(*error);
        return ResultadoFichero::Fallido;
    }
    d.Modificado = false;
    d.NombreFichero = ruta;
    ventana.PonTitulo(TituloGuardado(ruta));
    return ResultadoFichero::Correcto;
}
