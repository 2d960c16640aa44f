#pragma once
// Contenido de la memoria de cálculo en PDF, calculado sin ventanas a partir
// del registro y de los textos de la ventana principal. Cada número sale de
// las funciones de contenido del programa: la memoria de la ventana
// (CalculaInforme), la tabla de clases (ContenidoResultados), las curvas de
// los gráficos (CalculaCurvasCarga) y la tabla por diámetros
// (CalculaTablaDiametros). El registro no cambia: se calcula sobre una copia.

#include "engine/curvas_carga.h"
#include "engine/tabla_diametros.h"
#include "project/datos_calculo.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/report/contenido_informe.h"
#include "ui/results/graficos_carga.h"
#include "ui/results/textos_resultados.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// Una fila de la tabla de datos: concepto, valor y unidad.
struct FilaMemoria {
    std::string concepto;
    std::string valor;
    std::string unidad;
};

// Una carga con su fórmula escrita y sus números puestos.
struct CargaMemoria {
    std::string concepto;            // "Carga del relleno (qr)"
    std::vector<std::string> lineas; // fórmula, coeficientes y sustitución
    std::string resultado;           // el texto de la memoria de la ventana: "28.876 kN/m"
};

struct ContenidoMemoria {
    // Página 1: identificación y datos.
    std::vector<std::string> obra;
    std::vector<std::string> seccion;
    std::vector<std::string> cliente;
    std::string fichero; // nombre del fichero de datos o "sin guardar"
    std::string fecha;   // dd/mm/aaaa
    std::vector<FilaMemoria> datos;

    // Página 2: cargas, carga de cálculo y clase.
    std::string formula; // "Formula1" a "Formula5", la de la memoria de la ventana
    std::vector<CargaMemoria> cargas;
    std::string clase;   // "Clase 60"... "------" o "Error"
    std::string validez; // "(Válido para hr <=13.4 m.)"
    // La frase de la regla de la menor cuando decidió la carga del relleno.
    std::optional<std::string> regla;
    std::vector<std::string> avisos;    // espesor mínimo y resguardo lateral
    std::optional<std::string> mensaje; // un aviso o error del cálculo que no es la regla

    // Página 3: tabla de clases de la instalación (el contenido de su ventana,
    // y sus celdas por filas).
    ContenidoTablaResultados tabla;
    std::string tituloTabla;
    std::vector<std::string> columnasTabla;             // rellenos visibles
    std::vector<std::string> filasTabla;                // apoyos
    std::vector<std::vector<CeldaVisible>> celdasTabla; // por filas y columnas
    std::optional<std::string> factorN;                 // "n = 0.5" en terraplén

    // Página 4: los dos gráficos.
    ContenidoGrafico graficoCarga;
    ContenidoGrafico graficoCargas;

    // Página 5: tabla de clases por diámetro y altura de relleno.
    TablaDiametros diametros;

    // Cabecera y pie de cada página (el número de página lo pone la composición).
    IdentificacionPagina identificacion;

    // Lo que muestra la ventana de la memoria para los mismos datos, y el
    // registro tal como lo deja su cálculo.
    ContenidoInforme informe;
    DatosCalculo registro;
};

// Nombre de un apoyo (TipoApoyo) como lo enseñan los diálogos de apoyo:
// "Hormigón 180º, Relleno Compactado 95% P.N.", "Granular, Relleno Compactado,
// apoyo de 90 grados", "Clase B", "Factor de apoyo escrito a mano"...
std::string NombreApoyo(std::uint8_t codigo);

// La memoria del registro. La pregunta de la regla de la menor no se hace (la
// memoria lo dice en su frase) y AvisoComparacion no cambia.
ContenidoMemoria CalculaMemoria(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const QDate& fecha = QDate::currentDate());
