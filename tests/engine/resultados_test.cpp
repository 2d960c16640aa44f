/*
 * Checks the table of results by two routes: fixed texts, colours and names for single cells, and
 * whole tables compared with direct calculations. For those, a record is copied before
 * TablaResultados runs, and chosen cells must equal what CalculaClase gives for the same filler
 * and support factor. CalculaClase writes into the record it receives, so each comparison starts
 * from a fresh copy of the saved one. Loads are compared exactly, with no tolerance, so the table
 * has to follow the same arithmetic as the single calculation.
 */
#include "engine/apoyo_terraplen.h"
#include "engine/clase.h"
#include "engine/resultados.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

TEST(TablaResultados, TextoYColorDeUnaCelda)
{
    struct Caso {
        long double q;
        const char* texto;
        ColorRgb color;
    };
    // The number takes eight characters with two decimals, and the class is the smallest limit not
    // below the unrounded load: 63.938 shows as 63.94 and, being over 60, gets C 90. Above 180
    // there is no class, only the number in red. Load 0 stands for a failed calculation and shares
    // the grey of class 60, so only the text tells them apart.
    const Caso casos[] = {
        {54.973L, "   54.97   C 60", {128, 128, 128}},
        {63.938L, "   63.94   C 90", {0, 128, 128}},
        {60, "   60.00   C 60", {128, 128, 128}},
        {90, "   90.00   C 90", {0, 128, 128}},
        {134.999L, "  135.00   C 135", {0, 255, 255}}, // el texto redondea, la clase no
        {135.001L, "  135.00   C 180", {255, 255, 255}},
        {180, "  180.00   C 180", {255, 255, 255}},
        {200, "  200.00", {255, 0, 0}},
        {12345.678L, "12345.68", {255, 0, 0}},
        {0.005L, "    0.01   C 60", {128, 128, 128}},
        {0, "error", {128, 128, 128}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoCelda(c.q), c.texto) << static_cast<double>(c.q);
        EXPECT_EQ(ColorCelda(c.q), c.color) << static_cast<double>(c.q);
    }
}

TEST(TablaResultados, NombresDeLasCeldas)
{
    // The name is L, the row in two digits and the column in one, both counted from 1.
    EXPECT_EQ(NombreCelda(1, 1), "L011");
    EXPECT_EQ(NombreCelda(5, 3), "L053");
    EXPECT_EQ(NombreCelda(11, 6), "L116");
    EXPECT_EQ(PosicionDeCelda("L116"), (PosicionCelda{11, 6}));
    EXPECT_EQ(PosicionDeCelda("L036"), (PosicionCelda{3, 6}));
    // Rejected for wrong length, wrong letter, a non-digit, columns 7 and 0, and row 0.
    for (const char* otro : {"L05", "L0531", "X053", "L0a3", "L057", "L050", "L003", "LDres"})
        EXPECT_FALSE(PosicionDeCelda(otro).has_value()) << otro;
}

TEST(TablaResultados, ZanjaConservaElRegistro)
{
    DatosCalculo d = RegistroZanja();
    d.qs = 1;
    d.qp = 5;
    d.D = 1;
    d.NombreFichero = "/home/usuario/calculos/una obra con nombre largo.txt";
    d.TextoClase = "anterior";
    const DatosCalculo antes = d;
    const ResultadosTabla t = TablaResultados(d);
    EXPECT_TRUE(d == antes);
    ASSERT_EQ(t.filas, 11);

    // Fila 05 (factor 2.2), columna 3 (arena arcillosa).
    EXPECT_EQ(t.Celda(5, 3).texto, "   63.94   C 90");
    EXPECT_EQ(t.Celda(5, 3).color, ColorClase90);
    // Cada celda es el cálculo de su relleno y su factor desde el registro de partida.
    for (int fila : {1, 7, 11}) {
        for (int columna = 1; columna <= 6; ++columna) {
            DatosCalculo e = antes;
            long double q = 0;
            // Filler codes and the factor table count from 0 while cells count from 1: row 7,
            // column 3 uses factor index 6 and filler code 2.
            CalculaClase(e, static_cast<std::uint8_t>(columna - 1), TablaFapZanja()[fila - 1], q);
            EXPECT_EQ(t.Celda(fila, columna).carga, q) << NombreCelda(fila, columna);
        }
    }
    EXPECT_THROW(t.Celda(12, 1), std::out_of_range);
    EXPECT_THROW(t.Celda(1, 7), std::out_of_range);
}

TEST(TablaResultados, ColumnaDefinidaPorUsuarioConSuPesoEspecifico)
{
    DatosCalculo d = RegistroZanja();
    d.fi = 30;
    d.fi1 = 30;
    d.gamma = 20;
    const DatosCalculo antes = d;
    const ResultadosTabla t = TablaResultados(d);
    EXPECT_EQ(d.gamma, 20.0L);
    EXPECT_TRUE(d == antes);
    DatosCalculo e = antes;
    long double q = 0;
    CalculaClase(e, DefinidoPorUsuario, TablaFapZanja()[0], q);
    EXPECT_EQ(t.Celda(1, 6).carga, q);
    // The first run may have altered the copy, so it is restored before changing only the unit
    // weight.
    e = antes;
    e.gamma = 19.0L; // lo que dejaría la columna de zahorras si pasara a la siguiente
    long double conOtroPeso = 0;
    CalculaClase(e, DefinidoPorUsuario, TablaFapZanja()[0], conOtroPeso);
    EXPECT_NE(q, conOtroPeso);
}

TEST(TablaResultados, TerraplenPorClases)
{
    DatosCalculo d;
    d.TipoInstalacion = Terraplen;
    d.TipoBase = SueloCompacto;
    d.TipoTrafico = Carro600;
    d.hr = 3;
    d.Di = 0.8L;
    d.Es = 0.092L;
    d.De = 0.984L;
    // 0.7 is over the 0.6 limit of class B but within 0.83 for C and 0.9 for A, so only row 2
    // fails.
    d.n = 0.7L;
    d.AvisoComparacion = true;
    const DatosCalculo antes = d;
    const ResultadosTabla t = TablaResultados(d);
    EXPECT_TRUE(d == antes);
    ASSERT_EQ(t.filas, 3);
    for (int columna = 1; columna <= 5; ++columna) {
        // La clase B no se aplica por encima de n 0.6: división por cero en la carga de cálculo.
        EXPECT_EQ(t.Celda(2, columna).texto, "error") << columna;
        EXPECT_EQ(t.Celda(2, columna).color, ColorClase60) << columna;
        for (int clase : {1, 3}) {
            DatosCalculo e = antes;
            long double q = 0;
            CalculaClase(e, static_cast<std::uint8_t>(columna - 1),
                         FactorApoyoTerraplen(antes.n, antes.hr, antes.De, clase), q);
            // Without this, two failed calculations, both 0, would pass as equal.
            EXPECT_GT(q, 0.0L);
            EXPECT_EQ(t.Celda(clase, columna).carga, q) << clase << columna;
            EXPECT_EQ(t.Celda(clase, columna).texto, TextoCelda(q));
        }
    }
    EXPECT_THROW(t.Celda(4, 1), std::out_of_range);
}

TEST(TablaResultados, ZanjaTerraplenadaUsaLosFactoresDeZanja)
{
    DatosCalculo d = RegistroZanja();
    d.TipoInstalacion = ZanjaTerraplenada;
    d.h2r = 1;
    d.n = 0.7L; // no cuenta fuera del terraplén
    const DatosCalculo antes = d;
    const ResultadosTabla t = TablaResultados(d);
    ASSERT_EQ(t.filas, 11);
    for (int fila : {2, 11}) {
        DatosCalculo e = antes;
        long double q = 0;
        CalculaClase(e, ArenaArcillosa, TablaFapZanja()[fila - 1], q);
        EXPECT_EQ(t.Celda(fila, 3).carga, q) << fila;
        // Equality alone would also hold if both loads were 0.
        EXPECT_NE(t.Celda(fila, 3).texto, "error");
    }
}
