#pragma once
// Prueba con ventanas sobre un registro propio, el que la prueba da a cada
// ventana y orden que crea; responde a las interacciones con una
// InteraccionPrueba.

#include "comun/interaccion_prueba.h"
#include "project/datos_calculo.h"

#include <gtest/gtest.h>

class ConRegistroPropio : public ::testing::Test {
protected:
    InteraccionPrueba interaccion;
    DatosCalculo datos;
};
