#include "engine/carga_relleno.h"

#include "engine/calculo_interno.h"
#include "engine/fallos.h"
#include "engine/rellenos.h"
#include "project/formato.h"

#include <cmath>

using motor::Cabe;
using motor::Guarda;
using motor::Vale;

namespace {

// Cada paso que falla (fallo aritmético o valor que no cabe en un Real48)
// devuelve false en el punto del fallo, sin tocar lo que sigue.

// Escribe LambdaMi y, según el tipo, gamma o lambda. Un tipo fuera de 0 a 5
// deja el registro como está.
bool AplicaRelleno(DatosCalculo& d, std::uint8_t tipo)
{
    if (tipo <= Zahorras) {
        const auto& relleno = TablaRellenos()[tipo];
        d.LambdaMi = relleno.LambdaMi;
        d.gamma = relleno.gamma;
    } else if (tipo == DefinidoPorUsuario) {
        // Los ángulos se pasan a radianes con 3.141592 y π/4 se escribe 0.785398.
        const long double a = 0.785398L - d.fi * 3.141592L / 360.0L;
        const long double t = std::tan(a);
        // coeficiente activo de Rankine, tan²(π/4 − φ/2)
        return Guarda(d.lambda, t * t) &&
               Guarda(d.LambdaMi, d.lambda * std::tan(d.fi1 * 3.141592L / 180.0L));
    }
    return true;
}

// Tubo en terraplén (proyección positiva): escribe ho y Ct y deja la carga en q.
bool CargaTerraplen(DatosCalculo& d, long double K, long double gamma, long double H,
                    long double& q)
{
    if (d.TipoBase <= SueloNatural && !Guarda(d.ho, CoefPlanoBase()[d.TipoBase] * d.De))
        return false;
    const long double De = d.De;
    const long double ho = d.ho;
    const long double x = 2.0L * K * H / De;
    if (H <= ho) {
        if (!Guarda(d.Ct, (std::exp(x) - 1.0L) / x))
            return false;
    } else {
        // Proyección incompleta: el primer término se divide por x, el de H.
        const long double ex0 = std::exp(2.0L * K * ho / De);
        if (!Guarda(d.Ct, (ex0 - 1.0L) / x + ((H - ho) / H) * ex0))
            return false;
    }
    q = d.Ct * gamma * H * De;
    return Vale(q);
}

std::string AvisoZanja(long double qt, long double qz)
{
    return "Carga del relleno calculada para TERRAPLÉN con (" + FormatoReal(qt) +
           " kN/m) es inferior a la obtenida " + "para instalación en ZANJA (" + FormatoReal(qz) +
           " kN/m), " + "tomándose el valor inferior." + " ¿Quiere mantener activado este aviso?";
}

std::string AvisoZanjaTerraplenada(long double qt, long double qzt)
{
    return "Carga del relleno calculada para TERRAPLÉN (" + FormatoReal(qt) +
           "kN/m) es inferior a la obtenida " + "para instalación en ZANJA TERRAPLENADA (" +
           FormatoReal(qzt) + "kN/m), " + "tomándose el valor inferior." +
           " ¿Quiere mantener activado este aviso?";
}

// El aviso de la carga menor, o, si no hay que redactarlo, los mismos fallos
// que daría redactarlo: FormatoReal redondea cada carga a Real48 (y al redactarlo
// lanza ErrorDesbordamiento si no cabe).
template <typename Redacta>
bool Aviso(const DatosCalculo& d, bool redactaAviso, long double qt, long double q,
           std::string& aviso, Redacta redacta)
{
    if (!d.AvisoComparacion)
        return true;
    if (redactaAviso) {
        aviso = redacta(qt, q);
        return true;
    }
    return Cabe(qt) && Cabe(q);
}

// La regla de la menor: de la carga q de la instalación y la qt del mismo tubo
// en terraplén rige la menor, que queda en resultado; si rige la del terraplén,
// lo anota y avisa (false si el aviso falla).
template <typename Redacta>
bool Menor(DatosCalculo& d, long double q, long double qt, CargasComparadas& cargas,
           bool redactaAviso, std::string& aviso, Redacta redacta, long double& resultado)
{
    cargas.instalacion = q;
    cargas.terraplen = qt;
    cargas.rigeTerraplen = q > qt;
    d.RigeTerraplen = cargas.rigeTerraplen ? 1 : 0;
    resultado = cargas.rigeTerraplen ? qt : q;
    return !cargas.rigeTerraplen || Aviso(d, redactaAviso, qt, q, aviso, redacta);
}

} // namespace

long double CargaRelleno(DatosCalculo& d, std::uint8_t tipoRelleno, long double H,
                         std::string& texto)
{
    motor::AmbitoFallos ambito;
    return motor::CargaRelleno(d, tipoRelleno, H, texto, true);
}

CargasComparadas ComparaCargasRelleno(const DatosCalculo& d, std::uint8_t tipoRelleno,
                                      long double H)
{
    motor::AmbitoFallos ambito;
    DatosCalculo copia = d;
    std::string texto;
    CargasComparadas cargas;
    motor::CargaRelleno(copia, tipoRelleno, H, texto, false, &cargas);
    return motor::ComparadasGuardadas(cargas, copia);
}

CargasComparadas motor::ComparadasGuardadas(const CargasComparadas& calculadas,
                                            const DatosCalculo& d)
{
    // Como se guardan las cargas (y como las escribe el aviso).
    CargasComparadas cargas = calculadas;
    long double instalacion = 0.0L;
    long double terraplen = 0.0L;
    if (!Real48::redondea(cargas.instalacion, instalacion) ||
        !Real48::redondea(cargas.terraplen, terraplen)) {
        motor::BorraFallos();
        return {};
    }
    cargas.instalacion = instalacion;
    cargas.terraplen = terraplen;
    if (cargas.instalacion != 0.0L || cargas.terraplen != 0.0L) {
        cargas.Ct = d.Ct;
        if (d.TipoInstalacion == Zanja)
            cargas.Cz = d.Cz;
        else if (d.TipoInstalacion == ZanjaTerraplenada)
            cargas.Czt = d.Czt;
    }
    return cargas;
}

long double motor::CargaRelleno(DatosCalculo& d, std::uint8_t tipoRelleno, long double H,
                                std::string& texto, bool redactaAviso, CargasComparadas* comparadas)
{
    // Un fallo: qr 0 y su texto.
    const auto falla = [&] {
        motor::BorraFallos();
        d.RigeTerraplen = 0;
        texto = TextoErrorRelleno;
        if (comparadas)
            *comparadas = {};
        return 0.0L;
    };
    CargasComparadas cargas;
    try {
        if (!AplicaRelleno(d, tipoRelleno))
            return falla();
        const long double K = d.LambdaMi;
        const long double gamma = d.gamma;
        std::string aviso;
        long double resultado = 0.0L;
        // La carga q de la zanja frente a la del terraplén (que deja en ho el
        // plano del terraplén): la menor, con su aviso.
        const auto menorQueTerraplen = [&](long double q, auto redacta) {
            long double qt = 0.0L;
            return Vale(q) && CargaTerraplen(d, K, gamma, H, qt) &&
                   Menor(d, q, qt, cargas, redactaAviso, aviso, redacta, resultado);
        };
        switch (d.TipoInstalacion) {
        case Zanja: {
            const long double b = d.b;
            const long double xb = 2.0L * K * H / b;
            if (!Guarda(d.Cz, (1.0L - std::exp(-xb)) / xb))
                return falla();
            if (!menorQueTerraplen(d.Cz * gamma * H * b, AvisoZanja))
                return falla();
            break;
        }
        case Terraplen:
            d.RigeTerraplen = 0;
            if (!CargaTerraplen(d, K, gamma, H, resultado))
                return falla();
            cargas.instalacion = resultado;
            cargas.terraplen = resultado;
            break;
        case ZanjaTerraplenada: {
            const long double b = d.b;
            if (!Guarda(d.ho, PlanoZanjaTerraplenada(b, d.h2r)))
                return falla();
            const long double ho = d.ho;
            const long double xb = 2.0L * K * H / b;
            if (H <= ho) {
                if (!Guarda(d.Czt, (1.0L - std::exp(-xb)) / xb))
                    return falla();
            } else {
                const long double ey0 = std::exp(-2.0L * K * ho / b);
                if (!Guarda(d.Czt, (1.0L - ey0) / xb + ((H - ho) / H) * ey0))
                    return falla();
            }
            if (!menorQueTerraplen(d.Czt * gamma * H * b, AvisoZanjaTerraplenada))
                return falla();
            break;
        }
        default: d.RigeTerraplen = 0; break;
        }
        if (!Vale(resultado) || !Cabe(resultado)) // quien llama lo guarda
            return falla();
        if (!aviso.empty())
            texto = std::move(aviso);
        if (comparadas)
            *comparadas = cargas;
        return resultado;
    } catch (const ErrorComaFlotante&) {
        // Lo que aún lanza: el aviso redactado con un número que no cabe.
        return falla();
    }
}

long double PlanoZanjaTerraplenada(long double b, long double h2r)
{
    const long double r = h2r / b;
    const long double coef = r <= 0.5L ? 0.6L : r <= 1.0L ? 1.52L : r <= 1.5L ? 2.515L : 4.46L;
    return coef * b;
}
