/*
 * Keeps one borrowed pointer to the interaction in use; Mensaje reaches it through Dialogos, so
 * PonInteraccion must run before either.
 */
#include "project/interaccion.h"

#include <stdexcept>

namespace {
Interaccion* actual = nullptr;
}

Interaccion& Dialogos()
{
    if (!actual)
        throw std::logic_error("No hay ninguna interacción instalada");
    return *actual;
}

void PonInteraccion(Interaccion* interaccion)
{
    actual = interaccion;
}

int Mensaje(const std::string& texto, const std::string& titulo, int botones)
{
    return Dialogos().Mensaje(texto, titulo, botones);
}
