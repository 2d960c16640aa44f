#include "engine/carga_relleno.h"

#include "engine/calculo_interno.h"
#include "engine/fallos.h"
#include "engine/rellenos.h"
#include "project/formato.h"

#include <cmath>

using motor::Vigila;

namespace {

// Escribe LambdaMi y, según el tipo, gamma o lambda. Un tipo fuera de 0 a 5
// deja el registro como está.
void AplicaRelleno(DatosCalculo& d, std::uint8_t tipo)
{
    if (tipo <= Zahorras) {
        const auto& relleno = TablaRellenos()[tipo];
        d.LambdaMi = relleno.LambdaMi;
        d.gamma = relleno.gamma;
    } else if (tipo == DefinidoPorUsuario) {
        // Los ángulos se pasan a radianes con 3.141592 y π/4 se escribe 0.785398.
        const long double a = 0.785398L - d.fi * 3.141592L / 360.0L;
        const long double t = std::tan(a);
        d.lambda = Vigila(t * t); // coeficiente activo de Rankine, tan²(π/4 − φ/2)
        d.LambdaMi = Vigila(d.lambda * std::tan(d.fi1 * 3.141592L / 180.0L));
    }
}

// Tubo en terraplén (proyección positiva): escribe ho y Ct y devuelve la carga.
long double CargaTerraplen(DatosCalculo& d, long double K, long double gamma, long double H)
{
    if (d.TipoBase <= SueloNatural)
        d.ho = Vigila(CoefPlanoBase()[d.TipoBase] * d.De);
    const long double De = d.De;
    const long double ho = d.ho;
    const long double x = 2.0L * K * H / De;
    if (H <= ho) {
        d.Ct = Vigila((std::exp(x) - 1.0L) / x);
    } else {
        // Proyección incompleta: el primer término se divide por x, el de H.
        const long double ex0 = std::exp(2.0L * K * ho / De);
        d.Ct = Vigila((ex0 - 1.0L) / x + ((H - ho) / H) * ex0);
    }
    return Vigila(d.Ct * gamma * H * De);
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
// que daría redactarlo: FormatoReal redondea cada carga a Real48.
template <typename Redacta>
void Aviso(const DatosCalculo& d, bool redactaAviso, long double qt, long double q,
           std::string& aviso, Redacta redacta)
{
    if (!d.AvisoComparacion)
        return;
    if (redactaAviso) {
        aviso = redacta(qt, q);
    } else {
        motor::CompruebaCabe(qt);
        motor::CompruebaCabe(q);
    }
}

// La regla de la menor: de la carga q de la instalación y la qt del mismo tubo
// en terraplén rige la menor; si rige la del terraplén, lo anota y avisa.
template <typename Redacta>
long double Menor(DatosCalculo& d, long double q, long double qt, CargasComparadas& cargas,
                  bool redactaAviso, std::string& aviso, Redacta redacta)
{
    cargas.instalacion = q;
    cargas.terraplen = qt;
    cargas.rigeTerraplen = q > qt;
    d.RigeTerraplen = cargas.rigeTerraplen ? 1 : 0;
    if (!cargas.rigeTerraplen)
        return q;
    Aviso(d, redactaAviso, qt, q, aviso, redacta);
    return qt;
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
    // Como se guardan las cargas (y como las escribe el aviso).
    try {
        cargas.instalacion = Real48(cargas.instalacion);
        cargas.terraplen = Real48(cargas.terraplen);
    } catch (const ErrorComaFlotante&) {
        motor::BorraFallos();
        return {};
    }
    if (cargas.instalacion != 0.0L || cargas.terraplen != 0.0L) {
        cargas.Ct = copia.Ct;
        if (d.TipoInstalacion == Zanja)
            cargas.Cz = copia.Cz;
        else if (d.TipoInstalacion == ZanjaTerraplenada)
            cargas.Czt = copia.Czt;
    }
    return cargas;
}

long double motor::CargaRelleno(DatosCalculo& d, std::uint8_t tipoRelleno, long double H,
                                std::string& texto, bool redactaAviso, CargasComparadas* comparadas)
{
    CargasComparadas cargas;
    try {
        AplicaRelleno(d, tipoRelleno);
        const long double K = d.LambdaMi;
        const long double gamma = d.gamma;
        std::string aviso;
        long double resultado = 0.0L;
        switch (d.TipoInstalacion) {
        case Zanja: {
            const long double b = d.b;
            const long double xb = 2.0L * K * H / b;
            d.Cz = Vigila((1.0L - std::exp(-xb)) / xb);
            const long double qz = Vigila(d.Cz * gamma * H * b);
            const long double qt = CargaTerraplen(d, K, gamma, H);
            resultado = Menor(d, qz, qt, cargas, redactaAviso, aviso, AvisoZanja);
            break;
        }
        case Terraplen:
            d.RigeTerraplen = 0;
            resultado = CargaTerraplen(d, K, gamma, H);
            cargas.instalacion = resultado;
            cargas.terraplen = resultado;
            break;
        case ZanjaTerraplenada: {
            const long double b = d.b;
            d.ho = Vigila(PlanoZanjaTerraplenada(b, d.h2r));
            const long double ho = d.ho;
            const long double xb = 2.0L * K * H / b;
            if (H <= ho) {
                d.Czt = Vigila((1.0L - std::exp(-xb)) / xb);
            } else {
                const long double ey0 = std::exp(-2.0L * K * ho / b);
                d.Czt = Vigila((1.0L - ey0) / xb + ((H - ho) / H) * ey0);
            }
            const long double qzt = Vigila(d.Czt * gamma * H * b);
            const long double qt =
                CargaTerraplen(d, K, gamma, H); // deja en ho el plano del terraplén
            resultado = Menor(d, qzt, qt, cargas, redactaAviso, aviso, AvisoZanjaTerraplenada);
            break;
        }
        default: d.RigeTerraplen = 0; break;
        }
        motor::CompruebaCabe(Vigila(resultado)); // quien llama lo guarda
        if (!aviso.empty())
            texto = std::move(aviso);
        if (comparadas)
            *comparadas = cargas;
        return resultado;
    } catch (const ErrorComaFlotante&) {
        motor::BorraFallos();
        d.RigeTerraplen = 0;
        texto = TextoErrorRelleno;
        if (comparadas)
            *comparadas = {};
        return 0.0L;
    }
}

long double PlanoZanjaTerraplenada(long double b, long double h2r)
{
    const long double r = h2r / b;
    const long double coef = r <= 0.5L ? 0.6L : r <= 1.0L ? 1.52L : r <= 1.5L ? 2.515L : 4.46L;
    return coef * b;
}
