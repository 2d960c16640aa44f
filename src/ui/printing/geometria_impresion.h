#pragma once
// Geometría de la página impresa: escala y centrado de la ventana, caja de cada
// control en la página y reparto de un texto en trozos dentro de su caja. Son
// funciones puras, sin impresora ni ventanas; todas las conversiones de real a
// entero cortan hacia cero (Trunc).

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Corte hacia cero de un real a entero.
int Trunc(double x);

// Escala de píxeles de ventana a píxeles de impresora y posición (en píxeles de
// impresora) de la esquina superior izquierda de la ventana en la página.
struct Encuadre {
    double escala = 0;
    int offX = 0;
    int offY = 0;
};

// Ventana de W × H píxeles de pantalla (marco y barra de título incluidos) en
// una página imprimible de PW × PH píxeles de impresora: el lado que limita
// ocupa el 80 % de la página y la ventana queda centrada.
Encuadre CalculaEncuadre(int PW, int PH, int W, int H);

// Caja en la página: izquierda, arriba, derecha y abajo en píxeles de impresora.
struct Caja {
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
    friend bool operator==(const Caja&, const Caja&) = default;
};

// Caja en la página de un control que ocupa `control` (izquierda, arriba,
// ancho × alto en píxeles del área de cliente de la ventana).
Caja CajaEnPagina(const Encuadre& encuadre, const QRect& control);

// Margen interior de los textos en su caja: Trunc(2 · escala).
int MargenTexto(double escala);

// Trozos en que se reparte un texto: buscando desde su segundo carácter, en el
// primer blanco se corta el trozo hasta ese blanco incluido y se vuelve a
// empezar sobre el resto; tras nueve cortes el resto es el décimo trozo, sin
// cortar. Un blanco en la primera posición del resto nunca corta, de modo que
// una racha de blancos da trozos de dos blancos. Un texto vacío no da trozos.
QStringList TrozosTexto(const QString& texto);

// Un trozo colocado: su texto y la esquina superior izquierda donde se dibuja,
// en coordenadas de página.
struct TrozoColocado {
    QString texto;
    int x = 0;
    int y = 0;
    friend bool operator==(const TrozoColocado&, const TrozoColocado&) = default;
};

// Medida (ancho y alto) de un texto con la fuente de impresora en uso.
using MedidaTextoFn = std::function<QSize(const QString&)>;

// Dónde empieza en pantalla, a escala y contado desde el margen, el trozo de
// índice dado de una línea.
using InicioPantallaFn = std::function<int(qsizetype indice)>;

// Coloca los trozos de una línea en su franja con el margen dado, arriba a la
// izquierda: cada trozo sigue al anterior en la misma línea, sin bajar nunca a
// otra (en papel una línea se parte donde se parte en pantalla, no en otro
// sitio). Lo que pasa del borde derecho de la franja no se dibuja: el trozo que
// lo cruza se corta tras el último carácter que cabe entero. Con
// `inicioPantalla`, el trozo que sigue a uno de solo blancos empieza, como poco,
// donde empieza en pantalla: una racha de blancos coloca lo que sigue como en
// pantalla, aunque la letra de papel sea más estrecha.
std::vector<TrozoColocado> ColocaLinea(const Caja& franja, const QStringList& trozos, int margen,
                                       const MedidaTextoFn& medida,
                                       const InicioPantallaFn& inicioPantalla = {});

// Dónde acaba, contado desde el borde izquierdo de la franja, la línea que
// ColocaLinea colocaría con esos trozos si la franja no tuviera fin.
int AnchoColocado(const QStringList& trozos, int margen, const MedidaTextoFn& medida,
                  const InicioPantallaFn& inicioPantalla = {});

// Reparto de una tabla larga en páginas: `n` filas (o columnas) en el menor
// número de grupos seguidos de `maximo` como mucho, de tamaños que difieren a lo
// sumo en uno (los primeros, los mayores), para que ninguna página quede casi
// vacía: los tamaños de los grupos, en orden. n 0 da un grupo vacío; maximo 0
// cuenta como 1.
std::vector<std::size_t> RepartoIgual(std::size_t n, std::size_t maximo);
