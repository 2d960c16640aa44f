/*
 * Gives access to one shared QSettings: the one set by PonAjustesPrograma, which must outlive its
 * use, or a static built on first need.
 */
#include "ui/comun/ajustes.h"

#include <QSettings>

namespace {
QSettings* puestos = nullptr;
}

QSettings& AjustesPrograma()
{
    if (puestos)
        return *puestos;
    static QSettings programa(QSettings::IniFormat, QSettings::UserScope, "calculo-tubos",
                              "calculo-tubos");
    return programa;
}

void PonAjustesPrograma(QSettings* ajustes)
{
    puestos = ajustes;
}
