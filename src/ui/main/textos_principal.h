#pragma once
// Lo que muestran las etiquetas calculadas de la ventana principal y los textos
// de sus avisos, obtenidos del registro sin tocar ningún control.

#include "project/datos_calculo.h"

#include <cstdint>
#include <optional>
#include <string>

// Texto de Lqt: carga de tráfico del vehículo elegido para Di y hr, " kN/m" detrás.
std::string TextoCargaTrafico(const DatosCalculo& d);

// Paneles del relleno: con "Definido por usuario" se ven los tres campos del
// usuario; con un relleno de tabla, λ·μ' y el peso específico de la tabla.
struct PanelesRelleno {
    bool usuario = false;
    std::string lambdaMi; // texto de LLambdami, vacío con relleno del usuario
    std::string peso;     // texto de LPeso (con " kN/m3"), vacío con relleno del usuario
};
PanelesRelleno PanelRelleno(std::uint8_t tipoRelleno);

// Pregunta del aviso de espesor mínimo, si hay que hacerla: el espesor está por
// debajo del mínimo del catálogo para Di y el aviso sigue activado.
std::optional<std::string> PreguntaAvisoEs(const DatosCalculo& d);

// Pregunta del aviso de resguardo lateral en la zanja, si hay que hacerla.
std::optional<std::string> PreguntaAvisoB(const DatosCalculo& d);

// Pregunta del aviso de tráfico sin calcular (vehículo elegido con hr < 0.3 m
// o Di fuera de las tablas de tráfico), si el aviso sigue activado.
std::optional<std::string> PreguntaAvisoTrafico(const DatosCalculo& d, bool activado);
