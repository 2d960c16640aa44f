// Tabla de clases por diámetro y altura de relleno: anchura de cada columna,
// celdas frente a CalculaClase con los mismos datos, marcas del tubo y la
// altura del registro e intervalo de alturas.
#include "engine/ancho_zanja.h"
#include "engine/apoyo_terraplen.h"
#include "engine/clase.h"
#include "engine/catalogo.h"
#include "engine/tabla_diametros.h"
#include "comun/fixtures.h"
#include "project/fichero_prueba.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t ColumnaDN(int mm)
{
    constexpr int catalogo[] = {150,  200,  250,  300,  400,  500,  600,  800, 1000,
                                1200, 1400, 1500, 1600, 1800, 2000, 2500, 3000};
    std::size_t i = 0;
    while (catalogo[i] != mm)
        ++i;
    return i;
}

// La celda calculada a mano: el registro con el tubo y la altura de la celda,
// la anchura y el factor dados, y CalculaClase con su relleno.
CeldaDiametro CeldaDirecta(DatosCalculo d, long double Di, long double Es, long double hr,
                           long double fap)
{
    d.Di = Di;
    d.Es = Es;
    d.De = Real48(Di) + 2.0L * Real48(Es);
    d.hr = hr;
    d.h1r = d.n * d.De;
    long double q = 0;
    CalculaClase(d, d.TipoRelleno, fap, q);
    return {TextoCelda(q), ColorCelda(q), q, TextoCargaCelda(q), TextoClaseCelda(q)};
}

void EsperaCelda(const TablaDiametros& t, long double hr, int dn, const CeldaDiametro& esperada)
{
    std::size_t fila = 0;
    while (fila < t.alturas.size() && t.alturas[fila] != Real48(hr))
        ++fila;
    ASSERT_LT(fila, t.alturas.size()) << static_cast<double>(hr);
    const CeldaDiametro& c = t.celdas[fila][ColumnaDN(dn)];
    EXPECT_EQ(c.carga, esperada.carga) << "DN " << dn << " hr " << static_cast<double>(hr);
    EXPECT_EQ(c.texto, esperada.texto);
    EXPECT_EQ(c.color, esperada.color);
}

} // namespace

TEST(TablaDiametros, AnchoDeZanjaDeCadaColumna)
{
    struct Caso {
        std::uint8_t base;
        long double resguardo, H, V;
        int dn;
        long double b; // De + 2·r + 2·(H/V)·(De + c)
    };
    const Caso casos[] = {
        // DN 800: De 0.984, resguardo por defecto 0.35, cama de suelo 0.10.
        {SueloCompacto, 0, 0, 0, 800, 0.984L + 0.7L + 0.4L * 1.084L},
        // Sobre roca la cama es 0.23.
        {Roca, 0, 0, 0, 800, 0.984L + 0.7L + 0.4L * 1.214L},
        // DN 500 (De 0.634 > 0.6): resguardo 0.35; DN 400 (De 0.518): 0.25.
        {SueloNatural, 0, 1, 5, 500, 0.634L + 0.7L + 0.4L * 0.714L},
        {SueloNatural, 0, 1, 5, 400, 0.518L + 0.5L + 0.4L * 0.598L},
        // DN 1200 (De 1.45): 0.60 y cama 0.10; un resguardo fijado se respeta.
        {SueloCompacto, 0, 1, 5, 1200, 1.45L + 1.2L + 0.4L * 1.55L},
        {SueloCompacto, 0.5L, 2, 3, 1200, 1.45L + 1.0L + (4.0L / 3) * 1.55L},
        // DN 3000 (De 3.6), talud con decimales: se toma su parte entera.
        {Roca, 0.2L, 1.7L, 2.9L, 3000, 3.6L + 0.4L + 2.0L / 2 * 3.9L},
    };
    for (const Caso& c : casos) {
        DatosCalculo d = RegistroZanja();
        d.TipoBase = c.base;
        d.ResguardoLateral = c.resguardo;
        d.TaludHorizontal = c.H;
        d.TaludVertical = c.V;
        const TablaDiametros t = CalculaTablaDiametros(d);
        const auto& b = t.anchos[ColumnaDN(c.dn)];
        ASSERT_TRUE(b.has_value());
        EXPECT_NEAR(static_cast<double>(*b), static_cast<double>(c.b), 1e-9) << "DN " << c.dn;
    }
}

TEST(TablaDiametros, CeldasComoCalculaClaseConLosMismosDatos)
{
    // Zanja: la b de la columna, el Fap del registro; el b del registro no cuenta.
    DatosCalculo zanja = RegistroZanja();
    zanja.qs = 1;
    zanja.qp = 5;
    zanja.D = 1;
    const TablaDiametros tz = CalculaTablaDiametros(zanja);
    DatosCalculo conB = zanja;
    conB.b = *tz.anchos[ColumnaDN(800)];
    EsperaCelda(tz, 4, 800, CeldaDirecta(conB, 0.8L, 0.092L, 4, zanja.Fap));
    conB.b = *tz.anchos[ColumnaDN(150)];
    EsperaCelda(tz, 0.5L, 150, CeldaDirecta(conB, 0.15L, 0.022L, 0.5L, zanja.Fap));

    // Terraplén con clase B: el factor de la tabla de la clase para n, hr y el De de la columna.
    DatosCalculo terraplen = RegistroZanja();
    terraplen.TipoInstalacion = Terraplen;
    terraplen.TipoApoyo = 1;
    terraplen.n = 0.5L;
    terraplen.Fap = 9; // no cuenta
    const TablaDiametros tt = CalculaTablaDiametros(terraplen);
    const long double De1200 = Real48(1.2L) + 2.0L * Real48(0.125L);
    EsperaCelda(tt, 3, 1200,
                CeldaDirecta(terraplen, 1.2L, 0.125L, 3, FactorApoyoTerraplen(0.5L, 3, De1200, 2)));
    for (const auto& b : tt.anchos)
        EXPECT_FALSE(b.has_value());
    // Con un factor escrito a mano, el Fap del registro.
    terraplen.TipoApoyo = ApoyoManual;
    terraplen.Fap = 2.5L;
    EsperaCelda(CalculaTablaDiametros(terraplen), 3, 1200,
                CeldaDirecta(terraplen, 1.2L, 0.125L, 3, terraplen.Fap));

    // Zanja terraplenada: la b de la columna con el h2r del registro.
    DatosCalculo zt = RegistroZanja();
    zt.TipoInstalacion = ZanjaTerraplenada;
    zt.h2r = 1;
    zt.Fap = 1.9L;
    const TablaDiametros tzt = CalculaTablaDiametros(zt);
    zt.b = *tzt.anchos[ColumnaDN(500)];
    EsperaCelda(tzt, 5, 500, CeldaDirecta(zt, 0.5L, 0.067L, 5, zt.Fap));
}

TEST(TablaDiametros, ClaseQueNoSeAplicaDaErrorEnTodaLaTabla)
{
    DatosCalculo d = RegistroZanja();
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = 1; // clase B: n ≤ 0.6
    d.n = 0.7L;
    d.Fap = 0; // el factor que deja la ventana principal: la celda del registro es la del informe
    const TablaDiametros t = CalculaTablaDiametros(d);
    for (const auto& fila : t.celdas)
        for (const CeldaDiametro& c : fila)
            EXPECT_EQ(c.texto, "error");
}

TEST(TablaDiametros, ConservaElRegistroYMarcaElTuboYLaAltura)
{
    DatosCalculo d = RegistroZanja(); // DN 600 a 2 m
    d.NombreFichero = "/home/usuario/calculos/una obra con nombre largo.txt";
    d.TextoClase = "anterior";
    d.TipoRelleno = DefinidoPorUsuario;
    d.gamma = 20;
    d.fi = 30;
    d.fi1 = 25;
    const DatosCalculo antes = d;
    const TablaDiametros t = CalculaTablaDiametros(d);
    EXPECT_TRUE(d == antes);

    ASSERT_EQ(t.diametros.size(), 17u);
    ASSERT_EQ(t.alturas.size(), 20u);
    EXPECT_EQ(t.alturas.front(), Real48(0.5L));
    EXPECT_EQ(t.alturas.back(), Real48(10));
    ASSERT_EQ(t.celdas.size(), 20u);
    for (const auto& fila : t.celdas)
        EXPECT_EQ(fila.size(), 17u);
    EXPECT_EQ(t.espesores[ColumnaDN(3000)], Real48(0.3L));
    EXPECT_EQ(t.columnaActual, ColumnaDN(600));
    EXPECT_EQ(t.filaActual, 3u);

    d.Di = 0.7L; // no es de catálogo
    d.hr = 2.25L;
    const TablaDiametros otra = CalculaTablaDiametros(d);
    EXPECT_FALSE(otra.columnaActual.has_value());
    EXPECT_FALSE(otra.filaActual.has_value());
}

TEST(TablaDiametros, PartesParaVariasPaginas)
{
    DatosCalculo d = RegistroZanja(); // DN 600
    d.hr = 7.5L;
    const TablaDiametros t = CalculaTablaDiametros(d, 0.25L, 11.0L, 0.25L); // 44 filas
    ASSERT_EQ(t.alturas.size(), 44u);
    ASSERT_EQ(t.filaActual, 29u);

    const std::vector<TablaDiametros> partes = PartesTablaDiametros(t, 20);
    ASSERT_EQ(partes.size(), 3u);
    std::size_t fila = 0;
    for (std::size_t p = 0; p < partes.size(); ++p) {
        const TablaDiametros& parte = partes[p];
        ASSERT_EQ(parte.alturas.size(), p < 2 ? 20u : 4u);
        ASSERT_EQ(parte.celdas.size(), parte.alturas.size());
        EXPECT_EQ(parte.diametros, t.diametros);
        EXPECT_EQ(parte.anchos, t.anchos);
        EXPECT_EQ(parte.columnaActual, t.columnaActual);
        // La altura del registro (fila 29) va marcada solo en la segunda parte.
        EXPECT_EQ(parte.filaActual, p == 1 ? std::optional<std::size_t>(9) : std::nullopt);
        for (std::size_t f = 0; f < parte.alturas.size(); ++f, ++fila) {
            EXPECT_EQ(parte.alturas[f], t.alturas[fila]);
            EXPECT_EQ(parte.celdas[f][16].texto, t.celdas[fila][16].texto);
        }
    }
    EXPECT_EQ(fila, 44u);

    // Una tabla que cabe en una parte queda igual; una sin filas da una parte vacía.
    const auto una = PartesTablaDiametros(CalculaTablaDiametros(d), 20);
    ASSERT_EQ(una.size(), 1u);
    EXPECT_EQ(una[0].alturas.size(), 20u);
    const auto vacia = PartesTablaDiametros(CalculaTablaDiametros(d, 1, 0, 1), 20);
    ASSERT_EQ(vacia.size(), 1u);
    EXPECT_TRUE(vacia[0].alturas.empty());
    EXPECT_EQ(PartesTablaDiametros(t, 0).size(), 44u);
}

TEST(TablaDiametros, IntervaloDeAlturas)
{
    // Un paso que no es exacto en binario no pierde la última fila.
    const auto decimas = AlturasTabla(0.5L, 10, 0.1L);
    ASSERT_EQ(decimas.size(), 96u);
    EXPECT_EQ(decimas[7], Real48(1.2L));
    EXPECT_EQ(decimas.back(), Real48(10));
    EXPECT_EQ(AlturasTabla(2, 2, 1).size(), 1u);
    EXPECT_EQ(AlturasTabla(1, 3.9L, 1).size(), 3u);
    EXPECT_EQ(AlturasTabla(0.5L, 100, 0.5L).size(), 200u);

    struct Caso {
        long double primera, ultima, paso;
        const char* error;
    };
    const Caso malos[] = {
        {0, 10, 0.5L, "La primera altura de relleno ha de ser mayor que 0."},
        {-1, 10, 0.5L, "La primera altura de relleno ha de ser mayor que 0."},
        {0.5L, 10, 0, "El paso entre alturas ha de ser mayor que 0."},
        {0.5L, 10, -0.5L, "El paso entre alturas ha de ser mayor que 0."},
        {5, 4, 0.5L, "La última altura de relleno no puede ser menor que la primera."},
        {1, 1001, 10, "La última altura de relleno no puede pasar de 1000 m."},
        {0.5L, 100.5L, 0.5L,
         "Con ese paso la tabla tendría más de 200 alturas: aumente el paso o acorte el "
         "intervalo."},
        {0.5L, 10, 1e-30L,
         "Con ese paso la tabla tendría más de 200 alturas: aumente el paso o acorte el "
         "intervalo."},
    };
    DatosCalculo d = RegistroZanja();
    for (const Caso& c : malos) {
        EXPECT_EQ(ErrorAlturas(c.primera, c.ultima, c.paso), c.error);
        EXPECT_TRUE(AlturasTabla(c.primera, c.ultima, c.paso).empty());
        EXPECT_TRUE(CalculaTablaDiametros(d, c.primera, c.ultima, c.paso).celdas.empty());
    }
}

TEST(TablaDiametros, LecturaDeLosCamposDelIntervalo)
{
    const LecturaAlturas bien = LeeAlturas(" 1", "4.5", "0.25");
    EXPECT_FALSE(bien.error.has_value());
    EXPECT_EQ(bien.primera, Real48(1));
    EXPECT_EQ(bien.ultima, Real48(4.5L));
    EXPECT_EQ(bien.paso, Real48(0.25L));

    struct Caso {
        const char *primera, *ultima, *paso, *error;
    };
    const Caso malos[] = {
        {"", "10", "0.5", "La primera altura no es un número válido."},
        {"0,5", "10", "0.5", "La primera altura no es un número válido."},
        {"0.5", "diez", "0.5", "La última altura no es un número válido."},
        {"0.5", "10", "1e5000", "El paso entre alturas no es un número válido."},
        {"0.5", "10", "0", "El paso entre alturas ha de ser mayor que 0."},
    };
    for (const Caso& c : malos)
        EXPECT_EQ(LeeAlturas(c.primera, c.ultima, c.paso).error, c.error)
            << c.primera << c.ultima << c.paso;
}

TEST(TablaDiametros, CondicionesComunesATodasLasCeldas)
{
    DatosCalculo d = RegistroZanja();
    d.TaludHorizontal = 1;
    d.TaludVertical = 5;
    d.qp = 5;
    d.D = 1;
    EXPECT_EQ(
        CondicionesTablaDiametros(d),
        (std::vector<std::string>{
            "Instalación en Zanja   Relleno: Arena Arcillosa   Base: Suelo compacto (ordinario)   "
            "Tráfico: Carro tres ejes de 600 kN (60 t.)",
            "Fap=2.2   b según talud 1:5 y resguardo lateral por defecto   Carga puntual 5 t a 1 "
            "m"}));

    d.TipoInstalacion = ZanjaTerraplenada;
    d.ResguardoLateral = 0.4L;
    d.h2r = 1.5L;
    d.qp = 0;
    d.qs = 1;
    EXPECT_EQ(CondicionesTablaDiametros(d)[1], "Fap=2.2   b según talud 1:5 y resguardo lateral "
                                               "0.4 m   h''r=1.5 m   Carga repartida 1 t/m²");

    d.TipoInstalacion = Terraplen;
    d.TipoRelleno = DefinidoPorUsuario;
    d.gamma = 20;
    d.TipoApoyo = 2;
    d.n = 0.5L;
    d.qs = 0;
    const auto t = CondicionesTablaDiametros(d);
    EXPECT_EQ(t[0].rfind("Instalación en Terraplén   Relleno: Definido por usuario (γ=20 kN/m³)   "
                         "Base: Suelo compacto (ordinario)",
                         0),
              0u)
        << t[0];
    EXPECT_EQ(t[1], "Apoyo clase C   n=0.5");
    d.TipoApoyo = ApoyoManual;
    EXPECT_EQ(CondicionesTablaDiametros(d)[1], "Fap=2.2   n=0.5");
}

namespace {

// La clase de la celda como la escribe la tabla, a partir del TextoClase del informe.
std::string ClaseDeCelda(const std::string& textoClase)
{
    if (textoClase.rfind(" Clase ", 0) == 0)
        return "C " + textoClase.substr(7);
    return {};
}

// La celda marcada es el cálculo del informe: su carga y su clase.
void EsperaCeldaDelInforme(const DatosCalculo& d, const std::string& caso)
{
    const TablaDiametros t = CalculaTablaDiametros(d);
    ASSERT_TRUE(t.columnaActual && t.filaActual) << caso;
    DatosCalculo informe = d;
    long double C1 = 0;
    CalculaClase(informe, informe.TipoRelleno, informe.Fap, C1);
    const CeldaDiametro& c = t.celdas[*t.filaActual][*t.columnaActual];
    EXPECT_EQ(c.carga, C1) << caso;
    if (informe.TextoClase == "Error" || C1 == 0) {
        EXPECT_EQ(c.textoCarga, "error") << caso;
        EXPECT_EQ(c.textoClase, "") << caso;
    } else {
        EXPECT_EQ(c.textoClase, ClaseDeCelda(informe.TextoClase)) << caso;
    }
    // La columna lleva y muestra la b y el espesor del registro.
    EXPECT_EQ(t.espesores[*t.columnaActual], d.Es.valor()) << caso;
    EXPECT_EQ(t.exteriores[*t.columnaActual], d.De.valor()) << caso;
    if (d.TipoInstalacion != Terraplen) {
        EXPECT_EQ(t.anchos[*t.columnaActual], std::optional<long double>(d.b.valor())) << caso;
    }
}

} // namespace

TEST(TablaDiametros, LaCeldaMarcadaEsLaDelInformeEnCadaFicheroDeEjemplo)
{
    for (const char* nombre :
         {"app/datos/zanja.txt", "app/datos/terraplen.txt", "app/datos/zanja_terraplenada.txt",
          "project/datos/registro_pequeno.txt"}) {
        DatosCalculo d;
        VentanaFicheroPrueba ventana(d);
        MensajesPrueba dialogos;
        dialogos.respuestaPorDefecto = ResultadoOk;
        ASSERT_EQ(LeeDatos(d, ventana, RutaFixture(nombre)), ResultadoFichero::Correcto) << nombre;
        if (EspesorMinimo(d.Di) == 0)
            continue;
        // A la hr del fichero y a otras alturas de la tabla: la de zanja a 3 m
        // daba "97.75 C 135" contra "Clase 90, 62.457" del informe.
        for (const long double hr : {d.hr.valor(), 0.5L, 3.0L, 7.5L}) {
            d.hr = hr;
            EsperaCeldaDelInforme(d, std::string(nombre) + " hr " + std::to_string(double(hr)));
        }
    }
}

TEST(TablaDiametros, LaCeldaMarcadaEsLaDelInformeEnRegistrosGenerados)
{
    int casos = 0;
    for (const std::uint8_t instalacion : {Zanja, Terraplen, ZanjaTerraplenada})
        for (const long double Di : {0.3L, 0.6L, 2.0L})
            for (const long double masEs : {0.0L, 0.013L})
                for (const long double hr : {0.5L, 3.0L, 7.5L})
                    for (const int variante : {0, 1, 2, 3}) {
                        DatosCalculo d = RegistroZanja();
                        d.TipoInstalacion = instalacion;
                        d.Di = Di;
                        d.Es = Real48(EspesorMinimo(Di)) + masEs; // también fuera del catálogo
                        d.De = d.Di + 2.0L * d.Es;
                        d.hr = hr;
                        d.TipoTrafico = static_cast<std::uint8_t>(variante);
                        d.b = d.De + 0.3L + 0.4L * variante; // ni la propuesta ni holgada
                        d.Fap = variante % 2 ? 1.5L : 2.2L;  // también un Fap escrito a mano
                        d.h2r = 0.4L * variante;
                        if (variante == 2) {
                            d.qp = 5;
                            d.D = 1;
                            d.qs = 1;
                        }
                        if (instalacion == Terraplen) {
                            d.n = 0.3L + 0.2L * variante; // 0.9 no vale para B ni C
                            d.TipoApoyo = static_cast<std::uint8_t>(variante % 3);
                            // El factor que deja la ventana principal, o uno a mano.
                            d.Fap = variante == 3 ? Real48(2.5L)
                                                  : Real48(FactorApoyoTerraplen(d.n, d.hr, d.De,
                                                                                d.TipoApoyo + 1));
                            if (variante == 3)
                                d.TipoApoyo = ApoyoManual;
                        }
                        EsperaCeldaDelInforme(d, "caso " + std::to_string(++casos));
                    }
    // Un cálculo que falla (Fap 0 en zanja) marca "error", como el informe.
    DatosCalculo fallo = RegistroZanja();
    fallo.Fap = 0;
    EsperaCeldaDelInforme(fallo, "Fap 0");
}

TEST(TablaDiametros, EncabezadosConLaAnchuraYElEspesorDeCadaColumna)
{
    DatosCalculo d = RegistroZanja(); // DN 600 de 75 mm en una zanja de 1 m
    d.Es = 0.08L;
    d.De = 0.76L;
    const TablaDiametros t = CalculaTablaDiametros(d);
    EXPECT_EQ(EncabezadoColumna(t, ColumnaDN(600)),
              (std::vector<std::string>{"DN 600", "b=1 m", "e=80 mm"}));
    const auto dn800 = EncabezadoColumna(t, ColumnaDN(800));
    ASSERT_EQ(dn800.size(), 3u);
    EXPECT_EQ(dn800[1], TextoAnchoColumna(*t.anchos[ColumnaDN(800)]));
    EXPECT_EQ(dn800[2], "e=92 mm");
    EXPECT_TRUE(EncabezadoColumna(t, 17).empty());

    d.TipoInstalacion = Terraplen;
    EXPECT_EQ(EncabezadoColumna(CalculaTablaDiametros(d), ColumnaDN(150)),
              (std::vector<std::string>{"DN 150", "e=22 mm"}));
}

TEST(TablaDiametros, UnaCargaQueSeRedondeaAUnLimiteLlevaLasCifrasQueDecidenSuClase)
{
    struct Caso {
        long double q;
        const char *carga, *clase;
    };
    const Caso casos[] = {
        {60.0004L, "60.0004", "C 90"}, // con dos decimales sería "60.00 C 90"
        {59.996L, "59.996", "C 60"},   // "60.00 C 60"
        {60, "60.00", "C 60"},         // el límite es de su clase
        {135.004L, "135.004", "C 180"}, {180.001L, "180.001", ""},
        {54.973L, "54.97", "C 60"},     {0, "error", ""},
    };
    for (const Caso& c : casos) {
        const CeldaDiametro celda = CeldaDeCarga(Real48(c.q));
        EXPECT_EQ(celda.textoCarga, c.carga);
        EXPECT_EQ(celda.textoClase, c.clase) << c.carga;
        EXPECT_EQ(celda.color, ColorCelda(Real48(c.q)));
    }
    EXPECT_EQ(CeldaDeCarga(Real48(60.0004L)).texto, " 60.0004   C 90");
    EXPECT_EQ(CeldaDeCarga(Real48(54.973L)).texto, TextoCelda(Real48(54.973L)));
}
