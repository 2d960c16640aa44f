#include "project/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

long double Dos(int e)
{
    return std::ldexp(1.0L, e);
}

// Un long double de 80 bits armado a mano: mantisa con el bit entero explícito
// y 16 bits de signo y exponente.
long double Extendido(std::uint64_t mantisa, std::uint16_t signoExponente)
{
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &mantisa, sizeof mantisa);
    std::memcpy(b + 8, &signoExponente, sizeof signoExponente);
    long double x;
    std::memcpy(&x, b, sizeof x);
    return x;
}

// El redondeo escrito con la aritmética de la biblioteca, para comparar.
long double RedondeoDeReferencia(long double x)
{
    if (std::isnan(x))
        throw ErrorOperacionNoValida();
    if (std::isinf(x))
        throw ErrorDesbordamiento();
    if (x == 0.0L)
        return 0.0L;
    int e = 0;
    const long double m = std::frexp(std::fabs(x), &e);
    const long double magnitud = std::ldexp(std::round(std::ldexp(m, 40)), e - 40);
    if (magnitud > Real48::maximo())
        throw ErrorDesbordamiento();
    if (magnitud < Real48::minimo())
        return 0.0L;
    return std::signbit(x) ? -magnitud : magnitud;
}

// "valor", "desborda" o "no valida", para comparar también los errores.
std::string Resultado(long double (*redondea)(long double), long double x, long double& valor)
{
    try {
        valor = redondea(x);
        return "valor";
    } catch (const ErrorDesbordamiento&) {
        return "desborda";
    } catch (const ErrorOperacionNoValida&) {
        return "no valida";
    }
}

} // namespace

TEST(Real48, RedondeaLaFraccionA39BitsConEmpateLejosDeCero)
{
    const long double ulp = Dos(-39); // paso de la fracción entre 1 y 2
    struct Caso {
        long double entrada, esperado;
    };
    const Caso casos[] = {
        {1.0L + ulp / 2, 1.0L + ulp},         // empate exacto: sube
        {1.0L + ulp / 2 - Dos(-60), 1.0L},    // justo por debajo del empate
        {-(1.0L + ulp / 2), -(1.0L + ulp)},   // empate negativo: se aleja de cero
        {1.0L + 3 * ulp / 2, 1.0L + 2 * ulp}, // empate impar: también sube (no al par)
        {2.0L - ulp / 4, 2.0L},               // el acarreo pasa al exponente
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

TEST(Real48, BordesDelRedondeoEnLosBits)
{
    const long double mitadMaximo = std::ldexp(2.0L - Dos(-40), 126); // empate entre maximo y 2^127
    EXPECT_THROW(Real48::redondea(mitadMaximo), ErrorDesbordamiento);
    EXPECT_EQ(Real48::redondea(std::nextafter(mitadMaximo, 0.0L)), Real48::maximo());
    EXPECT_THROW(Real48::redondea(-std::numeric_limits<long double>::max()), ErrorDesbordamiento);
    // Justo por debajo de 2^-128: el redondeo lo sube al menor valor o lo deja en cero.
    EXPECT_EQ(Real48::redondea(std::ldexp(2.0L - Dos(-41), -129)), Dos(-128));
    EXPECT_EQ(Real48::redondea(-std::ldexp(2.0L - Dos(-40), -129)), -Dos(-128));
    EXPECT_EQ(Real48::redondea(std::ldexp(2.0L - Dos(-39), -129)), 0.0L);
    EXPECT_EQ(Real48::redondea(std::numeric_limits<long double>::denorm_min()), 0.0L);
    EXPECT_FALSE(std::signbit(Real48::redondea(-0.0L)));
    EXPECT_FALSE(std::signbit(Real48::redondea(-Dos(-200))));

    // Codificaciones que la aritmética no produce: pseudosubnormal (bit entero con
    // exponente 0) es diminuto; no normal (sin bit entero) y pseudoinfinito son NaN.
    EXPECT_EQ(Real48::redondea(Extendido(std::uint64_t{1} << 63, 0)), 0.0L);
    EXPECT_THROW(Real48::redondea(Extendido(std::uint64_t{1} << 62, 0x3FFF)),
                 ErrorOperacionNoValida);
    EXPECT_THROW(Real48::redondea(Extendido(0, 0x7FFF)), ErrorOperacionNoValida);
    EXPECT_THROW(Real48::redondea(Extendido(std::uint64_t{1} << 63, 0xFFFF)), ErrorDesbordamiento);
    EXPECT_THROW(Real48::redondea(-std::numeric_limits<long double>::quiet_NaN()),
                 ErrorOperacionNoValida);
}

TEST(Real48, RedondeoIgualAlDeLaAritmeticaDeLaBiblioteca)
{
    std::mt19937_64 azar(20240611);
    long double a = 0;
    long double b = 0;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t mantisa = azar() | (std::uint64_t{1} << 63);
        if (i % 2 != 0) // cerca del empate en el bit 24, con acarreos al exponente
            mantisa = (mantisa | 0xFFFFFFULL) - 0x7FFFFFULL + (azar() % 9) - 4;
        // Exponentes en torno a la unidad, a 2^-128, al mayor Real48 y a los extremos.
        const std::uint16_t exponentes[] = {static_cast<std::uint16_t>(16383 - 64 + azar() % 128),
                                            16254,
                                            16255,
                                            16509,
                                            16510,
                                            0x7FFE,
                                            static_cast<std::uint16_t>(azar() % 0x8000)};
        const auto exponente = exponentes[azar() % std::size(exponentes)];
        const long double x =
            Extendido(mantisa, static_cast<std::uint16_t>(exponente | (azar() & 0x8000)));
        const std::string esperado = Resultado(RedondeoDeReferencia, x, a);
        ASSERT_EQ(Resultado(Real48::redondea, x, b), esperado) << static_cast<double>(x);
        if (esperado == "valor") {
            ASSERT_EQ(std::memcmp(&a, &b, 10), 0) << static_cast<double>(x);
        }
    }
}
