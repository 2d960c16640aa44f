#pragma once
// Anejo de la memoria en PDF con el cálculo por tramos: las condiciones, la
// tabla de los tramos con su resultado, la medición por diámetro y clase y las
// filas que no se pudieron leer. Lo lleva la memoria cuando hay tramos: los de
// un fichero de tramos en el uso por lotes (--memoria OBRA --tramos TRAMOS) o
// los de la ventana del cálculo por tramos en el programa de escritorio.

#include "ui/memoria/contenido_memoria.h"
#include "ui/results/paginas_tramos.h"

inline constexpr const char* TituloAnejoTramos = "Anejo: cálculo por tramos";

// El apartado del anejo.
ApartadoMemoria AnejoTramos(const ContenidoTramos& c);

// La memoria con el anejo de los tramos de la ventana (TramosSesion) calculados
// con el registro, si la ventana tiene alguna fila con algo; si no, tal cual.
ContenidoMemoria ConAnejoTramosSesion(ContenidoMemoria memoria, const DatosCalculo& d);
