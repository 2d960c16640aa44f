#pragma once
// Alturas de relleno entre las que se mantiene la clase de una instalación,
// hacia abajo y hacia arriba de su hr, con la misma sonda que la búsqueda de la
// altura válida del informe (CargaSonda y ExcedeFranja de
// engine/altura_valida.h). El informe conserva su propio texto; esto es para
// la memoria, los gráficos y la línea de estado. Nombres y firmas estables.

#include "project/datos_calculo.h"

#include <optional>
#include <string>

struct IntervaloValidez {
    int clase = 0;            // 60, 90, 135 o 180: la de la carga de cálculo del registro
    long double desde = 0.0L; // menor hr para la que se mantiene, m
    // Mayor hr para la que se mantiene (la de AlturaValida); nada si no cambia
    // en toda la búsqueda hacia arriba, que llega a hastaBuscado.
    std::optional<long double> hasta;
    long double hastaBuscado = 0.0L; // hr + 1000 m
    // desde es la menor hr con carga de tráfico: por debajo de 0.3 m las
    // tablas no la dan y la clase no se puede afirmar.
    bool desdeLimiteTrafico = false;
    // hasta es la mayor hr sin carga de tráfico: con la hr del registro por
    // debajo de 0.3 m, la clase no se puede afirmar donde el tráfico empieza.
    bool hastaLimiteTrafico = false;
};

// Menor altura de relleno para la que se mantiene la clase de la carga C1:
// baja hr de 10 en 10 y después de 0.1 en 0.1 (cada altura, hr − k·paso,
// guardada como Real48, sin acumular el redondeo de los pasos) mientras la sonda no pase de la
// franja de C1, la altura siga por encima de 0 y, si hay vehículo, sus tablas tienen el Di y la hr
// del registro no baja de 0.3 m (aunque pase de 4 m), no baje de 0.3 m (donde el tráfico deja de
// calcularse); da la última altura que se mantiene (hr si ya la primera sonda falla). Deja el
// registro exactamente como lo encontró.
long double AlturaValidaAbajo(DatosCalculo& d, long double C1);

// El intervalo de la clase del registro: la carga de cálculo de
// CalculaClase(TipoRelleno, Fap), como el informe, y las búsquedas hacia abajo
// (AlturaValidaAbajo) y hacia arriba (AlturaValida); con un vehículo y la hr
// del registro por debajo de 0.3 m (sin otro motivo de tráfico sin calcular),
// hacia arriba no pasa de la mayor hr + k·0.1 por debajo de 0.3 m. Nada cuando el cálculo
// falla (TextoClase "Error" o la carga del relleno sin calcular) o la carga
// pasa de la última clase. El registro no cambia.
std::optional<IntervaloValidez> IntervaloValido(const DatosCalculo& d);

// "Clase 90 válida para 0.3 ≤ hr ≤ 13.4 m" o, si no cambia hacia arriba,
// "Clase 90 válida para hr ≥ 0.3 m: no cambia hasta 1002 m".
std::string TextoIntervaloValido(const IntervaloValidez& v);
