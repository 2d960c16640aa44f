// Textos de las tablas de resultados calculados sin ventanas: paneles de zoom,
// columna del relleno definido por usuario, LFactorN y contenido para la salida JSON.
#include "comun/registros_resultados.h"
#include "ui/results/textos_resultados.h"

#include "project/datos_calculo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Sets just the three measures, in metres, and the base; the rest keeps the defaults of
// DatosCalculo. A test that needs n, another base or a support type sets it afterwards.
DatosCalculo Tubo(double De, double Di, double hr)
{
    DatosCalculo d;
    d.De = De;
    d.Di = Di;
    d.hr = hr;
    d.TipoBase = SueloCompacto;
    return d;
}

struct CasoZoomZanja {
    const char* nombre;
    double De, Di, hr;
    int fila;
    // Filled by position in the cases below, in this order: L1, L2, muestraC, LRelleno, LBase,
    // LSuelo, LRoca. Reordering the fields of ZoomZanja would silently swap texts of the same
    // type.
    ZoomZanja esperado;
};

// gtest finds this function by the type of its argument, so it must stay in the same namespace as
// the struct. It makes failures show the case name instead of the raw contents.
void PrintTo(const CasoZoomZanja& c, std::ostream* os)
{
    *os << c.nombre;
}

class ZoomZanjaTest : public ::testing::TestWithParam<CasoZoomZanja> {};

TEST_P(ZoomZanjaTest, TextosDelPanel)
{
    const CasoZoomZanja& c = GetParam();
    // The row decides the support, not the TipoApoyo in the data: Tubo leaves that field alone and
    // the cases change just the measures and the row.
    const ZoomZanja z = TextosZoomZanja(Tubo(c.De, c.Di, c.hr), c.fila);
    EXPECT_EQ(z.L1, c.esperado.L1);
    EXPECT_EQ(z.L2, c.esperado.L2);
    EXPECT_EQ(z.muestraC, c.esperado.muestraC);
    EXPECT_EQ(z.LRelleno, c.esperado.LRelleno);
    EXPECT_EQ(z.LBase, c.esperado.LBase);
    EXPECT_EQ(z.LSuelo, c.esperado.LSuelo);
    EXPECT_EQ(z.LRoca, c.esperado.LRoca);
}

const char* Compactado = "Relleno Compactado 95% P.N.";
const char* Seleccionado = "Relleno Seleccionado sin compactar";
const char* Granular = "Material Granular Compactado 95% P.N.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Filas, ZoomZanjaTest,
    ::testing::Values(
        // Fila 1, código 3: cuna de hormigón hasta los riñones.
        CasoZoomZanja{"Fila1", 0.8, 0.6, 4, 1,
                      {"0.30 m", "0.4 m", true, Compactado, "Hormigón", "0.08 m", "0.15 m"}},
        // Fila 2, código 5 (De/4) y fila 3, código 7 (De/6).
        CasoZoomZanja{"Fila2", 0.8, 0.6, 4, 2,
                      {"0.30 m", "0.2 m", true, Compactado, "Hormigón", "0.08 m", "0.15 m"}},
        CasoZoomZanja{"Fila3", 0.8, 0.6, 4, 3,
                      {"0.30 m", "0.133 m", true, Compactado, "Hormigón", "0.08 m", "0.15 m"}},
        // Fila 4, código 4: relleno seleccionado; Di entre 0.7 y 1.5.
        CasoZoomZanja{"Fila4", 1.2, 1.0, 4, 4,
                      {"0.30 m", "0.6 m", true, Seleccionado, "Hormigón", "0.1 m", "0.23 m"}},
        // Fila 7, código 9: sin altura de cama ni base.
        CasoZoomZanja{"Fila7", 0.8, 0.6, 4, 7, {"0.30 m", "", true, Granular, "", "0.08 m", "0.15 m"}},
        // Fila 8, código 10: cama granular hasta los riñones; Di mayor que 1.5.
        CasoZoomZanja{"Fila8", 2.0, 1.6, 4, 8,
                      {"0.30 m", "1 m", true, Compactado, Granular, "0.15 m", "0.3 m"}},
        // Fila 9, código 11: recubrimiento hr/8 o 0.3.
        CasoZoomZanja{"Fila9Hr4", 0.8, 0.6, 4, 9,
                      {"0.5 m", "0.133 m", true, Compactado, Granular, "0.08 m", "0.15 m"}},
        CasoZoomZanja{"Fila9Hr2", 0.8, 0.6, 2, 9,
                      {"0.3 m", "0.133 m", true, Compactado, Granular, "0.08 m", "0.15 m"}},
        // Fila 10, código 12.
        CasoZoomZanja{"Fila10", 0.8, 0.6, 4, 10,
                      {"0.5 m", "0.133 m", true, Seleccionado, Granular, "0.08 m", "0.15 m"}},
        // Fila 11, código 13: apoyo directo, sin "c" y espesores 0.
        CasoZoomZanja{"Fila11Hr08", 0.8, 0.6, 0.8, 11, {"0.15 m", "", false, "Relleno fino", "", "0 m", "0 m"}},
        CasoZoomZanja{"Fila11Hr2", 0.8, 0.6, 2, 11, {"0.25 m", "", false, "Relleno fino", "", "0 m", "0 m"}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });
// clang-format on

TEST(ZoomZanja, EspesoresSoloDependenDeLaFilaYDeDi)
{
    // 700 mm se guarda algo por debajo de 0.7: primera columna de espesores.
    DatosCalculo d = Tubo(0.86, 0.7, 4);
    // Support and base are set to values that clash with row 1 on purpose. The thicknesses must
    // still be those of the row and of Di, 0.08 m and 0.15 m.
    d.TipoApoyo = 13;
    d.TipoBase = Roca;
    const ZoomZanja z = TextosZoomZanja(d, 1);
    EXPECT_EQ(z.LSuelo, "0.08 m");
    EXPECT_EQ(z.LRoca, "0.15 m");
    // Upper edge of the middle range: 1.5 still gives 0.1 m and 0.23 m, while the 1.6 of case
    // "Fila8" already gives 0.15 m and 0.3 m.
    d.Di = 1.5;
    EXPECT_EQ(TextosZoomZanja(d, 1).LSuelo, "0.1 m");
    EXPECT_EQ(TextosZoomZanja(d, 1).LRoca, "0.23 m");
}

TEST(FilasZanja, CodigoYDibujoDeCadaFila)
{
    // The codes do not follow the order of the rows, so the table cannot be replaced by a sum: row
    // 3 has code 7 and row 4 has code 4. Rows count from 1 and the array from 0.
    const int codigos[11] = {3, 5, 7, 4, 6, 8, 9, 10, 11, 12, 13};
    for (int fila = 1; fila <= 11; ++fila)
        EXPECT_EQ(CodigoApoyoFila(fila), codigos[fila - 1]) << fila;
    // The drawing is named after the code with two digits, not after the row: row 1 has code 3 and
    // uses Caso03.
    EXPECT_EQ(DibujoFilaZanja(1), ":/imagenes/apoyos/Caso03.svg");
    EXPECT_EQ(DibujoFilaZanja(4), ":/imagenes/apoyos/Caso04.svg");
    EXPECT_EQ(DibujoFilaZanja(11), ":/imagenes/apoyos/Caso13.svg");
    EXPECT_EQ(DibujoFilaTerraplen(2), ":/imagenes/apoyos/ClaseB.svg");
    // Rows outside 1 to 11 throw, and so does a fourth embankment row, instead of returning a
    // wrong code or path.
    EXPECT_THROW(CodigoApoyoFila(0), std::out_of_range);
    EXPECT_THROW(CodigoApoyoFila(12), std::out_of_range);
    EXPECT_THROW(DibujoFilaTerraplen(4), std::out_of_range);
}

TEST(ZoomTerraplen, TextosDeCadaClase)
{
    DatosCalculo d = Tubo(1.2, 1.0, 4);
    d.n = 0.5;
    d.TipoBase = Roca;
    const ZoomTerraplen a = TextosZoomTerraplen(d, 1);
    // With De=1.2, class A gives De + 0.2 = 1.4 m in L1, whereas class B gives 1.25 · De = 1.5 m.
    EXPECT_EQ(a.L1, "1.4 m");
    EXPECT_EQ(a.L2, "0.6 m");
    EXPECT_EQ(a.L3, "0.3 m");
    EXPECT_EQ(a.L4, "0.25 m");

    const ZoomTerraplen b = TextosZoomTerraplen(d, 2);
    EXPECT_EQ(b.L1, "1.5 m");
    EXPECT_EQ(b.L2, "0.6 m");
    EXPECT_EQ(b.L3, "0.48 m");
    EXPECT_EQ(b.L4, "0.23 m");
    // For class B, L4 depends on the base: 0.23 m on rock and 0.1 m on either kind of soil. These
    // are the thicknesses of the trench panel for the same Di of 1.0.
    for (std::uint8_t base : {SueloCompacto, SueloNatural}) {
        d.TipoBase = base;
        EXPECT_EQ(TextosZoomTerraplen(d, 2).L4, "0.1 m");
    }

    // Small pipe on the compact soil that Tubo sets, which takes the thinner first range: L4 is
    // 0.08 m. L1 is again 1.25 · De, 0.5 · 1.25 = 0.625 m.
    DatosCalculo pequeno = Tubo(0.5, 0.4, 4);
    pequeno.n = 0.5;
    const ZoomTerraplen c = TextosZoomTerraplen(pequeno, 3);
    EXPECT_EQ(c.L1, "0.625 m");
    EXPECT_EQ(c.L2, "0.25 m");
    EXPECT_EQ(c.L3, "0.085 m");
    EXPECT_EQ(c.L4, "0.08 m");
}

TEST(TextosTabla, ColumnaUsuarioYFactorN)
{
    DatosCalculo d;
    // Goes through the filling codes 0 to 5, so that no other filling turns on the user's column.
    for (std::uint8_t relleno = 0; relleno <= 5; ++relleno) {
        d.TipoRelleno = relleno;
        EXPECT_EQ(MuestraColumnaUsuario(d), relleno == DefinidoPorUsuario) << int(relleno);
    }
    d.n = 0.35;
    EXPECT_EQ(TextoFactorN(d), "=0.35");
    d.n = 0;
    // The number is written without padding zeros, and a zero still shows as "=0" rather than an
    // empty text.
    EXPECT_EQ(TextoFactorN(d), "=0");
}

TEST(ContenidoTabla, TerraplenConLFactorNYCincoColumnas)
{
    DatosCalculo d;
    PonTerraplen(d);
    const DatosCalculo antes = d;
    const ContenidoTablaResultados c = ContenidoResultados(d);
    EXPECT_EQ(d, antes);
    EXPECT_TRUE(c.terraplen);
    // Three rows by five columns, since the user's column is left out. Names carry the row in two
    // digits and then the column: "L035" is row 3, column 5.
    ASSERT_EQ(c.celdas.size(), 15u);
    EXPECT_EQ(c.celdas.front().nombre, "L011");
    EXPECT_EQ(c.celdas.back().nombre, "L035");
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(c.LFactorN);
    EXPECT_EQ(*c.LFactorN, "=0.7");
    for (const CeldaVisible& celda : c.celdas)
        if (celda.nombre.substr(0, 3) == "L02") {
            EXPECT_EQ(celda.texto, "error") << celda.nombre;
            EXPECT_EQ(celda.color, "#808080") << celda.nombre;
        }
    // A, arena arcillosa: 131.368 · 1.5 / (3.85 · 0.8) = 63.98, clase 90.
    EXPECT_EQ(c.celdas[2].nombre, "L013");
    EXPECT_EQ(c.celdas[2].texto, "   63.98   C 90");
    EXPECT_EQ(c.celdas[2].color, "#008080");
}

TEST(ContenidoTabla, ZanjaConColumnaUsuario)
{
    DatosCalculo d;
    PonZanja(d);
    d.TipoRelleno = DefinidoPorUsuario;
    // Soil values for the user's filling, which the sixth column needs in order to be calculated.
    d.fi = 30;
    d.fi1 = 30;
    d.gamma = 20;
    const ContenidoTablaResultados c = ContenidoResultados(d);
    // Eleven rows by six columns. A trench has no LFactorN, so the optional must be empty.
    ASSERT_EQ(c.celdas.size(), 66u);
    EXPECT_FALSE(c.LFactorN);
    EXPECT_EQ(c.celdas.back().nombre, "L116");
    // Arena arcillosa con el apoyo de la fila 5 (Fap 2.2): carga de cálculo 54.973.
    const CeldaVisible& celda = c.celdas[4 * 6 + 2];
    EXPECT_EQ(celda.nombre, "L053");
    EXPECT_EQ(celda.texto, "   54.97   C 60");
    EXPECT_EQ(celda.color, "#808080");
}

} // namespace
