/*
 * Checks the step that turns the loads on a pipe into a design load and then a strength class. A
 * record from RegistroZanja is adjusted and passed to CalculaClase, which writes the partial
 * loads, their sum and the class text into it, hands back the design load through q and returns a
 * message that is empty on success. ClaseMinima is tested apart for its thresholds. Floating-point
 * exception flags are state shared with the caller, so the last test raises one beforehand.
 */
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "project/formato.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CalculaClase, CargasYClase)
{
    DatosCalculo d = RegistroZanja();
    long double q = -1;
    EXPECT_EQ(CalculaClase(d, ArenaArcillosa, 2.2L, q), "");
    EXPECT_EQ(FormatoReal(d.qr), "28.876"); // la alternativa en terraplén, 40.071, es mayor
    EXPECT_EQ(d.RigeTerraplen, 0);
    EXPECT_EQ(FormatoReal(d.qTrafico), "19.5");
    EXPECT_EQ(d.qPuntual, 0.0L);
    EXPECT_EQ(d.qSuperficie, 0.0L);
    EXPECT_EQ(FormatoReal(d.qtotal), "48.376");
    // The design load is qtotal · 1.5 / (factor · Di): 48.376 · 1.5 / (2.2 · 0.6) = 54.973, which
    // fits under 60.
    EXPECT_EQ(FormatoReal(d.CargaCalculo), "54.973");
    EXPECT_EQ(q, d.CargaCalculo.valor());
    EXPECT_EQ(d.TextoClase, " Clase 60");

    // Reuses the record already calculated, so the loads must be replaced and not accumulated. The
    // two new loads add 5.378 and 2.511, and 63.938 passes the limit of 60.
    d.qs = 1;
    d.qp = 5;
    d.D = 1;
    EXPECT_EQ(CalculaClase(d, ArenaArcillosa, 2.2L, q), "");
    EXPECT_EQ(FormatoReal(d.qSuperficie), "5.378");
    EXPECT_EQ(FormatoReal(d.qPuntual), "2.511");
    EXPECT_EQ(FormatoReal(d.qtotal), "56.266");
    EXPECT_EQ(FormatoReal(q), "63.938");
    EXPECT_EQ(d.TextoClase, " Clase 90");
}

TEST(ClaseMinima, CadaLimiteEsDeLaClaseInferior)
{
    struct Caso {
        long double q;
        int clase;
    };
    // A load equal to a limit stays in that class; 0 as a result means that no class is enough.
    const Caso casos[] = {{0, 60}, {60, 60}, {90, 90}, {135, 135}, {180, 180}, {1e9L, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(ClaseMinima(c.q), c.clase) << static_cast<double>(c.q);
    const int siguiente[] = {90, 135, 180, 0};
    const long double limites[] = {60, 90, 135, 180};
    for (std::size_t i = 0; i < std::size(limites); ++i) {
        // The next representable long double above the limit, so even the smallest excess must
        // move to the next class.
        const long double encima = std::nextafter(limites[i], 1e9L);
        EXPECT_EQ(ClaseMinima(encima), siguiente[i]) << static_cast<double>(limites[i]);
    }
}

TEST(CalculaClase, LimitesDeClase)
{
    // El factor de apoyo se elige para que la carga de cálculo guardada sea la buscada.
    DatosCalculo base = RegistroZanja();
    long double q = 0;
    // This first call is needed just for qtotal, which does not depend on the factor; the 1 is
    // arbitrary.
    CalculaClase(base, ArenaArcillosa, 1, q);
    const long double qtotal = base.qtotal;
    const long double ulp60 = std::ldexp(1.0L, -34); // paso de Real48 entre 32 y 64
    struct Caso {
        long double carga;
        const char* clase;
    };
    // 60 + ulp60 is the first Real48 above 60, so the comparison must hold on the stored value
    // without any tolerance.
    const Caso casos[] = {
        {60, " Clase 60"},   {60 + ulp60, " Clase 90"}, {90, " Clase 90"},   {90.01L, " Clase 135"},
        {135, " Clase 135"}, {180, " Clase 180"},       {180.01L, "------"}, {1000, "------"},
    };
    for (const auto& c : casos) {
        DatosCalculo d = base;
        // The load formula solved for the factor: for 90 with qtotal 48.376 and Di 0.6 it gives
        // about 1.344. Rounding q to Real48 absorbs the error of the division, which allows the
        // exact comparison below.
        const long double fap = qtotal * 1.5L / (c.carga * d.Di);
        CalculaClase(d, ArenaArcillosa, fap, q);
        EXPECT_EQ(q, Real48(c.carga).valor()) << static_cast<double>(c.carga);
        EXPECT_EQ(d.TextoClase, c.clase) << static_cast<double>(c.carga);
    }
}

TEST(CalculaClase, FallosDanCerosYNombranElDato)
{
    struct Caso {
        const char* que;
        long double fap, Fap, hr, b, Di, qp, qs;
        const char* texto;
    };
    // fap is the argument and Fap the record's field. The first two rows divide by the same 0, yet
    // the text names Fa just when the field is 0 too. In the last two rows Fap is also 0, but hr
    // or b is named first.
    const Caso casos[] = {
        {"factor 0 y Fap 0", 0, 0, 2, 1, 0.6L, 0, 0, "El valor de Fa es inapropiado"},
        {"factor 0 con Fap", 0, 2.2L, 2, 1, 0.6L, 0, 0, "Valores inapropiados"},
        {"Di 0", 2.2L, 2.2L, 2, 1, 0, 0, 0, "Valores inapropiados"},
        {"carga puntual sin hr", 2.2L, 0, 0, 0, 0.6L, 5, 0, "El valor de hr es inapropiado"},
        {"repartida en zanja sin b", 2.2L, 0, 2, 0, 0.6L, 0, 1, "El valor de b es inapropiado"},
    };
    for (const auto& c : casos) {
        DatosCalculo d = RegistroZanja();
        d.Fap = c.Fap;
        d.hr = c.hr;
        d.b = c.b;
        d.Di = c.Di;
        d.qp = c.qp;
        d.qs = c.qs;
        d.D = 1;
        d.gamma = 0;
        // Nonzero marks, so that a load left unwritten by the failure path is not mistaken for a
        // 0.
        for (Real48* campo :
             {&d.qr, &d.qTrafico, &d.qPuntual, &d.qSuperficie, &d.qtotal, &d.CargaCalculo})
            *campo = 9;
        d.RigeTerraplen = 1;
        long double q = 9;
        EXPECT_EQ(CalculaClase(d, ArenaArcillosa, c.fap, q), c.texto) << c.que;
        for (Real48* campo :
             {&d.qr, &d.qTrafico, &d.qPuntual, &d.qSuperficie, &d.qtotal, &d.CargaCalculo})
            EXPECT_EQ(*campo, 0.0L) << c.que;
        EXPECT_EQ(q, 0.0L) << c.que;
        EXPECT_EQ(d.TextoClase, "Error") << c.que;
        EXPECT_EQ(d.RigeTerraplen, 0) << c.que;
        EXPECT_EQ(d.gamma, Real48(19.2L).valor()) << c.que; // escrito antes del fallo
    }
}

TEST(CalculaClase, FalloSoloDeLaCargaDelRelleno)
{
    // hr 0 sin cargas puntual ni repartida: falla la carga del relleno y el resto sigue.
    DatosCalculo d = RegistroZanja();
    // With no point load, hr 0 does not cause a 0/0 there, so the failure stays within the fill
    // load. The total is then 0 and still gets the lowest class, along with the error text.
    d.hr = 0;
    long double q = 9;
    EXPECT_EQ(CalculaClase(d, ArenaArcillosa, 2.2L, q), TextoErrorRelleno);
    EXPECT_EQ(d.qr, 0.0L);
    EXPECT_EQ(d.qTrafico, 0.0L); // por debajo de las tablas
    EXPECT_EQ(d.qtotal, 0.0L);
    EXPECT_EQ(q, 0.0L);
    EXPECT_EQ(d.TextoClase, " Clase 60");
}

TEST(CalculaClase, AvisoDeLaCargaMenorYRigeTerraplen)
{
    DatosCalculo d;
    d.TipoInstalacion = ZanjaTerraplenada;
    d.TipoBase = SueloCompacto;
    d.TipoTrafico = Ninguna;
    d.hr = 3;
    // A trench this wide makes the embankment load the smaller one, 66.313 against 152.618, which
    // triggers the notice.
    d.b = 3;
    d.h2r = 1;
    d.Di = 0.6L;
    d.De = 0.8L;
    // Outside a plain trench, the surface load recalculates the fill at an increased height. The
    // notice must still quote the load at hr 3, and RigeTerraplen must still be 1 afterwards.
    d.qs = 1;
    d.AvisoComparacion = true;
    long double q = 0;
    const std::string texto = CalculaClase(d, ArenaArcillosa, 2.2L, q);
    EXPECT_EQ(texto.rfind("Carga del relleno calculada para TERRAPLÉN (66.313kN/m)", 0), 0u)
        << texto;
    EXPECT_EQ(d.RigeTerraplen, 1);
    EXPECT_GT(d.qSuperficie, 0.0L);
}

TEST(CalculaClase, NoHeredaIndicadoresAnteriores)
{
    // volatile keeps the division at run time, so that 0/0 really raises the invalid-operation
    // flag before the calculation.
    volatile long double cero = 0;
    volatile long double r = 0.0L / cero; // operación no válida ajena al cálculo
    (void)r;
    DatosCalculo d = RegistroZanja();
    long double q = 0;
    EXPECT_EQ(CalculaClase(d, ArenaArcillosa, 2.2L, q), "");
    EXPECT_EQ(d.TextoClase, " Clase 60");
    // The flags outlive the test, so they are cleared to keep them from reaching the next one.
    std::feclearexcept(FE_ALL_EXCEPT);
}
