#include "ui/main/textos_principal.h"

#include "engine/cargas.h"
#include "engine/catalogo.h"
#include "engine/rellenos.h"
#include "project/formato.h"

std::string TextoCargaTrafico(const DatosCalculo& d)
{
    return FormatoReal(CargaTrafico(d.Di, d.hr, d.TipoTrafico)) + " kN/m";
}

PanelesRelleno PanelRelleno(std::uint8_t tipoRelleno)
{
    PanelesRelleno p;
    if (tipoRelleno >= DefinidoPorUsuario) {
        p.usuario = true;
        return p;
    }
    const PropiedadesRelleno& r = TablaRellenos()[tipoRelleno];
    p.lambdaMi = FormatoReal(r.LambdaMi);
    p.peso = FormatoReal(r.gamma) + " kN/m3";
    return p;
}

std::optional<std::string> PreguntaAvisoEs(const DatosCalculo& d)
{
    const long double minimo = EspesorMinimo(d.Di);
    if (!(minimo > d.Es.valor()) || !d.AvisoEs)
        return std::nullopt;
    return "La Norma UNE 127.100 recomienda un espesor de pared mínimo de " +
           FormatoReal(minimo * 1000.0L) + " mm." + " ¿Quiere mantener activado este aviso?";
}

std::optional<std::string> PreguntaAvisoB(const DatosCalculo& d)
{
    const long double De = d.De.valor();
    const long double b = d.b.valor();
    std::string s;
    if (De <= 0.6L && b < De + 0.5L)
        s = "0.25";
    if (De > 0.6L && De <= 1.0L && b < De + 0.7L)
        s = "0.35";
    if (De > 1.0L && b < De + 1.2L)
        s = "0.6";
    if (d.TipoInstalacion == Terraplen)
        s.clear();
    if (s.empty() || !d.AvisoB)
        return std::nullopt;
    return "Es recomendable mantener al menos " + s + " m. a ambos lados del" +
           " tubo. ¿Quiere mantener activado este aviso?";
}
