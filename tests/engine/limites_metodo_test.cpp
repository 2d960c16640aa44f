// Dónde se para el método: tráfico sin calcular, carga puntual que pasa de la
// aplicada y la causa verdadera de un cálculo que falla.
#include "engine/cargas.h"
#include "engine/clase.h"
#include "engine/limites_metodo.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

using M = MotivoSinTrafico;

TEST(LimitesMetodo, MotivosDelTraficoSinCalcular)
{
    struct Caso {
        long double Di, hr;
        int vehiculo;
        std::vector<M> motivos;
    };
    const Caso casos[] = {
        {0.6L, 0.29L, 3, {M::AlturaBaja}},
        {0.6L, 0.3L, 3, {}}, // los límites están dentro
        {0.15L, 4, 1, {}},
        {3, 1, 2, {}},
        {0.6L, 4.01L, 1, {M::AlturaAlta}},
        {3.01L, 1, 2, {M::DiametroFuera}},
        {0.1L, 0.2L, 1, {M::AlturaBaja, M::DiametroFuera}},
        {0.1L, 0.2L, 0, {}}, // sin vehículo no hay nada que calcular
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TraficoNoCalculado(Real48(c.Di), Real48(c.hr), c.vehiculo), c.motivos)
            << double(c.Di) << " " << double(c.hr);

    // Frente a CargaTrafico, cuyas tablas no tienen ceros: sin motivos hay carga.
    for (int vehiculo = 1; vehiculo <= 3; ++vehiculo)
        for (int i = 0; i <= 50; ++i)
            for (int j = 0; j <= 50; ++j) {
                const long double Di = Real48(0.1L + i * 0.06L), hr = Real48(0.2L + j * 0.09L);
                EXPECT_EQ(TraficoNoCalculado(Di, hr, vehiculo).empty(),
                          CargaTrafico(Di, hr, vehiculo) != 0)
                    << double(Di) << " " << double(hr);
            }
    EXPECT_EQ(TextoBreveSinTrafico(M::AlturaBaja), "hr < 0.3 m");
    EXPECT_EQ(TextoBreveSinTrafico(M::DiametroFuera), "Di fuera de 0.15–3 m");
}

TEST(LimitesMetodo, AvisoDelTraficoSinCalcularDelRegistro)
{
    DatosCalculo d = RegistroZanja();
    d.hr = 0.29L; // el DN 600 pasa de Clase 90 a 0.3 m a Clase 60, sin tráfico
    EXPECT_EQ(AvisoSinTrafico(d),
              "La carga de tráfico del vehículo «Carro tres ejes de 600 kN (60 t.)» no se calcula "
              "y se toma 0: hr = 0.29 m está por debajo de 0.3 m, la menor altura de relleno de "
              "las tablas de tráfico.");
    d.Di = 3.2L;
    d.hr = 4.5L;
    d.TipoTrafico = Eje70;
    EXPECT_EQ(AvisoSinTrafico(d),
              "La carga de tráfico del vehículo «Eje simple de 70 kN (7 t.)» no se calcula y se "
              "toma 0: hr = 4.5 m pasa de 4 m, la mayor altura de relleno de las tablas de "
              "tráfico; Di = 3.2 m está fuera de los diámetros de las tablas de tráfico (0.15 a "
              "3 m).");
    d.TipoTrafico = Ninguna;
    EXPECT_FALSE(AvisoSinTrafico(d));
    EXPECT_FALSE(AvisoSinTrafico(RegistroZanja()));
}

TEST(LimitesMetodo, CargaPuntualQuePasaDeLaAplicada)
{
    // 10 t sobre un DN 2000 (De 2.384 m) a hr 0.5 m, en la vertical del eje.
    DatosCalculo d = RegistroZanja();
    d.Di = 2;
    d.Es = 0.192L;
    d.De = 2.384L;
    d.hr = 0.5L;
    d.qp = 10;
    d.D = 0;
    const auto e = CargaPuntualExcesiva(d);
    ASSERT_TRUE(e);
    // 1.5·9.8·10·2.384/(3.141592·0.25), independiente de CargaPuntual.
    EXPECT_NEAR(double(e->carga), 1.5 * 98 * 2.384 / (3.141592 * 0.25), 1e-3);
    EXPECT_NEAR(double(e->aplicada), 98, 1e-12);
    EXPECT_EQ(TextoCargaPuntualExcesiva(*e),
              "La carga puntual sobre el tubo, 446.204 kN/m, pasa de la carga aplicada, 98 kN: "
              "en un metro de tubo el método da más carga de la que la carga puede transmitir. "
              "Se mantiene el resultado del método.");

    d = RegistroZanja();
    d.qp = 5;
    d.D = 1; // 2.511 kN/m con 49 kN aplicados
    EXPECT_FALSE(CargaPuntualExcesiva(d));
    d.hr = 0; // no se puede calcular
    EXPECT_FALSE(CargaPuntualExcesiva(d));
    EXPECT_FALSE(HayIndicadores());
    EXPECT_FALSE(CargaPuntualExcesiva(RegistroZanja())); // sin carga puntual
}

TEST(LimitesMetodo, LaCausaVerdaderaDeUnCalculoQueFalla)
{
    // Terraplén con apoyo de clase B y n 0.7: el factor es 0 y el informe
    // culpa a "b", que en terraplén no cuenta.
    DatosCalculo t = RegistroZanja();
    t.TipoInstalacion = Terraplen;
    t.b = 0;
    t.TipoApoyo = 1;
    t.n = 0.7L;
    t.Fap = 0;
    long double q = 0;
    DatosCalculo informe = t;
    EXPECT_EQ(CalculaClase(informe, informe.TipoRelleno, informe.Fap, q),
              "El valor de b es inapropiado");

    struct Caso {
        DatosCalculo d;
        const char *texto, *breve;
    };
    DatosCalculo c = t;
    c.TipoApoyo = 2;
    c.n = 0.85L;
    DatosCalculo a = t;
    a.TipoApoyo = 0;
    a.n = 0.95L;
    DatosCalculo fap = RegistroZanja();
    fap.Fap = 0;
    DatosCalculo hr = RegistroZanja();
    hr.hr = 0; // la carga del relleno falla aunque el resto siga
    DatosCalculo b = RegistroZanja();
    b.b = 0;
    const Caso casos[] = {
        {t, "El apoyo de clase B no se aplica con n = 0.7: admite n hasta 0.6.",
         "clase B no aplicable (n > 0.6)"},
        {c, "El apoyo de clase C no se aplica con n = 0.85: admite n hasta 0.83.",
         "clase C no aplicable (n > 0.83)"},
        {a, "El apoyo de clase A no se aplica con n = 0.95: admite n hasta 0.9.",
         "clase A no aplicable (n > 0.9)"},
        {fap, "El factor de apoyo es 0.", "Fap = 0"},
        {hr,
         "Sin altura de relleno (hr = 0) no se puede calcular la carga del relleno ni la "
         "puntual.",
         "hr = 0"},
        {b, "La anchura de la zanja b es 0.", "b = 0"},
    };
    for (const Caso& k : casos) {
        const DatosCalculo antes = k.d;
        const auto causa = CausaDelFallo(k.d, k.d.Fap);
        EXPECT_TRUE(k.d == antes);
        ASSERT_TRUE(causa) << k.texto;
        EXPECT_EQ(causa->texto, k.texto);
        EXPECT_EQ(causa->breve, k.breve);
    }
    EXPECT_FALSE(CausaDelFallo(RegistroZanja(), 2.2L));
    EXPECT_FALSE(HayIndicadores());
}
