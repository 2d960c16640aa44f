// La tabla de campos del registro: todos los campos, en su orden; la
// comparación de registros los mira todos.
#include "project/campos_registro.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

namespace {

// Cuenta los miembros de un agregado probando a inicializarlo con cada vez más
// valores que se convierten en cualquier tipo.
struct Cualquiera {
    template <class T>
    operator T() const; // NOLINT: solo en contextos sin evaluar
};

template <class T, class... A>
constexpr std::size_t CuentaMiembros()
{
    if constexpr (requires { T{A{}..., Cualquiera{}}; })
        return CuentaMiembros<T, A..., Cualquiera>();
    else
        return sizeof...(A);
}

// Cambia el campo del registro a un valor distinto del que tiene.
void Cambia(DatosCalculo& d, const CampoRegistro::Miembro& miembro)
{
    std::visit(
        [&](auto m) {
            using Tipo = std::remove_reference_t<decltype(d.*m)>;
            if constexpr (std::is_same_v<Tipo, std::string>)
                d.*m += "x";
            else if constexpr (std::is_same_v<Tipo, bool>)
                d.*m = !(d.*m);
            else if constexpr (std::is_same_v<Tipo, Real48>)
                d.*m = d.*m + 1.0L;
            else
                d.*m = static_cast<Tipo>(d.*m + 1);
        },
        miembro);
}

} // namespace

TEST(CamposRegistro, TodosLosCamposUnaVezYEnSuOrden)
{
    static_assert(CuentaMiembros<DatosCalculo>() == NumeroCamposRegistro,
                  "un campo del registro falta en la tabla de campos");
    std::set<std::string> nombres;
    for (const CampoRegistro& c : CamposRegistro())
        EXPECT_TRUE(nombres.insert(c.nombre).second) << c.nombre;

    // El orden de la tabla es el de la memoria del registro.
    const auto direccion = [](const DatosCalculo& d, const CampoRegistro::Miembro& m) {
        return std::visit([&](auto p) { return reinterpret_cast<const char*>(&(d.*p)); }, m);
    };
    const DatosCalculo d;
    for (std::size_t i = 1; i < CamposRegistro().size(); ++i)
        EXPECT_LT(direccion(d, CamposRegistro()[i - 1].miembro),
                  direccion(d, CamposRegistro()[i].miembro))
            << CamposRegistro()[i].nombre;
    EXPECT_STREQ(CamposRegistro().front().nombre, "b");
    EXPECT_STREQ(CamposRegistro().back().nombre, "TipoApoyo");
}

TEST(CamposRegistro, DosRegistrosSonIgualesSoloConTodosSusCamposIguales)
{
    const DatosCalculo a;
    EXPECT_TRUE(a == a);
    for (const CampoRegistro& c : CamposRegistro()) {
        DatosCalculo b;
        Cambia(b, c.miembro);
        EXPECT_FALSE(a == b) << c.nombre;
        EXPECT_FALSE(b == a) << c.nombre;
    }
}

TEST(CamposRegistro, CadaEtiquetaDelFicheroGuardaUnSoloCampo)
{
    std::set<int> etiquetas;
    for (const CampoRegistro& c : CamposRegistro()) {
        if (c.etiqueta == 0)
            continue;
        EXPECT_TRUE(etiquetas.insert(c.etiqueta).second) << c.nombre;
        EXPECT_GE(c.etiqueta, 4) << c.nombre;
        EXPECT_LE(c.etiqueta, 46) << c.nombre;
    }
    // Todas las etiquetas con valor, salvo la cabecera (33) y la que no guarda nada (43).
    std::set<int> esperadas;
    for (int codigo = 4; codigo <= 46; ++codigo)
        if (codigo != 33 && codigo != 43)
            esperadas.insert(codigo);
    EXPECT_EQ(etiquetas, esperadas);
}
