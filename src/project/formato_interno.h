#pragma once
// Uso interno del proyecto y de sus pruebas.

#include <string>

// La vía general de RedondeaDecimal, sobre el texto de 18 cifras significativas
// de la biblioteca: vale para todo valor. RedondeaDecimal la usa para lo que su
// vía entera rápida no cubre; las pruebas comparan las dos.
std::string RedondeaDecimalGeneral(long double x, int decimales);
