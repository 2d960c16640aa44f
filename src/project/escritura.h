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
// Cuando la carpeta no deja crear ficheros pero el existente se puede escribir,
// `sinPermiso` decide: fallar, o escribir sobre él en su sitio (entonces un fallo
// a medias sí lo deja incompleto).
//
// Devuelve el texto del sistema cuando falla ("No space left on device",
// "Permission denied"...), nada cuando quedó escrito entero.
std::optional<std::string>
EscribeFicheroEntero(const std::string& ruta, std::string_view contenido,
                     CarpetaSinPermiso sinPermiso = CarpetaSinPermiso::Falla);
