/*
 * Ties each button's click to one dialog call; the lambdas keep references to the record and the
 * fields, so both must outlive the buttons.
 */
#include "ui/main/ordenes_dialogos.h"

#include "ui/dialogs/abre_dialogos.h"

#include <QPushButton>

void ConectaDialogos(QPushButton& obtener, QPushButton& predefinidos, DatosCalculo& d,
                     CamposPrincipales& campos, QWidget* dueno)
{
    QObject::connect(&obtener, &QPushButton::clicked, &obtener,
                     [&d, &campos, dueno] { AbreAnchoZanja(d, campos, dueno); });
    QObject::connect(&predefinidos, &QPushButton::clicked, &predefinidos,
                     [&d, &campos, dueno] { AbreFactorApoyo(d, campos, dueno); });
}
