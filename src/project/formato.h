#pragma once
// Conversión de números a texto y de texto a números: las únicas del sistema.

#include "project/real48.h"

#include <string>
#include <string_view>

// Texto de x en coma fija con exactamente `decimales` decimales, sin relleno:
// el valor se toma primero a 18 cifras significativas y después se redondea en
// el último decimal a la mitad alejándose de cero. Un valor negativo lleva "-"
// aunque se redondee a cero. Separador decimal ".", sin separador de miles.
std::string RedondeaDecimal(long double x, int decimales);

// Justifica el texto a la derecha en un campo del ancho dado (más ancho si hace falta).
std::string AlineaDerecha(const std::string& texto, std::size_t ancho);

// Tres decimales sin ceros finales ni punto final: 2500 da "2500", 0.25 da "0.25".
// El valor se redondea antes a Real48 (puede lanzar ErrorDesbordamiento).
std::string FormatoReal(Real48 x);

struct LecturaReal {
    Real48 valor;
    bool valido = false;
};

struct LecturaEntero {
    long long valor = 0;
    bool valido = false;
};

// Admite blancos iniciales, signo opcional, mantisa (cifras, "." y cifras; al
// menos un carácter: "." solo vale 0), exponente opcional E/e con signo y cifras
// (de -4998 a 4998) y nada más. Un texto no válido da 0 y valido = false. Un
// número válido fuera del rango de Real48 lanza ErrorDesbordamiento.
LecturaReal LeeReal(std::string_view texto);

// Texto que el usuario teclea o pega en un campo numérico, con la coma tomada
// como separador decimal: cada "," pasa a ".". Los campos de las ventanas lo
// aplican antes de leer con LeeReal o LeeEntero; el fichero de datos no.
std::string ComaComoPunto(std::string texto);

// Blancos iniciales, signo opcional y cifras decimales, nada más; entero de 32 bits.
LecturaEntero LeeEntero(std::string_view texto);
