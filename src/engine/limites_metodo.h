#pragma once
// Dónde se para el método: el tráfico que no se calcula, la carga puntual que
// da más carga de la aplicada y la causa verdadera de un cálculo que falla.
// Ninguna cambia un número: dicen lo que los números callan. Sin ventanas;
// nombres y firmas estables.

#include "project/datos_calculo.h"

#include <optional>
#include <string>
#include <vector>

// Por qué la carga de tráfico de un vehículo no se calcula (se toma 0).
enum class MotivoSinTrafico {
    AlturaBaja,    // hr < 0.3 m: por debajo de la primera fila de las tablas
    AlturaAlta,    // hr > 4 m: por encima de la última fila
    DiametroFuera, // Di < 0.15 m o Di > 3 m: fuera de las columnas
};

// Los motivos por los que CargaTrafico(Di, hr, vehiculo) da 0 sin leer las
// tablas, en ese orden, con las mismas comparaciones; vacío sin vehículo
// ("Ninguna" o desconocido) o cuando la carga se calcula.
std::vector<MotivoSinTrafico> TraficoNoCalculado(long double Di, long double hr, int vehiculo);

// Motivo en pocas palabras, para un gráfico: "hr < 0.3 m", "hr > 4 m",
// "Di fuera de 0.15–3 m".
std::string TextoBreveSinTrafico(MotivoSinTrafico m);

// Los motivos del registro en una frase, o nada si el tráfico se calcula (o no
// hay vehículo): "La carga de tráfico del vehículo «Carro tres ejes de 600 kN
// (60 t.)» no se calcula y se toma 0: hr = 0.29 m está por debajo de 0.3 m, la
// menor altura de relleno de las tablas de tráfico."; con dos motivos, unidos
// por "; ".
std::optional<std::string> AvisoSinTrafico(const DatosCalculo& d);

// La misma frase solo con los motivos que dejan el cálculo del lado de la
// inseguridad: hr < 0.3 m (donde el tráfico pesa más) y Di fuera de las
// tablas; por encima de 4 m las tablas ya dan cargas pequeñas. Nada si no hay
// ninguno de los dos. Para el aviso de "Calcular".
std::optional<std::string> AvisoTraficoInseguro(const DatosCalculo& d);

// Una carga puntual cuyo resultado pasa de lo que puede poner sobre el tubo.
struct ExcesoPuntual {
    long double carga = 0.0L;    // CargaPuntual del registro, kN/m
    long double aplicada = 0.0L; // 9.8·qp, kN
};

// El reparto de Boussinesq (tensión en la clave por De) sobre un metro de tubo
// puede pasar de la carga entera que se aplica: 10 t sobre un DN 2000 a
// hr 0.5 m dan 446 kN/m con 98 kN aplicados. Da las dos cuando la carga por
// metro pasa de la aplicada; nada si no pasa, si no hay carga puntual o si no
// se puede calcular. No cambia el registro.
std::optional<ExcesoPuntual> CargaPuntualExcesiva(const DatosCalculo& d);
// "La carga puntual sobre el tubo, 446.196 kN/m, pasa de la carga aplicada,
// 98 kN: en un metro de tubo el método da más carga de la que la carga puede
// transmitir. Se mantiene el resultado del método."
std::string TextoCargaPuntualExcesiva(const ExcesoPuntual& e);

// La causa de un cálculo que falla, en una frase y en pocas palabras.
struct CausaFallo {
    std::string texto; // "El apoyo de clase B no se aplica con n = 0.7: admite n hasta 0.6."
    std::string breve; // "clase B no aplicable (n > 0.6)"
};

// Por qué falla CalculaClase(TipoRelleno, fap) sobre el registro, o la carga
// del relleno dentro de él; nada cuando no falla. Busca la causa verdadera: en
// terraplén con una clase de apoyo cuyo factor es 0 por n, la clase que no se
// aplica (no "b", que en terraplén no cuenta); después Fap 0, Di 0, hr 0, De
// 0, b 0 en zanja, λμ' 0, un peso específico 0 con carga repartida fuera de la
// zanja; si no, números que se salen de lo calculable. No cambia el registro.
std::optional<CausaFallo> CausaDelFallo(const DatosCalculo& d, long double fap);
