// Las tablas constantes del motor, casilla a casilla, contra su transcripción de
// las tablas del método (tests/engine/datos/tablas), hecha a mano y aparte del
// código: un valor mal copiado en el motor no deja de dar números verosímiles.
#include "comun/tabla_transcrita.h"
#include "engine/apoyo_terraplen.h"
#include "engine/carga_relleno.h"
#include "engine/cargas.h"
#include "engine/catalogo.h"
#include "engine/clase.h"
#include "engine/espesor_cama.h"
#include "engine/rellenos.h"
#include "engine/resultados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// El valor transcrito tal como lo guardaría el motor (Real48).
long double Guardado(long double transcrito)
{
    return Real48(transcrito).valor();
}

// Claves de filas y columnas y cada valor de una tabla de doble entrada.
void ComparaDobleEntrada(const TablaDobleEntrada& motor, const std::string& fichero)
{
    SCOPED_TRACE(fichero);
    const TablaTranscrita t = LeeTablaTranscrita(fichero);
    const auto columnas = t.ClavesColumnas();
    ASSERT_EQ(motor.columnas.size(), columnas.size());
    ASSERT_EQ(motor.filas.size(), t.filas.size());
    ASSERT_EQ(motor.valores.size(), motor.filas.size() * motor.columnas.size());
    for (std::size_t j = 0; j < columnas.size(); ++j)
        EXPECT_EQ(motor.columnas[j].valor(), Guardado(columnas[j])) << "columna " << j + 1;
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& fila = t.filas[i];
        EXPECT_EQ(motor.filas[i].valor(), Guardado(fila[0])) << "fila " << i + 1;
        for (std::size_t j = 0; j < columnas.size(); ++j)
            EXPECT_EQ(motor.z(i, j), Guardado(fila[j + 1]))
                << "fila " << t.textos[i][0] << ", columna " << t.cabecera[j + 1];
    }
}

} // namespace

TEST(TablasDelMetodo, Trafico)
{
    const char* ficheros[] = {"trafico_70.txt", "trafico_130.txt", "trafico_600.txt"};
    for (std::size_t v = 0; v < 3; ++v)
        ComparaDobleEntrada(TablaTrafico()[v], ficheros[v]);
}

TEST(TablasDelMetodo, ApoyoEnTerraplen)
{
    const char* ficheros[] = {"apoyo_terraplen_A.txt", "apoyo_terraplen_B.txt",
                              "apoyo_terraplen_C.txt"};
    for (std::size_t c = 0; c < 3; ++c)
        ComparaDobleEntrada(TablaApoyoTerraplen()[c], ficheros[c]);
}

TEST(TablasDelMetodo, LimitesDeNEnTerraplen)
{
    // En el límite de cada clase hay factor; justo por encima, 0.
    const TablaTranscrita t = LeeTablaTranscrita("limites_n.txt");
    ASSERT_EQ(t.filas.size(), 3u);
    for (const auto& fila : t.filas) {
        const int clase = static_cast<int>(fila[0]);
        const long double limite = fila[1];
        SCOPED_TRACE(clase);
        EXPECT_GT(FactorApoyoTerraplen(limite, 2.0L, 1.0L, clase), 0.0L);
        EXPECT_EQ(FactorApoyoTerraplen(std::nextafter(limite, 1.0L), 2.0L, 1.0L, clase), 0.0L);
        EXPECT_GT(FactorApoyoTerraplen(0.0L, 2.0L, 1.0L, clase), 0.0L);
        EXPECT_EQ(FactorApoyoTerraplen(-1e-12L, 2.0L, 1.0L, clase), 0.0L);
    }
}

TEST(TablasDelMetodo, CatalogoDeEspesores)
{
    const TablaTranscrita t = LeeTablaTranscrita("espesores.txt");
    ASSERT_EQ(TablaEspesores().size(), t.filas.size());
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto& fila = t.filas[i];
        SCOPED_TRACE(t.textos[i][0] + " mm");
        EXPECT_EQ(fila[0] / 1000.0L, fila[1]); // la transcripción, coherente consigo misma
        EXPECT_EQ(TablaEspesores()[i].Di.valor(), Guardado(fila[1]));
        EXPECT_EQ(TablaEspesores()[i].Es.valor(), Guardado(fila[2]));
    }
}

TEST(TablasDelMetodo, RellenosYPlanoDeLaBase)
{
    const TablaTranscrita rellenos = LeeTablaTranscrita("rellenos.txt");
    ASSERT_EQ(TablaRellenos().size(), rellenos.filas.size());
    for (std::size_t i = 0; i < rellenos.filas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rellenos.filas[i][0], static_cast<long double>(i));
        EXPECT_EQ(TablaRellenos()[i].LambdaMi.valor(), Guardado(rellenos.filas[i][1]));
        EXPECT_EQ(TablaRellenos()[i].gamma.valor(), Guardado(rellenos.filas[i][2]));
    }
    const TablaTranscrita bases = LeeTablaTranscrita("plano_base.txt");
    ASSERT_EQ(CoefPlanoBase().size(), bases.filas.size());
    for (std::size_t i = 0; i < bases.filas.size(); ++i)
        EXPECT_EQ(CoefPlanoBase()[i].valor(), Guardado(bases.filas[i][1])) << "base " << i;
}

TEST(TablasDelMetodo, PlanoDeLaZanjaTerraplenada)
{
    // Cada tramo de r, en su tope y entre los topes: ho = coeficiente·b.
    const TablaTranscrita t = LeeTablaTranscrita("plano_zanja_terraplenada.txt");
    ASSERT_EQ(t.filas.size(), 4u);
    const long double b = 2.0L;
    long double anterior = 0.0L;
    for (const auto& fila : t.filas) {
        const long double tope = fila[0], coef = fila[1];
        const long double dentro = std::isinf(tope) ? anterior + 1.0L : (anterior + tope) / 2;
        SCOPED_TRACE(static_cast<double>(tope));
        EXPECT_EQ(PlanoZanjaTerraplenada(b, dentro * b), coef * b);
        if (!std::isinf(tope)) {
            EXPECT_EQ(PlanoZanjaTerraplenada(b, tope * b), coef * b);
        }
        anterior = tope;
    }
}

TEST(TablasDelMetodo, FactoresDeApoyoEnZanja)
{
    // La tabla de resultados en zanja da a cada fila el factor de su apoyo.
    const TablaTranscrita t = LeeTablaTranscrita("apoyo_zanja.txt");
    ASSERT_EQ(t.filas.size(), TablaFapZanja().size());
    for (const auto& fila : t.filas) {
        const auto f = static_cast<std::size_t>(fila[1]);
        ASSERT_GE(f, 1u);
        ASSERT_LE(f, TablaFapZanja().size());
        EXPECT_EQ(TablaFapZanja()[f - 1].valor(), Guardado(fila[2]))
            << "fila " << f << ", apoyo " << fila[0];
    }
}

TEST(TablasDelMetodo, EspesorDeLaCama)
{
    // Un diámetro dentro de cada columna y los dos bordes de la columna central (0.7 se
    // guarda por debajo de 0.7 y cae en la primera; 0.7 en precisión extendida, en la central).
    const TablaTranscrita t = LeeTablaTranscrita("espesor_cama.txt");
    ASSERT_EQ(t.filas.size(), 2u);
    for (const auto& fila : t.filas) {
        const auto cimiento = static_cast<Cimiento>(fila[0]);
        SCOPED_TRACE(cimiento == CimientoRoca ? "roca" : "suelo");
        EXPECT_EQ(EspesorCama(cimiento, 0.5L), fila[1]);
        EXPECT_EQ(EspesorCama(cimiento, Real48(0.7L)), fila[1]);
        EXPECT_EQ(EspesorCama(cimiento, 0.7L), fila[2]);
        EXPECT_EQ(EspesorCama(cimiento, 1.2L), fila[2]);
        EXPECT_EQ(EspesorCama(cimiento, 1.5L), fila[2]);
        EXPECT_EQ(EspesorCama(cimiento, 2.0L), fila[3]);
    }
}

TEST(TablasDelMetodo, ClasesResistentes)
{
    const TablaTranscrita t = LeeTablaTranscrita("clases.txt");
    ASSERT_EQ(ClasesResistentes.size(), t.filas.size());
    for (std::size_t i = 0; i < t.filas.size(); ++i) {
        const auto clase = static_cast<int>(t.filas[i][0]);
        EXPECT_EQ(ClasesResistentes[i], clase);
        // Su número es la mayor carga que admite.
        EXPECT_EQ(ClaseMinima(clase), clase);
        const int siguiente = i + 1 < t.filas.size() ? static_cast<int>(t.filas[i + 1][0]) : 0;
        EXPECT_EQ(ClaseMinima(clase + 0.01L), siguiente);
    }
}
