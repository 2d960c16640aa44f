#pragma once
// Prueba con ventanas sobre el registro Datos(): responde a las interacciones
// con una InteraccionPrueba y deja el registro como lo encontró.

#include "comun/interaccion_prueba.h"
#include "project/datos_calculo.h"

#include <gtest/gtest.h>

class ConRegistroGuardado : public ::testing::Test {
protected:
    void SetUp() override { guardado_ = Datos(); }
    void TearDown() override { Datos() = guardado_; }

    InteraccionPrueba interaccion;

private:
    DatosCalculo guardado_;
};
