#include "project/formato.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

TEST(FormatoReal, Ejemplos)
{
    struct Caso {
        long double valor;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "0"},          {2, "2"},         {0.25L, "0.25"},       {0.15L, "0.15"},
        {1.2345L, "1.235"}, {12.5L, "12.5"}, {-2.5L, "-2.5"},       {0.0004L, "0"},
        {-0.0001L, "-0"},  {1000.0004L, "1000"}, {2500, "2500"},    {0.0005L, "0"},
        {0.0015L, "0.002"}, {999.9996L, "1000"}, {-0.0006L, "-0.001"}, {1099511627776.0L, "1099511627776"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoReal(c.valor), c.texto) << static_cast<double>(c.valor);
}

TEST(RedondeaDecimal, RedondeaPrimeroADieciochoCifras)
{
    // Un valor extendido un poco por debajo de 1.0005 se lee con 18 cifras como
    // 1.00050000000000000 y se redondea hacia arriba.
    const long double v = std::nextafter(std::nextafter(1.0005L, 0.0L), 0.0L);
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
    EXPECT_EQ(AlineaDerecha(RedondeaDecimal(54.973L, 2), 8), "   54.97");
    EXPECT_EQ(AlineaDerecha("123456789", 8), "123456789");
}

TEST(LeeReal, TextosValidosYNoValidos)
{
    struct Caso {
        const char* texto;
        bool valido;
        long double valor;
    };
    const Caso casos[] = {
        {"12.5", true, 12.5L}, {" 12.5", true, 12.5L}, {"-3", true, -3},   {"+3", true, 3},
        {"1e3", true, 1000},   {"1.5E-2", true, 0.015L}, {"5.", true, 5},  {".5", true, 0.5L},
        {".", true, 0},        {"   3", true, 3},
        {"", false, 0},        {" ", false, 0},        {"12,5", false, 0}, {"12.5 ", false, 0},
        {"-", false, 0},       {"e5", false, 0},       {"1e", false, 0},   {"abc", false, 0},
        {"3 ", false, 0},      {"\t3", false, 0},      {"1e+", false, 0},  {"1e4999", false, 0},
        {"1,5", false, 0},     {"--3", false, 0},      {"1e-4999", false, 0}, {"1e-4998", true, 0},
    };
    for (const auto& c : casos) {
        const auto r = LeeReal(c.texto);
        EXPECT_EQ(r.valido, c.valido) << '"' << c.texto << '"';
        EXPECT_EQ(r.valor.valor(), Real48(c.valor).valor()) << '"' << c.texto << '"';
    }
}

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
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    const std::string guardada = anterior ? anterior : "C";
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no hay configuración regional con coma decimal";
    EXPECT_EQ(FormatoReal(12.5L), "12.5");
    EXPECT_TRUE(LeeReal("12.5").valido);
    EXPECT_EQ(LeeReal("12.5").valor.valor(), Real48(12.5L).valor());
    EXPECT_FALSE(LeeReal("12,5").valido);
    std::setlocale(LC_ALL, guardada.c_str());
}

TEST(LeeEntero, TextosValidosYNoValidos)
{
    struct Caso {
        const char* texto;
        bool valido;
        long long valor;
    };
    const Caso casos[] = {
        {"14", true, 14},  {"   14", true, 14}, {"-3", true, -3},     {"+7", true, 7},
        {"300", true, 300}, {"", false, 0},     {"1.0", false, 0},    {"1e2", false, 0},
        {"14 ", false, 0}, {"-", false, 0},     {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},   {"2147483648", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& c : casos) {
        const auto r = LeeEntero(c.texto);
        EXPECT_EQ(r.valido, c.valido) << '"' << c.texto << '"';
        EXPECT_EQ(r.valor, c.valor) << '"' << c.texto << '"';
    }
}
