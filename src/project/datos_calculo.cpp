/*
 * Compares records, words the window titles and resets a record for a new calculation, with or
 * without a window.
 */
#include "project/datos_calculo.h"

// Compares member by member, so Modificado and NombreFichero count too: equal inputs under
// different file names are unequal.
bool DatosCalculo::operator==(const DatosCalculo&) const = default;

std::string TituloInicial()
{
    return "Cálculo mecánico de tubos según UNE 127 010 [ ]";
}

std::string TituloGuardado(const std::string& ruta)
{
    return "Cálculo mecánico de tubos según UNE 127 010 [" + ruta + "]";
}

std::string TituloAbierto(const std::string& ruta)
{
    return "Cálculo mecánico de tubos UNE 127 010 [" + ruta + "]";
}

void ValoresIniciales(DatosCalculo& d, VentanaDatos* ventana)
{
    // A null window is accepted: only the record is reset.
    if (ventana)
        ventana->VaciaTextos();
    d.TipoInstalacion = Zanja;
    d.TipoRelleno = ArenaArcillosa;
    d.TipoTrafico = Carro600;
    d.TipoBase = SueloCompacto;
    for (Real48* campo : {&d.b, &d.De, &d.Di, &d.Es, &d.fi, &d.fi1, &d.Fap, &d.gamma, &d.hr, &d.h1r,
                          &d.h2r, &d.D, &d.qp, &d.qs, &d.n})
        *campo = 0;
    d.NombreFichero.clear();
    d.ResguardoLateral = 0;
    d.TaludHorizontal = 1;
    d.TaludVertical = 5;
    if (ventana)
        ventana->PonTitulo(TituloInicial());
    d.AvisoEs = true;
    d.AvisoComparacion = true;
    d.AvisoB = true;
    // Cleared last, so a change flagged during the window calls above does not survive.
    d.Modificado = false;
}
