/*
 * Stands in for message boxes: each call returns at once with a fixed answer and stores its text
 * in one of two lists, which the caller empties separately.
 */
#include "app/interaccion_lote.h"

#include <utility>

InteraccionLote::InteraccionLote()
{
    PonInteraccion(this);
}

InteraccionLote::~InteraccionLote()
{
    PonInteraccion(nullptr);
}

int InteraccionLote::Mensaje(const std::string& texto, const std::string&, int botones)
{
    mensajes_.push_back(texto);
    return botones == MensajeSiNo ? ResultadoSi : ResultadoOk;
}

void InteraccionLote::ErrorEstandar(const std::string& texto)
{
    erroresGraves_.push_back(texto);
}

int InteraccionLote::DialogoError(const std::string& texto, bool soloCancelar)
{
    erroresGraves_.push_back(texto);
    // The answer must be a button the box would have had, so Cancel when it is the only one.
    return soloCancelar ? ResultadoCancelar : ResultadoOk;
}

std::vector<std::string> InteraccionLote::SacaMensajes()
{
    return std::exchange(mensajes_, {});
}

std::vector<std::string> InteraccionLote::SacaErroresGraves()
{
    return std::exchange(erroresGraves_, {});
}
