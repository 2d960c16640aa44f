#include "comun/cerca.h"
#include "engine/apoyo_terraplen.h"
#include "engine/interpolacion.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// z = x·y: una función que no es lineal, para distinguir el plano de tres
// puntos de una interpolación bilineal.
struct TablaProducto {
    std::array<Real48, 3> filas{{1.0L, 2.0L, 3.0L}};
    std::array<Real48, 3> columnas{{10.0L, 20.0L, 30.0L}};
    std::array<Real48, 9> valores{{10, 20, 30, 20, 40, 60, 30, 60, 90}};
    TablaDobleEntrada tabla() const { return {filas, columnas, valores}; }
};

} // namespace

TEST(InterpolaTabla, PuntoMasProximoYPlanoDeTresPuntos)
{
    const TablaProducto t;
    const auto tabla = t.tabla();
    struct Caso {
        long double x, y, esperado;
        ReglaBorde regla;
        const char* que;
    };
    const Caso casos[] = {
        {20, 2, 40, ReglaBorde::Plana, "punto exacto de la tabla"},
        // Desde (20, 2) hacia (10, 2) y (20, 1): 40 − 20·0.5 − 20·0.5; la bilineal daría 22.5.
        {15, 1.5L, 20, ReglaBorde::Espejo, "a medio camino, la clave mayor; no es bilineal"},
        // Justo antes del punto medio en x el punto más próximo es (10, 2): el resultado salta.
        {14.9L, 1.5L, 20 + 20 * 0.49L - 10 * 0.5L, ReglaBorde::Espejo, "antes del punto medio"},
        {12, 1.2L, 10 + 10 * 0.2L + 10 * 0.2L, ReglaBorde::Espejo, "interior desde (10, 1)"},
        // Más allá de la última fila: la plana no cambia con y, la de espejo sigue la recta.
        {20, 5, 60, ReglaBorde::Plana, "más allá de la última fila, plana"},
        {20, 5, 60 + 2 * 20, ReglaBorde::Espejo, "más allá de la última fila, espejo"},
        {25, 7, 90 - 30 * 0.5L, ReglaBorde::Plana, "plana con columna fuera de la red"},
        // Columna más allá de la última: la vecina es la anterior.
        {35, 3, 90 + 30 * 0.5L, ReglaBorde::Plana, "más allá de la última columna"},
        // Antes de la primera clave la vecina es la siguiente (no se sale de la tabla).
        {5, 0.5L, 10 - 10 * 0.5L - 10 * 0.5L, ReglaBorde::Espejo,
         "antes de la primera fila y columna"},
    };
    for (const auto& c : casos)
        EXPECT_CERCA(InterpolaTabla(tabla, c.x, c.y, c.regla), c.esperado, 1e-12) << c.que;
}

TEST(FactorApoyoTerraplen, ValoresYLimites)
{
    struct Caso {
        long double n, hr, De;
        int clase;
        long double esperado;
        const char* que;
    };
    const Caso casos[] = {
        {0.5L, 1, 1, 1, 4.0L, "A en un punto de la tabla"},
        {0.45L, 1.1L, 1.0L, 1, 3.77375L, "A desde (0.5, 1) hacia 0.3 y 1.25"},
        {0.2L, 0.3L, 1.0L, 1, 3.5L - 0.65L / 3, "A con hr/De por debajo de 0.5"},
        {0.3L, 20, 1, 1, 3.175L, "A más allá de hr/De 15"},
        {0.6L, 2, 1, 2, 2.275L, "B en su límite exacto"},
        {Real48(0.6L), 2, 1, 2, 0, "B con n = 0.6 tal como lo guarda el registro"},
        {0.65L, 2, 1, 2, 0, "B por encima de 0.6"},
        {0.83L, 3, 1, 3, 2.01795L, "C en su límite"},
        {0.84L, 3, 1, 3, 0, "C por encima de 0.83"},
        {0.9L, 2, 1, 1, 4.3L, "A en 0.9"},
        {0.91L, 2, 1, 1, 0, "A por encima de 0.9"},
        {-0.01L, 2, 1, 1, 0, "n negativo"},
        {0.5L, 2, 1, 0, 0, "clase 0"},
        {0.5L, 2, 1, 4, 0, "clase 4"},
        {0.5L, 2, 0, 1, 0, "De 0: la clase no es aplicable"},
    };
    for (const auto& c : casos)
        EXPECT_CERCA(FactorApoyoTerraplen(c.n, c.hr, c.De, c.clase), c.esperado, 5e-11) << c.que;

    // La regla plana: más allá de la última fila el factor no depende de la altura.
    EXPECT_EQ(FactorApoyoTerraplen(0.83L, 20, 1, 3), FactorApoyoTerraplen(0.83L, 200, 1, 3));
    EXPECT_NE(FactorApoyoTerraplen(0.83L, 11, 1, 3), FactorApoyoTerraplen(0.83L, 14, 1, 3));
}

TEST(FactorApoyoTerraplen, EsquinasDeLasTablas)
{
    // Filas por hr/De y columnas por n en el orden debido, en las tres clases.
    struct Caso {
        long double n, y;
        long double a, b, c;
    };
    const Caso casos[] = {
        {0, 0.5L, 2.85L, 2.075L, 1.7L},  {0.9L, 0.5L, 8.9L, 3.75L, 2.8L},
        {0, 15, 2.85L, 2.05L, 1.7L},     {0.9L, 15, 3.9L, 2.5L, 2.025L},
        {0.7L, 7, 3.84L, 2.34L, 1.925L},
    };
    const auto& tablas = TablaApoyoTerraplen();
    for (const auto& c : casos) {
        const long double esperados[] = {c.a, c.b, c.c};
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(InterpolaTabla(tablas[k], Real48(c.n), c.y, ReglaBorde::Plana),
                      Real48(esperados[k]).valor())
                << "clase " << k + 1 << " n " << static_cast<double>(c.n) << " y "
                << static_cast<double>(c.y);
    }
}
