/*
 * Each check asks a question function whether there is anything to warn about: with no question
 * the flag keeps its value, otherwise it becomes true on Yes and false on another answer.
 */
#include "ui/main/avisos.h"

#include "project/interaccion.h"
#include "ui/main/textos_principal.h"

void CompruebaEs(DatosCalculo& d)
{
    if (const auto pregunta = PreguntaAvisoEs(d))
        d.AvisoEs = Mensaje(*pregunta, TituloAviso, MensajeSiNo) == ResultadoSi;
}

void CompruebaB(DatosCalculo& d)
{
    if (const auto pregunta = PreguntaAvisoB(d))
        d.AvisoB = Mensaje(*pregunta, TituloAviso, MensajeSiNo) == ResultadoSi;
}

void CompruebaTrafico(const DatosCalculo& d, bool& activado)
{
    if (const auto pregunta = PreguntaAvisoTrafico(d, activado))
        activado = Mensaje(*pregunta, TituloAviso, MensajeSiNo) == ResultadoSi;
}
