// Alturas de relleno entre las que se mantiene la clase, hacia abajo y hacia
// arriba, con la sonda de la altura válida del informe.
#include "engine/altura_valida.h"
#include "engine/clase.h"
#include "engine/validez_clase.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

TEST(ValidezClase, HaciaAbajoEncuentraLaClaseQueElTraficoExigeMasArriba)
{
    // DN 600 bajo el carro de 60 t: Clase 60 a 0.5 m, pero a 0.3 m la carga
    // pasa de 60 (64.534 kN/m², Clase 90). La búsqueda que solo sube decía
    // "Válido para hr <=5.8 m" sin más.
    DatosCalculo d = RegistroZanja();
    d.hr = 0.5L;
    const DatosCalculo antes = d;
    const auto v = IntervaloValido(d);
    EXPECT_TRUE(d == antes);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->clase, 60);
    EXPECT_NEAR(double(v->desde), 0.4, 1e-9);
    ASSERT_TRUE(v->hasta);
    EXPECT_NEAR(double(*v->hasta), 5.8, 1e-9);
    EXPECT_FALSE(v->desdeLimiteTrafico);
    EXPECT_EQ(TextoIntervaloValido(*v), "Clase 60 válida para 0.4 ≤ hr ≤ 5.8 m");
    // La mayor altura es la de la búsqueda del informe.
    DatosCalculo copia = d;
    long double C1 = 0;
    CalculaClase(copia, copia.TipoRelleno, copia.Fap, C1);
    EXPECT_EQ(v->hasta, AlturaValida(copia, C1));
}

TEST(ValidezClase, NoBajaDeDondeElTraficoDejaDeCalcularse)
{
    DatosCalculo d = RegistroZanja();
    d.hr = 0.3L; // Clase 90; a 0.2 m las tablas no dan tráfico
    const auto v = IntervaloValido(d);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->clase, 90);
    EXPECT_NEAR(double(v->desde), 0.3, 1e-9);
    EXPECT_TRUE(v->desdeLimiteTrafico);
    EXPECT_FALSE(v->hasta); // la clase 90 no cambia en los 1000 m de la búsqueda
    EXPECT_EQ(TextoIntervaloValido(*v),
              "Clase 90 válida para hr ≥ 0.3 m: no cambia hasta 1000.3 m");

    // Desde encima de 4 m, donde el tráfico tampoco se calcula, la búsqueda
    // cruza las tablas y se para igual en 0.3 m: el mismo tubo con 40 m de
    // relleno se daba por válido hasta 0.1 m, con el carro sin contar.
    d.hr = 40;
    const auto alto = IntervaloValido(d);
    ASSERT_TRUE(alto);
    EXPECT_EQ(alto->clase, 90);
    EXPECT_NEAR(double(alto->desde), 0.3, 1e-9);
    EXPECT_TRUE(alto->desdeLimiteTrafico);

    // Sin vehículo baja hasta la menor altura de la búsqueda, sobre 0.
    d.hr = 2;
    d.TipoTrafico = Ninguna;
    const auto sin = IntervaloValido(d);
    ASSERT_TRUE(sin);
    EXPECT_FALSE(sin->desdeLimiteTrafico);
    EXPECT_NEAR(double(sin->desde), 0.1, 1e-9);
    EXPECT_GT(sin->desde, 0);
}

TEST(ValidezClase, SinTraficoPorDebajoDe03NoSeAfirmaPorEncima)
{
    // A 0.29 m el carro no cuenta (Clase 60); a 0.3 m pide Clase 90. Los pasos
    // de 0.1 m hacia arriba (0.39, 0.49...) se saltaban esas alturas.
    DatosCalculo d = RegistroZanja();
    d.hr = 0.29L;
    const auto v = IntervaloValido(d);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->clase, 60);
    ASSERT_TRUE(v->hasta);
    EXPECT_EQ(*v->hasta, Real48(0.29L).valor());
    EXPECT_TRUE(v->hastaLimiteTrafico);
    EXPECT_EQ(TextoIntervaloValido(*v), "Clase 60 válida para 0.09 ≤ hr ≤ 0.29 m");
    d.hr = 0.05L;
    EXPECT_NEAR(double(*IntervaloValido(d)->hasta), 0.25, 1e-9);
    // Sin vehículo, la búsqueda de siempre.
    d.hr = 0.29L;
    d.TipoTrafico = Ninguna;
    EXPECT_FALSE(IntervaloValido(d)->hastaLimiteTrafico);
}

TEST(ValidezClase, NadaCuandoElCalculoFallaONingunaClaseSirve)
{
    DatosCalculo d = RegistroZanja();
    d.Fap = 0; // "Error"
    EXPECT_FALSE(IntervaloValido(d));
    d = RegistroZanja();
    d.Fap = 0.2L; // más de 180 kN/m²: "------"
    EXPECT_FALSE(IntervaloValido(d));
    d = RegistroZanja();
    d.hr = 0; // falla la carga del relleno aunque quede " Clase 60"
    d.TipoTrafico = Ninguna;
    EXPECT_FALSE(IntervaloValido(d));
}

TEST(ValidezClase, LaBusquedaHaciaAbajoDejaElRegistroComoEstaba)
{
    DatosCalculo d = RegistroZanja();
    d.hr = 25; // pasos de 10 m y después de 0.1 m
    d.TipoTrafico = Ninguna;
    long double C1 = 0;
    CalculaClase(d, d.TipoRelleno, d.Fap, C1);
    const DatosCalculo antes = d;
    const long double desde = AlturaValidaAbajo(d, C1);
    EXPECT_TRUE(d == antes);
    EXPECT_LT(desde, 25);
    // Una décima más abajo la clase ya no se mantiene o no hay altura.
    DatosCalculo sonda = d;
    sonda.hr = desde;
    sonda.hr -= 0.1L;
    EXPECT_TRUE(sonda.hr <= 1e-6L || ExcedeFranja(C1, CargaSonda(sonda)));
    sonda = d;
    sonda.hr = desde;
    EXPECT_FALSE(ExcedeFranja(C1, CargaSonda(sonda)));
}
