// Cargas de cálculo que se redondean a un límite de clase: las cifras que
// deciden la clase.
#include "engine/clase.h"
#include "engine/limite_clase.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(LimiteClase, TextosDeLaCargaJuntoASuClase)
{
    struct Caso {
        long double q;
        std::optional<int> limite; // con tres decimales
        const char *tres, *dos, *texto;
    };
    const Caso casos[] = {
        {60.0004L, 60, "60.0004", "60.0004", "60.0004 kN/m² > 60 kN/m², límite de la clase 60"},
        {59.9996L, 60, "59.9996", "59.9996", "59.9996 kN/m² < 60 kN/m², límite de la clase 60"},
        {90.00000001L, 90, "90.00000001", "90.00000001",
         "90.00000001 kN/m² > 90 kN/m², límite de la clase 90"},
        {180.0004L, 180, "180.0004", "180.0004",
         "180.0004 kN/m² > 180 kN/m², límite de la clase 180"},
        // Exactamente el límite es de su clase: nada que decir.
        {60, std::nullopt, "60", "60.00", "60 kN/m²"},
        {62.457L, std::nullopt, "62.457", "62.46", "62.457 kN/m²"},
        // Con tres decimales se distingue, con dos no.
        {134.996L, std::nullopt, "134.996", "134.996", "134.996 kN/m²"},
        {135.004L, std::nullopt, "135.004", "135.004", "135.004 kN/m²"},
        {0, std::nullopt, "0", "0.00", "0 kN/m²"},
    };
    for (const Caso& c : casos) {
        const long double q = Real48(c.q); // como se guarda CargaCalculo
        EXPECT_EQ(LimiteRedondeado(q, 3), c.limite) << c.tres;
        EXPECT_EQ(CifrasCarga(q, 3), c.tres);
        EXPECT_EQ(CifrasCarga(q, 2), c.dos);
        EXPECT_EQ(TextoCargaLimite(q), c.texto);
        EXPECT_EQ(ExplicacionLimite(q).has_value(), c.limite.has_value()) << c.tres;
    }
}

TEST(LimiteClase, LasCifrasDejanLaCargaDelLadoDelLimiteQueDecideLaClase)
{
    // Leídas de vuelta, las cifras dan la misma clase que la carga.
    for (const int limite : ClasesResistentes)
        for (int exponente = 3; exponente <= 10; ++exponente)
            for (const int signo : {-1, 1}) {
                long double paso = 1;
                for (int i = 0; i < exponente; ++i)
                    paso /= 10;
                const long double q = Real48(limite + signo * 4 * paso);
                for (const int decimales : {2, 3}) {
                    const std::string cifras = CifrasCarga(q, decimales);
                    const long double leida = std::strtold(cifras.c_str(), nullptr);
                    EXPECT_EQ(ClaseMinima(leida), ClaseMinima(q)) << cifras;
                    EXPECT_NE(leida, limite) << cifras;
                }
            }
}
