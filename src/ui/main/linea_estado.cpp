#include "ui/main/linea_estado.h"

#include "engine/clase.h"
#include "engine/limite_clase.h"
#include "engine/limites_metodo.h"
#include "engine/validez_clase.h"

#include <vector>

namespace {

// Los datos sin los que el cálculo no puede hacerse, por su nombre en la ventana.
std::vector<std::string> Faltan(const DatosCalculo& d)
{
    std::vector<std::string> faltan;
    if (d.Di == 0.0L)
        faltan.push_back("Di");
    if (d.hr == 0.0L)
        faltan.push_back("hr");
    if (d.TipoInstalacion != Terraplen && d.b == 0.0L)
        faltan.push_back("b");
    if (d.Fap == 0.0L)
        faltan.push_back("el factor de apoyo");
    return faltan;
}

std::string Enumera(const std::vector<std::string>& partes)
{
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        if (i > 0)
            texto += i + 1 == partes.size() ? " y " : ", ";
        texto += partes[i];
    }
    return texto;
}

// "El valor de hr es inapropiado" → "el valor de hr es inapropiado".
std::string EnMinuscula(std::string texto)
{
    if (!texto.empty() && texto[0] >= 'A' && texto[0] <= 'Z')
        texto[0] = static_cast<char>(texto[0] - 'A' + 'a');
    return texto;
}

// Los datos que, si faltan, la causa del fallo nombra uno a uno: la línea los
// dice todos a la vez.
bool FaltaUnDato(const CausaFallo& causa)
{
    for (const char* breve : {"Fap = 0", "Di = 0", "hr = 0", "De = 0", "b = 0"})
        if (causa.breve == breve)
            return true;
    return false;
}

// La frase de la causa como continuación: sin mayúscula inicial ni punto final.
std::string Continuacion(std::string texto)
{
    if (!texto.empty() && texto.back() == '.')
        texto.pop_back();
    return EnMinuscula(texto);
}

std::string Calcula(const DatosCalculo& d)
{
    if (const auto causa = CausaDelFallo(d, d.Fap)) {
        const std::vector<std::string> faltan = Faltan(d);
        if (faltan.empty() || !FaltaUnDato(*causa))
            return SinResultado + Continuacion(causa->texto);
        return SinResultado + std::string(faltan.size() == 1 ? "falta " : "faltan ") +
               Enumera(faltan);
    }
    DatosCalculo copia = d;
    long double C1 = 0.0L;
    CalculaClase(copia, copia.TipoRelleno, copia.Fap, C1);
    std::string texto = "Carga de cálculo " + TextoCargaLimite(C1);
    if (const auto intervalo = IntervaloValido(d))
        return texto + " · " + TextoIntervaloValido(*intervalo);
    return texto + " · ninguna clase la admite (más de " +
           std::to_string(ClasesResistentes.back()) + " kN/m²)";
}

} // namespace

std::string TextoLineaEstado(const DatosCalculo& d)
{
    try {
        return Calcula(d);
    } catch (const ErrorComaFlotante& e) {
        return SinResultado + EnMinuscula(e.what());
    }
}
