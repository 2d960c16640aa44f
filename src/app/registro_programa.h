#pragma once
// El registro del programa: una sola instancia durante toda la ejecución, la
// que el arranque crea y da a la ventana principal (que lo pasa a cada orden y
// cada ventana que abre) y sobre la que trabaja el uso por lotes. Solo la capa
// del programa lo ve: las de debajo trabajan sobre el registro que se les da.

#include "project/datos_calculo.h"

DatosCalculo& Datos();
