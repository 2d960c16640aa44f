#pragma once
// Reglas de buena práctica del tubo que dan aviso sin impedir el cálculo: el
// espesor de pared por debajo del mínimo del catálogo y la zanja sin resguardo
// lateral suficiente.

#include "project/datos_calculo.h"

#include <optional>
#include <string>

// El espesor mínimo del catálogo (m) para el Di del registro cuando Es está
// por debajo de él; nada para un diámetro fuera del catálogo o un Es suficiente.
std::optional<long double> EspesorMinimoNoAlcanzado(const DatosCalculo& d);

// El resguardo que se recomienda a cada lado del tubo ("0.25", "0.35" o "0.6",
// en metros, por bandas de De) cuando la zanja es más estrecha que De más dos
// resguardos; nada en terraplén, que no tiene zanja.
std::optional<std::string> ResguardoNoAlcanzado(const DatosCalculo& d);

// Los avisos sin su pregunta: "La Norma UNE 127.100 recomienda un espesor de
// pared mínimo de 75 mm." y "Es recomendable mantener al menos 0.35 m. a ambos
// lados del tubo.".
std::string TextoAvisoEspesor(long double minimo);
std::string TextoAvisoResguardo(const std::string& resguardo);
