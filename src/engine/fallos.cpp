/*
 * Reads the floating-point status flags and tests whether values fit a Real48. Flags stay raised
 * until cleared, so a check reports any watched fault since the last clearing, not only one from
 * its argument.
 */
#include "engine/fallos.h"

#include <cmath>

namespace motor {

[[gnu::noinline]] long double Vigila(long double v)
{
    if (std::fetestexcept(FallosVigilados) != 0)
        throw FalloAritmetico();
    return v;
}

[[gnu::noinline]] bool Vale(long double)
{
    return std::fetestexcept(FallosVigilados) == 0;
}

[[gnu::noinline]] bool HayFallo()
{
    return std::fetestexcept(FallosVigilados) != 0;
}

void CompruebaCabe(long double v)
{
    if (std::fabs(v) > 1e38L) // por debajo de 1.7e38 todo valor finito cabe
        Real48::redondea(v);
}

bool Cabe(long double v)
{
    long double r = 0.0L;
    return !(std::fabs(v) > 1e38L) || Real48::redondea(v, r); // un NaN pasa, como en CompruebaCabe
}

void BorraFallos()
{
    if (std::fetestexcept(FallosVigilados) != 0)
        std::feclearexcept(FallosVigilados);
}

AmbitoFallos::AmbitoFallos() : guardados_(std::fetestexcept(FallosVigilados))
{
    if (guardados_ != 0)
        std::feclearexcept(FallosVigilados);
}

AmbitoFallos::~AmbitoFallos()
{
    // Own flags go first: feraiseexcept only adds flags, so they would otherwise reach the caller.
    BorraFallos();
    if (guardados_ != 0)
        std::feraiseexcept(guardados_);
}

} // namespace motor
