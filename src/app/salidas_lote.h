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
// (/dev/stdout, o la ruta del fichero al que se ha redirigido).
std::optional<std::string> CompruebaSalidasLote(const PeticionLote& p);
