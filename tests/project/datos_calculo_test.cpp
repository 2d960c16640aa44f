/*
 * Checks the state of a new calculation record, the reset of a used one and the window title for
 * each moment. The reset test fills a record with values unlike the defaults, passes it to
 * ValoresIniciales with a fake window that notes its calls, and compares the whole record with a
 * copy where only the reset fields were changed. The other tests compare titles, text tables and
 * default values with fixed results.
 */
#include "project/datos_calculo.h"

#include <gtest/gtest.h>

namespace {

// Keeps the calls in sequence, because the texts must be emptied before the title is set.
struct VentanaFalsa : VentanaDatos {
    std::vector<std::string> orden;
    std::string titulo;
    void VaciaTextos() override { orden.push_back("textos"); }
    void PonTitulo(const std::string& t) override
    {
        orden.push_back("titulo");
        titulo = t;
    }
};

} // namespace

TEST(ValoresIniciales, PoneLosValoresPorDefectoYRespetaLosConservados)
{
    DatosCalculo d;
    // Un registro usado: resultados, textos de informe y campos conservados.
    for (Real48* campo : {&d.b, &d.De, &d.Di, &d.Es, &d.fi, &d.fi1, &d.Fap, &d.gamma, &d.hr, &d.h1r,
                          &d.h2r, &d.D, &d.qp, &d.qs, &d.n, &d.ResguardoLateral})
        *campo = 7;
    d.TaludHorizontal = 3;
    d.TaludVertical = 2;
    d.C = 0.1L;
    d.c = 0.2L;
    d.fck = 40;
    d.lambda = 0.3L;
    d.mi = 0.4L;
    d.mi1 = 0.5L;
    d.pi = 0.6L;
    d.qm = 12;
    d.qr = 50;
    d.qtotal = 70;
    d.Ct = 1.3L;
    d.ho = 1.18L;
    d.CargaCalculo = 63.9L;
    d.TextoClase = " Clase 90";
    d.ValorA = "a";
    d.ValorB = "b";
    d.ValorC = "c";
    d.ValorC2 = "c2";
    d.TipoApoyo = 2;
    d.TaludUsado = true;
    d.RigeTerraplen = 1;
    d.TipoInstalacion = Terraplen;
    d.TipoRelleno = Zahorras;
    d.TipoTrafico = Ninguna;
    d.TipoBase = Roca;
    d.NombreFichero = "/tmp/x.txt";
    d.Modificado = true;
    d.AvisoEs = d.AvisoB = d.AvisoComparacion = false;

    // Starting from a copy of the used record makes each field not changed below, such as C,
    // TextoClase or TaludUsado, a check that the reset leaves it alone. A field added to the reset
    // needs its own line here.
    DatosCalculo esperado = d;
    for (Real48* campo :
         {&esperado.b, &esperado.De, &esperado.Di, &esperado.Es, &esperado.fi, &esperado.fi1,
          &esperado.Fap, &esperado.gamma, &esperado.hr, &esperado.h1r, &esperado.h2r, &esperado.D,
          &esperado.qp, &esperado.qs, &esperado.n, &esperado.ResguardoLateral})
        *campo = 0;
    // The slope goes from 3 and 2 back to 1 and 5, not to 0 like the measures above.
    esperado.TaludHorizontal = 1;
    esperado.TaludVertical = 5;
    esperado.TipoInstalacion = Zanja;
    esperado.TipoRelleno = ArenaArcillosa;
    esperado.TipoTrafico = Carro600;
    esperado.TipoBase = SueloCompacto;
    esperado.NombreFichero.clear();
    esperado.Modificado = false;
    esperado.AvisoEs = esperado.AvisoB = esperado.AvisoComparacion = true;

    VentanaFalsa ventana;
    ValoresIniciales(d, &ventana);
    EXPECT_TRUE(d == esperado);
    EXPECT_EQ(ventana.orden, (std::vector<std::string>{"textos", "titulo"}));
    EXPECT_EQ(ventana.titulo, "Cálculo mecánico de tubos según UNE 127 010 [ ]");
}

TEST(Titulos, SegunElMomento)
{
    EXPECT_EQ(TituloInicial(), "Cálculo mecánico de tubos según UNE 127 010 [ ]");
    EXPECT_EQ(TituloGuardado("/home/u/a.txt"),
              "Cálculo mecánico de tubos según UNE 127 010 [/home/u/a.txt]");
    // El título de un fichero abierto no lleva "según".
    EXPECT_EQ(TituloAbierto("/home/u/a.txt"),
              "Cálculo mecánico de tubos UNE 127 010 [/home/u/a.txt]");
}

TEST(DatosCalculo, AlArrancarTodoEsCero)
{
    const DatosCalculo d;
    EXPECT_EQ(d.TipoApoyo, 0);
    EXPECT_FALSE(d.TaludUsado);
    EXPECT_EQ(d.b.valor(), 0.0L);
    EXPECT_TRUE(d.TextoClase.empty());
    // The text tables are indexed by the selector's value, so their order has to follow the
    // enumeration.
    EXPECT_EQ(TextosInstalacion[ZanjaTerraplenada], std::string("ZANJA TERRAPLENADA"));
    EXPECT_EQ(TextosRelleno[Zahorras], std::string("Mat.Gran.sin Cohesión (Zahorras)"));
}
