#pragma once
// EXPECT_NEAR para long double: compara sin pasar por double (EXPECT_NEAR
// convierte sus argumentos y -Wconversion lo señala), con el mismo mensaje.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace pruebas {

inline testing::AssertionResult CercaLargo(const char* ea, const char* eb, const char* et,
                                           long double a, long double b, long double tolerancia)
{
    const long double diferencia = std::fabs(a - b);
    if (diferencia <= tolerancia)
        return testing::AssertionSuccess();
    std::ostringstream s;
    s.precision(21);
    s << "La diferencia entre " << ea << " y " << eb << " es " << diferencia << ", más que " << et
      << ": " << ea << " = " << a << ", " << eb << " = " << b << ", " << et << " = " << tolerancia
      << ".";
    return testing::AssertionFailure() << s.str();
}

} // namespace pruebas

#define EXPECT_CERCA(a, b, tolerancia) EXPECT_PRED_FORMAT3(::pruebas::CercaLargo, a, b, tolerancia)
