// Los cálculos que se repiten (las sondas de la búsqueda de la altura válida,
// las celdas de la tabla de resultados) fallan a menudo por desbordamiento: lo
// señalan sin lanzar ninguna excepción, y la tabla, que calcula las cargas de
// cada relleno una vez, da en cada celda lo mismo que CalculaClase de esa celda.
#include "engine/altura_valida.h"
#include "engine/apoyo_terraplen.h"
#include "engine/clase.h"
#include "engine/registro_prueba.h"
#include "engine/resultados.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {
int lanzadas = 0;
}

// Cuenta las excepciones que se lanzan en este programa de pruebas.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* objeto, std::type_info* tipo, void (*destructor)(void*))
{
    ++lanzadas;
    using Lanza = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto real = reinterpret_cast<Lanza>(dlsym(RTLD_NEXT, "__cxa_throw"));
    real(objeto, tipo, destructor);
    __builtin_unreachable();
}
} // namespace __cxxabiv1

namespace {

// Registros cuyas sondas o celdas se salen de rango, o fallan por otra cosa.
std::vector<std::pair<std::string, DatosCalculo>> Registros()
{
    std::vector<std::pair<std::string, DatosCalculo>> r;
    DatosCalculo zanja = RegistroZanja(); // la carga del terraplén desborda hacia 600 m
    zanja.qs = 1;
    r.emplace_back("zanja", zanja);
    DatosCalculo terraplen = zanja;
    terraplen.TipoInstalacion = Terraplen;
    terraplen.TipoApoyo = 1;
    terraplen.n = 0.5L;
    r.emplace_back("terraplén", terraplen);
    DatosCalculo manual = terraplen; // ninguna clase: cada sonda falla con Fap 0
    manual.TipoApoyo = ApoyoManual;
    r.emplace_back("terraplén con Fap a mano", manual);
    DatosCalculo zt = zanja;
    zt.TipoInstalacion = ZanjaTerraplenada;
    zt.h2r = 0.8L;
    r.emplace_back("zanja terraplenada", zt);
    DatosCalculo usuario = zanja; // relleno definido con un ángulo que hace λ enorme
    usuario.TipoRelleno = DefinidoPorUsuario;
    usuario.fi = 179.99999L;
    usuario.fi1 = 30;
    usuario.gamma = 18;
    r.emplace_back("relleno de usuario", usuario);
    DatosCalculo sinB = zanja; // b 0: todo falla
    sinB.b = 0;
    r.emplace_back("b 0", sinB);
    DatosCalculo enorme = zanja;
    enorme.hr = 1e30L;
    r.emplace_back("hr enorme", enorme);
    return r;
}

TEST(FallosSinExcepciones, LasSondasQueDesbordanNoLanzan)
{
    for (const auto& [nombre, registro] : Registros()) {
        SCOPED_TRACE(nombre);
        DatosCalculo d = registro;
        long double C1 = 0.0L;
        CalculaClase(d, d.TipoRelleno, d.Fap, C1);
        const DatosCalculo antes = d;
        lanzadas = 0;
        const auto altura = AlturaValida(d, C1);
        EXPECT_EQ(lanzadas, 0);
        EXPECT_FALSE(HayIndicadores());
        EXPECT_EQ(d.hr, antes.hr);
        EXPECT_EQ(d.CargaCalculo, antes.CargaCalculo);
        EXPECT_EQ(d.qr, antes.qr);
        // Una sonda desbordada da 0, que no pasa de ninguna franja.
        DatosCalculo lejos = registro;
        lejos.hr = 5000;
        lanzadas = 0;
        const long double sonda = CargaSonda(lejos);
        EXPECT_EQ(lanzadas, 0);
        EXPECT_FALSE(HayIndicadores());
        if (nombre == "zanja") {
            EXPECT_GT(sonda, 0.0L); // el relleno falla, el resto de las cargas no
        }
        (void)altura;
    }
}

TEST(FallosSinExcepciones, TablaIgualQueCadaCeldaPorSeparado)
{
    for (const auto& [nombre, registro] : Registros()) {
        SCOPED_TRACE(nombre);
        DatosCalculo d = registro;
        lanzadas = 0;
        const ResultadosTabla tabla = TablaResultados(d);
        EXPECT_EQ(lanzadas, 0);
        EXPECT_FALSE(HayIndicadores());
        EXPECT_EQ(d.hr, registro.hr);
        EXPECT_EQ(d.CargaCalculo, registro.CargaCalculo);
        const bool terraplen = registro.TipoInstalacion == Terraplen;
        for (int fila = 1; fila <= tabla.filas; ++fila) {
            for (int columna = 1; columna <= ColumnasResultados; ++columna) {
                DatosCalculo celda = registro;
                const long double fap =
                    terraplen ? FactorApoyoTerraplen(celda.n, celda.hr, celda.De, fila)
                              : TablaFapZanja()[static_cast<std::size_t>(fila - 1)].valor();
                long double q = -1.0L;
                CalculaClase(celda, static_cast<std::uint8_t>(columna - 1), fap, q);
                EXPECT_EQ(tabla.Celda(fila, columna).carga, q) << fila << ' ' << columna;
                EXPECT_EQ(tabla.Celda(fila, columna).texto, TextoCelda(q));
            }
        }
    }
}

} // namespace
