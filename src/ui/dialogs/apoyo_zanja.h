#pragma once
// Factor de apoyo en zanja y zanja terraplenada: los once apoyos predefinidos,
// los valores que muestra el diálogo y lo que escribe cada botón.

#include "project/datos_calculo.h"
#include "ui/dialogs/campos_principales.h"

#include <array>
#include <cstdint>
#include <string>

enum class PaginaApoyo { Hormigon, Granular, Directo };

// Altura de la cuna o de la cama sobre el punto más bajo del tubo.
enum class AlturaApoyo { Ninguna, MitadDe, CuartoDe, SextoDe };

struct CasoApoyoZanja {
    std::uint8_t codigo; // TipoApoyo
    PaginaApoyo pagina;
    const char* cabecera;    // texto que encabeza el caso (vacío en la columna de Hormigón)
    bool coberturaCalculada; // cubre "≥ hr/8" en vez de "≥ 0.30 m."
    AlturaApoyo altura;
    const char* boton; // "Fap=4.0"
    long double factor;
};

// Los once apoyos, en el orden de sus códigos 3 a 13.
extern const std::array<CasoApoyoZanja, 11> CasosApoyoZanja;

// Recurso del dibujo de un apoyo: ":/imagenes/apoyos/Caso03.svg" ...
std::string DibujoApoyoZanja(std::uint8_t codigo);

// Textos de las etiquetas calculadas del diálogo, sin unidad.
struct TextosApoyoZanja {
    std::string mitadDe;   // t11, t12, t21: De/2
    std::string cuartoDe;  // t13, t14: De/4
    std::string sextoDe;   // t15, t16, t23, T25: De/6
    std::string cobertura; // T31, t22, t24: hr/8 si pasa de 0.30, si no "0.30"
    std::string camaSuelo; // LSuelo
    std::string camaRoca;  // LRoca
};

TextosApoyoZanja CalculaTextosApoyoZanja(const DatosCalculo& d);

// Lo que hace el botón de un apoyo: escribe el factor y el código, marca el
// cálculo modificado, sube hr (solo en zanja) y h''r a sus mínimos.
void AsignaApoyo(DatosCalculo& d, CamposPrincipales& campos, std::uint8_t codigo,
                 long double factor);
