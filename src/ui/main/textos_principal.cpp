/*
 * Turns values of the record into display text and decides whether a warning must be asked,
 * without changing the record. The warning functions return nothing unless the condition holds and
 * its switch is still on.
 */
#include "ui/main/textos_principal.h"

#include "engine/avisos_tubo.h"
#include "engine/limites_metodo.h"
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
    // This test comes before the table is indexed, so no value from DefinidoPorUsuario upwards
    // reaches TablaRellenos.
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
    const auto minimo = EspesorMinimoNoAlcanzado(d);
    if (!minimo || !d.AvisoEs)
        return std::nullopt;
    return TextoAvisoEspesor(*minimo) + " ¿Quiere mantener activado este aviso?";
}

std::optional<std::string> PreguntaAvisoB(const DatosCalculo& d)
{
    const auto resguardo = ResguardoNoAlcanzado(d);
    if (!resguardo || !d.AvisoB)
        return std::nullopt;
    return TextoAvisoResguardo(*resguardo) + " ¿Quiere mantener activado este aviso?";
}

std::optional<std::string> PreguntaAvisoTrafico(const DatosCalculo& d, bool activado)
{
    // Unlike the other two warnings, this one takes its switch from the caller and not from the
    // record.
    const auto aviso = AvisoTraficoInseguro(d);
    if (!aviso || !activado)
        return std::nullopt;
    return *aviso + " ¿Quiere mantener activado este aviso?";
}
