#include "ui/dialogs/clases_terraplen.h"

#include "project/formato.h"
#include "engine/espesor_cama.h"

const std::array<CotaTerraplen, 13> CotasTerraplen = {{
    {"label_a1", true, "(De+0,2m)"},
    {"Label_a2", false, "h'r"},
    {"Label_a3", false, "(0.25·De)"},
    {"Label_a4", true, "(0.25·Di)"},
    {"Label_b1", true, "(1.25·De)"},
    {"Label_b2", false, "h'r"},
    {"Label_b3", false, "(0.4·De)"},
    {"Label_b4", true, "(según norma)"},
    {"Label_c1", true, "(1.25·De)"},
    {"Label_c2", false, "h'r"},
    {"Label_c3", false, "(0.17·De)"},
    {"Label_c4", true, "(según norma)"},
    {"Label_d1", false, "h'r"},
}};

MedidasTerraplen PintaMedidas(DatosCalculo& d, FuncionFactorApoyo factor)
{
    d.C = EspesorCama(CimientoDeBase(d.TipoBase), d.Di);

    const long double De = d.De;
    const long double Di = d.Di;
    const long double n = d.n;
    const long double C = d.C;
    const long double valores[13] = {
        De + 0.2L,  n * De, 0.25L * De, 0.25L * Di, // A
        1.25L * De, n * De, 0.4L * De,  C,          // B
        1.25L * De, n * De, 0.17L * De, C,          // C
        n * De,                                     // D
    };
    MedidasTerraplen m;
    for (std::size_t i = 0; i < m.cotas.size(); ++i)
        m.cotas[i] = FormatoReal(valores[i]) + " m";

    m.claseB = n <= LimiteClaseB;
    m.claseC = n <= LimiteClaseC;

    for (int clase = 1; clase <= 3; ++clase) {
        m.factores[static_cast<std::size_t>(clase - 1)] =
            De > 1e-8L ? "Fa = " + FormatoReal(factor(n, d.hr, De, clase)) : "Fa = --";
    }
    return m;
}

std::optional<Real48> LeeProyeccion(const std::string& texto)
{
    const LecturaReal l = LeeReal(texto);
    if (!l.valido || l.valor < 0.0L || l.valor > 1.0L)
        return std::nullopt;
    return l.valor;
}

bool SubeProyeccion(DatosCalculo& d)
{
    if (!(d.n < 0.7L))
        return false;
    d.n = d.n + 0.1L;
    return true;
}

bool BajaProyeccion(DatosCalculo& d)
{
    if (!(d.n > 0.1L))
        return false;
    d.n = d.n - 0.1L;
    return true;
}

void EligeClase(DatosCalculo& d, CamposPrincipales& campos, int clase, FuncionFactorApoyo factor)
{
    d.Fap = factor(d.n, d.hr, d.De, clase);
    // El manejador del campo guarda los tres decimales mostrados y, si difieren,
    // pone TipoApoyo a 14: la clase se asigna después.
    campos.PonTexto(CampoPrincipal::FactorApoyo, FormatoReal(d.Fap));
    d.TipoApoyo = static_cast<std::uint8_t>(clase - 1);
    d.h1r = d.n * d.De;
    campos.PonTexto(CampoPrincipal::AlturaSobreBase, FormatoReal(d.h1r));
    // Un apoyo elegido es un cambio de los datos, como en el de zanja: sin
    // marcarlo, "Guardar datos" no haría nada y al salir no se preguntaría por
    // él, y se perdería.
    d.Modificado = true;
}
