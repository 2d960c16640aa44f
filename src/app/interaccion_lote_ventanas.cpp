/*
 * Answers the file and printer dialogs as a user who cancels would, with an empty path or false,
 * and ignores help requests. Construction registers the object; destruction registers null, not
 * whatever was registered before.
 */
#include "app/interaccion_lote_ventanas.h"

InteraccionLoteVentanas::InteraccionLoteVentanas()
{
    PonInteraccionVentanas(this);
}

InteraccionLoteVentanas::~InteraccionLoteVentanas()
{
    PonInteraccionVentanas(nullptr);
}

std::optional<std::string> InteraccionLoteVentanas::DialogoAbrir(const std::string&,
                                                                 const std::string&)
{
    return {};
}

std::optional<std::string> InteraccionLoteVentanas::DialogoGuardar(const std::string&)
{
    return {};
}

bool InteraccionLoteVentanas::DialogoImprimir(QPrinter&)
{
    return false;
}

bool InteraccionLoteVentanas::ConfiguraImpresora(QPrinter&)
{
    return false;
}

void InteraccionLoteVentanas::MuestraAyuda(int) {}
