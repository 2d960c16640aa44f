#pragma once
// Impresión en un fichero PDF que solo se da por hecha cuando el fichero está
// entero: la página se compone en memoria y el fichero se escribe de una vez al
// lado de su destino, que ocupa solo cuando está completo. Un fichero anterior
// de ese nombre no se toca nunca si algo falla (disco lleno, límite de tamaño,
// carpeta que no existe); un dispositivo como /dev/full no se sustituye y cada
// escritura en él se comprueba.
//
// Todo PDF del programa lleva sus metadatos (MetadatosPdf): título, autor,
// asunto, palabras clave y creador en el diccionario de información del PDF, y
// con `pdfA` el documento sale como PDF/A-1b, con los mismos datos en su XMP.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

// true cuando la impresora escribe en un fichero (la salida a PDF del diálogo
// de impresión, o un nombre de fichero de salida) en lugar de mandar el trabajo.
bool ImprimeEnFichero(const QPrinter& impresora);

// Palabras clave de los PDF del programa.
inline constexpr const char* PalabrasClavePdf =
    "UNE 127 010, tubo de hormigón armado, cálculo mecánico, Marston, clase resistente";

struct MetadatosPdf {
    QString titulo;        // Title: la primera línea de la obra
    QString autor;         // Author
    QString asunto;        // Subject: el programa y qué documento es
    QString palabrasClave; // Keywords
    QString creador;       // Creator: programa y versión
    bool pdfA = false;     // PDF/A-1b
    QDateTime fecha;       // CreationDate; sin ella, la de ahora
};

// Autor de los PDF que no dicen otro: el que se haya puesto con PonAutorPdf o,
// si no, el nombre de usuario del sistema.
QString AutorPdf();
void PonAutorPdf(const QString& autor);

// Los metadatos de un documento del programa: título la primera línea de la
// obra (o el del documento si la obra no tiene texto), autor AutorPdf(), asunto
// "Cálculo mecánico de tubos UNE 127 010: documento", las palabras clave
// PalabrasClavePdf y el programa con su versión como creador.
MetadatosPdf MetadatosDocumento(const QString& obra, const QString& documento);

// Texto del diccionario de información y, con pdfA, el paquete XMP de los
// metadatos (vacío sin pdfA): a la vista para las pruebas.
QByteArray DiccionarioInformacion(const MetadatosPdf& m, const QString& productor);
QByteArray PaqueteXmp(const MetadatosPdf& m, const QString& productor);

// Una página con el tamaño, los márgenes y la resolución de la impresora y esos
// metadatos, dibujada por `dibuja` con un pintor ya activo, en el fichero de
// salida de la impresora. Devuelve el motivo del fallo, o nada si el PDF quedó
// escrito entero.
std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const MetadatosPdf& m,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja);
// Con el título dado y los demás metadatos de MetadatosDocumento.
std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            const std::function<void(QPainter&)>& dibuja);
// Lo mismo con `paginas` páginas (al menos una): `dibuja` recibe cada vez el
// número de la página, desde 0, con el pintor ya en ella.
std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja);
