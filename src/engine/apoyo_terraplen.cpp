#include "engine/apoyo_terraplen.h"

long double FactorApoyoTerraplen(long double, long double, long double, int)
{
    return 0.0L; // provisional
}
