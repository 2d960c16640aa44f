#pragma once
// Los dos gráficos de cargas de una instalación: la carga de cálculo según la
// altura de relleno, con las franjas de clase, y las cargas que forman qtotal.
// El contenido (títulos, ejes, franjas y series) sale de las curvas del motor
// sin ventanas; CreaGrafico lo convierte en un QChart, que la ventana
// "Gráfico de cargas" y la memoria en PDF dibujan igual.

#include "engine/curvas_carga.h"
#include "engine/resultados.h"

#include <string>
#include <utility>
#include <vector>

class QChart;
class QPainter;
class QRectF;
class QSizeF;

enum class EstiloSerie { Continua, Discontinua, Punto };

struct SerieGrafico {
    std::string nombre; // texto de la leyenda
    EstiloSerie estilo = EstiloSerie::Continua;
    ColorRgb color;
    double grosor = 2;                             // píxeles de pantalla
    std::vector<std::pair<double, double>> puntos; // x (hr, m), y
};

// Franja horizontal de una clase: de `desde` a `hasta` en el color de su
// clase en las tablas de resultados.
struct FranjaClase {
    std::string nombre; // "C 60" ... "C 180", o "Sin clase"
    double desde = 0;
    double hasta = 0;
    ColorRgb color;
};

struct ContenidoGrafico {
    std::string titulo;
    std::string ejeX;
    std::string ejeY;
    double xMax = 0;
    double yMax = 0;
    std::vector<FranjaClase> franjas;
    std::vector<SerieGrafico> series;
};

// Gráfico 1: "CARGA DE CÁLCULO" (kN/m²) según hr, franjas de las clases 60,
// 90, 135 y 180 (y por encima, sin clase), la altura del registro con su carga
// y, si la memoria la encuentra dentro del eje, la mayor altura válida.
ContenidoGrafico GraficoCargaCalculo(const CurvasCarga& curvas);

// Gráfico 2: tierras, tráfico, puntual, superficie y total (kN/m) según hr;
// en zanja y zanja terraplenada también las tierras del mismo tubo en
// terraplén, para ver dónde decide la regla de la menor.
ContenidoGrafico GraficoCargas(const CurvasCarga& curvas);

// El QChart del contenido, con fuentes Arial y números con punto decimal. Es
// de quien llama.
QChart* CreaGrafico(const ContenidoGrafico& contenido);

// Dibuja el gráfico compuesto a `tamano` píxeles de pantalla estirado al
// destino, como dibujo vectorial (textos y líneas, sin mapa de bits).
void DibujaGrafico(QPainter& pintor, const QRectF& destino, const ContenidoGrafico& contenido,
                   const QSizeF& tamano);
