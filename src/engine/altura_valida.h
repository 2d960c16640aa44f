#pragma once
// Altura de relleno hasta la que se mantiene la clase de una instalación y la
// carga de cálculo de una altura cualquiera, tal como la calcula esa búsqueda.

#include "engine/carga_relleno.h"
#include "project/datos_calculo.h"

#include <functional>
#include <optional>

// Factor de apoyo de la instalación del registro a su altura hr: en terraplén
// con una clase de apoyo (TipoApoyo 0 a 2), FactorApoyoTerraplen de n, hr, De y
// la clase, sin redondear; en otro caso el Fap del registro.
long double FactorApoyoAltura(const DatosCalculo& d);

// Carga de cálculo (kN/m²) de la instalación del registro a su altura hr, con
// el tipo de relleno del registro y Fap := FactorApoyoAltura. Escribe
// en el registro lo que escribe CalculaClase (y Fap); el texto de CalculaClase
// se descarta y un cálculo fallido da 0.
long double CargaSonda(DatosCalculo& d);
// Lo mismo, y las dos cargas del relleno de esa altura que compara la regla de
// la menor, las de ComparaCargasRelleno (sin calcularlas otra vez).
long double CargaSonda(DatosCalculo& d, CargasComparadas& comparadas);

// true cuando la carga C2 pasa de la franja de clase de C1 (la de ClaseMinima);
// por encima de la última clase no pasa nunca.
bool ExcedeFranja(long double C1, long double C2);

// Carga de cálculo de una sonda de la búsqueda con el registro tal como está.
using SondaCarga = std::function<long double(DatosCalculo& d)>;

// Mayor altura de relleno para la que se mantiene la clase de la carga de
// cálculo C1: sube hr de 10 en 10 y después de 0.1 en 0.1 (cada paso guardado
// como Real48) hasta que la carga de una sonda pasa de la franja de C1, y da la
// altura del paso anterior (la de la sonda menos 0.1, sin redondear). Sin
// resultado cuando ninguna sonda pasa de la franja en esos 200 pasos. Deja el
// registro exactamente como lo encontró.
std::optional<long double> AlturaValida(DatosCalculo& d, long double C1);
// La misma búsqueda con otra sonda en lugar de CargaSonda.
std::optional<long double> AlturaValida(DatosCalculo& d, long double C1, const SondaCarga& sonda);
