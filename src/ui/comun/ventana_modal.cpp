/*
 * Defers centring and then AlMostrarse, run inside Protegido, to the first showing.
 */
#include "ui/comun/ventana_modal.h"

VentanaModal::VentanaModal(QWidget* padre, Qt::WindowFlags banderas) : QDialog(padre, banderas)
{
    AlMostrarsePorPrimeraVez(*this, [this] {
        CentraEnPantalla(*this);
        Protegido([this] { AlMostrarse(); });
    });
}
