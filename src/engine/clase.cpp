/*
 * Runs the whole calculation for one installation: fill load, the other loads, their total, the
 * design load and the resistance class that covers it. The work is split so that the loads, which
 * do not depend on the bearing factor, can be computed once and reused with several factors. The
 * two steps only report failure; motor::CalculaClase turns it into zeroed loads and a message.
 */
#include "engine/clase.h"

#include "engine/calculo_interno.h"
#include "engine/carga_relleno.h"
#include "engine/cargas.h"
#include "engine/fallos.h"

using motor::Guarda;

namespace {

const char* TextoDeClase(long double q)
{
    switch (ClaseMinima(q)) {
    case 60: return " Clase 60";
    case 90: return " Clase 90";
    case 135: return " Clase 135";
    case 180: return " Clase 180";
    default: return "------";
    }
}

} // namespace

// The classes are tried in ascending order and each limit is inclusive: 90 gives 90, 90.1 gives
// 135 and 180.5 gives 0.
int ClaseMinima(long double q)
{
    for (const int clase : ClasesResistentes)
        if (q <= clase)
            return clase;
    return 0;
}

std::string CalculaClase(DatosCalculo& d, std::uint8_t tipoRelleno, long double fap,
                         long double& carga)
{
    motor::AmbitoFallos ambito;
    return motor::CalculaClase(d, tipoRelleno, fap, carga, true);
}

std::string motor::CalculaClase(DatosCalculo& d, std::uint8_t tipoRelleno, long double fap,
                                long double& carga, bool redactaAviso, CargasComparadas* comparadas)
{
    // Un fallo: cargas a 0, "Error" y el texto del dato que lo explica.
    const auto falla = [&]() -> std::string {
        motor::BorraFallos();
        for (Real48* campo :
             {&d.qtotal, &d.qr, &d.qTrafico, &d.qPuntual, &d.qSuperficie, &d.CargaCalculo})
            *campo = 0;
        carga = 0.0L;
        d.TextoClase = TextoClaseError;
        d.RigeTerraplen = 0;
        // The order decides the message when several data are 0: hr is named before b.
        if (d.hr == 0.0L)
            return "El valor de hr es inapropiado";
        if (d.b == 0.0L)
            return "El valor de b es inapropiado";
        if (d.Fap == 0.0L)
            return "El valor de Fa es inapropiado";
        return "Valores inapropiados";
    };
    std::string texto;
    try {
        if (!motor::CargasClase(d, tipoRelleno, texto, redactaAviso, comparadas) ||
            !motor::CargaCalculo(d, fap))
            return falla();
        carga = d.CargaCalculo;
        d.TextoClase = TextoDeClase(carga);
        return texto;
    } catch (const ErrorComaFlotante&) {
        return falla();
    }
}

bool motor::CargasClase(DatosCalculo& d, std::uint8_t tipoRelleno, std::string& texto,
                        bool redactaAviso, CargasComparadas* comparadas)
{
    // La carga del relleno trata sus propios fallos: qr 0 y su texto.
    const long double qr =
        motor::CargaRelleno(d, tipoRelleno, d.hr, texto, redactaAviso, comparadas);
    if (comparadas) // antes de que la sobrecarga repartida vuelva a calcular el relleno
        *comparadas = motor::ComparadasGuardadas(*comparadas, d);
    // The order matters: CargaSuperficie subtracts the stored qr, and the total needs all four
    // loads. The chain stops at the first failure, leaving later fields unwritten.
    return d.qr.guardaSiCabe(qr) && Guarda(d.qTrafico, CargaTrafico(d.Di, d.hr, d.TipoTrafico)) &&
           Guarda(d.qPuntual, CargaPuntual(d)) &&
           Guarda(d.qSuperficie, CargaSuperficie(d, tipoRelleno)) && // repone RigeTerraplen
           Guarda(d.qtotal, d.qr + d.qTrafico + d.qPuntual + d.qSuperficie);
}

bool motor::CargaCalculo(DatosCalculo& d, long double fap)
{
    // A qtotal of 60 with fap 2 and Di 0.5 gives 90, which still belongs to class 90.
    return Guarda(d.CargaCalculo, d.qtotal * 1.5L / (fap * d.Di));
}
