/*
 * Converts the program's UTF-8 strings to QString with fromStdString.
 */
#include "ui/comun/conversiones.h"

#include <QString>

QString Q(const std::string& texto)
{
    return QString::fromStdString(texto);
}
