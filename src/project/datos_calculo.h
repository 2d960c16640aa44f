#pragma once
// El registro único de un cálculo y sus valores iniciales.

#include "project/real48.h"

#include <cstdint>
#include <string>

// Tipos enumerados de un byte; su valor es el índice de la pestaña o del
// desplegable correspondiente de la ventana principal.
enum TipoInstalacion : std::uint8_t { Zanja = 0, Terraplen = 1, ZanjaTerraplenada = 2 };
enum TipoBase : std::uint8_t { Roca = 0, SueloCompacto = 1, SueloNatural = 2 };
enum TipoRelleno : std::uint8_t {
    ArcillaPlastica = 0,
    ArcillaOrdinaria = 1,
    ArenaArcillosa = 2,
    ArenasYGravas = 3,
    Zahorras = 4,
    DefinidoPorUsuario = 5
};
enum TipoTrafico : std::uint8_t { Ninguna = 0, Eje70 = 1, Eje130 = 2, Carro600 = 3 };

// Textos de las pestañas de instalación y de los desplegables, en el orden de sus valores.
inline constexpr const char* TextosInstalacion[3] = {"ZANJA", "TERRAPLEN", "ZANJA TERRAPLENADA"};
inline constexpr const char* TextosBase[3] = {"Roca o suelo rígido (no asentable)",
                                              "Suelo compacto (ordinario)",
                                              "Suelo natural (asentable)"};
inline constexpr const char* TextosRelleno[6] = {"Arcilla Plástica",
                                                 "Arcilla Ordinaria",
                                                 "Arena Arcillosa",
                                                 "Arenas y Gravas",
                                                 "Mat.Gran.sin Cohesión (Zahorras)",
                                                 "Definido por usuario"};
inline constexpr const char* TextosTrafico[4] = {"Ninguna", "Eje simple de 70 kN (7 t.)",
                                                 "Eje simple de 130 kN (13 t.)",
                                                 "Carro tres ejes de 600 kN (60 t.)"};

// Código del tipo de apoyo (TipoApoyo): 0 a 2 clases A, B, C de terraplén;
// 3 a 13 los once apoyos predefinidos en zanja; 14 factor escrito a mano.
inline constexpr std::uint8_t ApoyoClaseA = 0;
inline constexpr std::uint8_t ApoyoPrimeroZanja = 3;
inline constexpr std::uint8_t ApoyoUltimoZanja = 13;
inline constexpr std::uint8_t ApoyoManual = 14;

// Los textos son UTF-8. Los campos siguen el orden de declaración del registro.
struct DatosCalculo {
    Real48 b;
    Real48 C;
    Real48 Ct;
    Real48 Cz;
    Real48 Czt;
    Real48 c;
    Real48 D;
    Real48 De;
    Real48 Di;
    Real48 Es;
    Real48 fck;
    Real48 fi;
    Real48 fi1;
    Real48 gamma;
    Real48 ho;
    Real48 hr;
    Real48 h1r;
    Real48 h2r;
    Real48 lambda;
    Real48 mi;
    Real48 mi1;
    Real48 pi;
    Real48 LambdaMi;
    Real48 qm;
    Real48 qr;
    Real48 qs;
    Real48 qp;
    Real48 qtotal;
    Real48 qSuperficie;
    Real48 qPuntual;
    Real48 qTrafico;
    Real48 CargaCalculo;
    Real48 TaludHorizontal;
    Real48 TaludVertical;
    Real48 ResguardoLateral;
    Real48 n;
    Real48 Fap;
    std::string NombreFichero;
    std::string TextoClase;
    std::string ValorC;
    std::string ValorC2;
    std::string ValorB;
    std::string ValorA;
    std::uint8_t TipoBase = 0;
    std::uint8_t TipoInstalacion = 0;
    std::uint8_t TipoRelleno = 0;
    std::uint8_t TipoTrafico = 0;
    bool Modificado = false;
    bool TaludUsado = false;
    bool AvisoComparacion = false;
    bool AvisoEs = false;
    bool AvisoB = false;
    std::uint8_t RigeTerraplen = 0;
    std::uint8_t TipoApoyo = 0;

    bool operator==(const DatosCalculo&) const;
};

// Lo que ValoresIniciales necesita de la ventana principal.
class VentanaDatos {
public:
    virtual ~VentanaDatos() = default;
    // Vacía las tres áreas de texto: obra, sección tipo y cliente.
    virtual void VaciaTextos() = 0;
    virtual void PonTitulo(const std::string& titulo) = 0;
};

// Títulos de la ventana principal según el momento.
std::string TituloInicial();
std::string TituloGuardado(const std::string& ruta);
std::string TituloAbierto(const std::string& ruta);

// Pone el registro en su estado inicial. No redibuja nada: quien llama sigue
// con PintaVariables cuando la ventana debe mostrar el nuevo estado. Los campos
// de resultados, los textos del informe, C, c, fck, lambda, mi, mi1, pi, qm,
// TipoApoyo, TaludUsado y RigeTerraplen conservan su valor.
void ValoresIniciales(DatosCalculo& d, VentanaDatos* ventana);
