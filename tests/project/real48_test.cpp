#include "project/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

long double Dos(int e)
{
    return std::ldexp(1.0L, e);
}

} // namespace

TEST(Real48, RedondeaLaFraccionA39BitsConEmpateLejosDeCero)
{
    const long double ulp = Dos(-39); // paso de la fracción entre 1 y 2
    struct Caso {
        long double entrada, esperado;
    };
    const Caso casos[] = {
        {1.0L + ulp / 2, 1.0L + ulp},           // empate exacto: sube
        {1.0L + ulp / 2 - Dos(-60), 1.0L},      // justo por debajo del empate
        {-(1.0L + ulp / 2), -(1.0L + ulp)},     // empate negativo: se aleja de cero
        {1.0L + 3 * ulp / 2, 1.0L + 2 * ulp},   // empate impar: también sube (no al par)
        {2.0L - ulp / 4, 2.0L},                 // el acarreo pasa al exponente
    };
    for (const auto& c : casos)
        EXPECT_EQ(Real48(c.entrada).valor(), c.esperado) << static_cast<double>(c.entrada);
}

TEST(Real48, ExtremosDelRango)
{
    EXPECT_EQ(Real48::minimo(), Dos(-128));
    EXPECT_EQ(Real48(Dos(-128)).valor(), Dos(-128));
    EXPECT_EQ(Real48(Dos(-129)).valor(), 0.0L);
    EXPECT_EQ(Real48(-Dos(-130)).valor(), 0.0L);
    EXPECT_EQ(Real48(Real48::maximo()).valor(), Real48::maximo());
    EXPECT_NEAR(static_cast<double>(Real48::maximo()), 1.7014118346e38, 1e28);
    // Por encima del mayor valor, también cuando el redondeo lo llevaría a 2^127.
    EXPECT_THROW(Real48(Real48::maximo() * 1.0001L), ErrorDesbordamiento);
    EXPECT_THROW(Real48(Dos(127) - Dos(80)), ErrorDesbordamiento);
    EXPECT_THROW(Real48(-Dos(130)), ErrorDesbordamiento);
    volatile long double cero = 0.0L;
    EXPECT_THROW(Real48(1.0L / cero), ErrorDesbordamiento);
    EXPECT_THROW(Real48(cero / cero), ErrorOperacionNoValida);
}

TEST(Real48, ValoresGuardadosDeDecimalesTipicos)
{
    // 0.15 queda algo por encima, 0.6 por encima, 0.0005 y 0.7 por debajo.
    EXPECT_NEAR(static_cast<double>(Real48(0.15L).valor() - 0.15L), 9.095e-14, 1e-17);
    EXPECT_GT(Real48(0.6L).valor(), 0.6L);
    EXPECT_LT(Real48(0.0005L).valor(), 0.0005L);
    EXPECT_NEAR(static_cast<double>(Real48(0.0005L).valor()), 0.00049999999999972, 1e-17);
    EXPECT_LT(Real48(0.7L).valor(), 0.7L);
    EXPECT_LT(Real48(0.605L).valor(), 0.605L);
    EXPECT_LT(Real48(0.83L).valor(), 0.83L);
}

TEST(Real48, AsignacionYOperacionesRedondean)
{
    Real48 x;
    x = 1.0L / 3.0L;
    EXPECT_NE(x.valor(), 1.0L / 3.0L);
    EXPECT_EQ(x.valor(), Real48::redondea(1.0L / 3.0L));
    Real48 y = 0.1L;
    y += 0.2L;
    EXPECT_EQ(y.valor(), Real48::redondea(Real48(0.1L) + 0.2L));
    // Un error de desbordamiento deja el valor anterior.
    Real48 z = 5;
    EXPECT_THROW(z = 1e39L, ErrorDesbordamiento);
    EXPECT_EQ(z.valor(), 5.0L);
}

TEST(Real48, BytesEnOrdenDeAlmacenamiento)
{
    // 1.0: exponente 129, fracción 0.
    EXPECT_EQ(Real48(1).bytes(), (std::array<std::uint8_t, 6>{129, 0, 0, 0, 0, 0}));
    // -1.5: fracción 2^38 (bit alto de la fracción) y el signo.
    EXPECT_EQ(Real48(-1.5L).bytes(), (std::array<std::uint8_t, 6>{129, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(Real48(0).bytes(), (std::array<std::uint8_t, 6>{}));
    for (long double v : {0.15L, -2500.0L, 1e-30L, 1e37L, Real48::maximo(), Real48::minimo()})
        EXPECT_EQ(Real48::desdeBytes(Real48(v).bytes()).valor(), Real48(v).valor());
    // Exponente 0: vale 0 sean cuales sean los demás bits.
    EXPECT_EQ(Real48::desdeBytes({0, 1, 2, 3, 4, 0xFF}).valor(), 0.0L);
}
