/*
 * Compares the record's pipe and trench dimensions with recommended minimums and words the
 * resulting warnings. The checks return data and the text functions build sentences from it, so a
 * caller can test without showing anything.
 */
#include "engine/avisos_tubo.h"

#include "engine/catalogo.h"
#include "project/formato.h"

std::optional<long double> EspesorMinimoNoAlcanzado(const DatosCalculo& d)
{
    const long double minimo = EspesorMinimo(d.Di);
    // A thickness equal to the minimum is enough.
    if (!(minimo > d.Es.valor()))
        return std::nullopt;
    return minimo;
}

std::optional<std::string> ResguardoNoAlcanzado(const DatosCalculo& d)
{
    // Los valores guardados frente a las constantes, en precisión extendida.
    const long double De = d.De.valor();
    const long double b = d.b.valor();
    std::string s;
    // The bands exclude one another, so at most one sets `s`. With De = 0.8 and b = 1.4, the
    // middle one applies: 1.4 < 1.5 gives "0.35".
    if (De <= 0.6L && b < De + 0.5L)
        s = "0.25";
    if (De > 0.6L && De <= 1.0L && b < De + 0.7L)
        s = "0.35";
    if (De > 1.0L && b < De + 1.2L)
        s = "0.6";
    if (d.TipoInstalacion == Terraplen || s.empty())
        return std::nullopt;
    return s;
}

std::string TextoAvisoEspesor(long double minimo)
{
    return "La Norma UNE 127.100 recomienda un espesor de pared mínimo de " +
           FormatoReal(minimo * 1000.0L) + " mm.";
}

std::string TextoAvisoResguardo(const std::string& resguardo)
{
    return "Es recomendable mantener al menos " + resguardo + " m. a ambos lados del tubo.";
}
