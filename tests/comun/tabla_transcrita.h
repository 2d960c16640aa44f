#pragma once
// Lectura de las tablas del método transcritas en tests/engine/datos/tablas: cada
// fichero es una tabla, con líneas de comentario que empiezan por '#', una fila de
// cabecera (nombres o claves de columna) y filas de números separados por blancos.

#include "comun/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TablaTranscrita {
    std::vector<std::string> cabecera;
    std::vector<std::vector<long double>> filas;
    std::vector<std::vector<std::string>> textos; // las filas tal como se escribieron

    // Las claves de columna de una tabla de doble entrada: la cabecera sin su primer nombre.
    std::vector<long double> ClavesColumnas() const
    {
        std::vector<long double> claves;
        for (std::size_t i = 1; i < cabecera.size(); ++i)
            claves.push_back(Numero(cabecera[i]));
        return claves;
    }

    // Un número escrito entero en su casilla ("inf" es infinito); otro texto falla la prueba.
    static long double Numero(const std::string& texto)
    {
        char* fin = nullptr;
        const long double x = std::strtold(texto.c_str(), &fin);
        if (texto.empty() || *fin != '\0') {
            ADD_FAILURE() << "casilla que no es un número: \"" << texto << "\"";
            return std::nanl("");
        }
        return x;
    }
};

// Lee tests/engine/datos/tablas/<nombre>; todas las filas deben tener tantas
// casillas como la cabecera.
inline TablaTranscrita LeeTablaTranscrita(const std::string& nombre)
{
    TablaTranscrita t;
    std::ifstream f(RutaFixture("engine/datos/tablas/" + nombre));
    EXPECT_TRUE(f.is_open()) << nombre;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream s(linea);
        std::vector<std::string> casillas;
        for (std::string c; s >> c;)
            casillas.push_back(c);
        if (t.cabecera.empty()) {
            t.cabecera = casillas;
            continue;
        }
        EXPECT_EQ(casillas.size(), t.cabecera.size()) << nombre << ": " << linea;
        std::vector<long double> fila;
        for (const auto& c : casillas)
            fila.push_back(TablaTranscrita::Numero(c));
        t.filas.push_back(fila);
        t.textos.push_back(casillas);
    }
    EXPECT_FALSE(t.filas.empty()) << nombre;
    return t;
}
