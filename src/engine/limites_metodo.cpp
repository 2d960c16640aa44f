/*
 * Repeats or mirrors parts of the calculation on a data record and turns the outcome into Spanish
 * sentences. For traffic, one function lists the reasons from Di, hr and the vehicle, and both
 * warnings pass that list, whole or filtered, to a shared phrase builder. The point load check
 * compares two figures and returns them for a separate function to word. The failure diagnosis
 * repeats CalculaClase on a copy and returns the first cause that matches, so the order of its
 * tests decides the message.
 */
#include "engine/limites_metodo.h"

#include "engine/apoyo_terraplen.h"
#include "engine/calculo_interno.h"
#include "engine/carga_relleno.h"
#include "engine/cargas.h"
#include "engine/clase.h"
#include "engine/fallos.h"
#include "project/formato.h"

#include <cmath>

// The limits themselves count as calculated: hr = 0.3 or Di = 3 adds no reason. The two height
// tests exclude each other, so the list holds at most two entries; hr = 0.29 with Di = 3.5 gives
// AlturaBaja, then DiametroFuera.
std::vector<MotivoSinTrafico> TraficoNoCalculado(long double Di, long double hr, int vehiculo)
{
    std::vector<MotivoSinTrafico> motivos;
    if (vehiculo < Eje70 || vehiculo > Carro600)
        return motivos;
    // Las comparaciones de CargaTrafico.
    if (hr < 0.3L)
        motivos.push_back(MotivoSinTrafico::AlturaBaja);
    if (hr > 4.0L)
        motivos.push_back(MotivoSinTrafico::AlturaAlta);
    if (Di < 0.15L || Di > 3.0L)
        motivos.push_back(MotivoSinTrafico::DiametroFuera);
    return motivos;
}

std::string TextoBreveSinTrafico(MotivoSinTrafico m)
{
    switch (m) {
    case MotivoSinTrafico::AlturaBaja: return "hr < 0.3 m";
    case MotivoSinTrafico::AlturaAlta: return "hr > 4 m";
    case MotivoSinTrafico::DiametroFuera: return "Di fuera de 0.15–3 m";
    }
    return {};
}

namespace {

std::optional<std::string> FraseSinTrafico(const DatosCalculo& d,
                                           const std::vector<MotivoSinTrafico>& motivos)
{
    // This exit also guards the index below: TraficoNoCalculado fills the list only for vehicles
    // from Eje70 to Carro600, so TextosTrafico is not read with another value.
    if (motivos.empty())
        return std::nullopt;
    std::string texto = std::string("La carga de tráfico del vehículo «") +
                        TextosTrafico[d.TipoTrafico] + "» no se calcula y se toma 0: ";
    for (std::size_t i = 0; i < motivos.size(); ++i) {
        if (i > 0)
            texto += "; ";
        switch (motivos[i]) {
        case MotivoSinTrafico::AlturaBaja:
            texto += "hr = " + FormatoReal(d.hr) +
                     " m está por debajo de 0.3 m, la menor altura de relleno de las tablas de "
                     "tráfico";
            break;
        case MotivoSinTrafico::AlturaAlta:
            texto += "hr = " + FormatoReal(d.hr) +
                     " m pasa de 4 m, la mayor altura de relleno de las tablas de tráfico";
            break;
        case MotivoSinTrafico::DiametroFuera:
            texto += "Di = " + FormatoReal(d.Di) +
                     " m está fuera de los diámetros de las tablas de tráfico (0.15 a 3 m)";
            break;
        }
    }
    return texto + ".";
}

} // namespace

std::optional<std::string> AvisoSinTrafico(const DatosCalculo& d)
{
    return FraseSinTrafico(d, TraficoNoCalculado(d.Di, d.hr, d.TipoTrafico));
}

std::optional<std::string> AvisoTraficoInseguro(const DatosCalculo& d)
{
    std::vector<MotivoSinTrafico> motivos = TraficoNoCalculado(d.Di, d.hr, d.TipoTrafico);
    // With hr = 5 and Di = 3.5 the diameter reason stays and is worded alone; with hr = 5 and Di =
    // 1 the list ends up empty and FraseSinTrafico returns nothing.
    std::erase(motivos, MotivoSinTrafico::AlturaAlta);
    return FraseSinTrafico(d, motivos);
}

std::optional<ExcesoPuntual> CargaPuntualExcesiva(const DatosCalculo& d)
{
    if (d.qp == 0.0L)
        return std::nullopt;
    motor::AmbitoFallos ambito;
    ExcesoPuntual e;
    e.carga = CargaPuntual(d);
    e.aplicada = 9.8L * d.qp;
    // The negated comparison also returns nothing when both figures are equal or the applied load
    // is NaN.
    if (motor::HayFallo() || !std::isfinite(e.carga) || !(std::fabs(e.carga) > e.aplicada))
        return std::nullopt;
    return e;
}

std::string TextoCargaPuntualExcesiva(const ExcesoPuntual& e)
{
    return "La carga puntual sobre el tubo, " + FormatoReal(e.carga) +
           " kN/m, pasa de la carga aplicada, " + FormatoReal(e.aplicada) +
           " kN: en un metro de tubo el método da más carga de la que la carga puede "
           "transmitir. Se mantiene el resultado del método.";
}

namespace {

// La clase de apoyo del terraplén que no se aplica por su n, si es el caso.
std::optional<CausaFallo> ClaseNoAplicable(const DatosCalculo& d, long double fap)
{
    // A nonzero fap means the class did apply. De = 0 is left out here because the factor computed
    // below depends on De.
    if (d.TipoInstalacion != Terraplen || d.TipoApoyo > 2 || fap != 0.0L || d.De == 0.0L)
        return std::nullopt;
    // FactorApoyoTerraplen counts classes from 1 and TipoApoyo from 0: TipoApoyo 1 is class 2,
    // letter B.
    const int clase = d.TipoApoyo + 1;
    // The factor is computed again because the caller's fap may be 0 for a reason other than n.
    if (FactorApoyoTerraplen(d.n, d.hr, d.De, clase) != 0.0L)
        return std::nullopt;
    const std::string letra(1, static_cast<char>('A' + d.TipoApoyo));
    const std::string n = FormatoReal(d.n);
    if (d.n < 0.0L)
        return CausaFallo{"El apoyo de clase " + letra + " no se aplica con n = " + n +
                              ": n no puede ser negativo.",
                          "clase " + letra + " no aplicable (n < 0)"};
    // The limit depends on the class: n = 0.95 is reported against 0.6 in class B and 0.83 in
    // class C.
    const char* limite = clase == 2 && d.n > 0.6L    ? "0.6"
                         : clase == 3 && d.n > 0.83L ? "0.83"
                                                     : "0.9";
    return CausaFallo{"El apoyo de clase " + letra + " no se aplica con n = " + n +
                          ": admite n hasta " + limite + ".",
                      "clase " + letra + " no aplicable (n > " + limite + ")"};
}

} // namespace

std::optional<CausaFallo> CausaDelFallo(const DatosCalculo& d, long double fap)
{
    // The calculation writes its results into the record it receives. LambdaMi and gamma are later
    // read from this copy, as the calculation left them.
    DatosCalculo copia = d;
    long double carga = 0.0L;
    const std::string texto = CalculaClase(copia, copia.TipoRelleno, fap, carga);
    if (copia.TextoClase != TextoClaseError && texto != TextoErrorRelleno)
        return std::nullopt;
    // Must come before the fap test: a class ruled out by n also arrives with fap = 0, and the
    // general message would hide the real cause.
    if (auto c = ClaseNoAplicable(d, fap))
        return c;
    if (fap == 0.0L)
        return CausaFallo{"El factor de apoyo es 0.", "Fap = 0"};
    if (d.Di == 0.0L)
        return CausaFallo{"El diámetro interior Di es 0.", "Di = 0"};
    if (d.hr == 0.0L)
        return CausaFallo{"Sin altura de relleno (hr = 0) no se puede calcular la carga del "
                          "relleno ni la puntual.",
                          "hr = 0"};
    if (d.De == 0.0L)
        return CausaFallo{"El diámetro exterior De es 0.", "De = 0"};
    if (d.TipoInstalacion != Terraplen && d.b == 0.0L)
        return CausaFallo{"La anchura de la zanja b es 0.", "b = 0"};
    if (copia.LambdaMi == 0.0L)
        return CausaFallo{"El coeficiente λμ' del relleno es 0 (ángulos de rozamiento 0).",
                          "λμ' = 0"};
    if (d.qs != 0.0L && d.TipoInstalacion != Zanja && copia.gamma == 0.0L)
        return CausaFallo{"Con un peso específico del relleno 0 no se puede calcular la carga "
                          "repartida.",
                          "γ = 0"};
    // Last resort, so that a failed calculation always gets a cause and an empty result means it
    // did not fail.
    return CausaFallo{"Los datos dan números que no se pueden calcular (Valores inapropiados).",
                      "valores inapropiados"};
}
