#pragma once
// Carga del relleno sobre el tubo por la teoría de Marston.

#include "project/datos_calculo.h"

#include <cstdint>
#include <string>

// Texto de una carga del relleno que no se ha podido calcular.
inline constexpr const char* TextoErrorRelleno = "Error calculando la carga del relleno";

// Carga del relleno en kN/m de la altura H (m) sobre el plano de coronación,
// para la instalación, la base, b, De y h2r del registro y el tipo de relleno
// dado (0 a 5).
//
// Primero el paso del relleno: los tipos 0 a 4 escriben LambdaMi y gamma de
// TablaRellenos; el 5 (definido por usuario) escribe lambda y LambdaMi a partir
// de fi y fi1 y usa gamma tal como está. Después escribe Cz (zanja), Czt (zanja
// terraplenada), Ct y ho, que al volver es siempre el plano del terraplén.
//
// En zanja y zanja terraplenada se queda con la menor de su carga y la del
// terraplén: si la del terraplén es estrictamente menor, RigeTerraplen := 1 y,
// con AvisoComparacion activo, texto := el aviso con las dos cargas. En otro
// caso RigeTerraplen := 0 y el texto no se toca.
//
// Un fallo aritmético (H = 0, b = 0, De = 0, LambdaMi = 0...) no sale de aquí:
// el resultado es 0, texto := TextoErrorRelleno y RigeTerraplen := 0; los
// campos escritos antes del fallo conservan su nuevo valor. El resultado
// siempre cabe en un Real48. Los indicadores de <cfenv> de quien llama quedan
// como estaban.
long double CargaRelleno(DatosCalculo& d, std::uint8_t tipoRelleno, long double H,
                         std::string& texto);

// Plano de igual asiento de la zanja terraplenada, en metros sobre el plano de
// clave, para la anchura b y la altura h2r de la base del terraplén: según
// r = h2r/b, 0.6·b hasta 0.5, 1.52·b hasta 1, 2.515·b hasta 1.5 y 4.46·b por
// encima (cada límite es del tramo inferior). Sin redondear a Real48.
long double PlanoZanjaTerraplenada(long double b, long double h2r);

// Las dos cargas del relleno entre las que elige la regla de la menor, en kN/m:
// la de la instalación del registro (Marston en zanja o en zanja terraplenada;
// en terraplén, la del terraplén) y la del mismo tubo en terraplén.
struct CargasComparadas {
    long double instalacion = 0.0L;
    long double terraplen = 0.0L;
    bool rigeTerraplen = false; // la regla tomó la del terraplén
    // Coeficientes de Marston de esas cargas: Cz en zanja, Czt en zanja
    // terraplenada, Ct del terraplén (0 los que la instalación no calcula).
    long double Cz = 0.0L;
    long double Czt = 0.0L;
    long double Ct = 0.0L;
};

// Las dos cargas de la altura H con el tipo de relleno dado, calculadas como
// CargaRelleno las calcula, sobre una copia del registro (que no cambia), y
// redondeadas a Real48 como se guarda qr. Si el cálculo falla, las dos son 0.
CargasComparadas ComparaCargasRelleno(const DatosCalculo& d, std::uint8_t tipoRelleno,
                                      long double H);
