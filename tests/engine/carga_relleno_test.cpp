#include "comun/cerca.h"
#include "engine/carga_relleno.h"
#include "project/formato.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

namespace {

DatosCalculo Registro(std::uint8_t instalacion, std::uint8_t base, long double b, long double De,
                      long double h2r = 0)
{
    DatosCalculo d;
    d.TipoInstalacion = instalacion;
    d.TipoBase = base;
    d.b = b;
    d.De = De;
    d.h2r = h2r;
    d.AvisoComparacion = true;
    return d;
}

} // namespace

TEST(PasoRelleno, TiposTabuladosYDefinidoPorUsuario)
{
    struct Caso {
        long double fi, fi1, lambda, lambdaMi;
    };
    const Caso casos[] = {
        {30, 30, 0.333333L, 0.192450L},
        {30, 20, 0.333333L, 0.121323L},
        {35, 25, 0.270990L, 0.126365L},
        {0, 30, 0.9999993L, 0.577350L}, // tan²(0.785398) no es exactamente 1
    };
    for (const auto& c : casos) {
        DatosCalculo d = Registro(Zanja, SueloCompacto, 1, 0.8L);
        d.fi = c.fi;
        d.fi1 = c.fi1;
        d.gamma = 18;
        std::string texto;
        CargaRelleno(d, DefinidoPorUsuario, 2, texto);
        EXPECT_CERCA(d.lambda, c.lambda, 5e-7) << static_cast<double>(c.fi);
        EXPECT_CERCA(d.LambdaMi, c.lambdaMi, 5e-7) << static_cast<double>(c.fi);
        EXPECT_EQ(d.gamma, 18.0L); // el peso específico del usuario no se toca
    }

    // Un relleno tabulado escribe LambdaMi y gamma y deja lambda como estaba.
    DatosCalculo d = Registro(Zanja, SueloCompacto, 1, 0.8L);
    d.lambda = 0.5L;
    std::string texto;
    CargaRelleno(d, ArenaArcillosa, 2, texto);
    CargaRelleno(d, ArcillaPlastica, 2, texto);
    EXPECT_EQ(d.gamma, Real48(21.0L).valor());
    EXPECT_EQ(d.LambdaMi, Real48(0.11L).valor());
    EXPECT_EQ(d.lambda, Real48(0.5L).valor());
}

TEST(CargaRelleno, ValoresDeMarston)
{
    // Arena arcillosa: K 0.15, gamma 19.2.
    struct Caso {
        const char* que;
        DatosCalculo d;
        long double H;
        Real48 DatosCalculo::*coef;
        long double valorCoef;
        const char* carga;
        const char* ho;
        std::uint8_t rige;
    };
    const Caso casos[] = {
        {"zanja, rige la zanja", Registro(Zanja, SueloCompacto, 1.0L, 0.8L), 2, &DatosCalculo::Cz,
         0.751981L, "28.876", "1.18", 0},
        {"zanja, rige el terraplén", Registro(Zanja, SueloCompacto, 3.0L, 0.8L), 3,
         &DatosCalculo::Ct, 1.439084L, "66.313", "1.18", 1},
        {"terraplén bajo el plano", Registro(Terraplen, Roca, 0, 1.0L), 1, &DatosCalculo::Ct,
         1.166196L, "22.391", "2.026", 0},
        {"terraplén sobre el plano", Registro(Terraplen, SueloNatural, 0, 1.0L), 5,
         &DatosCalculo::Ct, 1.368418L, "131.368", "1.17", 0},
        {"zanja terraplenada", Registro(ZanjaTerraplenada, SueloCompacto, 1.5L, 1.2L, 1.0L), 3,
         &DatosCalculo::Czt, 0.762426L, "65.874", "1.77", 0},
    };
    for (auto c : casos) {
        c.d.RigeTerraplen = 1 - c.rige;
        std::string texto = "previo";
        const long double q = CargaRelleno(c.d, ArenaArcillosa, c.H, texto);
        EXPECT_EQ(FormatoReal(q), c.carga) << c.que;
        EXPECT_CERCA(c.d.*c.coef, c.valorCoef, 5e-7) << c.que;
        EXPECT_EQ(FormatoReal(c.d.ho), c.ho) << c.que; // al volver, el plano del terraplén
        EXPECT_EQ(c.d.RigeTerraplen, c.rige) << c.que;
        if (c.rige == 0) {
            EXPECT_EQ(texto, "previo") << c.que;
        }
    }

    // Las dos cargas de la comparación de la zanja.
    DatosCalculo d = Registro(Zanja, SueloCompacto, 1.0L, 0.8L);
    std::string texto;
    CargaRelleno(d, ArenaArcillosa, 2, texto);
    EXPECT_CERCA(d.Ct, 1.380329L, 5e-7);
    d = Registro(Zanja, SueloCompacto, 3.0L, 0.8L);
    CargaRelleno(d, ArenaArcillosa, 3, texto);
    EXPECT_CERCA(d.Cz, 0.863939L, 5e-7);
}

TEST(CargaRelleno, PlanoDeLaZanjaTerraplenada)
{
    // El plano según r = h2r/b; cada límite de r es del tramo inferior.
    const long double encima = 1e-9L;
    struct Caso {
        long double h2r;
        const char* plano;
    };
    const Caso casos[] = {
        {0, "1.2"},
        {1.0L, "1.2"},
        {1.0L + encima, "3.04"},
        {2.0L, "3.04"},
        {2.0L + encima, "5.03"},
        {3.0L, "5.03"},
        {3.0L + encima, "8.92"},
        {10, "8.92"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoReal(PlanoZanjaTerraplenada(2, c.h2r)), c.plano)
            << static_cast<double>(c.h2r);
}

TEST(CargaRelleno, AlturaJustoEnElPlanoDeLaZanjaTerraplenada)
{
    // Hasta su plano de igual asiento (incluido) la zanja terraplenada usa el
    // coeficiente de la zanja; por encima, otro. Con b = 1 el plano es 0.6, 1.52,
    // 2.515 o 4.46 según h2r. Los dos coeficientes empalman con la misma pendiente
    // en el plano: un milímetro por encima ya se distinguen en un Real48.
    struct Caso {
        long double h2r, plano;
    };
    const Caso casos[] = {{0.5L, 0.6L}, {1.0L, 1.52L}, {1.5L, 2.515L}, {1.6L, 4.46L}};
    for (const auto& c : casos) {
        const long double enElPlano = Real48(c.plano);
        for (const long double H : {enElPlano, enElPlano + 1e-3L}) {
            DatosCalculo zt = Registro(ZanjaTerraplenada, SueloCompacto, 1, 0.8L, c.h2r);
            DatosCalculo z = Registro(Zanja, SueloCompacto, 1, 0.8L);
            std::string texto;
            CargaRelleno(zt, ArenaArcillosa, H, texto);
            CargaRelleno(z, ArenaArcillosa, H, texto);
            EXPECT_EQ(zt.Czt == z.Cz, H == enElPlano)
                << "h2r " << static_cast<double>(c.h2r) << " H " << static_cast<double>(H);
        }
    }
}

TEST(CargaRelleno, AvisosDeLaCargaMenor)
{
    DatosCalculo d = Registro(Zanja, SueloCompacto, 3.0L, 0.8L);
    std::string texto;
    CargaRelleno(d, ArenaArcillosa, 3, texto);
    EXPECT_EQ(texto,
              "Carga del relleno calculada para TERRAPLÉN con (66.313 kN/m) es inferior a la "
              "obtenida para instalación en ZANJA (149.289 kN/m), tomándose el valor inferior. "
              "¿Quiere mantener activado este aviso?");

    // La zanja terraplenada no lleva "con" ni blanco antes de "kN/m".
    d = Registro(ZanjaTerraplenada, SueloCompacto, 3.0L, 0.8L, 1.0L);
    texto.clear();
    EXPECT_EQ(FormatoReal(CargaRelleno(d, ArenaArcillosa, 3, texto)), "66.313");
    EXPECT_EQ(d.RigeTerraplen, 1);
    EXPECT_EQ(texto,
              "Carga del relleno calculada para TERRAPLÉN (66.313kN/m) es inferior a la obtenida "
              "para instalación en ZANJA TERRAPLENADA (152.618kN/m), tomándose el valor "
              "inferior. ¿Quiere mantener activado este aviso?");

    // Con el aviso desactivado se toma igualmente la menor, sin texto.
    d = Registro(Zanja, SueloCompacto, 3.0L, 0.8L);
    d.AvisoComparacion = false;
    texto = "previo";
    EXPECT_EQ(FormatoReal(CargaRelleno(d, ArenaArcillosa, 3, texto)), "66.313");
    EXPECT_EQ(d.RigeTerraplen, 1);
    EXPECT_EQ(texto, "previo");
}

TEST(CargaRelleno, LaBaseSoloMueveElPlanoDelTerraplen)
{
    const auto carga = [](std::uint8_t base, long double H) {
        DatosCalculo d = Registro(Terraplen, base, 0, 1.0L);
        std::string texto;
        return CargaRelleno(d, Zahorras, H, texto);
    };
    // Con hr no mayor que 1.17·De la altura queda bajo el plano en las tres bases.
    EXPECT_EQ(carga(Roca, 1), carga(SueloCompacto, 1));
    EXPECT_EQ(carga(SueloCompacto, 1), carga(SueloNatural, 1));
    EXPECT_NE(carga(Roca, 2), carga(SueloNatural, 2));
}

TEST(CargaRelleno, FallosDanCeroYTextoDeError)
{
    struct Caso {
        const char* que;
        DatosCalculo d;
        long double H;
        std::uint8_t relleno;
    };
    DatosCalculo sinFi1 = Registro(Zanja, SueloCompacto, 1, 0.8L);
    sinFi1.fi = 30;
    sinFi1.gamma = 18;
    const Caso casos[] = {
        {"H 0 en zanja", Registro(Zanja, SueloCompacto, 1, 0.8L), 0, ArenaArcillosa},
        {"H 0 en terraplén", Registro(Terraplen, SueloCompacto, 0, 0.8L), 0, ArenaArcillosa},
        {"H 0 en zanja terraplenada", Registro(ZanjaTerraplenada, SueloCompacto, 1, 0.8L, 1), 0,
         ArenaArcillosa},
        {"b 0 en zanja", Registro(Zanja, SueloCompacto, 0, 0.8L), 2, ArenaArcillosa},
        {"b 0 en zanja terraplenada", Registro(ZanjaTerraplenada, SueloCompacto, 0, 0.8L, 1), 2,
         ArenaArcillosa},
        {"De 0 en terraplén", Registro(Terraplen, SueloCompacto, 0, 0), 2, ArenaArcillosa},
        {"De 0 en zanja", Registro(Zanja, SueloCompacto, 1, 0), 2, ArenaArcillosa},
        {"fi1 0: LambdaMi 0", sinFi1, 2, DefinidoPorUsuario},
    };
    for (auto c : casos) {
        c.d.RigeTerraplen = 1;
        std::string texto;
        EXPECT_EQ(CargaRelleno(c.d, c.relleno, c.H, texto), 0.0L) << c.que;
        EXPECT_EQ(texto, TextoErrorRelleno) << c.que;
        EXPECT_EQ(c.d.RigeTerraplen, 0) << c.que;
        EXPECT_FALSE(HayIndicadores()) << c.que;
    }

    // Un relleno definido por usuario con gamma 0 da carga 0 sin error.
    DatosCalculo d = Registro(Zanja, SueloCompacto, 1, 0.8L);
    d.fi = 30;
    d.fi1 = 30;
    std::string texto;
    EXPECT_EQ(CargaRelleno(d, DefinidoPorUsuario, 2, texto), 0.0L);
    EXPECT_EQ(texto, "");
}

TEST(CargaRelleno, ElFalloCortaElCalculoDondeOcurre)
{
    const auto centinelas = [](DatosCalculo& d) {
        d.Cz = 7;
        d.Ct = 7;
        d.ho = 7;
    };
    std::string texto;

    // b 0: la división de x_b falla; el paso del relleno ya se escribió, Cz y ho no.
    DatosCalculo d = Registro(Zanja, SueloCompacto, 0, 0.8L);
    centinelas(d);
    CargaRelleno(d, ArcillaPlastica, 2, texto);
    EXPECT_EQ(d.LambdaMi, Real48(0.11L).valor());
    EXPECT_EQ(d.gamma, Real48(21.0L).valor());
    EXPECT_EQ(d.Cz, 7.0L);
    EXPECT_EQ(d.ho, 7.0L);

    // De 0: Cz y ho = 0·De se escriben; Ct, que divide por De, no.
    d = Registro(Zanja, SueloCompacto, 1, 0);
    centinelas(d);
    CargaRelleno(d, ArenaArcillosa, 2, texto);
    EXPECT_CERCA(d.Cz, 0.751981L, 5e-7);
    EXPECT_EQ(d.ho, 0.0L);
    EXPECT_EQ(d.Ct, 7.0L);
}

TEST(CargaRelleno, RespetaLosIndicadoresDeQuienLlama)
{
    volatile long double cero = 0;
    volatile long double r = 1.0L / cero; // indicador de división por cero ajeno al cálculo
    (void)r;
    ASSERT_TRUE(HayIndicadores());
    DatosCalculo d = Registro(Zanja, SueloCompacto, 1.0L, 0.8L);
    std::string texto;
    EXPECT_EQ(FormatoReal(CargaRelleno(d, ArenaArcillosa, 2, texto)), "28.876");
    EXPECT_EQ(texto, "");
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO)); // sigue levantado para quien lo levantó
    std::feclearexcept(FE_ALL_EXCEPT);
}
