#include "project/real48.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

long double Real48::maximo()
{
    return std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
}

long double Real48::minimo()
{
    return std::ldexp(1.0L, -128);
}

// Un long double (x87, 80 bits) es una mantisa de 64 bits con el bit entero
// explícito y 16 bits de signo y exponente (sesgo 16383). El redondeo se hace
// sobre esos bits: la mantisa guarda 40 bits significativos, así que se suma la
// mitad de los 24 que se descartan (empate lejos de cero, sea cual sea el signo)
// y se borran; un acarreo fuera de la mantisa sube el exponente.
void Real48::noCabe(long double x)
{
    if (std::isnan(x))
        throw ErrorOperacionNoValida();
    throw ErrorDesbordamiento();
}

bool Real48::redondeaGeneral(long double x, long double& r)
{
    static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10,
                  "long double debe ser el real extendido de 80 bits");
    constexpr unsigned ExponenteMaximo = SesgoExtendido + 126; // el de Real48::maximo()
    constexpr unsigned ExponenteMinimo = SesgoExtendido - 128; // el de Real48::minimo()
    constexpr std::uint64_t BitEntero = std::uint64_t{1} << 63;
    constexpr std::uint64_t Descartados = (std::uint64_t{1} << 24) - 1;

    std::uint64_t mantisa = 0;
    std::uint16_t signoExponente = 0;
    std::memcpy(&mantisa, &x, sizeof mantisa);
    std::memcpy(&signoExponente, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof signoExponente);
    unsigned exponente = signoExponente & 0x7FFFu;

    if (exponente == 0x7FFF || (exponente != 0 && (mantisa & BitEntero) == 0)) {
        // Infinitos, NaN y las codificaciones que el coprocesador no admite
        // (estas últimas las trata como NaN, con el indicador de operación no válida).
        return false;
    }
    // Cero, subnormales y pseudosubnormales quedan muy por debajo de 2^-128; lo
    // que está justo debajo aún puede llegar a 2^-128 al redondear.
    if (exponente + 1 < ExponenteMinimo) {
        r = 0.0L;
        return true;
    }

    const std::uint64_t sumada = mantisa + (Descartados + 1) / 2;
    if (sumada < mantisa) {
        // Acarreo: la magnitud redondeada es 2^64 · 2^(exponente - sesgo - 63).
        mantisa = BitEntero;
        ++exponente;
        if (exponente == 0x7FFF)
            std::feraiseexcept(FE_OVERFLOW | FE_INEXACT); // ni siquiera cabe en extendido
    } else {
        mantisa = sumada & ~Descartados;
    }
    if (exponente > ExponenteMaximo)
        return false;
    if (exponente < ExponenteMinimo) {
        r = 0.0L;
        return true;
    }

    unsigned char bytes[sizeof(long double)] = {};
    signoExponente = static_cast<std::uint16_t>((signoExponente & 0x8000u) | exponente);
    std::memcpy(bytes, &mantisa, sizeof mantisa);
    std::memcpy(bytes + 8, &signoExponente, sizeof signoExponente);
    std::memcpy(&r, bytes, sizeof r);
    return true;
}

std::array<std::uint8_t, 6> Real48::bytes() const
{
    std::array<std::uint8_t, 6> b{};
    if (valor_ == 0.0L)
        return b;
    int e = 0;
    const long double m = std::frexp(std::fabs(valor_), &e); // valor = m·2^e, m en [0.5, 1)
    // valor = (1 + f/2^39)·2^(exp-129) con exp = e - 1 + 129.
    const auto mantisa = static_cast<std::uint64_t>(std::ldexp(m, 40)); // 2^39 ≤ mantisa < 2^40
    std::uint64_t f = mantisa - (std::uint64_t{1} << 39);
    b[0] = static_cast<std::uint8_t>(e - 1 + 129);
    for (int i = 1; i <= 5; ++i) {
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f & 0xFF);
        f >>= 8;
    }
    if (std::signbit(valor_))
        b[5] |= 0x80;
    return b;
}

Real48 Real48::desdeBytes(const std::array<std::uint8_t, 6>& b)
{
    if (b[0] == 0)
        return Real48();
    std::uint64_t f = b[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        f = (f << 8) | b[static_cast<std::size_t>(i)];
    long double v = std::ldexp(1.0L + std::ldexp(static_cast<long double>(f), -39), b[0] - 129);
    return Real48((b[5] & 0x80) ? -v : v);
}
