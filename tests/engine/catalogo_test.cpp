#include "engine/catalogo.h"
#include "project/formato.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Catalogo, EspesorMinimo)
{
    struct Caso {
        long double di, es;
    };
    const Caso casos[] = {{0.15L, 0.022L}, {3.0L, 0.300L}, {1.5L, 0.150L}, {0.6L, 0.075L},
                          {0.7L, 0},       {0, 0},         {0.1501L, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(EspesorMinimo(Real48(c.di)), c.es == 0 ? 0.0L : Real48(c.es).valor())
            << static_cast<double>(c.di);
    // Todo diámetro del catálogo escrito en milímetros y dividido entre 1000 es su clave exacta.
    for (const auto& e : TablaEspesores())
        EXPECT_NE(EspesorMinimo(Real48(std::round(e.Di * 1000.0L) / 1000.0L)), 0.0L);
}

TEST(Catalogo, DiametroInteriorDerivaEspesorYExterior)
{
    DatosCalculo d;
    AsignaDiametroInterior(d, 1500);
    EXPECT_EQ(FormatoReal(d.Di), "1.5");
    EXPECT_EQ(FormatoReal(d.Es * 1000.0L), "150");
    EXPECT_EQ(FormatoReal(d.De * 1000.0L), "1800");

    // 700 mm no está en el catálogo: el espesor se conserva.
    d.Es = 0.08L;
    AsignaDiametroInterior(d, 700);
    EXPECT_EQ(FormatoReal(d.Es * 1000.0L), "80");
    EXPECT_EQ(FormatoReal(d.De * 1000.0L), "860");
    EXPECT_LT(d.Di.valor(), 0.7L); // 0.7 se guarda por debajo de 0.7

    AsignaDiametroInterior(d, 600);
    EXPECT_EQ(FormatoReal(d.Es * 1000.0L), "75");
    EXPECT_EQ(FormatoReal(d.De * 1000.0L), "750");

    // Fuera de rango: no cambia nada.
    const DatosCalculo antes = d;
    EXPECT_THROW(AsignaDiametroInterior(d, 1e45L), ErrorDesbordamiento);
    EXPECT_TRUE(d == antes);
}
