#pragma once
// Búsquedas de alturas que se repiten sobre el mismo tubo. La memoria hace la
// misma búsqueda de la altura válida desde el informe, la validez de la clase y
// los gráficos, y la de la validez dos veces (la memoria y los gráficos), cada
// una de 100 a 400 cálculos completos. Mientras vive un ReutilizaBusquedas,
// AlturaValida (con su sonda de siempre) e IntervaloValido de este hilo dan el
// resultado guardado de una búsqueda anterior del mismo registro, y lo que
// dejan (el registro, los indicadores de <cfenv>) es lo mismo que dejaría la
// búsqueda hecha otra vez.
//
// El mismo registro es el mismo en todo lo que la búsqueda lee antes de
// escribirlo (ClaveBusqueda): los resultados del cálculo (cargas, coeficientes
// de Marston, TextoClase, RigeTerraplen) los escribe cada sonda antes de
// leerlos, y así LambdaMi y gamma con un relleno de la tabla, lambda y LambdaMi
// con el definido por usuario y ho en zanja terraplenada o con una base de las
// tres; los textos del informe y el nombre del fichero no los lee el motor. Lo
// demás cuenta, y un registro que difiere en algo de ello se busca de nuevo.

#include "engine/validez_clase.h"
#include "project/datos_calculo.h"

#include <optional>
#include <vector>

class ReutilizaBusquedas {
public:
    ReutilizaBusquedas();
    ~ReutilizaBusquedas();
    ReutilizaBusquedas(const ReutilizaBusquedas&) = delete;
    ReutilizaBusquedas& operator=(const ReutilizaBusquedas&) = delete;

    // Uso interno del motor: la búsqueda guardada del registro (y de la carga
    // C1), o nada. Solo se guarda y se da con los indicadores vigilados bajados
    // al empezar; al dar una, levanta los que levantó la búsqueda.
    const std::optional<long double>* AlturaGuardada(const DatosCalculo& d, long double C1) const;
    void GuardaAltura(const DatosCalculo& d, long double C1, std::optional<long double> altura,
                      int indicadores);
    const std::optional<IntervaloValidez>* IntervaloGuardado(const DatosCalculo& d) const;
    void GuardaIntervalo(const DatosCalculo& d, std::optional<IntervaloValidez> intervalo,
                         int indicadores);

    // La del hilo, o nullptr si no hay ninguna.
    static ReutilizaBusquedas* Activa();

private:
    struct Altura {
        DatosCalculo clave;
        long double C1;
        std::optional<long double> altura;
        int indicadores;
    };
    struct Intervalo {
        DatosCalculo clave;
        std::optional<IntervaloValidez> intervalo;
        int indicadores;
    };
    std::vector<Altura> alturas_;
    std::vector<Intervalo> intervalos_;
    ReutilizaBusquedas* anterior_;
};

// El registro con lo que la búsqueda no lee antes de escribirlo puesto a cero.
DatosCalculo ClaveBusqueda(const DatosCalculo& d);
