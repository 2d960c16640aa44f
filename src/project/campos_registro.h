#pragma once
// Los campos del registro DatosCalculo en una sola tabla, con su nombre y en su
// orden de declaración, y la etiqueta del fichero de datos de los que lo
// tienen: el fichero de datos, la salida JSON del uso por lotes y todo lo que
// recorre el registro entero la usan.

#include "project/datos_calculo.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

struct CampoRegistro {
    using Miembro = std::variant<Real48 DatosCalculo::*, std::string DatosCalculo::*,
                                 std::uint8_t DatosCalculo::*, bool DatosCalculo::*>;
    const char* nombre;
    Miembro miembro;
    // Código de la etiqueta del fichero de datos que lo guarda; 0 si no tiene
    // línea en el fichero.
    int etiqueta = 0;
};

inline constexpr int NumeroCamposRegistro = 54;

// Todos los campos, en el orden en que DatosCalculo los declara.
const std::array<CampoRegistro, NumeroCamposRegistro>& CamposRegistro();
