#pragma once
// Contenido de la memoria de cálculo en PDF, calculado sin ventanas a partir
// del registro y de los textos de la ventana principal. Cada número sale de
// los valores que dejan las funciones de contenido del programa: la memoria de
// la ventana (CalculaInforme), la tabla de clases (ContenidoResultados), las
// curvas de los gráficos (CalculaCurvasCarga) y la tabla por diámetros
// (CalculaTablaDiametros). El registro no cambia: se calcula sobre una copia.
//
// Las cuentas de la memoria se escriben dos veces: con los nombres de las
// magnitudes y con sus números puestos; cada número puesto lleva los decimales
// que hacen falta para que la cuenta hecha a mano con los números escritos dé
// el resultado escrito en su última cifra.

#include "engine/curvas_carga.h"
#include "engine/tabla_diametros.h"
#include "project/datos_calculo.h"
#include "ui/memoria/documento_memoria.h"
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

// Un bloque de un apartado: un párrafo, o una tabla de textos cuya primera
// fila es la de los encabezados.
struct BloqueMemoria {
    std::string texto;
    std::vector<std::vector<std::string>> filas; // vacía: el bloque es el párrafo
    std::vector<double> anchos;                  // proporciones de las columnas
};

// Un apartado con título que se añade al final de la memoria (un anejo). Otras
// partes del programa los ponen en ContenidoMemoria::anexos: la memoria los
// compone tras los suyos, con su título en el índice, y los escribe en el JSON.
struct ApartadoMemoria {
    std::string titulo;
    std::vector<BloqueMemoria> bloques;
};

struct ContenidoMemoria {
    // Identificación y datos.
    std::vector<std::string> obra;
    std::vector<std::string> seccion;
    std::vector<std::string> cliente;
    std::string fichero; // nombre del fichero de datos o "sin guardar"
    std::string fecha;   // dd/mm/aaaa: la del documento
    DocumentoMemoria documento;
    std::vector<FilaMemoria> datos;

    // Resumen de la primera página: tubo, instalación, clase, carga de cálculo,
    // aprovechamiento, alturas en que vale la clase y avisos.
    std::vector<FilaMemoria> resumen;
    // Hipótesis y referencias del cálculo, un párrafo cada una.
    std::vector<std::string> hipotesis;
    // Geometría del apoyo (a, b, c en suelo y en roca, talud, resguardo).
    std::vector<FilaMemoria> geometria;

    // Cargas, carga de cálculo y clase.
    std::string formula; // "Formula1" a "Formula5", la de la memoria de la ventana
    std::vector<CargaMemoria> cargas;
    std::string clase;   // "Clase 60"... "------" o "Error"
    std::string validez; // "(Válido para hr <=13.4 m.)"
    // La clase frente a su límite ("qc = 63.938 kN/m² ≤ 90 kN/m², límite de la
    // clase 90") o por qué no hay clase.
    std::vector<std::string> decisionClase;
    // La frase de la regla de la menor cuando decidió la carga del relleno.
    std::optional<std::string> regla;
    // Todos los avisos: espesor mínimo, resguardo lateral, el mensaje del
    // cálculo y dónde el método no llega.
    std::vector<std::string> avisos;
    std::optional<std::string> mensaje; // un aviso o error del cálculo que no es la regla
    bool valido = true; // false: el cálculo falló y sus cuentas no tienen resultado

    // Tabla de clases de la instalación (el contenido de su ventana, y sus
    // celdas por filas).
    ContenidoTablaResultados tabla;
    std::string tituloTabla;
    std::vector<std::string> columnasTabla;             // rellenos visibles
    std::vector<std::string> filasTabla;                // apoyos
    std::vector<std::vector<CeldaVisible>> celdasTabla; // por filas y columnas
    std::optional<std::string> factorN;                 // "n = 0.5" en terraplén
    std::vector<std::string> notasTabla;                // en terraplén, el Fap de cada fila

    // Los dos gráficos.
    ContenidoGrafico graficoCarga;
    ContenidoGrafico graficoCargas;

    // Tabla de clases por diámetro y altura de relleno.
    TablaDiametros diametros;

    // Apartados añadidos al final (anejos): aquí los pone quien quiera
    // añadir uno, después de CalculaMemoria y antes de escribir el PDF o el JSON.
    std::vector<ApartadoMemoria> anexos;

    // Páginas del PDF, cuando se ha escrito (sin PDF no se compone ninguna).
    std::optional<int> paginas;

    // Cabecera y pie de cada página (el número de página lo pone la composición).
    IdentificacionPagina identificacion;

    // Lo que muestra la ventana de la memoria para los mismos datos, y el
    // registro tal como lo deja su cálculo.
    ContenidoInforme informe;
    DatosCalculo registro;
};

// Texto de un número con `decimales` decimales como mucho (sin ceros al final
// ni punto suelto), redondeado; con 3 o menos, FormatoReal.
std::string TextoDecimales(long double x, int decimales);

// Nombre de un apoyo (TipoApoyo) como lo enseñan los diálogos de apoyo:
// "Hormigón 180º, Relleno Compactado 95% P.N.", "Granular, Relleno Compactado,
// apoyo de 90 grados", "Clase B", "Factor de apoyo escrito a mano"...
std::string NombreApoyo(std::uint8_t codigo);

// La memoria del registro. La pregunta de la regla de la menor no se hace (la
// memoria lo dice en su frase) y AvisoComparacion no cambia.
ContenidoMemoria CalculaMemoria(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const QDate& fecha = QDate::currentDate(),
                                const DocumentoMemoria& documento = {});
