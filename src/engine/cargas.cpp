/*
 * Works out, in kN/m, the load a buried pipe receives from traffic, from a concentrated weight and
 * from a uniform surcharge. Traffic is interpolated in fixed tables and needs nothing but its
 * arguments, while the concentrated load is a closed formula over the record. The surcharge also
 * uses LambdaMi, gamma and qr, so the fill load must be computed and stored first. Arithmetic
 * faults are not handled here: they stay raised in the floating-point flags for the caller to
 * check.
 */
#include "engine/cargas.h"

#include "engine/calculo_interno.h"
#include "engine/fallos.h"

#include <cmath>
#include <string>

// Each table holds 187 values, 11 depths by 17 diameters, row by row, so row i and column j sit at
// 17·i + j. For hr 1 (row 2) and Di 0.5 (column 5) that is index 39, which is 5.8 in the first
// table.
const std::array<TablaDobleEntrada, 3>& TablaTrafico()
{
    // clang-format off
    static const std::array<Real48, 17> ClavesDi = {{
        0.15L, 0.2L, 0.25L, 0.3L, 0.4L, 0.5L, 0.6L, 0.8L, 1.0L,
        1.2L, 1.4L, 1.5L, 1.6L, 1.8L, 2.0L, 2.5L, 3.0L,
    }};

    // The first and last keys here and in ClavesDi match the limits CargaTrafico tests, so
    // extending the tables means changing those comparisons too.
    static const std::array<Real48, 11> ClavesHr = {{
        0.3L, 0.6L, 1.0L, 1.25L, 1.5L, 1.75L, 2.0L, 2.5L, 3.0L, 3.5L, 4.0L,
    }};

    // "Eje simple de 70 kN (7 t.)"
    static const std::array<Real48, 187> Vehiculo1 = {{
        16.0L, 18.7L, 22.0L, 24.0L, 28.5L, 31.9L, 32.3L, 27.4L, 23.9L, 21.2L, 19.0L, 18.1L, 17.2L, 19.3L, 22.5L, 27.6L, 33.3L, // hr 0.3
        6.2L, 7.4L, 8.9L, 9.9L, 12.1L, 13.9L, 15.4L, 18.0L, 18.1L, 16.4L, 14.9L, 14.3L, 13.7L, 14.5L, 15.9L, 18.2L, 20.9L, // hr 0.6
        2.4L, 2.9L, 3.5L, 4.0L, 5.0L, 5.8L, 6.6L, 7.9L, 8.9L, 9.8L, 10.2L, 10.0L, 9.7L, 9.9L, 10.5L, 11.5L, 12.6L, // hr 1
        2.1L, 2.4L, 2.9L, 3.2L, 3.9L, 4.5L, 5.0L, 6.0L, 6.7L, 7.4L, 7.9L, 8.3L, 8.5L, 9.0L, 9.4L, 10.1L, 10.8L, // hr 1.25
        2.4L, 3.0L, 3.6L, 4.1L, 4.7L, 5.1L, 5.5L, 6.1L, 6.6L, 7.1L, 7.4L, 7.7L, 7.8L, 8.2L, 8.5L, 9.0L, 9.6L, // hr 1.5
        1.9L, 2.3L, 2.8L, 3.2L, 4.1L, 4.8L, 5.6L, 6.0L, 6.4L, 6.7L, 7.0L, 7.2L, 7.2L, 7.6L, 7.8L, 8.1L, 8.6L, // hr 1.75
        1.5L, 1.8L, 2.2L, 2.5L, 3.3L, 3.9L, 4.5L, 5.5L, 6.1L, 6.4L, 6.6L, 6.7L, 6.8L, 7.0L, 7.2L, 7.5L, 7.8L, // hr 2
        1.0L, 1.2L, 1.5L, 1.7L, 2.2L, 2.7L, 3.1L, 3.9L, 4.5L, 5.1L, 5.6L, 5.9L, 6.0L, 6.1L, 6.2L, 6.4L, 6.6L, // hr 2.5
        0.7L, 0.9L, 1.1L, 1.2L, 1.6L, 1.9L, 2.3L, 2.8L, 3.3L, 3.8L, 4.3L, 4.5L, 4.5L, 5.0L, 5.4L, 5.6L, 5.8L, // hr 3
        0.5L, 0.7L, 0.8L, 0.9L, 1.2L, 1.5L, 1.7L, 2.2L, 2.6L, 3.0L, 3.2L, 3.5L, 3.6L, 4.0L, 4.2L, 4.8L, 5.1L, // hr 3.5
        0.4L, 0.5L, 0.6L, 0.7L, 1.0L, 1.2L, 1.4L, 1.7L, 2.0L, 2.4L, 2.6L, 2.8L, 3.0L, 3.2L, 3.4L, 3.9L, 4.4L, // hr 4
    }};

    // "Eje simple de 130 kN (13 t.)"
    static const std::array<Real48, 187> Vehiculo2 = {{
        20.7L, 24.1L, 28.3L, 30.9L, 36.6L, 40.7L, 44.1L, 49.4L, 44.4L, 39.4L, 35.4L, 33.7L, 32.0L, 33.9L, 37.5L, 43.0L, 49.3L, // hr 0.3
        9.0L, 10.7L, 12.9L, 14.3L, 17.5L, 20.1L, 22.2L, 25.8L, 28.5L, 30.4L, 27.8L, 26.6L, 25.5L, 26.2L, 28.0L, 30.8L, 34.1L, // hr 0.6
        3.8L, 4.5L, 5.5L, 6.2L, 7.8L, 9.1L, 10.2L, 12.2L, 13.8L, 15.1L, 16.2L, 16.8L, 17.3L, 18.2L, 18.9L, 20.2L, 21.6L, // hr 1
        5.4L, 6.5L, 8.0L, 8.6L, 9.6L, 10.4L, 11.1L, 12.4L, 13.4L, 14.3L, 15.1L, 15.5L, 15.8L, 16.5L, 17.0L, 17.9L, 19.0L, // hr 1.25
        4.0L, 4.9L, 6.0L, 6.8L, 8.7L, 10.2L, 11.3L, 12.2L, 12.9L, 13.5L, 14.0L, 14.4L, 14.6L, 15.1L, 15.5L, 16.2L, 17.0L, // hr 1.5
        3.1L, 3.8L, 4.7L, 5.3L, 6.8L, 8.1L, 9.3L, 11.4L, 12.3L, 12.8L, 13.1L, 13.4L, 13.5L, 13.9L, 14.2L, 14.7L, 15.4L, // hr 1.75
        2.5L, 3.0L, 3.8L, 4.3L, 5.5L, 6.6L, 7.6L, 9.4L, 10.9L, 12.1L, 12.4L, 12.5L, 12.7L, 12.9L, 13.2L, 13.6L, 14.1L, // hr 2
        1.7L, 2.1L, 2.6L, 2.9L, 3.8L, 4.6L, 5.3L, 6.6L, 7.8L, 8.8L, 9.7L, 10.2L, 10.6L, 11.3L, 11.5L, 11.7L, 12.0L, // hr 2.5
        1.2L, 1.5L, 1.9L, 2.1L, 2.8L, 3.4L, 3.9L, 4.9L, 5.8L, 6.6L, 7.4L, 7.8L, 8.1L, 8.8L, 9.4L, 10.4L, 10.6L, // hr 3
        0.9L, 1.1L, 1.4L, 1.6L, 2.1L, 2.6L, 3.0L, 3.8L, 4.5L, 5.2L, 5.7L, 6.1L, 6.3L, 6.9L, 7.4L, 8.3L, 9.4L, // hr 3.5
        0.7L, 0.9L, 1.1L, 1.3L, 1.7L, 2.0L, 2.4L, 3.0L, 3.6L, 4.2L, 4.7L, 4.9L, 5.2L, 5.6L, 6.1L, 6.8L, 7.8L, // hr 4
    }};

    // "Carro tres ejes de 600 kN (60 t.)"
    static const std::array<Real48, 187> Vehiculo3 = {{
        24.5L, 28.5L, 33.5L, 36.6L, 43.3L, 48.2L, 52.2L, 62.5L, 61.2L, 58.3L, 55.7L, 54.5L, 53.2L, 58.9L, 68.0L, 83.5L, 104.1L, // hr 0.3
        11.6L, 13.8L, 16.5L, 18.3L, 23.2L, 27.9L, 32.4L, 40.6L, 47.8L, 53.9L, 51.6L, 50.6L, 49.5L, 52.8L, 58.4L, 68.0L, 80.9L, // hr 0.6
        6.5L, 8.0L, 10.0L, 11.4L, 14.9L, 18.0L, 20.9L, 26.3L, 31.1L, 35.5L, 39.7L, 41.6L, 43.5L, 47.2L, 50.6L, 56.4L, 63.9L, // hr 1
        10.4L, 12.7L, 15.9L, 17.4L, 20.0L, 22.3L, 24.5L, 28.6L, 32.2L, 35.5L, 38.5L, 40.1L, 41.6L, 44.4L, 47.0L, 51.5L, 57.7L, // hr 1.25
        8.5L, 10.4L, 13.0L, 14.8L, 19.4L, 23.5L, 26.5L, 29.6L, 32.4L, 35.0L, 37.4L, 38.6L, 39.7L, 42.0L, 44.1L, 47.6L, 52.6L, // hr 1.5
        7.0L, 8.6L, 10.8L, 12.4L, 16.2L, 19.6L, 22.9L, 29.1L, 32.2L, 34.3L, 36.2L, 37.2L, 38.1L, 39.9L, 41.5L, 44.5L, 48.5L, // hr 1.75
        6.0L, 7.3L, 9.2L, 10.5L, 13.8L, 16.7L, 19.5L, 24.8L, 29.6L, 33.4L, 35.1L, 35.8L, 36.6L, 38.0L, 39.4L, 41.8L, 44.9L, // hr 2
        4.4L, 5.5L, 6.9L, 7.8L, 10.3L, 12.5L, 14.7L, 18.7L, 22.4L, 25.8L, 29.0L, 30.7L, 32.2L, 34.8L, 35.7L, 37.4L, 39.7L, // hr 2.5
        3.4L, 4.2L, 5.3L, 6.1L, 8.0L, 9.8L, 11.5L, 14.7L, 17.6L, 20.3L, 23.0L, 24.2L, 25.5L, 27.9L, 30.2L, 34.0L, 35.6L, // hr 3
        2.8L, 3.4L, 4.3L, 4.9L, 6.4L, 7.8L, 9.2L, 11.8L, 14.2L, 16.4L, 18.5L, 19.7L, 20.7L, 22.7L, 24.7L, 28.1L, 32.5L, // hr 3.5
        2.3L, 2.8L, 3.5L, 4.0L, 5.3L, 6.4L, 7.6L, 9.7L, 11.7L, 13.6L, 15.4L, 16.3L, 17.2L, 18.9L, 20.5L, 23.5L, 27.4L, // hr 4
    }};
    // clang-format on

    static const std::array<TablaDobleEntrada, 3> tablas = {{
        {ClavesHr, ClavesDi, Vehiculo1},
        {ClavesHr, ClavesDi, Vehiculo2},
        {ClavesHr, ClavesDi, Vehiculo3},
    }};
    return tablas;
}

long double CargaTrafico(long double Di, long double hr, int vehiculo)
{
    // This test also protects the index used below: vehicle 1 reads table 0, so vehicle 0 would
    // fall before the array.
    if (vehiculo < Eje70 || vehiculo > Carro600)
        return 0.0L; // "Ninguna" o vehículo desconocido
    if (hr > 4.0L || Di > 3.0L || hr < 0.3L || Di < 0.15L)
        return 0.0L; // fuera de las tablas no se extrapola; los límites están dentro
    return InterpolaTabla(TablaTrafico()[static_cast<std::size_t>(vehiculo - 1)], Di, hr,
                          ReglaBorde::Espejo);
}

long double CargaPuntual(const DatosCalculo& d)
{
    // Leaving early keeps a record without a point load from raising a fault when hr is 0, since
    // the formula divides by hr squared.
    if (d.qp == 0.0L)
        return 0.0L;
    const long double hr = d.hr;
    // Slant distance from the load down to depth hr. With hr 3 and D 4, R is 5, c is 0.6 and c5 is
    // 0.07776; for qp 1 and De 1 the result is about 0.040 kN/m.
    const long double R = std::sqrt(hr * hr + d.D * d.D);
    const long double c = hr / R; // coseno del ángulo con la vertical
    const long double c5 = c * c * c * c * c;
    // 3·P·cos⁵θ / (2π·z²) con P = 9.8·qp kN y z = hr, sobre el ancho De.
    return 1.5L * 9.8L * d.qp * d.De * c5 / (3.141592L * hr * hr);
}

long double CargaSuperficie(DatosCalculo& d, std::uint8_t tipoRelleno)
{
    if (d.qs == 0.0L)
        return 0.0L;
    // The surcharge fades with depth: qs 1, b 1, LambdaMi 0.15 and hr 2 give 9.8·e^-0.6, about
    // 5.38 kN/m.
    if (d.TipoInstalacion == Zanja)
        return 9.8L * d.qs * d.b * std::exp(-2.0L * d.LambdaMi * d.hr / d.b);
    // Fuera de la zanja la carga repartida equivale a una altura más de relleno.
    const long double he = 9.8L * d.qs / d.gamma;
    // With gamma 0 the division has raised a flag. Going on would lose it, because
    // motor::CargaRelleno clears the flags when it fails, and that function must be entered with
    // no watched flag raised.
    if (motor::HayFallo())
        return he; // el fallo queda en los indicadores para quien llama
    // RigeTerraplen has to keep describing the load stored in qr, but the second calculation
    // rewrites it for the greater height.
    const std::uint8_t rige = d.RigeTerraplen;
    std::string descartado;
    const long double conAltura = motor::CargaRelleno(d, tipoRelleno, d.hr + he, descartado, false);
    d.RigeTerraplen = rige;
    // The surcharge is the increase between both heights: a stored qr of 40 and a load of 52 with
    // he added give 12.
    return conAltura - d.qr;
}
