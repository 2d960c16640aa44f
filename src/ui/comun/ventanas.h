#pragma once
// Piezas comunes de las ventanas del programa: colocación y fuentes.
//
// Fuentes por altura de carácter
// ------------------------------
// Las ventanas dan sus fuentes como "Arial n": una Arial de altura de carácter
// n píxeles. Esa altura se lee como la de la celda del carácter (ascendente más
// descendente de la fuente), la que decide cuántas líneas caben en una caja: con
// esa lectura los textos caben en las cajas de todas las ventanas tal como están
// compuestas (la prueba de cajas de las ventanas lo comprueba con las dos
// lecturas). Qt fija el cuadratín: la celda n es el cuadratín n / (celda por
// cuadratín de la familia), redondeado al píxel; en Arial (y en Liberation Sans,
// su gemela de medidas) la celda mide 2288 de las 2048 unidades del cuadratín, así
// que Arial 8 tiene un cuadratín de 7 píxeles, Arial 11 de 10 y Arial 13 de 12.
// La misma lectura vale en pantalla y en papel (AlturaCaracter y
// ConAlturaCaracter).

#include "project/interaccion.h"
#include "project/real48.h"

#include <QFont>
#include <QString>

#include <functional>

class QWidget;

// Pone la ventana, con su marco, en el centro de la zona útil de su pantalla.
void CentraEnPantalla(QWidget& ventana);

// Ejecuta `accion` una sola vez, la primera vez que `ventana` se muestra (un
// show() del programa, no una restauración del sistema), justo antes de que
// aparezca. Es la forma de las ventanas del programa de hacer algo «al
// mostrarse por primera vez».
void AlMostrarsePorPrimeraVez(QWidget& ventana, std::function<void()> accion);

// Ejecuta `f` desde una reacción de una ventana: un ErrorComaFlotante se muestra
// en la caja de error estándar en lugar de escapar al bucle de eventos. Devuelve
// false si lo hubo.
template <class F>
bool Protegido(F&& f)
{
    try {
        f();
        return true;
    } catch (const ErrorComaFlotante& e) {
        Dialogos().ErrorEstandar(e.what());
        return false;
    }
}

// Cómo se lee la altura de carácter n de una fuente.
enum class LecturaAltura {
    Celda,     // n = ascendente + descendente (la del programa)
    Cuadratin, // n = cuadratín (QFont::setPixelSize(n))
};
// La lectura en uso; solo las pruebas la cambian, para comparar las dos.
LecturaAltura LecturaEnUso();
void PonLectura(LecturaAltura lectura);

// Celda por cuadratín de la familia: (ascendente + descendente) / cuadratín.
double CeldaPorCuadratin(const QString& familia);

// Fuente de la familia con altura de carácter n píxeles según la lectura en uso.
QFont FuenteAltura(const QString& familia, int n, bool negrita = false, bool subrayada = false);
// Arial (Liberation Sans donde no la hay) de altura de carácter n píxeles.
QFont FuenteArial(int n, bool negrita = false, bool subrayada = false);

// Altura de carácter, en píxeles del dispositivo de la fuente, de una fuente
// fijada en píxeles (si se fijó en puntos, con la altura en píxeles que da).
double AlturaCaracter(const QFont& fuente);
// La fuente con otra altura de carácter (en píxeles del dispositivo donde se use).
QFont ConAlturaCaracter(const QFont& fuente, double altura);

// El texto con un blanco que no parte línea entre cada número y la unidad que lo
// sigue ("75 mm." → "75 mm." con U+00A0), y la barra de una unidad compuesta
// seguida de U+2060, que no deja cortar tras ella ("kN/m"): para mostrarlo, nunca
// para compararlo.
QString UneValorYUnidad(const QString& texto);
