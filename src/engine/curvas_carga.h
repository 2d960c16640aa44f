#pragma once
// Curvas de carga de una instalación: la carga de cálculo y las cargas que
// forman qtotal para cada altura de relleno, de 0.1 m en 0.1 m.

#include "engine/limites_metodo.h"
#include "engine/validez_clase.h"
#include "project/datos_calculo.h"

#include <optional>
#include <string>
#include <vector>

// Cargas de una altura de relleno. Las de la carga de cálculo son las de
// CargaSonda (engine/altura_valida.h): en terraplén con una clase de apoyo el
// factor de apoyo es el de esa altura.
struct PuntoCurvas {
    long double hr = 0.0L;    // m
    long double carga = 0.0L; // carga de cálculo, kN/m²; 0 si el cálculo falló
    // El cálculo de esta altura dio resultado: ni TextoClase "Error" ni la
    // carga del relleno sin calcular. Sin resultado, las cargas son 0 y no
    // valen como cargas.
    bool calculado = true;
    long double fap = 0.0L; // factor de apoyo usado
    long double qr = 0.0L;  // tierras, kN/m (tras la regla de la menor)
    long double qTrafico = 0.0L;
    long double qPuntual = 0.0L;
    long double qSuperficie = 0.0L;
    long double qtotal = 0.0L;
    // Las dos cargas del relleno que compara la regla de la menor (kN/m): la de
    // la instalación y la del mismo tubo en terraplén (ComparaCargasRelleno).
    long double qrInstalacion = 0.0L;
    long double qrTerraplen = 0.0L;
    bool rigeTerraplen = false; // la regla tomó la del terraplén
};

// Alturas seguidas de las curvas (de la primera a la última, m) que comparten
// algo que decir: la causa de un cálculo sin resultado o el motivo del tráfico
// sin calcular, en pocas palabras.
struct TramoAlturas {
    long double desde = 0.0L;
    long double hasta = 0.0L;
    std::string texto;
};

// Un cambio de clase entre dos alturas seguidas con resultado: hr es la
// primera con la clase nueva. 0 es "por encima de la última clase".
struct CambioClase {
    long double hr = 0.0L;
    int antes = 0;
    int despues = 0;
};

// Un cruce de las dos cargas de tierras de la regla de la menor: la altura
// (afinada entre los dos puntos de las curvas hasta menos de 1 mm) y la carga.
struct CruceTierras {
    long double hr = 0.0L;
    long double carga = 0.0L;
};

struct CurvasCarga {
    std::vector<PuntoCurvas> puntos; // hr creciente, de 0.1 m hasta alturaMaxima
    long double alturaMaxima = 0.0L; // la mayor de 2·hr y 10 m (como mucho AlturaMaximaCurvas)
    // La altura del registro y su carga de cálculo, la de CalculaClase con el
    // Fap del registro (la que muestra la memoria).
    long double hrActual = 0.0L;
    long double cargaActual = 0.0L;
    bool calculoValido = true; // el cálculo a esa altura no falló (su clase no es TextoClaseError)
    // La mayor altura válida de la memoria (AlturaValida), si la búsqueda la encuentra.
    std::optional<long double> alturaValida;
    // Las alturas entre las que se mantiene la clase (IntervaloValido); nada si
    // el cálculo falla o ninguna clase sirve.
    std::optional<IntervaloValidez> intervalo;
    // Por qué falla el cálculo a la altura del registro, si falla.
    std::optional<CausaFallo> causaActual;
    // Alturas sin resultado, con su causa (CausaFallo::breve).
    std::vector<TramoAlturas> sinResultado;
    // Alturas con un vehículo elegido cuya carga de tráfico no se calcula, con
    // los motivos (TextoBreveSinTrafico, unidos por ", ").
    std::vector<TramoAlturas> sinTrafico;
    std::vector<CambioClase> cambiosClase;
    std::vector<CruceTierras> crucesTierras; // zanja y zanja terraplenada
    // Zanja y zanja terraplenada comparan su carga de tierras con la del terraplén.
    bool comparaTerraplen = false;
    std::uint8_t instalacion = Zanja; // TipoInstalacion del registro
};

// Tope del eje de alturas, m.
inline constexpr long double AlturaMaximaCurvas = 1000.0L;

// Las curvas de la instalación del registro: alturas k·0.1 m (k = 1, 2...,
// cada una guardada como Real48) hasta la mayor de 2·hr y 10 m. Trabaja sobre
// copias: el registro no cambia.
CurvasCarga CalculaCurvasCarga(const DatosCalculo& d);
