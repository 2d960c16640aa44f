#include "ui/main/linea_estado.h"

#include "engine/altura_valida.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "project/formato.h"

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

std::string Calcula(DatosCalculo& d)
{
    long double C1 = 0.0L;
    const std::string aviso = CalculaClase(d, d.TipoRelleno, d.Fap, C1);
    // Sin la carga del relleno (que no se pudo calcular) la carga de cálculo no
    // es la de la instalación: tampoco hay resultado.
    if (d.TextoClase == TextoClaseError || aviso == TextoErrorRelleno) {
        const std::vector<std::string> faltan = Faltan(d);
        if (faltan.empty())
            return SinResultado + EnMinuscula(aviso);
        return SinResultado + std::string(faltan.size() == 1 ? "falta " : "faltan ") +
               Enumera(faltan);
    }
    std::string texto = "Carga de cálculo " + FormatoReal(C1) + " kN/m²";
    const int clase = ClaseMinima(d.CargaCalculo);
    if (clase == 0) {
        texto += " · ninguna clase la admite (más de " + std::to_string(ClasesResistentes.back()) +
                 " kN/m²)";
    } else {
        texto += " · Clase " + std::to_string(clase);
        const auto altura = AlturaValida(d, C1);
        texto += altura ? " · válida para hr hasta " + FormatoReal(*altura) + " m"
                        : " · válida para hr superiores a 1000 m";
    }
    return texto;
}

} // namespace

std::string TextoLineaEstado(const DatosCalculo& d)
{
    DatosCalculo copia = d;
    try {
        return Calcula(copia);
    } catch (const ErrorComaFlotante& e) {
        return SinResultado + EnMinuscula(e.what());
    }
}
