#pragma once
// Variantes de los cálculos para quien descarta el aviso de la carga menor.
// Uso interno del motor.
//
// Redactar el aviso (dos números con FormatoReal) cuesta más que el propio
// cálculo; la segunda carga del relleno de la sobrecarga repartida y las tablas
// de resultados lo tiran, así que con redactaAviso false no se redacta. Todo lo
// demás es idéntico, también los fallos: los dos números se redondean a Real48
// como lo haría FormatoReal.
//
// A diferencia de las públicas, no guardan ni reponen los indicadores de
// <cfenv> de quien llama: hay que llamarlas sin ningún indicador vigilado
// levantado (dentro de un motor::AmbitoFallos, por ejemplo), y vuelven sin
// ninguno, también cuando han tratado un fallo.

#include "project/datos_calculo.h"

#include <cstdint>
#include <string>

struct CargasComparadas;

namespace motor {

// Con `comparadas` recibe además las dos cargas entre las que elige la regla
// de la menor (la de la instalación y la del terraplén).
long double CargaRelleno(DatosCalculo& d, std::uint8_t tipoRelleno, long double H,
                         std::string& texto, bool redactaAviso,
                         CargasComparadas* comparadas = nullptr);

// Con `comparadas`, las dos cargas del relleno de la altura del registro como
// las da ComparaCargasRelleno (que haría otra vez esa carga del relleno).
std::string CalculaClase(DatosCalculo& d, std::uint8_t tipoRelleno, long double fap,
                         long double& carga, bool redactaAviso,
                         CargasComparadas* comparadas = nullptr);

// Los dos pasos de CalculaClase, sin tratar sus fallos (false en el punto del
// fallo, con los indicadores levantados o el valor sin guardar; quien llama hace
// lo que CalculaClase con un fallo): las cargas qr, qTrafico, qPuntual,
// qSuperficie y qtotal, que no dependen del factor de apoyo, y la carga de
// cálculo con ese factor. Una tabla que solo cambia el factor de apoyo hace el
// primero una vez y el segundo en cada celda.
bool CargasClase(DatosCalculo& d, std::uint8_t tipoRelleno, std::string& texto, bool redactaAviso,
                 CargasComparadas* comparadas = nullptr);

// Las cargas que da motor::CargaRelleno en `comparadas`, con el registro tal
// como lo deja, redondeadas como las da ComparaCargasRelleno: a Real48 (las
// dos 0 si no caben) y con los coeficientes de Marston de la instalación.
CargasComparadas ComparadasGuardadas(const CargasComparadas& cargas, const DatosCalculo& d);
bool CargaCalculo(DatosCalculo& d, long double fap);

} // namespace motor
