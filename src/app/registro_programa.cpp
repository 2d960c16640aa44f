/*
 * Keeps the record as a function-local static, built on first call.
 */
#include "app/registro_programa.h"

DatosCalculo& Datos()
{
    static DatosCalculo datos;
    return datos;
}
