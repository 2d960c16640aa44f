#include "ui/dialogs/abre_dialogos.h"

#include "project/datos_calculo.h"
#include "ui/dialogs/clases.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"

void AbreAnchoZanja(CamposPrincipales& campos, QWidget* dueno)
{
    TFTalud dialogo(Datos(), campos, dueno);
    dialogo.exec();
}

void AbreFactorApoyo(CamposPrincipales& campos, QWidget* dueno)
{
    if (Datos().TipoInstalacion == Terraplen) {
        TClasesTerra dialogo(Datos(), campos, dueno);
        dialogo.exec();
    } else {
        TClases dialogo(Datos(), campos, dueno);
        dialogo.exec();
    }
}
