#pragma once
// El uso por lotes dentro del proceso de pruebas: la línea de órdenes dada, con
// su estado de salida y lo que escribe por la salida estándar y la de errores.

#include "app/linea_ordenes.h"
#include "app/lote.h"

#include <QStringList>

#include <sstream>
#include <string>

struct Resultado {
    int estado = -1;
    std::string salida;
    std::string errores;
};

inline Resultado Ejecuta(const QStringList& argumentos)
{
    std::ostringstream salida, errores;
    Resultado r;
    r.estado = EjecutaLineaOrdenes(QStringList{"calculo-tubos"} + argumentos, salida, errores);
    r.salida = salida.str();
    r.errores = errores.str();
    return r;
}
