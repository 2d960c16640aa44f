#include "ui/main/ordenes_dialogos.h"

#include "ui/dialogs/abre_dialogos.h"

#include <QPushButton>

void ConectaDialogos(QPushButton& obtener, QPushButton& predefinidos, CamposPrincipales& campos,
                     QWidget* dueno)
{
    QObject::connect(&obtener, &QPushButton::clicked, &obtener,
                     [&campos, dueno] { AbreAnchoZanja(campos, dueno); });
    QObject::connect(&predefinidos, &QPushButton::clicked, &predefinidos,
                     [&campos, dueno] { AbreFactorApoyo(campos, dueno); });
}
