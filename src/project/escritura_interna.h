#pragma once
// Uso interno del proyecto y de sus pruebas: la escritura en el sitio.

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <unistd.h>

// Una escritura en una posición del descriptor, como pwrite.
using EscrituraEnPosicion = ssize_t (*)(int fd, const void* datos, size_t n, off_t posicion);

// Escribe sobre el fichero existente de ruta, sin fichero al lado (lo que hace
// EscribeFicheroEntero cuando la carpeta no deja crear ficheros). Primero
// reserva en el disco el sitio del contenido nuevo: si no cabe, el fichero no
// se toca. Si después falla alguna escritura, vuelve a poner el contenido
// anterior, que cabe en el sitio que ya ocupaba. Cada escritura pasa por
// `escribe` (las pruebas le dan una que falla a mitad). Devuelve el texto del
// sistema cuando falla, nada cuando quedó escrito entero.
std::optional<std::string> EscribeEnSitio(const std::string& ruta, std::string_view contenido,
                                          EscrituraEnPosicion escribe = ::pwrite);
