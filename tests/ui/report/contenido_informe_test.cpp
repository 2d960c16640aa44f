// Contenido de la memoria de cálculo. Los valores esperados están calculados a
// mano con las fórmulas de Marston, las tablas del tráfico y la regla de las
// franjas de clase, guardando cada paso de hr como Real48.
#include "ui/report/contenido_informe.h"

#include "comun/informe_prueba.h"
#include "engine/clase.h"
#include "project/formato.h"
#include "project/interaccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Llamada {
    std::string texto;
    std::string titulo;
    int botones = -1;
};

// Contesta siempre lo mismo y anota lo que se le pregunta.
struct Contestador {
    int respuesta = ResultadoOk;
    std::vector<Llamada> llamadas;
    RespuestaMensaje Funcion()
    {
        return [this](const std::string& t, const std::string& ti, int b) {
            llamadas.push_back({t, ti, b});
            return respuesta;
        };
    }
};

// Registro recién iniciado con tubo de 600 mm (De 0.75) en zanja de 1 m, relleno
// de arena arcillosa (λμ' 0.15, γ 19.2), base de suelo compacto y sin tráfico.
DatosCalculo Registro()
{
    DatosCalculo d = ZanjaDe600();
    d.TipoApoyo = 3;
    d.TipoTrafico = Ninguna;
    return d;
}

TextosVentanaPrincipal Textos(const DatosCalculo& d)
{
    return TextosDe(d, {"Colector general"});
}

ContenidoInforme Informe(DatosCalculo& d, Contestador& c)
{
    return CalculaInforme(d, Textos(d), c.Funcion());
}

std::string Texto(const ContenidoInforme& c, const std::string& nombre)
{
    return c[nombre].texto;
}

bool Visible(const ContenidoInforme& c, const std::string& nombre)
{
    return c[nombre].visible;
}

} // namespace

TEST(ContenidoInforme, ZanjaConCargaDeZanjaMuestraCargasClaseYAlturaValida)
{
    DatosCalculo d = Registro();
    d.TipoTrafico = Carro600;
    d.qp = 5;
    d.D = 1;
    d.qs = 1;
    const DatosCalculo inicial = d;
    Contestador c;
    const ContenidoInforme r = CalculaInforme(d, Textos(d), c.Funcion());

    EXPECT_TRUE(c.llamadas.empty());
    EXPECT_FALSE(r.Aviso);
    EXPECT_EQ(r.Esquema, "IZanja");
    EXPECT_EQ(r.Formula, "Formula1");
    EXPECT_EQ(Texto(r, "LInstalacion"), "Instalación en Zanja;Relleno: Arena Arcillosa");
    EXPECT_EQ(Texto(r, "LDQ1"), "qr= 28.876 kN/m");
    EXPECT_EQ(Texto(r, "LDQ2"), "19.5 kN/m");
    EXPECT_EQ(Texto(r, "LDQ3"), "2.511 kN/m");
    EXPECT_EQ(Texto(r, "LDQ4"), "5.378 kN/m");
    EXPECT_EQ(Texto(r, "LDQtotal"), "56.266 kN/m");
    EXPECT_EQ(Texto(r, "LDCarga"), "63.938 kN/m2");
    EXPECT_EQ(Texto(r, "LDres"), " Clase 90");
    EXPECT_EQ(Texto(r, "LTrafico"),
              "Carga producida por el tráfico: Carro tres ejes de 600 kN (60 t.)");
    EXPECT_EQ(Texto(r, "LPuntual"), "Carga puntual de 5t. situada a 1 m.");
    EXPECT_EQ(Texto(r, "LSup"), "Carga uniformemente distribuida en superficie de 1 t/m².");
    EXPECT_EQ(Texto(r, "LDFap"), "2.2");
    EXPECT_EQ(Texto(r, "LDgamma"), "19.2 kN/m3");
    EXPECT_EQ(Texto(r, "LDLambda"), "0.15");
    // Sin la regla del menor valor la zanja no enseña ho.
    EXPECT_FALSE(Visible(r, "LDH0"));
    EXPECT_FALSE(Visible(r, "LDH0_1"));
    EXPECT_FALSE(Visible(r, "LDh1r"));
    EXPECT_FALSE(Visible(r, "LDH2r"));

    // Tras la búsqueda el registro queda como lo dejó el cálculo de la memoria.
    DatosCalculo esperado = inicial;
    long double carga = 0;
    CalculaClase(esperado, esperado.TipoRelleno, esperado.Fap, carga);
    esperado.ValorA = "a=0.375 m.";
    esperado.ValorB = "b=1 m.";
    esperado.ValorC = "c=0.08 m.(Suelo)";
    esperado.ValorC2 = "c=0.15 m.(Roca)";
    EXPECT_TRUE(d == esperado);
}

TEST(ContenidoInforme, BusquedaDeLaAlturaValidaConElMotor)
{
    // Zanja de 1 m: la carga de zanja tiende a 64 kN/m y pasa de la franja de 60
    // por encima de 5.81 m; con el carro de 60 t la carga de tráfico (hasta 4 m)
    // no llega a hacerla pasar antes.
    for (const std::uint8_t trafico : {Ninguna, Carro600}) {
        DatosCalculo d = Registro();
        d.TipoTrafico = trafico;
        Contestador c;
        const ContenidoInforme r = Informe(d, c);
        EXPECT_EQ(Texto(r, "LDres"), " Clase 60") << int(trafico);
        EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=5.8 m.)") << int(trafico);
    }
}

TEST(ContenidoInforme, ZanjaConCargaDeTerraplenPreguntaYCambiaLaFormula)
{
    for (const int respuesta : {ResultadoSi, ResultadoNo}) {
        DatosCalculo d = Registro();
        d.hr = 3;
        d.b = 3;
        d.Es = 0.1L;
        d.De = 0.8L;
        Contestador c;
        c.respuesta = respuesta;
        const ContenidoInforme r = Informe(d, c);

        ASSERT_EQ(c.llamadas.size(), 1u);
        EXPECT_EQ(c.llamadas[0].titulo, "¡¡ Atención !!");
        EXPECT_EQ(c.llamadas[0].botones, MensajeSiNo);
        EXPECT_EQ(c.llamadas[0].texto,
                  "Carga del relleno calculada para TERRAPLÉN con (66.313 kN/m) es inferior a la "
                  "obtenida para instalación en ZANJA (149.289 kN/m), tomándose el valor inferior. "
                  "¿Quiere mantener activado este aviso?");
        ASSERT_TRUE(r.Aviso);
        EXPECT_EQ(r.Aviso->respuesta, respuesta);
        EXPECT_EQ(d.AvisoComparacion, respuesta == ResultadoSi);
        EXPECT_EQ(d.RigeTerraplen, 1);
        // hr 3 por encima del plano del terraplén 1.475·0.8.
        EXPECT_EQ(r.Formula, "Formula3");
        EXPECT_TRUE(Visible(r, "LDH0"));
        EXPECT_TRUE(Visible(r, "LDH0_1"));
        EXPECT_EQ(Texto(r, "LDH0"), "1.18 m.");
        EXPECT_EQ(Texto(r, "LDQ1"), "qr= 66.313 kN/m");
        EXPECT_EQ(Texto(r, "LDCarga"), "75.356 kN/m2");
        EXPECT_EQ(Texto(r, "LDres"), " Clase 90");
        EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=3.5 m.)");
    }

    // Con el aviso apagado la regla se aplica igual, sin preguntar.
    DatosCalculo d = Registro();
    d.hr = 3;
    d.b = 3;
    d.De = 0.8L;
    d.AvisoComparacion = false;
    Contestador c;
    const ContenidoInforme r = Informe(d, c);
    EXPECT_TRUE(c.llamadas.empty());
    EXPECT_FALSE(r.Aviso);
    EXPECT_EQ(r.Formula, "Formula3");
    EXPECT_EQ(Texto(r, "LDQ1"), "qr= 66.313 kN/m");
    EXPECT_FALSE(d.AvisoComparacion);

    // Por debajo del plano del terraplén la fórmula es la de Ct sin h0.
    DatosCalculo bajo = Registro();
    bajo.hr = 1;
    bajo.b = 3;
    bajo.De = 0.8L;
    bajo.AvisoComparacion = false;
    EXPECT_EQ(Informe(bajo, c).Formula, "Formula2");
}

TEST(ContenidoInforme, Terraplen)
{
    // Tubo de 800 mm (De 1.0) sobre suelo natural, plano de igual asiento 1.17 m;
    // clase A con n = 0, factor 2.85 a cualquier altura.
    auto registro = [] {
        DatosCalculo d = Registro();
        d.TipoInstalacion = Terraplen;
        d.TipoBase = SueloNatural;
        d.Di = 0.8L;
        d.Es = 0.1L;
        d.De = 1;
        d.hr = 5;
        d.b = 0;
        d.TipoApoyo = 0;
        d.n = 0;
        d.Fap = 2.85L;
        return d;
    };
    DatosCalculo d = registro();
    Contestador c;
    ContenidoInforme r = Informe(d, c);
    EXPECT_TRUE(c.llamadas.empty());
    EXPECT_EQ(r.Esquema, "ITerraplen");
    EXPECT_EQ(r.Formula, "Formula3");
    EXPECT_EQ(Texto(r, "LInstalacion"),
              "Instalación en Terraplén (Clase A);Relleno: Arena Arcillosa;Base: Suelo natural "
              "(asentable)");
    EXPECT_EQ(Texto(r, "LDQ1"), "qr= 131.368 kN/m");
    EXPECT_EQ(Texto(r, "LDCarga"), "86.426 kN/m2");
    EXPECT_EQ(Texto(r, "LDres"), " Clase 90");
    EXPECT_EQ(Texto(r, "LDH0"), "1.17 m.");
    EXPECT_TRUE(Visible(r, "LDH0"));
    EXPECT_TRUE(Visible(r, "LDh1r"));
    EXPECT_TRUE(Visible(r, "Lh1r"));
    EXPECT_FALSE(Visible(r, "LDH2r"));
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=5.1 m.)");

    // hr igual al plano: la fórmula de debajo del plano.
    d = registro();
    d.hr = 1.17L;
    r = Informe(d, c);
    EXPECT_EQ(r.Formula, "Formula2");
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=3.47 m.)");

    // Con una clase, cada sonda toma el factor de su altura (2.85), no el del registro.
    d = registro();
    d.Fap = 2;
    r = Informe(d, c);
    EXPECT_EQ(Texto(r, "LDres"), " Clase 135");
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=7.7 m.)");
    EXPECT_EQ(Texto(r, "LDFap"), "2");
    // Con un código que no es una clase, las sondas conservan Fap.
    d = registro();
    d.Fap = 2;
    d.TipoApoyo = 5;
    r = Informe(d, c);
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=5.4 m.)");
    EXPECT_EQ(Texto(r, "LInstalacion"),
              "Instalación en Terraplén;Relleno: Arena Arcillosa;Base: Suelo natural (asentable)");
}

TEST(ContenidoInforme, ZanjaTerraplenadaUsaSuPlanoDeIgualAsiento)
{
    // b 1.5, h''r 1: r = 0.667, plano 1.52·1.5 = 2.28 m.
    auto registro = [] {
        DatosCalculo d = Registro();
        d.TipoInstalacion = ZanjaTerraplenada;
        d.Di = 1;
        d.Es = 0.1L;
        d.De = 1.2L;
        d.hr = 3;
        d.b = 1.5L;
        d.h2r = 1;
        return d;
    };
    DatosCalculo d = registro();
    Contestador c;
    ContenidoInforme r = Informe(d, c);
    EXPECT_TRUE(c.llamadas.empty());
    EXPECT_EQ(r.Esquema, "IZanjaTerraplenada");
    EXPECT_EQ(r.Formula, "Formula5");
    EXPECT_EQ(Texto(r, "LDH0"), "2.28 m.");
    EXPECT_TRUE(Visible(r, "LDH0"));
    EXPECT_EQ(Texto(r, "LDQ1"), "qr= 65.874 kN/m");
    EXPECT_EQ(Texto(r, "LDCarga"), "44.914 kN/m2");
    EXPECT_EQ(Texto(r, "LDres"), " Clase 60");
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr <=4.2 m.)");
    EXPECT_TRUE(Visible(r, "LDH2r"));
    EXPECT_FALSE(Visible(r, "LDh1r"));
    EXPECT_EQ(Texto(r, "LDH2r"), "1 m.");
    // El registro guarda el plano del terraplén, como lo deja la carga del relleno.
    EXPECT_EQ(FormatoReal(d.ho), "1.77");

    // Con hr justo en el plano, la fórmula de debajo; con algo más, la de encima.
    // Con b 1.5 el plano es 0.6, 1.52, 2.515 o 4.46 veces b según h''r; con De 2
    // la carga de la zanja terraplenada es la menor.
    struct Plano {
        long double h2r, plano;
    };
    for (const Plano p :
         {Plano{0.75L, 0.9L}, Plano{1.5L, 2.28L}, Plano{2.25L, 3.7725L}, Plano{2.5L, 6.69L}}) {
        const long double enElPlano = Real48(p.plano);
        for (const long double hr : {enElPlano, enElPlano + 1e-6L}) {
            d = registro();
            d.h2r = p.h2r;
            d.hr = hr;
            d.De = 2;
            EXPECT_EQ(Informe(d, c).Formula, hr == enElPlano ? "Formula4" : "Formula5")
                << double(p.h2r) << " " << double(hr);
        }
    }

    // Con la carga del terraplén menor se muestra como una zanja.
    d = registro();
    d.b = 3;
    d.Di = 0.6L;
    d.De = 0.8L;
    d.AvisoComparacion = false;
    r = Informe(d, c);
    EXPECT_EQ(d.RigeTerraplen, 1);
    EXPECT_EQ(r.Formula, "Formula3");
    EXPECT_EQ(Texto(r, "LDH0"), "1.18 m.");

    // Sin b no hay plano ni carga del relleno: se ve el ho del registro.
    d = registro();
    d.b = 0;
    d.ho = 1.5L;
    r = Informe(d, c);
    ASSERT_TRUE(r.Aviso);
    EXPECT_EQ(r.Aviso->texto, "Error calculando la carga del relleno");
    EXPECT_EQ(r.Aviso->titulo, "¡ Atención !");
    EXPECT_EQ(r.Aviso->botones, MensajeOk);
    EXPECT_EQ(Texto(r, "LDH0"), "1.5 m.");
    EXPECT_EQ(r.Formula, "Formula5");
}

TEST(ContenidoInforme, CalculoFallidoAvisaYDejaCargasACero)
{
    DatosCalculo d = Registro();
    d.Fap = 0;
    Contestador c;
    const ContenidoInforme r = Informe(d, c);
    ASSERT_EQ(c.llamadas.size(), 1u);
    EXPECT_EQ(c.llamadas[0].texto, "El valor de Fa es inapropiado");
    EXPECT_EQ(c.llamadas[0].titulo, "¡ Atención !");
    EXPECT_EQ(c.llamadas[0].botones, MensajeOk);
    EXPECT_EQ(Texto(r, "LDres"), "Error");
    EXPECT_EQ(Texto(r, "LDCarga"), "0 kN/m2");
    EXPECT_EQ(Texto(r, "LDQ1"), "qr= 0 kN/m");
    for (const char* n : {"LDQ2", "LDQ3", "LDQ4", "LDQtotal"})
        EXPECT_EQ(Texto(r, n), "0 kN/m") << n;
    EXPECT_EQ(Texto(r, "LDhrMax"), "(Válido para hr superiores a 1000 m.)");
}

TEST(ContenidoInforme, TextosDeCotasSegunApoyo)
{
    struct Caso {
        std::uint8_t instalacion;
        std::uint8_t apoyo;
        const char* a;
        const char* b;
        const char* c;
        const char* c2;
        const char* relleno;
        const char* base;
        std::string instalacionTexto;
    };
    const std::string zanja = "Instalación en Zanja;Relleno: Arena Arcillosa";
    const std::string terraplen = ";Relleno: Arena Arcillosa;Base: Suelo compacto (ordinario)";
    const Caso casos[] = {
        // Zanja, De 0.75, Di 0.6, b 1.
        {Zanja, 3, "a=0.375 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Compactado 95% P.N.", "Hormigón", zanja},
        {Zanja, 5, "a=0.188 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Compactado 95% P.N.", "Hormigón", zanja},
        {Zanja, 8, "a=0.125 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Seleccionado sin compactar", "Hormigón", zanja},
        {Zanja, 9, "a=0.375 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Material Granular Compactado 95% P.N.", "Idem", zanja},
        {Zanja, 10, "a=0.375 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Compactado 95% P.N.", "Material Granular Compactado 95% P.N.", zanja},
        {Zanja, 12, "a=0.125 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Seleccionado sin compactar", "Material Granular Compactado 95% P.N.", zanja},
        {Zanja, 13, "a=0.375 m.", "b=1 m.", "c = 0 m.", "", "Relleno fino", "Idem", zanja},
        // Códigos que no son de la zanja: sin a ni relleno.
        {Zanja, 0, "", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)", "", "Hormigón", zanja},
        {Zanja, 15, "", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)", "", "", zanja},
        {Zanja, 14, "", "", "", "", "", "", ""},
        {ZanjaTerraplenada, 6, "a=0.188 m.", "b=1 m.", "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)",
         "Relleno Seleccionado sin compactar", "Hormigón",
         "Instalación en Zanja Terraplenada;Relleno: Arena Arcillosa"},
        // Terraplén, De 1.2, Di 1.0.
        {Terraplen, 0, "a=0.3 m.", "b>=1.4 m.", "c>=0.25 m.", "", "", "Hormigón",
         "Instalación en Terraplén (Clase A)" + terraplen},
        {Terraplen, 1, "a=0.48 m.", "b>=1.5 m.", "c>=0.1 m.(Suelo)", "c>=0.23 m.(Roca)", "",
         "Material Granular Compactado 95% P.N.", "Instalación en Terraplén (Clase B)" + terraplen},
        {Terraplen, 2, "a=0.204 m.", "b>=1.5 m.", "c>=0.1 m.(Suelo)", "c>=0.23 m.(Roca)", "",
         "Material Granular Compactado 95% P.N.", "Instalación en Terraplén (Clase C)" + terraplen},
        {Terraplen, 7, "", "", "c>=0.1 m.(Suelo)", "c>=0.23 m.(Roca)", "", "Hormigón",
         "Instalación en Terraplén" + terraplen},
        {Terraplen, 14, "", "", "", "", "", "", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << int(k.instalacion) << "/" << int(k.apoyo));
        DatosCalculo d = Registro();
        d.TipoInstalacion = k.instalacion;
        d.TipoApoyo = k.apoyo;
        d.TaludUsado = true;
        if (k.instalacion == Terraplen) {
            d.Di = 1;
            d.Es = 0.1L;
            d.De = 1.2L;
            d.Fap = 2.5L;
        }
        // Textos de un cálculo anterior que no deben quedar.
        d.ValorA = d.ValorB = d.ValorC = d.ValorC2 = "viejo";
        Contestador c;
        const ContenidoInforme r = Informe(d, c);
        EXPECT_EQ(Texto(r, "LDa"), k.a);
        EXPECT_EQ(Texto(r, "LDb"), k.b);
        EXPECT_EQ(Texto(r, "LDc"), k.c);
        EXPECT_EQ(Texto(r, "LDC2"), k.c2);
        EXPECT_EQ(Visible(r, "Lc1"), std::string(k.c2) != "");
        EXPECT_EQ(Texto(r, "LRelleno"), k.relleno);
        EXPECT_EQ(Texto(r, "LBase"), k.base);
        EXPECT_EQ(Texto(r, "LInstalacion"), k.instalacionTexto);
        EXPECT_EQ(d.ValorA, k.a);
        EXPECT_EQ(d.ValorB, k.b);
        EXPECT_EQ(d.ValorC, k.c);
        EXPECT_EQ(d.ValorC2, k.c2);
        // Talud y resguardo solo con zanja.
        const bool conTalud = k.instalacion != Terraplen;
        EXPECT_EQ(Texto(r, "LTalud"), conTalud ? "Talud= 1:5" : "");
        EXPECT_EQ(Texto(r, "LResguardo"), conTalud ? "Resguardo=0 m." : "");
    }
}

TEST(ContenidoInforme, EspesorDeCamaSegunElDiametroGuardado)
{
    struct Caso {
        long double Di;
        const char* suelo;
        const char* roca;
    };
    // 700 mm se guarda algo por debajo de 0.7 y queda en la primera columna.
    const Caso casos[] = {{0.6L, "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)"},
                          {0.7L, "c=0.08 m.(Suelo)", "c=0.15 m.(Roca)"},
                          {0.8L, "c=0.1 m.(Suelo)", "c=0.23 m.(Roca)"},
                          {1.5L, "c=0.1 m.(Suelo)", "c=0.23 m.(Roca)"},
                          {1.6L, "c=0.15 m.(Suelo)", "c=0.3 m.(Roca)"}};
    for (const Caso& k : casos) {
        DatosCalculo d = Registro();
        d.Di = k.Di;
        d.De = d.Di + 0.2L;
        Contestador c;
        const ContenidoInforme r = Informe(d, c);
        EXPECT_EQ(Texto(r, "LDc"), k.suelo) << double(k.Di);
        EXPECT_EQ(Texto(r, "LDC2"), k.roca) << double(k.Di);
    }
}

TEST(ContenidoInforme, DatosDeLaObraYColumnaDeCotas)
{
    DatosCalculo d = Registro();
    d.Es = 0.092L;
    d.h1r = 0.5L;
    d.h2r = 1.25L;
    d.TaludUsado = true;
    d.TaludHorizontal = 2;
    d.TaludVertical = 3;
    d.ResguardoLateral = 0.35L;
    TextosVentanaPrincipal t = Textos(d);
    t.Obra = {"1", "2", "3", "4", "5", "6", "7"};
    t.Seccion = {};
    t.Cliente = {"a", "b", "c", "d"};
    Contestador c;
    const ContenidoInforme r = CalculaInforme(d, t, c.Funcion());
    EXPECT_EQ(r.DObra, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(r.DSeccion, (std::vector<std::string>{""}));
    EXPECT_EQ(r.DCLiente, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Texto(r, "LVersion"), "Versión 1.7");
    EXPECT_EQ(Texto(r, "LDde"), "0.75 m.");
    EXPECT_EQ(Texto(r, "LDdi"), "0.6 m.");
    EXPECT_EQ(Texto(r, "LDEs"), "92 mm.");
    EXPECT_EQ(Texto(r, "LDhr"), "2 m.");
    EXPECT_EQ(Texto(r, "LDh1r"), "0.5 m.");
    EXPECT_EQ(Texto(r, "LDH2r"), "1.25 m.");
    EXPECT_EQ(Texto(r, "LTalud"), "Talud= 2:3");
    EXPECT_EQ(Texto(r, "LResguardo"), "Resguardo=0.35 m.");
    EXPECT_EQ(Texto(r, "LTrafico"), "Carga producida por el tráfico: Ninguna");
    EXPECT_EQ(Texto(r, "LPuntual"), "Carga puntual de 0t. situada a 0 m.");
    EXPECT_EQ(Texto(r, "LDQ3"), "0 kN/m");
    // Todas las etiquetas de la memoria están en el contenido, en su orden.
    for (const auto& nombre : NombresEtiquetasInforme())
        EXPECT_EQ(r.Etiquetas.count(nombre), 1u) << nombre;
    EXPECT_EQ(r.Etiquetas.size(), NombresEtiquetasInforme().size());
}

TEST(BuscaAlturaValida, PasosGuardadosComoReal48YRegistroIntacto)
{
    DatosCalculo d = Registro();
    d.hr = 1;
    const DatosCalculo inicial = d;
    const long double umbral = Real48(6.1L); // 6.1 tal como se guarda
    std::vector<long double> alturas;
    // Carga que pasa de la franja de 60 desde el 6.1 guardado.
    auto sonda = [&](DatosCalculo& r) {
        alturas.push_back(r.hr);
        r.qr = 99; // las sondas ensucian el registro
        return r.hr >= umbral ? 70.0L : 50.0L;
    };
    // Sumando 0.1 cincuenta y una veces desde 1 se queda por debajo del 6.1
    // guardado: la primera sonda que pasa es la de 6.2.
    EXPECT_EQ(BuscaAlturaValida(d, 50, sonda), "(Válido para hr <=6.1 m.)");
    EXPECT_TRUE(d == inicial);
    ASSERT_GE(alturas.size(), 3u);
    EXPECT_EQ(alturas[0], 11.0L); // el primer paso grueso ya pasa
    EXPECT_EQ(alturas[1], Real48(1.1L).valor());
    EXPECT_EQ(alturas.size(), 1u + 52u);

    // Nunca pasa: 100 pasos gruesos y 100 finos.
    int sondas = 0;
    EXPECT_EQ(BuscaAlturaValida(d, 50, [&](DatosCalculo&) { return ++sondas, 50.0L; }),
              "(Válido para hr superiores a 1000 m.)");
    EXPECT_EQ(sondas, 200);
    EXPECT_TRUE(d == inicial);
    // Por encima de 180 ninguna carga pasa de franja.
    EXPECT_EQ(BuscaAlturaValida(d, 180.5L, [](DatosCalculo&) { return 1e6L; }),
              "(Válido para hr superiores a 1000 m.)");
}

TEST(BuscaAlturaValida, FranjasDeClase)
{
    struct Caso {
        long double C1;
        long double C2;
        bool excede;
    };
    const Caso casos[] = {{0, 60, false},       {0, 60.001L, true},      {60, 60.001L, true},
                          {60.001L, 90, false}, {60.001L, 90.01L, true}, {90, 90.01L, true},
                          {100, 135, false},    {100, 136, true},        {135.5L, 180, false},
                          {135.5L, 181, true},  {180, 181, true},        {181, 1e9L, false},
                          {75, 10, false}};
    for (const Caso& k : casos)
        EXPECT_EQ(ExcedeFranja(k.C1, k.C2), k.excede) << double(k.C1) << " " << double(k.C2);
    // Una carga justo en el límite sigue en su franja; la siguiente ya no.
    for (const long double limite : {60.0L, 90.0L, 135.0L, 180.0L}) {
        EXPECT_FALSE(ExcedeFranja(limite, limite)) << double(limite);
        EXPECT_TRUE(ExcedeFranja(limite, std::nextafter(limite, 1e9L))) << double(limite);
    }
}
