#include "comun/cerca.h"
#include "engine/carga_relleno.h"
#include "engine/cargas.h"
#include "project/formato.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

TEST(CargaTrafico, InterpolacionEnLasTablas)
{
    struct Caso {
        long double Di, hr;
        int vehiculo;
        long double esperado;
        const char* que;
    };
    const Caso casos[] = {
        {1.0L, 1.0L, 1, 8.9L, "punto de la tabla"},
        {1.0L, 0.7L, 1, 15.8L, "desde la fila 0.6 hacia la 1.0"},
        {0.65L, 1.1L, 2, 11.06L, "desde (0.6, 1.0) hacia Di 0.8 y hr 1.25"},
        {3.0L, 3.8L, 3, 29.44L, "última columna"},
        {1.05L, 4.0L, 1, 2.1L, "última fila: la vecina es la anterior"},
        // 0.15 y 0.3 exactos quedan apenas por debajo de las claves guardadas: la vecina es la
        // siguiente.
        {0.15L, 0.3L, 1, 16.0L, "límites inferiores exactos"},
    };
    for (const auto& c : casos)
        EXPECT_CERCA(CargaTrafico(c.Di, c.hr, c.vehiculo), c.esperado, 1e-9) << c.que;

    // Esquinas y un punto interior de cada tabla, con los valores tal como los guarda el registro.
    struct Punto {
        long double Di, hr, v1, v2, v3;
    };
    const Punto puntos[] = {
        {0.15L, 0.3L, 16, 20.7L, 24.5L},   {3, 0.3L, 33.3L, 49.3L, 104.1L},
        {0.15L, 4, 0.4L, 0.7L, 2.3L},      {3, 4, 4.4L, 7.8L, 27.4L},
        {1.2L, 1.25L, 7.4L, 14.3L, 35.5L},
    };
    for (const auto& p : puntos) {
        const long double esperados[] = {p.v1, p.v2, p.v3};
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(CargaTrafico(Real48(p.Di), Real48(p.hr), v), Real48(esperados[v - 1]).valor())
                << "vehículo " << v << " Di " << static_cast<double>(p.Di) << " hr "
                << static_cast<double>(p.hr);
    }
}

TEST(CargaTrafico, FueraDeLasTablasYSinVehiculo)
{
    const long double fuera[][2] = {{1.0L, 0.29L}, {1.0L, 4.01L}, {3.01L, 1.0L}, {0.14L, 1.0L}};
    for (const auto& f : fuera)
        for (int v = 0; v <= 3; ++v)
            EXPECT_EQ(CargaTrafico(f[0], f[1], v), 0.0L) << v;
    EXPECT_EQ(CargaTrafico(1.0L, 1.0L, 0), 0.0L);
    EXPECT_EQ(CargaTrafico(1.0L, 1.0L, 4), 0.0L);
}

TEST(CargaPuntual, Boussinesq)
{
    DatosCalculo d;
    d.qp = 5;
    d.hr = 2;
    d.De = 1.2L;
    d.D = 1;
    EXPECT_CERCA(CargaPuntual(d), 4.01776L, 5e-6);
    d.D = 0;
    EXPECT_CERCA(CargaPuntual(d), 7.01873L, 5e-6);

    std::feclearexcept(FE_ALL_EXCEPT);
    d.qp = 0;
    d.hr = 0;
    EXPECT_EQ(CargaPuntual(d), 0.0L);
    EXPECT_FALSE(HayIndicadores());
    d.qp = 5; // carga sin altura: 0/0, que queda en los indicadores
    CargaPuntual(d);
    EXPECT_TRUE(HayIndicadores());
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(CargaSuperficie, ZanjaYAlturaEquivalente)
{
    DatosCalculo d;
    d.TipoInstalacion = Zanja;
    d.qs = 1;
    d.b = 1.0L;
    d.hr = 2;
    d.LambdaMi = 0.15L;
    EXPECT_CERCA(CargaSuperficie(d, ArenaArcillosa), 5.37835L, 5e-6);

    // Terraplén: he = 9.8/19.2 = 0.510417; cargas del relleno 51.3125 a 2 m y 66.5671 a 2.510417 m.
    d = DatosCalculo{};
    d.TipoInstalacion = Terraplen;
    d.TipoBase = SueloCompacto;
    d.qs = 1;
    d.hr = 2;
    d.De = 1.0L;
    d.AvisoComparacion = true;
    std::string texto;
    d.qr = CargaRelleno(d, ArenaArcillosa, d.hr, texto);
    EXPECT_CERCA(d.qr, 51.3125L, 5e-5);
    d.RigeTerraplen = 1; // la segunda carga del relleno lo pondría a 0
    EXPECT_CERCA(CargaSuperficie(d, ArenaArcillosa), 15.2546L, 5e-5);
    EXPECT_EQ(d.RigeTerraplen, 1);
    DatosCalculo otra = d;
    CargaRelleno(otra, ArenaArcillosa, 2 + 9.8L / 19.2L, texto);
    EXPECT_CERCA(d.Ct, otra.Ct, 1e-11); // los coeficientes quedan los de la altura aumentada
    EXPECT_EQ(texto, "");
}

TEST(CargaSuperficie, FallosQuedanEnLosIndicadores)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    DatosCalculo d;
    d.TipoInstalacion = Zanja;
    d.qs = 1;
    d.hr = 2;
    d.LambdaMi = 0.15L;
    CargaSuperficie(d, ArenaArcillosa); // b 0
    EXPECT_TRUE(HayIndicadores());
    std::feclearexcept(FE_ALL_EXCEPT);

    // gamma 0 fuera de la zanja: falla he y no se hace la segunda carga del relleno.
    d.TipoInstalacion = Terraplen;
    d.De = 1;
    d.gamma = 0;
    d.Ct = 7;
    CargaSuperficie(d, DefinidoPorUsuario);
    EXPECT_TRUE(HayIndicadores());
    EXPECT_EQ(d.Ct, 7.0L);
    std::feclearexcept(FE_ALL_EXCEPT);
}
