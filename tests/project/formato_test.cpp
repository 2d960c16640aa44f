/*
 * Checks the conversions between numbers and text in both directions: reals written with a chosen
 * number of decimals, and texts read back as a validity flag plus a value. Most tests walk a table
 * of cases. The rounding is also compared with RedondeaDecimalGeneral on a fixed-seed random
 * sequence, so a failure can be repeated. The regional settings test changes state of the whole
 * process and puts it back at the end.
 */
#include "project/formato.h"
#include "project/formato_interno.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>

// At most three decimals are written and trailing zeros are dropped, while a negative value that
// rounds to zero keeps its sign ("-0"). The "0" for 0.0005 agrees with the value Real48 stores for
// it, 0.00049999999999972, just below the tie.
TEST(FormatoReal, Ejemplos)
{
    struct Caso {
        long double valor;
        const char* texto;
    };
    // clang-format off
    const Caso casos[] = {
        {0, "0"},          {2, "2"},         {0.25L, "0.25"},       {0.15L, "0.15"},
        {1.2345L, "1.235"}, {12.5L, "12.5"}, {-2.5L, "-2.5"},       {0.0004L, "0"},
        {-0.0001L, "-0"},  {1000.0004L, "1000"}, {2500, "2500"},    {0.0005L, "0"},
        {0.0015L, "0.002"}, {999.9996L, "1000"}, {-0.0006L, "-0.001"}, {1099511627776.0L, "1099511627776"},
    };
    // clang-format on
    for (const auto& c : casos)
        EXPECT_EQ(FormatoReal(c.valor), c.texto) << static_cast<double>(c.valor);
}

TEST(RedondeaDecimal, RedondeaPrimeroADieciochoCifras)
{
    // Un valor extendido un poco por debajo de 1.0005 se lee con 18 cifras como
    // 1.00050000000000000 y se redondea hacia arriba.
    const long double v = std::nextafter(std::nextafter(1.0005L, 0.0L), 0.0L);
    // Makes sure the two steps really went below 1.0005; otherwise the next check would only prove
    // that an ordinary tie rounds up.
    ASSERT_LT(v, 1.0005L);
    EXPECT_EQ(RedondeaDecimal(v, 3), "1.001");
}

TEST(RedondeaDecimal, DosDecimalesParaLasCeldas)
{
    EXPECT_EQ(RedondeaDecimal(54.973L, 2), "54.97");
    EXPECT_EQ(RedondeaDecimal(63.938L, 2), "63.94");
    EXPECT_EQ(RedondeaDecimal(200, 2), "200.00");
    EXPECT_EQ(RedondeaDecimal(0.005L, 2), "0.01");
    EXPECT_EQ(RedondeaDecimal(-0.001L, 2), "-0.00");
    // Pads on the left up to the width. A text already longer than the width, such as the nine
    // digits below, comes out whole and is not cut.
    EXPECT_EQ(AlineaDerecha(RedondeaDecimal(54.973L, 2), 8), "   54.97");
    EXPECT_EQ(AlineaDerecha("123456789", 8), "123456789");
}

TEST(RedondeaDecimal, EmpatesYBordesDeLasDieciochoCifras)
{
    struct Caso {
        long double valor;
        int decimales;
        const char* texto;
    };
    // Two roundings follow one another: to 18 significant digits with ties to even, then to the
    // decimals with ties away from zero. So 12345678901234567.25 becomes .2 in the first, while
    // 1.125 passes it unchanged and becomes 1.13 in the second. A negative zero is written without
    // a sign, but a tiny negative value keeps it.
    const Caso casos[] = {
        // Empate exacto en la cifra 19: al par; luego los decimales no cambian nada.
        {100000000000000000.5L, 2, "100000000000000000.00"},
        {100000000000000001.5L, 2, "100000000000000002.00"},
        {12345678901234567.25L, 1, "12345678901234567.2"},
        {12345678901234567.75L, 1, "12345678901234567.8"},
        {-12345678901234567.25L, 0, "-12345678901234567"},
        // Empate en los decimales sobre un valor exacto: a la mitad hacia arriba.
        {1.125L, 2, "1.13"},
        {-1.125L, 2, "-1.13"},
        {2.5L, 0, "3"},
        {0.5L, 0, "1"},
        {0.0625L, 3, "0.063"},
        // Enteros de 19 y 20 cifras, a ambos lados de 2^64.
        {1000000000000000005.0L, 2, "1000000000000000000.00"},
        {1000000000000000015.0L, 2, "1000000000000000020.00"},
        {10000000000000000050.0L, 0, "10000000000000000000"},
        {10000000000000000150.0L, 0, "10000000000000000200"},
        {18446744073709551615.0L, 2, "18446744073709551600.00"},
        {18446744073709551616.0L, 3, "18446744073709551600.000"},
        // 1 - 2^-64 tiene 18 nueves: sube a 1.
        {1.0L - std::ldexp(1.0L, -64), 3, "1.000"},
        {-(1.0L - std::ldexp(1.0L, -64)), 0, "-1"},
        // Diminutos: ceros o "-0"; más decimales de los que da la vía entera.
        {std::ldexp(1.0L, -61), 2, "0.00"},
        {-std::ldexp(1.0L, -70), 3, "-0.000"},
        {-0.0L, 2, "0.00"},
        {0.1L, 20, "0.10000000000000000000"},
        {1e30L, 2, "1000000000000000000000000000000.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RedondeaDecimal(c.valor, c.decimales), c.texto) << static_cast<double>(c.valor);
}

TEST(RedondeaDecimal, IgualQueLaViaGeneral)
{
    // Valores cerca de los empates a 2 y 3 decimales, empates exactos en la cifra
    // 19 y mantisas cualesquiera de 2^-64 a 2^66, con los dos signos.
    std::mt19937_64 azar(612);
    // The four families take turns through i % 4, so each one gets 37500 values.
    for (int i = 0; i < 150000; ++i) {
        long double x = 0;
        int decimales = 2 + static_cast<int>(azar() % 2);
        switch (i % 4) {
        case 0: {
            const long double paso = decimales == 2 ? 0.01L : 0.001L;
            // The half added to the integer lands midway between two results: 12 with step 0.01
            // gives 0.125.
            x = (static_cast<long double>(azar() % 100000000) + 0.5L) * paso;
            // Up to six representable steps away from the tie, downwards when i is a multiple of 8
            // and upwards otherwise, to cover both sides as well as the tie itself.
            for (int j = static_cast<int>(azar() % 7); j > 0; --j)
                x = std::nextafter(x, i % 8 == 0 ? 0.0L : 1e30L);
            break;
        }
        case 1: {
            // impar / 2^k con 19 cifras significativas: empate exacto a 18 cifras.
            const int k = 1 + static_cast<int>(azar() % 26);
            // impar / 2^k has the digits of impar * 5^k, which end in 5 because impar is odd. The
            // largest power, 5^26, still fits in 64 bits.
            std::uint64_t cinco = 1;
            for (int j = 0; j < k; ++j)
                cinco *= 5;
            // Takes the product with 5^k above 10^18, that is, to 19 digits or more. With k = 1 it
            // is 200000000000000001, and half of that is 100000000000000000.5.
            const std::uint64_t desde = 1000000000000000000ULL / cinco + 1;
            const std::uint64_t impar = (desde + azar() % (9 * desde)) | 1;
            x = std::ldexp(static_cast<long double>(impar), -k);
            break;
        }
        case 2: {
            const int e = static_cast<int>(azar() % 131) - 64;
            // The top bit is forced to 1, so x falls between 2^e and 2^(e+1) whatever the other
            // bits are.
            x = std::ldexp(static_cast<long double>(azar() | (std::uint64_t{1} << 63)), e - 63);
            decimales = static_cast<int>(azar() % 20);
            break;
        }
        // Values already rounded to Real48, with 40 significant bits, from 0 to about 10030.
        default: x = Real48(static_cast<long double>(azar() % 10000000) / 997.0L);
        }
        if (azar() % 2 != 0)
            x = -x;
        ASSERT_EQ(RedondeaDecimal(x, decimales), RedondeaDecimalGeneral(x, decimales))
            << static_cast<double>(x) << " con " << decimales;
    }
}

// Leading spaces are accepted, but not a tab or anything after the number. A lone "." counts as 0.
// An exponent of 4999 in either direction makes the text not valid, whereas 1e-4998 is still read,
// as 0.
TEST(LeeReal, TextosValidosYNoValidos)
{
    struct Caso {
        const char* texto;
        bool valido;
        long double valor;
    };
    // clang-format off
    const Caso casos[] = {
        {"12.5", true, 12.5L}, {" 12.5", true, 12.5L}, {"-3", true, -3},   {"+3", true, 3},
        {"1e3", true, 1000},   {"1.5E-2", true, 0.015L}, {"5.", true, 5},  {".5", true, 0.5L},
        {".", true, 0},        {"   3", true, 3},
        {"", false, 0},        {" ", false, 0},        {"12,5", false, 0}, {"12.5 ", false, 0},
        {"-", false, 0},       {"e5", false, 0},       {"1e", false, 0},   {"abc", false, 0},
        {"3 ", false, 0},      {"\t3", false, 0},      {"1e+", false, 0},  {"1e4999", false, 0},
        {"1,5", false, 0},     {"--3", false, 0},      {"1e-4999", false, 0}, {"1e-4998", true, 0},
    };
    // clang-format on
    for (const auto& c : casos) {
        const auto r = LeeReal(c.texto);
        EXPECT_EQ(r.valido, c.valido) << '"' << c.texto << '"';
        // Both sides go through Real48 because a decimal such as 0.015 has no exact binary value.
        // Texts that are not valid must also leave the value at 0.
        EXPECT_EQ(r.valor.valor(), Real48(c.valor).valor()) << '"' << c.texto << '"';
    }
}

// A well-formed number too large for Real48 throws instead of being marked not valid, so callers
// must handle both outcomes. 1e-40 is below the smallest value, 2^-128, and is read as a valid 0.
TEST(LeeReal, FueraDeRangoDesbordaYLoDiminutoEsCero)
{
    EXPECT_THROW(LeeReal("2e40"), ErrorDesbordamiento);
    EXPECT_THROW(LeeReal("-1e4998"), ErrorDesbordamiento);
    EXPECT_THROW(LeeReal("1e4000"), ErrorDesbordamiento);
    const auto r = LeeReal("1e-40");
    EXPECT_TRUE(r.valido);
    EXPECT_EQ(r.valor.valor(), 0.0L);
    EXPECT_EQ(LeeReal("0.15").valor.valor(), Real48(0.15L).valor());
}

TEST(Conversiones, NoDependenDeLaConfiguracionRegional)
{
    // Qt fija la configuración regional del usuario al arrancar; la coma nunca es decimal.
    // ./dev test genera las dos (localedef); sin ellas la prueba no probaría nada.
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    // Copied because a later call to setlocale may overwrite the text behind the returned pointer.
    const std::string guardada = anterior ? anterior : "C";
    for (const char* regional : {"es_ES.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(regional);
        if (!std::setlocale(LC_ALL, regional)) {
            ADD_FAILURE() << "falta la configuración regional " << regional
                          << " (./dev test la genera con localedef)";
            continue;
        }
        // Confirms that the comma is really in force; with a point the checks below would prove
        // nothing.
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        EXPECT_EQ(FormatoReal(12.5L), "12.5");
        EXPECT_TRUE(LeeReal("12.5").valido);
        EXPECT_EQ(LeeReal("12.5").valor.valor(), Real48(12.5L).valor());
        EXPECT_FALSE(LeeReal("12,5").valido);
    }
    // The setting belongs to the whole process, so without this the tests that follow would run
    // with the last one set.
    std::setlocale(LC_ALL, guardada.c_str());
}

// The accepted range is that of a signed 32-bit integer: 2147483647 is valid and 2147483648 is
// not. Values out of range are reported as not valid with value 0, without throwing as LeeReal
// does.
TEST(LeeEntero, TextosValidosYNoValidos)
{
    struct Caso {
        const char* texto;
        bool valido;
        long long valor;
    };
    // clang-format off
    const Caso casos[] = {
        {"14", true, 14},  {"   14", true, 14}, {"-3", true, -3},     {"+7", true, 7},
        {"300", true, 300}, {"", false, 0},     {"1.0", false, 0},    {"1e2", false, 0},
        {"14 ", false, 0}, {"-", false, 0},     {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},   {"2147483648", false, 0}, {"99999999999999999999", false, 0},
    };
    // clang-format on
    for (const auto& c : casos) {
        const auto r = LeeEntero(c.texto);
        EXPECT_EQ(r.valido, c.valido) << '"' << c.texto << '"';
        EXPECT_EQ(r.valor, c.valor) << '"' << c.texto << '"';
    }
}
