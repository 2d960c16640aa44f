/*
 * Runs each auxiliary dialog as a local object until exec() returns; that result is ignored, so a
 * choice reaches the caller just through the record and the main fields.
 */
#include "ui/dialogs/abre_dialogos.h"

#include "project/datos_calculo.h"
#include "ui/dialogs/clases.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"

void AbreAnchoZanja(DatosCalculo& d, CamposPrincipales& campos, QWidget* dueno)
{
    TFTalud dialogo(d, campos, dueno);
    dialogo.exec();
}

void AbreFactorApoyo(DatosCalculo& d, CamposPrincipales& campos, QWidget* dueno)
{
    if (d.TipoInstalacion == Terraplen) {
        TClasesTerra dialogo(d, campos, dueno);
        dialogo.exec();
    } else {
        TClases dialogo(d, campos, dueno);
        dialogo.exec();
    }
}
