// Los números del JSON del uso por lotes salen como printf("%.17g"): la vía
// entera del escritor frente a std::to_chars, que es printf sin configuración
// regional, en los valores que escriben las memorias y las tablas (alturas de
// 0.1 en 0.1, cargas), en los empates exactos de la cifra 17 (mantisas cortas),
// junto a cada potencia de 10 (donde cambia el exponente y el redondeo sube una
// cifra) y en los que quedan fuera de la vía (cero, subnormales, exponentes).
#include "app/escritor_json.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Printf17(double v)
{
    char c[40];
    return {c, std::to_chars(c, c + sizeof c, v, std::chars_format::general, 17).ptr};
}

std::string Escrito(double v)
{
    EscritorJson j;
    j.Numero(v);
    return j.Resultado();
}

// Cuenta los valores que no salen igual y enseña los primeros.
class Comparador {
public:
    void operator()(double v)
    {
        ++casos_;
        if (const std::string e = Printf17(v); Escrito(v) != e && ++fallos_ <= 10)
            ADD_FAILURE() << std::hexfloat << v << ": " << Escrito(v) << " en lugar de " << e;
    }
    ~Comparador() { EXPECT_EQ(fallos_, 0) << "de " << casos_; }

private:
    long casos_ = 0;
    long fallos_ = 0;
};

TEST(EscritorJsonNumero, ComoPrintf17EnLosValoresDeLasMemorias)
{
    Comparador compara;
    for (int k = 0; k <= 20000; ++k) {
        compara(static_cast<double>(static_cast<long double>(k) / 10.0L)); // alturas
        compara(k * 0.001);
        compara(-k * 0.37);
        compara(k);
    }
    for (const double v : {0.1, 0.3, 63.938, 1002.0, 2.2, 0.075, 1e-4, 9.9999999999999991e-5,
                           99999999999999984.0, 1e17, 123456789012345678.0})
        compara(v);
}

TEST(EscritorJsonNumero, ComoPrintf17EnEmpatesYJuntoALasPotenciasDe10)
{
    Comparador compara;
    // m·2^e con m corto: su desarrollo decimal acaba pronto y la cifra 18 es a
    // veces un 5 exacto (1 + 2^-17 = 1.00000762939453125 se queda en ...312).
    for (int e = -70; e <= 60; ++e)
        for (int m = 1; m < 3000; ++m)
            compara(std::ldexp(static_cast<double>(m), e));
    compara(1.0 + std::ldexp(1.0, -17));
    for (int k = -8; k <= 19; ++k) {
        const double p = std::pow(10.0, k);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) {
            compara(v);
            compara(-v);
        }
    }
}

TEST(EscritorJsonNumero, ComoPrintf17EnValoresAlAzarYFueraDeLaVia)
{
    Comparador compara;
    std::mt19937_64 azar(20261226u);
    for (int i = 0; i < 300000; ++i) {
        // Exponentes binarios de 2^-30 a 2^65: dentro, en el borde y fuera de la vía.
        std::uint64_t bits = azar();
        const std::uint64_t exponente = 1023 - 30 + azar() % 96;
        bits = (bits & ((std::uint64_t{1} << 52) - 1)) | (exponente << 52) | (bits & (1ull << 63));
        if (i % 3 == 0)
            bits &= ~((std::uint64_t{1} << (azar() % 52)) - 1); // mantisa corta
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        compara(v);
    }
    for (const double v :
         {0.0, -0.0, 5e-324, -2.2250738585072014e-308, 1.7e308, 1e300, 1e-300,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        compara(v);
}

} // namespace
