#pragma once
// Escritura de un fichero de una vez, sin dejar nunca a medias el que ya había.

#include <optional>
#include <string>
#include <string_view>

enum class CarpetaSinPermiso {
    Falla,         // el fichero no se escribe
    EscribeEnSitio // se escribe directamente sobre el fichero existente
};

// Escribe el contenido entero en ruta. Un fichero normal (o uno que aún no
// existe) se escribe al lado con otro nombre y ocupa su sitio solo cuando está
// completo, con los permisos del anterior: si algo falla, el anterior queda
// intacto y no sobra nada junto a él. Un enlace simbólico escribe en su destino.
// Un dispositivo o una tubería existentes no se sustituyen: se escribe en ellos
// directamente y se comprueba cada escritura.
//
// El fichero nuevo conserva el dueño y el grupo del anterior donde el sistema
// lo deja (al guardar como root el fichero de otro usuario, por ejemplo).
//
// Cuando la carpeta no deja crear ficheros pero el existente se puede escribir,
// `sinPermiso` decide: fallar, o escribir sobre él en su sitio. En el sitio, el
// espacio del contenido nuevo se reserva antes de tocar el fichero (si no cabe,
// queda como estaba) y, si una escritura falla después, se vuelve a poner el
// contenido anterior; solo la muerte del proceso a mitad lo deja a medias.
//
// Un nombre que no es UTF-8 válido (los bytes de un fichero abierto desde la
// línea de órdenes) se escribe por esos bytes: en su sitio, como arriba, si
// existe; si no, un fichero nuevo que no queda si la escritura falla.
//
// Devuelve el texto del sistema cuando falla ("No space left on device",
// "Permission denied"...), nada cuando quedó escrito entero.
std::optional<std::string>
EscribeFicheroEntero(const std::string& ruta, std::string_view contenido,
                     CarpetaSinPermiso sinPermiso = CarpetaSinPermiso::Falla);
