#include "project/real48.h"

#include <cmath>

long double Real48::maximo()
{
    return std::ldexp(2.0L - std::ldexp(1.0L, -39), 126);
}

long double Real48::minimo()
{
    return std::ldexp(1.0L, -128);
}

long double Real48::redondea(long double x)
{
    if (std::isnan(x))
        throw ErrorOperacionNoValida();
    if (std::isinf(x))
        throw ErrorDesbordamiento();
    if (x == 0.0L)
        return 0.0L;
    int e = 0;
    const long double m = std::frexp(std::fabs(x), &e); // m en [0.5, 1)
    // 40 bits significativos: el 1 implícito y los 39 de la fracción.
    long double r = std::round(std::ldexp(m, 40)); // a la mitad, lejos de cero
    long double magnitud = std::ldexp(r, e - 40);
    if (magnitud > maximo())
        throw ErrorDesbordamiento();
    if (magnitud < minimo())
        return 0.0L;
    return std::signbit(x) ? -magnitud : magnitud;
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
