#pragma once
// Lo que comparten la lectura (fichero_datos.cpp) y la escritura
// (guardado_datos.cpp) del fichero de datos.

#include "project/campos_registro.h"
#include "project/datos_calculo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

// Una línea del fichero tiene a lo sumo 255 caracteres.
inline constexpr int LargoLineaFichero = 255;

// El campo de tipo T que guarda la etiqueta del código; nullptr si el código
// no guarda ninguno de ese tipo.
template <class T, class Registro>
auto CampoDeEtiqueta(Registro& d, int codigo) -> decltype(&(d.*std::declval<T DatosCalculo::*>()))
{
    for (const CampoRegistro& c : CamposRegistro())
        if (c.etiqueta == codigo)
            if (const auto* miembro = std::get_if<T DatosCalculo::*>(&c.miembro))
                return &(d.*(*miembro));
    return nullptr;
}

template <class Registro>
auto CampoReal(Registro& d, int codigo)
{
    return CampoDeEtiqueta<Real48>(d, codigo);
}

template <class Registro>
auto CampoTexto(Registro& d, int codigo)
{
    return CampoDeEtiqueta<std::string>(d, codigo);
}

template <std::size_t N>
std::string TextoOpcion(const char* const (&textos)[N], std::uint8_t indice)
{
    return indice < N ? textos[indice] : "";
}
