#include "engine/apoyo_terraplen.h"

// Las tablas viven dentro de la función que las da para que estén construidas
// en su primer uso, sea cual sea el orden de arranque.
const std::array<TablaDobleEntrada, 3>& TablaApoyoTerraplen()
{
    // clang-format off
    static const std::array<Real48, 25> ClavesFilas = {{
        0.5L, 0.75L, 1.0L, 1.25L, 1.5L, 1.75L, 2.0L, 2.25L, 2.5L, 2.75L, 3.0L, 3.25L, 3.5L,
        3.75L, 4.0L, 4.25L, 4.5L, 4.75L, 5.0L, 6.0L, 7.0L, 8.0L, 9.0L, 10.0L, 15.0L,
    }};

    // Clase A
    static const std::array<Real48, 125> ClaseA = {{
        2.85L, 3.5L, 4.55L, 6.5L, 8.9L, // hr/De 0.5
        2.85L, 3.425L, 4.225L, 4.8L, 7.1L, // hr/De 0.75
        2.85L, 3.375L, 4.0L, 4.55L, 5.1L, // hr/De 1
        2.85L, 3.3L, 3.825L, 4.35L, 4.7L, // hr/De 1.25
        2.85L, 3.25L, 3.725L, 4.2L, 4.55L, // hr/De 1.5
        2.85L, 3.225L, 3.65L, 4.1L, 4.4L, // hr/De 1.75
        2.85L, 3.22L, 3.575L, 4.025L, 4.3L, // hr/De 2
        2.85L, 3.215L, 3.55L, 3.975L, 4.2L, // hr/De 2.25
        2.85L, 3.21L, 3.525L, 3.925L, 4.15L, // hr/De 2.5
        2.85L, 3.205L, 3.515L, 3.9L, 4.1L, // hr/De 2.75
        2.85L, 3.2L, 3.515L, 3.885L, 4.05L, // hr/De 3
        2.85L, 3.195L, 3.513L, 3.875L, 4.025L, // hr/De 3.25
        2.85L, 3.19L, 3.511L, 3.875L, 4.0L, // hr/De 3.5
        2.85L, 3.185L, 3.509L, 3.875L, 4.0L, // hr/De 3.75
        2.85L, 3.18L, 3.507L, 3.875L, 4.0L, // hr/De 4
        2.85L, 3.175L, 3.505L, 3.875L, 4.0L, // hr/De 4.25
        2.85L, 3.175L, 3.503L, 3.865L, 4.0L, // hr/De 4.5
        2.85L, 3.175L, 3.501L, 3.855L, 4.0L, // hr/De 4.75
        2.85L, 3.175L, 3.5L, 3.85L, 3.975L, // hr/De 5
        2.85L, 3.175L, 3.5L, 3.845L, 3.95L, // hr/De 6
        2.85L, 3.175L, 3.5L, 3.84L, 3.94L, // hr/De 7
        2.85L, 3.175L, 3.5L, 3.835L, 3.93L, // hr/De 8
        2.85L, 3.175L, 3.5L, 3.83L, 3.92L, // hr/De 9
        2.85L, 3.175L, 3.5L, 3.825L, 3.9L, // hr/De 10
        2.85L, 3.175L, 3.5L, 3.8L, 3.9L, // hr/De 15
    }};

    // Clase B
    static const std::array<Real48, 125> ClaseB = {{
        2.075L, 2.075L, 2.35L, 3.0L, 3.75L, // hr/De 0.5
        2.075L, 2.075L, 2.285L, 2.75L, 3.3L, // hr/De 0.75
        2.075L, 2.075L, 2.225L, 2.6L, 3.0L, // hr/De 1
        2.075L, 2.075L, 2.222L, 2.5L, 2.85L, // hr/De 1.25
        2.075L, 2.075L, 2.22L, 2.45L, 2.75L, // hr/De 1.5
        2.075L, 2.075L, 2.2L, 2.4L, 2.65L, // hr/De 1.75
        2.075L, 2.075L, 2.2L, 2.35L, 2.6L, // hr/De 2
        2.075L, 2.075L, 2.195L, 2.35L, 2.55L, // hr/De 2.25
        2.075L, 2.075L, 2.19L, 2.35L, 2.5L, // hr/De 2.5
        2.075L, 2.075L, 2.185L, 2.35L, 2.5L, // hr/De 2.75
        2.075L, 2.075L, 2.18L, 2.35L, 2.5L, // hr/De 3
        2.075L, 2.075L, 2.175L, 2.35L, 2.5L, // hr/De 3.25
        2.075L, 2.075L, 2.17L, 2.35L, 2.5L, // hr/De 3.5
        2.075L, 2.075L, 2.165L, 2.35L, 2.5L, // hr/De 3.75
        2.075L, 2.075L, 2.16L, 2.35L, 2.5L, // hr/De 4
        2.075L, 2.075L, 2.155L, 2.35L, 2.5L, // hr/De 4.25
        2.075L, 2.075L, 2.15L, 2.35L, 2.5L, // hr/De 4.5
        2.075L, 2.075L, 2.145L, 2.35L, 2.5L, // hr/De 4.75
        2.075L, 2.075L, 2.14L, 2.35L, 2.5L, // hr/De 5
        2.07L, 2.07L, 2.135L, 2.35L, 2.5L, // hr/De 6
        2.065L, 2.065L, 2.13L, 2.34L, 2.5L, // hr/De 7
        2.06L, 2.06L, 2.125L, 2.33L, 2.5L, // hr/De 8
        2.055L, 2.055L, 2.12L, 2.32L, 2.5L, // hr/De 9
        2.05L, 2.05L, 2.12L, 2.31L, 2.5L, // hr/De 10
        2.05L, 2.05L, 2.12L, 2.3L, 2.5L, // hr/De 15
    }};

    // Clase C
    static const std::array<Real48, 125> ClaseC = {{
        1.7L, 1.75L, 1.92L, 2.25L, 2.8L, // hr/De 0.5
        1.7L, 1.75L, 1.88L, 2.15L, 2.5L, // hr/De 0.75
        1.7L, 1.75L, 1.85L, 2.075L, 2.3L, // hr/De 1
        1.7L, 1.75L, 1.82L, 2.025L, 2.2L, // hr/De 1.25
        1.7L, 1.75L, 1.81L, 1.975L, 2.125L, // hr/De 1.5
        1.7L, 1.75L, 1.805L, 1.95L, 2.075L, // hr/De 1.75
        1.7L, 1.75L, 1.8L, 1.925L, 2.072L, // hr/De 2
        1.7L, 1.75L, 1.8L, 1.925L, 2.071L, // hr/De 2.25
        1.7L, 1.75L, 1.8L, 1.925L, 2.07L, // hr/De 2.5
        1.7L, 1.75L, 1.8L, 1.925L, 2.069L, // hr/De 2.75
        1.7L, 1.75L, 1.8L, 1.925L, 2.068L, // hr/De 3
        1.7L, 1.75L, 1.8L, 1.925L, 2.067L, // hr/De 3.25
        1.7L, 1.75L, 1.8L, 1.925L, 2.066L, // hr/De 3.5
        1.7L, 1.75L, 1.8L, 1.925L, 2.065L, // hr/De 3.75
        1.7L, 1.75L, 1.8L, 1.925L, 2.064L, // hr/De 4
        1.7L, 1.75L, 1.8L, 1.925L, 2.063L, // hr/De 4.25
        1.7L, 1.75L, 1.8L, 1.925L, 2.062L, // hr/De 4.5
        1.7L, 1.75L, 1.8L, 1.925L, 2.061L, // hr/De 4.75
        1.7L, 1.75L, 1.8L, 1.925L, 2.06L, // hr/De 5
        1.7L, 1.75L, 1.8L, 1.925L, 2.058L, // hr/De 6
        1.7L, 1.75L, 1.8L, 1.925L, 2.056L, // hr/De 7
        1.7L, 1.75L, 1.8L, 1.925L, 2.054L, // hr/De 8
        1.7L, 1.75L, 1.8L, 1.925L, 2.052L, // hr/De 9
        1.7L, 1.75L, 1.8L, 1.925L, 2.05L, // hr/De 10
        1.7L, 1.75L, 1.8L, 1.925L, 2.025L, // hr/De 15
    }};
    // clang-format on

    static const std::array<Real48, 5> ClavesN = {{0.0L, 0.3L, 0.5L, 0.7L, 0.9L}};

    static const std::array<TablaDobleEntrada, 3> tablas = {{
        {ClavesFilas, ClavesN, ClaseA},
        {ClavesFilas, ClavesN, ClaseB},
        {ClavesFilas, ClavesN, ClaseC},
    }};
    return tablas;
}

long double FactorApoyoTerraplen(long double n, long double hr, long double De, int clase)
{
    if (De == 0.0L)
        return 0.0L; // sin tubo la clase no es aplicable
    long double y = hr / De;
    if (y < 0.5L)
        y = 0.5L;
    if (clase < 1 || clase > 3)
        return 0.0L;
    if ((clase == 2 && n > 0.6L) || (clase == 3 && n > 0.83L) || n > 0.9L || n < 0.0L)
        return 0.0L;
    return InterpolaTabla(TablaApoyoTerraplen()[static_cast<std::size_t>(clase - 1)], n, y,
                          ReglaBorde::Plana);
}
