#pragma once
// Impresión en un fichero PDF que solo se da por hecha cuando el fichero está
// entero: la página se compone en memoria y el fichero se escribe de una vez al
// lado de su destino, que ocupa solo cuando está completo. Un fichero anterior
// de ese nombre no se toca nunca si algo falla (disco lleno, límite de tamaño,
// carpeta que no existe); un dispositivo como /dev/full no se sustituye y cada
// escritura en él se comprueba.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

// true cuando la impresora escribe en un fichero (la salida a PDF del diálogo
// de impresión, o un nombre de fichero de salida) en lugar de mandar el trabajo.
bool ImprimeEnFichero(const QPrinter& impresora);

// Una página con el tamaño, los márgenes, la resolución y la versión de PDF de la
// impresora y el título dado, dibujada por `dibuja` con un pintor ya activo, en
// el fichero de salida de la impresora. Devuelve el motivo del fallo, o nada si
// el PDF quedó escrito entero.
std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            const std::function<void(QPainter&)>& dibuja);
// Lo mismo con `paginas` páginas (al menos una): `dibuja` recibe cada vez el
// número de la página, desde 0, con el pintor ya en ella.
std::optional<std::string> EscribePdfSeguro(const QPrinter& impresora, const QString& titulo,
                                            int paginas,
                                            const std::function<void(QPainter&, int)>& dibuja);
