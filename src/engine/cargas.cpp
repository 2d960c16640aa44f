#include "engine/cargas.h"

long double CargaTrafico(long double, long double, int)
{
    return 0.0L; // provisional
}
