// Las búsquedas de la altura válida y de la validez de la clase guardadas
// mientras vive un ReutilizaBusquedas dan lo que daría buscar otra vez: con el
// registro tal como se leyó y con el que deja el cálculo (la memoria busca
// desde los dos), y de nuevo en cuanto cambia algo que el cálculo lee.
#include "engine/altura_valida.h"
#include "engine/busquedas_repetidas.h"
#include "engine/clase.h"
#include "engine/validez_clase.h"
#include "registro_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Busqueda {
    std::optional<long double> altura;
    std::optional<IntervaloValidez> intervalo;

    bool operator==(const Busqueda& o) const
    {
        const auto igual = [](const IntervaloValidez& a, const IntervaloValidez& b) {
            return a.clase == b.clase && a.desde == b.desde && a.hasta == b.hasta &&
                   a.hastaBuscado == b.hastaBuscado &&
                   a.desdeLimiteTrafico == b.desdeLimiteTrafico &&
                   a.hastaLimiteTrafico == b.hastaLimiteTrafico;
        };
        return altura == o.altura && intervalo.has_value() == o.intervalo.has_value() &&
               (!intervalo || igual(*intervalo, *o.intervalo));
    }
};

// Las dos búsquedas como las hace el informe: la altura válida con la carga
// de cálculo del registro.
Busqueda Busca(const DatosCalculo& d)
{
    DatosCalculo calculado = d;
    long double C1 = 0.0L;
    CalculaClase(calculado, calculado.TipoRelleno, calculado.Fap, C1);
    Busqueda b;
    b.altura = AlturaValida(calculado, C1);
    b.intervalo = IntervaloValido(d);
    return b;
}

DatosCalculo Calculado(DatosCalculo d)
{
    long double C1 = 0.0L;
    CalculaClase(d, d.TipoRelleno, d.Fap, C1);
    d.ValorA = "a=0.1 m.";
    d.NombreFichero = "obra.txt";
    return d;
}

struct Caso {
    const char* nombre;
    std::function<void(DatosCalculo&)> prepara;
};

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"zanja", [](DatosCalculo&) {}},
        {"zanja baja, tráfico por encima", [](DatosCalculo& d) { d.hr = 0.2L; }},
        {"terraplén clase B",
         [](DatosCalculo& d) {
             d.TipoInstalacion = Terraplen;
             d.TipoApoyo = 1;
             d.n = 0.5L;
         }},
        {"zanja terraplenada",
         [](DatosCalculo& d) {
             d.TipoInstalacion = ZanjaTerraplenada;
             d.h2r = 0.8L;
             d.qs = 1;
         }},
        {"relleno definido por usuario",
         [](DatosCalculo& d) {
             d.TipoRelleno = DefinidoPorUsuario;
             d.fi = 30;
             d.fi1 = 20;
             d.gamma = 19;
         }},
        {"relleno desconocido, base desconocida",
         [](DatosCalculo& d) {
             d.TipoRelleno = 9;
             d.LambdaMi = 0.15L;
             d.gamma = 18;
             d.TipoBase = 7;
             d.ho = 0.4L;
             d.TipoInstalacion = Terraplen;
             d.TipoApoyo = ApoyoManual;
         }},
        {"cálculo que falla", [](DatosCalculo& d) { d.b = 0; }},
    };
    return casos;
}

TEST(ReutilizaBusquedas, DaLoMismoDesdeElRegistroLeidoYDesdeElCalculado)
{
    for (const Caso& c : Casos()) {
        DatosCalculo leido = RegistroZanja();
        c.prepara(leido);
        const Busqueda esperada = Busca(leido);
        // Sin nada guardado, el cálculo previo no cambia la búsqueda: es lo que
        // permite guardarla sin los resultados del cálculo.
        EXPECT_TRUE(Busca(Calculado(leido)) == esperada) << c.nombre;
        const ReutilizaBusquedas guardadas;
        EXPECT_TRUE(Busca(Calculado(leido)) == esperada) << c.nombre;
        EXPECT_TRUE(Busca(leido) == esperada) << c.nombre;
        EXPECT_FALSE(HayIndicadores()) << c.nombre;
    }
}

TEST(ReutilizaBusquedas, BuscaOtraVezSiCambiaAlgoQueElCalculoLee)
{
    // Un tubo de 1200 en zanja estrecha a 6 m: la clase cambia dentro de la
    // búsqueda, hacia arriba y hacia abajo, y cada cambio la mueve.
    const auto base = [] {
        DatosCalculo d = RegistroZanja();
        d.Di = 1.2L;
        d.Es = 0.12L;
        d.De = 1.44L;
        d.b = 2;
        d.hr = 6;
        d.Fap = 1.5L;
        d.TipoRelleno = ArcillaPlastica;
        return d;
    };
    const auto desconocido = [](DatosCalculo& d) {
        d.TipoRelleno = 9; // LambdaMi y gamma del registro
        d.LambdaMi = 0.13L;
        d.gamma = 20;
    };
    const std::vector<std::pair<const char*, std::function<void(DatosCalculo&)>>> cambios = {
        {"hr", [](DatosCalculo& d) { d.hr = 7; }},
        {"b", [](DatosCalculo& d) { d.b = 2.4L; }},
        {"De en terraplén", [](DatosCalculo& d) { d.De = 1.5L; }},
        {"Di", [](DatosCalculo& d) { d.Di = 1.0L; }},
        {"Fap", [](DatosCalculo& d) { d.Fap = 1.9L; }},
        {"qp", [](DatosCalculo& d) { d.qp = 30; }},
        {"qs", [](DatosCalculo& d) { d.qs = 3; }},
        {"relleno", [](DatosCalculo& d) { d.TipoRelleno = Zahorras; }},
        {"ho de una base desconocida, en terraplén", [](DatosCalculo& d) { d.ho = 3; }},
        {"gamma de un relleno desconocido", [](DatosCalculo& d) { d.gamma = 24; }},
        {"LambdaMi de un relleno desconocido", [](DatosCalculo& d) { d.LambdaMi = 0.1L; }},
    };
    for (const auto& [nombre, cambia] : cambios) {
        DatosCalculo a = base();
        if (std::string(nombre).find("desconocido") != std::string::npos)
            desconocido(a);
        if (std::string(nombre).find("terraplén") != std::string::npos) {
            a.TipoInstalacion = Terraplen;
            a.TipoApoyo = ApoyoManual; // con el Fap del registro
            a.hr = 2;
            a.Fap = 2.6L;
            a.TipoBase = 7; // el ho del registro
            a.ho = 0.5L;
        }
        DatosCalculo b = a;
        cambia(b);
        const Busqueda esperada = Busca(b);
        ASSERT_FALSE(Busca(a) == esperada) << nombre << ": el cambio no mueve la búsqueda";
        const ReutilizaBusquedas guardadas;
        Busca(a);
        EXPECT_TRUE(Busca(b) == esperada) << nombre;
    }
}

} // namespace
