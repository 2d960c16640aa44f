#pragma once
// Vigilancia de las excepciones de coma flotante dentro del motor de cálculo.
//
// El motor hace la aritmética en precisión extendida sin trampas: una división
// por cero, una operación no válida o un desbordamiento solo levantan su
// indicador en el entorno de coma flotante. Todo valor que se guarda en el
// registro, se compara o se pasa a otra llamada pasa antes por Vigila, de modo
// que un fallo corta el cálculo en el punto en que se produce y los campos
// escritos antes conservan sus nuevos valores. Uso interno del motor.
//
// Los cálculos que se repiten muchas veces (las sondas de la búsqueda de la
// altura válida, las celdas de las tablas) fallan a menudo por desbordamiento;
// lanzar y recoger una excepción cuesta más que el cálculo, así que esos caminos
// miran cada valor con Vale, Cabe y Guarda y vuelven en el mismo punto en que
// Vigila lanzaría, con el mismo resultado.

#include "project/real48.h"

#include <cfenv>

namespace motor {

inline constexpr int FallosVigilados = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Fallo aritmético detectado por los indicadores (el valor puede ser finito,
// como 1/inf, y aun así venir de una división por cero).
class FalloAritmetico : public ErrorComaFlotante {
public:
    FalloAritmetico() : ErrorComaFlotante("Fallo aritmético") {}
};

// Devuelve v si desde el último borrado no se ha levantado ningún indicador
// vigilado; si no, lanza FalloAritmetico. Está fuera de línea para que el
// argumento quede calculado antes de mirar los indicadores.
long double Vigila(long double v);

// Como Vigila, sin excepción: true si v vale (ningún indicador vigilado
// levantado desde el último borrado). Fuera de línea por lo mismo que Vigila.
bool Vale(long double v);

// true si hay levantado algún indicador vigilado.
bool HayFallo();

// Como CompruebaCabe, sin excepción: true si v cabe en un Real48.
bool Cabe(long double v);

// Lo que hace `campo = Vigila(v)` sin lanzar nada: guarda v redondeado si vale y
// cabe y devuelve true; si no, false y el campo queda como estaba.
inline bool Guarda(Real48& campo, long double v)
{
    return Vale(v) && campo.guardaSiCabe(v);
}

// Lanza ErrorDesbordamiento si v no cabe en un Real48, como al guardarlo.
void CompruebaCabe(long double v);

// Borra los indicadores vigilados; no cuesta nada si no hay ninguno levantado.
void BorraFallos();

// Ámbito de un cálculo que trata sus propios fallos: al entrar guarda los
// indicadores vigilados de quien llama y los borra; al salir borra los suyos y
// repone los guardados, así que ni hereda fallos anteriores ni deja los suyos.
// Borrar los indicadores es caro y solo se hace cuando hay alguno levantado.
class AmbitoFallos {
public:
    AmbitoFallos();
    ~AmbitoFallos();
    AmbitoFallos(const AmbitoFallos&) = delete;
    AmbitoFallos& operator=(const AmbitoFallos&) = delete;

private:
    int guardados_ = 0;
};

} // namespace motor
