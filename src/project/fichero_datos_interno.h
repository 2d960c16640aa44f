#pragma once
// Lo que comparten la lectura (fichero_datos.cpp) y la escritura
// (guardado_datos.cpp) del fichero de datos.

#include "project/campos_registro.h"
#include "project/datos_calculo.h"
#include "project/fichero_datos.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

// Una línea del fichero tiene a lo sumo 255 caracteres.
inline constexpr int LargoLineaFichero = 255;

// El miembro de tipo T que guarda la etiqueta del código (el primero de
// CamposRegistro); nullptr si el código no guarda ninguno de ese tipo. La
// tabla se hace una vez: la lectura lo busca en cada línea de valor.
template <class T>
T DatosCalculo::*MiembroDeEtiqueta(int codigo)
{
    static const auto miembros = [] {
        std::array<T DatosCalculo::*, NumeroEtiquetas + 1> m{};
        for (const CampoRegistro& c : CamposRegistro())
            if (c.etiqueta > 0 && c.etiqueta <= NumeroEtiquetas && !m[c.etiqueta])
                if (const auto* miembro = std::get_if<T DatosCalculo::*>(&c.miembro))
                    m[static_cast<std::size_t>(c.etiqueta)] = *miembro;
        return m;
    }();
    return codigo > 0 && codigo <= NumeroEtiquetas ? miembros[static_cast<std::size_t>(codigo)]
                                                   : nullptr;
}

// El campo de tipo T que guarda la etiqueta del código; nullptr si el código
// no guarda ninguno de ese tipo.
template <class T, class Registro>
auto CampoDeEtiqueta(Registro& d, int codigo) -> decltype(&(d.*std::declval<T DatosCalculo::*>()))
{
    const auto miembro = MiembroDeEtiqueta<T>(codigo);
    return miembro ? &(d.*miembro) : nullptr;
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
