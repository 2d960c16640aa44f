#pragma once
// Lo que una petición del uso por lotes ya leída no puede pedir aunque sus
// argumentos estén bien escritos: un PDF que destruiría lo que el programa lee
// o escribe.

#include "app/argumentos_lote.h"

#include <optional>
#include <string>

// El texto del uso incorrecto, o nada. --pdf no vale con un nombre vacío, con
// "-", con uno de los ficheros de datos (el mismo fichero, también por un
// enlace o por otra ruta: mismo dispositivo y nodo; con "-", el de la entrada
// estándar) ni con el fichero de la salida estándar, que es del JSON
// (/dev/stdout, o la ruta del fichero al que se ha redirigido), ni con el de
// la salida de errores, que es de los mensajes.
std::optional<std::string> CompruebaSalidasLote(const PeticionLote& p);

// Si `ruta` (sus bytes) es el fichero de la salida estándar o el de la de
// errores (el mismo dispositivo y nodo), el texto que lo dice tras el nombre:
// "es la salida estándar, que es del JSON: no se escribe en ella" o el de la
// de errores. Un fichero que no existe no es ninguna.
std::optional<std::string> EsSalidaDelPrograma(const std::string& ruta);
