#pragma once
// Interpolación en tablas de doble entrada: punto más próximo y plano por tres puntos.

#include "project/real48.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Tabla constante de doble entrada. Las claves de fila (y) y de columna (x) son
// estrictamente crecientes, al menos dos de cada; los valores van fila a fila.
struct TablaDobleEntrada {
    std::span<const Real48> filas;
    std::span<const Real48> columnas;
    std::span<const Real48> valores; // filas.size() × columnas.size()

    long double z(std::size_t fila, std::size_t columna) const
    {
        return valores[fila * columnas.size() + columna];
    }
};

// Qué hacer cuando la fila vecina cae más allá de la última clave.
enum class ReglaBorde : std::uint8_t {
    Plana,  // tablas de factores de apoyo: más allá de la última fila el valor no cambia con y
    Espejo, // tablas de tráfico: la vecina es la fila anterior
};

// Valor en (x, y) del plano que pasa por el punto de la tabla más próximo
// (x_j, y_i) y por sus vecinos hacia la consulta en la misma fila (x_j2) y en
// la misma columna (y_i2). La fila más próxima es la de clave más cercana a y
// (a medio camino, la mayor); por debajo de la primera clave, la primera, y
// por encima de la última, la última; lo mismo la columna. En un punto exacto
// de la tabla el resultado es su valor.
// Una columna vecina más allá de la última es la anterior; una vecina antes de
// la primera (fila o columna) es la siguiente. Una fila vecina más allá de la
// última sigue la regla de borde. No es interpolación bilineal: el cuarto
// vértice de la celda no se usa y el resultado salta en los puntos medios.
// No trata fallos: con x e y finitos no los hay.
long double InterpolaTabla(const TablaDobleEntrada& tabla, long double x, long double y,
                           ReglaBorde regla);
