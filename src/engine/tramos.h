#pragma once
// Cálculo de un colector por tramos: la clase que necesita cada tramo en todo
// su intervalo de altura de relleno y la medición de tubo por diámetro y clase.
//
// Cada tramo se calcula sobre una copia del registro (que no cambia) con:
//   - Di = dn/1000, Es el espesor del tramo o, sin él, el del catálogo,
//     De = Di + 2·Es;
//   - en zanja y zanja terraplenada, b la del tramo; sin ella, la del registro
//     si el tramo tiene el Di del registro y, si no, la que propone el diálogo
//     del ancho de zanja para ese tubo (AnchoZanjaPropuesto), como la tabla por
//     diámetros; en terraplén, h'r = n·De con el n del registro;
//   - el vehículo del tramo si lo tiene (si no, el del registro) y su Fap si lo
//     tiene; sin él, el factor de la altura (FactorApoyoAltura: en terraplén con
//     clase de apoyo A, B o C cambia con hr; si no, el Fap del registro);
//   - lo demás tal como está en el registro; en cada altura, CalculaClase.
// La carga no es monótona con hr (el tráfico baja y las tierras suben): se
// calcula en las alturas de muestreo (AlturasMuestreo) y rige la mayor.

#include "project/datos_calculo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Paso máximo entre dos alturas de muestreo, m.
inline constexpr long double PasoMuestreoTramo = 0.05L;
// Mayor altura de relleno de un tramo, m.
inline constexpr long double AlturaMaximaTramo = 1000.0L;

// Un tramo tal como se calcula (ya leído y comprobado).
struct Tramo {
    std::string nombre;
    int linea = 0;          // línea del fichero de la que sale (0 si no sale de un fichero)
    long double longitud{}; // m, > 0
    long double dn{};       // diámetro interior, mm, > 0
    std::optional<long double> espesor; // mm; sin él, el del catálogo
    long double hrMin{};                // m, 0 ≤ hrMin ≤ hrMax
    long double hrMax{};                // m
    std::optional<long double> b;       // anchura de zanja, m
    std::optional<int> vehiculo;        // 0 a 3
    std::optional<long double> fap;     // factor de apoyo
};

struct ResultadoTramo {
    Tramo tramo;
    long double Di{};             // m
    long double Es{};             // m, el empleado
    std::optional<long double> b; // la anchura empleada; sin valor en terraplén
    bool calculado = false;       // false: el cálculo no se pudo hacer (avisos dice por qué)
    long double hrRige{};         // altura con la mayor carga de cálculo, m
    long double carga{};          // esa carga de cálculo, kN/m²
    int clase = 0; // 60, 90, 135, 180; 0 sin clase (carga de más de 180 o sin cálculo)
    std::vector<std::string> avisos;
};

// Alturas de relleno en las que se calcula un tramo de hrMin a hrMax sobre un
// tubo de diámetros Di y De, en orden creciente y sin repetir: los dos
// extremos, las alturas del intervalo en que una tabla del método tiene una
// fila o un límite (filas de la tabla de tráfico con tráfico, 0.3 y 4 m; en
// terraplén con clase de apoyo, las filas hr/De de la tabla de factores de
// apoyo) y alturas a pasos iguales de como mucho PasoMuestreoTramo.
std::vector<long double> AlturasMuestreo(long double hrMin, long double hrMax, long double De,
                                         bool trafico, bool apoyoTerraplen);

// El tramo calculado sobre una copia del registro. No lanza.
ResultadoTramo CalculaTramo(const DatosCalculo& d, const Tramo& t);

// Todos los tramos, en su orden; con hilos 0, tantos como núcleos. El resultado
// no depende del número de hilos.
std::vector<ResultadoTramo> CalculaTramos(const DatosCalculo& d, const std::vector<Tramo>& tramos,
                                          unsigned hilos = 0);

// Una línea de la medición: metros de tubo de un diámetro y una clase (0: los
// tramos sin clase de ese diámetro).
struct LineaMedicion {
    long double dn{}; // mm
    int clase = 0;
    long double longitud{}; // m
    int tramos = 0;
};

// El total de un diámetro: sus metros de tubo de todas las clases y sin clase.
struct TotalDn {
    long double dn{};       // mm
    long double longitud{}; // m
    int tramos = 0;
};

struct Medicion {
    std::vector<LineaMedicion> lineas; // por dn y clase crecientes; sin clase al final del dn
    std::vector<TotalDn> totalesDn;    // uno por dn, crecientes
    int sinClase = 0;                  // tramos sin clase
    long double total{};               // m, la suma de todas las longitudes
};

Medicion CalculaMedicion(const std::vector<ResultadoTramo>& resultados);

// Textos para mostrar: "C 90" o "sin clase".
std::string TextoClaseTramo(int clase);
