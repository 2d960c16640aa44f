#pragma once
// La línea de órdenes en el programa con ventanas (calculo-tubos-ventanas, que
// calculo-tubos ejecuta para lo que PideVentanas) y en las pruebas: la de
// lote.h, con las aplicaciones de Qt. (lote_ventanas.cpp)

#include <QStringList>

#include <ostream>

// Antes de crear la aplicación: la plataforma sin pantalla ("offscreen")
// salvo que QT_QPA_PLATFORM ya diga otra, y sin los avisos y mensajes de
// depuración de Qt en la salida de errores (sí los errores graves).
void PreparaLineaOrdenes();

// Ejecuta la línea de órdenes del proceso, sin ninguna aplicación de Qt creada:
// todos los argumentos llegan tal cual a la lectura de argumentos, y solo
// después se crea la aplicación, sin ellos: la gráfica entera si hay que
// imprimir o componer páginas (PideVentanas), si no una QCoreApplication.
int EjecutaLineaOrdenes(int argc, char** argv, std::ostream& salida, std::ostream& errores);

// Ejecuta la línea de órdenes (el primer argumento es el nombre del programa;
// cada uno vuelve a sus bytes, argumentos_bytes.h) con la aplicación ya creada
// (una QApplication si PideVentanas). No muestra ninguna ventana ni deja
// instalada ninguna interacción.
int EjecutaLineaOrdenes(const QStringList& argumentos, std::ostream& salida, std::ostream& errores);
