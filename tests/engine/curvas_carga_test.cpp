#include "engine/altura_valida.h"
#include "engine/apoyo_terraplen.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "engine/curvas_carga.h"
#include "project/formato.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

namespace {

// El punto de la altura k·0.1.
const PuntoCurvas& Punto(const CurvasCarga& c, int k)
{
    const PuntoCurvas& p = c.puntos.at(static_cast<std::size_t>(k - 1));
    EXPECT_EQ(p.hr, Real48(k / 10.0L).valor());
    return p;
}

// CalculaClase a la altura del punto con el factor dado, sobre una copia.
DatosCalculo CalculoA(const DatosCalculo& d, long double hr, long double fap)
{
    DatosCalculo c = d;
    c.hr = hr;
    long double q = 0;
    CalculaClase(c, c.TipoRelleno, fap, q);
    return c;
}

void EsperaIgual(const PuntoCurvas& p, const DatosCalculo& c)
{
    EXPECT_EQ(p.carga, c.CargaCalculo.valor()) << double(p.hr);
    EXPECT_EQ(p.qr, c.qr.valor());
    EXPECT_EQ(p.qTrafico, c.qTrafico.valor());
    EXPECT_EQ(p.qPuntual, c.qPuntual.valor());
    EXPECT_EQ(p.qSuperficie, c.qSuperficie.valor());
    EXPECT_EQ(p.qtotal, c.qtotal.valor());
    EXPECT_EQ(p.rigeTerraplen, c.RigeTerraplen == 1);
}

} // namespace

TEST(CurvasCarga, ZanjaPuntosDeCalculaClaseYRegistroIntacto)
{
    DatosCalculo d = RegistroZanja();
    d.qp = 5;
    d.D = 1;
    d.qs = 1;
    const DatosCalculo antes = d;
    const CurvasCarga c = CalculaCurvasCarga(d);
    EXPECT_TRUE(d == antes);
    ASSERT_EQ(c.puntos.size(), 100u); // de 0.1 a 10 m
    EXPECT_EQ(c.alturaMaxima, 10.0L);
    EXPECT_TRUE(c.comparaTerraplen);
    for (int k : {1, 3, 20, 37, 100})
        EsperaIgual(Punto(c, k), CalculoA(d, k / 10.0L, d.Fap));
    // La altura del registro: la carga de la memoria y su altura válida.
    DatosCalculo copia = d;
    long double C1 = 0;
    CalculaClase(copia, copia.TipoRelleno, copia.Fap, C1);
    EXPECT_EQ(c.cargaActual, C1);
    EXPECT_EQ(c.hrActual, 2.0L);
    EXPECT_EQ(c.alturaValida, AlturaValida(copia, C1));
    // El tráfico deja de actuar por encima de 4 m.
    EXPECT_GT(Punto(c, 40).qTrafico, 0.0L);
    EXPECT_EQ(Punto(c, 41).qTrafico, 0.0L);
}

TEST(CurvasCarga, LaReglaDeLaMenorCambiaEnUnaAltura)
{
    // Con poco relleno la carga del terraplén (γ·H·De) es menor que la de la
    // zanja (γ·H·b); al crecer H el coeficiente de la zanja baja y manda ella.
    DatosCalculo d = RegistroZanja();
    d.De = 0.8L;
    const CurvasCarga c = CalculaCurvasCarga(d);
    int cambio = 0;
    for (std::size_t i = 1; i < c.puntos.size() && !cambio; ++i)
        if (c.puntos[i].rigeTerraplen != c.puntos[i - 1].rigeTerraplen)
            cambio = static_cast<int>(i) + 1;
    ASSERT_GT(cambio, 1);
    for (int k : {cambio - 1, cambio}) {
        const PuntoCurvas& p = Punto(c, k);
        EsperaIgual(p, CalculoA(d, p.hr, d.Fap));
        EXPECT_EQ(p.qr, std::min(p.qrInstalacion, p.qrTerraplen));
    }
    EXPECT_TRUE(Punto(c, cambio - 1).rigeTerraplen);
    EXPECT_GT(Punto(c, cambio - 1).qrInstalacion, Punto(c, cambio - 1).qrTerraplen);
    EXPECT_LE(Punto(c, cambio).qrInstalacion, Punto(c, cambio).qrTerraplen);
    // A 2 m manda la zanja: 28.876 frente a 42.404 del terraplén.
    const PuntoCurvas& p2 = Punto(c, 20);
    EXPECT_FALSE(p2.rigeTerraplen);
    EXPECT_NEAR(double(p2.qrInstalacion), 28.876, 1e-3);
    EXPECT_NEAR(double(p2.qrTerraplen), 42.404, 1e-3);
}

TEST(CurvasCarga, TerraplenConClaseSigueElFactorDeApoyoDeCadaAltura)
{
    DatosCalculo d = RegistroZanja();
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = 1; // clase B
    d.n = 0.5L;
    d.hr = 7.33L;
    d.Fap = FactorApoyoTerraplen(d.n, d.hr, d.De, 2);
    const DatosCalculo antes = d;
    const CurvasCarga c = CalculaCurvasCarga(d);
    EXPECT_TRUE(d == antes);
    EXPECT_FALSE(c.comparaTerraplen);
    ASSERT_EQ(c.puntos.size(), 146u); // hasta 14.6 m, la mayor de 2·hr y 10
    for (int k : {2, 15, 60, 146}) {
        const PuntoCurvas& p = Punto(c, k);
        const long double fap = FactorApoyoTerraplen(d.n, p.hr, d.De, 2);
        EXPECT_EQ(p.fap, Real48(fap).valor());
        EsperaIgual(p, CalculoA(d, p.hr, fap));
        EXPECT_EQ(p.qrInstalacion, p.qrTerraplen);
    }
    // Con un factor escrito a mano el factor no cambia con la altura.
    d.TipoApoyo = ApoyoManual;
    const CurvasCarga manual = CalculaCurvasCarga(d);
    EXPECT_EQ(Punto(manual, 15).fap, d.Fap.valor());
    EsperaIgual(Punto(manual, 15), CalculoA(d, 1.5L, d.Fap));
}

TEST(CurvasCarga, AlturasExtremasYFallos)
{
    DatosCalculo d = RegistroZanja();
    d.hr = 1e30L; // el eje no pasa del tope
    CurvasCarga c = CalculaCurvasCarga(d);
    EXPECT_EQ(c.alturaMaxima, AlturaMaximaCurvas);
    EXPECT_EQ(c.puntos.size(), 10000u);
    // Sin diámetro todo cálculo falla: cargas 0.
    d = RegistroZanja();
    d.Di = 0;
    c = CalculaCurvasCarga(d);
    ASSERT_EQ(c.puntos.size(), 100u);
    EXPECT_EQ(c.puntos[10].carga, 0.0L);
    EXPECT_EQ(c.puntos[10].qtotal, 0.0L);
    EXPECT_FALSE(c.calculoValido);
    EXPECT_TRUE(CalculaCurvasCarga(RegistroZanja()).calculoValido);
    EXPECT_FALSE(HayIndicadores());
}

TEST(ComparaCargasRelleno, LasDosCargasDeLaRegla)
{
    DatosCalculo d = RegistroZanja();
    d.De = 0.8L;
    const DatosCalculo antes = d;
    const CargasComparadas c = ComparaCargasRelleno(d, ArenaArcillosa, 2);
    EXPECT_TRUE(d == antes);
    EXPECT_NEAR(double(c.instalacion), 28.876, 1e-3);
    EXPECT_NEAR(double(c.terraplen), 42.404, 1e-3);
    EXPECT_FALSE(c.rigeTerraplen);
    EXPECT_NEAR(double(c.Cz), 0.751981, 1e-6);
    EXPECT_NEAR(double(c.Ct), 1.380329, 1e-6);
    EXPECT_EQ(c.Czt, 0.0L);
    const CargasComparadas fallo = ComparaCargasRelleno(d, ArenaArcillosa, 0);
    EXPECT_EQ(fallo.instalacion, 0.0L);
    EXPECT_EQ(fallo.terraplen, 0.0L);
}

TEST(CurvasCarga, CrucesDeLasTierrasYCambiosDeClase)
{
    DatosCalculo d = RegistroZanja();
    d.De = 0.8L;
    const CurvasCarga c = CalculaCurvasCarga(d);
    // Un cruce por cada cambio de la carga que rige, afinado entre sus dos
    // alturas: a 1 mm a cada lado rige una distinta.
    std::size_t cambios = 0;
    for (std::size_t i = 1; i < c.puntos.size(); ++i)
        cambios += c.puntos[i].rigeTerraplen != c.puntos[i - 1].rigeTerraplen;
    ASSERT_EQ(c.crucesTierras.size(), cambios);
    ASSERT_GE(cambios, 1u);
    for (const CruceTierras& k : c.crucesTierras) {
        const auto antes = ComparaCargasRelleno(d, d.TipoRelleno, k.hr - 0.001L);
        const auto despues = ComparaCargasRelleno(d, d.TipoRelleno, k.hr + 0.001L);
        EXPECT_NE(antes.rigeTerraplen, despues.rigeTerraplen) << double(k.hr);
        EXPECT_NEAR(double(k.carga), double(antes.instalacion), 0.05);
        EXPECT_NEAR(double(k.carga), double(antes.terraplen), 0.05);
    }
    // Los cambios de clase, contados aparte sobre los puntos.
    std::vector<long double> alturas;
    for (std::size_t i = 1; i < c.puntos.size(); ++i)
        if (ClaseMinima(c.puntos[i].carga) != ClaseMinima(c.puntos[i - 1].carga))
            alturas.push_back(c.puntos[i].hr);
    ASSERT_EQ(c.cambiosClase.size(), alturas.size());
    for (std::size_t i = 0; i < alturas.size(); ++i)
        EXPECT_EQ(c.cambiosClase[i].hr, alturas[i]);
    ASSERT_FALSE(alturas.empty());
    EXPECT_EQ(c.cambiosClase[0].antes, 60); // 0.3 m: el carro pide Clase 90
    EXPECT_EQ(c.cambiosClase[0].despues, 90);
    EXPECT_EQ(c.cambiosClase[0].hr, Real48(0.3L).valor());
    EXPECT_FALSE(HayIndicadores());
}

TEST(CurvasCarga, AlturasSinTraficoYSinResultado)
{
    const auto tramos = [](const std::vector<TramoAlturas>& t) {
        std::vector<std::string> r;
        for (const TramoAlturas& x : t)
            r.push_back(FormatoReal(x.desde) + "-" + FormatoReal(x.hasta) + " " + x.texto);
        return r;
    };
    DatosCalculo d = RegistroZanja();
    CurvasCarga c = CalculaCurvasCarga(d);
    EXPECT_EQ(tramos(c.sinTrafico),
              (std::vector<std::string>{"0.1-0.2 hr < 0.3 m", "4.1-10 hr > 4 m"}));
    EXPECT_TRUE(c.sinResultado.empty());
    d.Di = 3.2L;
    d.De = 3.8L;
    d.b = 6;
    EXPECT_EQ(tramos(CalculaCurvasCarga(d).sinTrafico),
              (std::vector<std::string>{"0.1-0.2 hr < 0.3 m, Di fuera de 0.15–3 m",
                                        "0.3-4 Di fuera de 0.15–3 m",
                                        "4.1-10 hr > 4 m, Di fuera de 0.15–3 m"}));
    d.TipoTrafico = Ninguna;
    EXPECT_TRUE(CalculaCurvasCarga(d).sinTrafico.empty());

    d = RegistroZanja();
    d.Fap = 0;
    c = CalculaCurvasCarga(d);
    EXPECT_EQ(tramos(c.sinResultado), std::vector<std::string>{"0.1-10 Fap = 0"});
    for (const PuntoCurvas& p : c.puntos)
        EXPECT_FALSE(p.calculado);
    ASSERT_TRUE(c.causaActual);
    EXPECT_EQ(c.causaActual->breve, "Fap = 0");
    EXPECT_FALSE(c.intervalo);
    EXPECT_TRUE(c.cambiosClase.empty());
    for (const PuntoCurvas& p : CalculaCurvasCarga(RegistroZanja()).puntos)
        EXPECT_TRUE(p.calculado);
}

namespace {

// Las dos cargas de la regla de cada punto salen de la sonda del punto: son
// las de ComparaCargasRelleno a esa altura también con una sobrecarga
// repartida (que vuelve a calcular el relleno con hr + he y deja sus
// coeficientes en el registro) y con cálculos que fallan.
TEST(CurvasCarga, LasCargasDeLaReglaSonLasDeComparaCargasRelleno)
{
    const std::pair<const char*, void (*)(DatosCalculo&)> casos[] = {
        {"zanja", [](DatosCalculo&) {}},
        {"zanja con sobrecarga", [](DatosCalculo& d) { d.qs = 4; }},
        {"zanja terraplenada con sobrecarga",
         [](DatosCalculo& d) {
             d.TipoInstalacion = ZanjaTerraplenada;
             d.h2r = 0.6L;
             d.qs = 2;
         }},
        {"terraplén con sobrecarga",
         [](DatosCalculo& d) {
             d.TipoInstalacion = Terraplen;
             d.TipoApoyo = ApoyoManual;
             d.qs = 2;
         }},
        {"relleno definido sin rozamiento (falla)",
         [](DatosCalculo& d) {
             d.TipoRelleno = DefinidoPorUsuario;
             d.fi = 0;
             d.fi1 = 0;
         }},
        {"zanja de anchura 0 (falla)", [](DatosCalculo& d) { d.b = 0; }},
    };
    for (const auto& [nombre, prepara] : casos) {
        DatosCalculo d = RegistroZanja();
        prepara(d);
        const CurvasCarga c = CalculaCurvasCarga(d);
        ASSERT_FALSE(c.puntos.empty()) << nombre;
        for (const PuntoCurvas& p : c.puntos) {
            const CargasComparadas e = ComparaCargasRelleno(d, d.TipoRelleno, p.hr);
            ASSERT_EQ(p.qrInstalacion, e.instalacion) << nombre << ", hr " << double(p.hr);
            ASSERT_EQ(p.qrTerraplen, e.terraplen) << nombre << ", hr " << double(p.hr);
            ASSERT_EQ(p.rigeTerraplen, e.rigeTerraplen) << nombre << ", hr " << double(p.hr);
        }
        EXPECT_FALSE(HayIndicadores()) << nombre;
    }
}

} // namespace
