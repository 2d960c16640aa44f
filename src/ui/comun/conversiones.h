#pragma once
// Las dos conversiones cortas de las ventanas y de sus contenidos. La cabecera no
// trae Qt: quien usa Q ya tiene QString, y los contenidos sin controles que solo
// usan F siguen sin él.

#include "project/formato.h"

#include <string>

class QString;

// Un texto del programa (UTF-8) como QString.
QString Q(const std::string& texto);

// Un número como lo escribe el programa: tres decimales sin ceros finales
// (FormatoReal; puede lanzar ErrorDesbordamiento).
inline std::string F(long double x)
{
    return FormatoReal(x);
}
