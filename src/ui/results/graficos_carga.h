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
    // Índices de los puntos que empiezan un trozo nuevo de la línea: entre el
    // anterior y él no se traza nada (alturas sin resultado).
    std::vector<std::size_t> cortes;
    int opacidad = 255; // 0 a 255
};

// Franja horizontal de una clase: de `desde` a `hasta` en el color de su
// clase en las tablas de resultados. Una franja rayada lleva además una trama
// de puntos grises que la separa del fondo (la del color blanco).
struct FranjaClase {
    std::string nombre; // "C 60" ... "C 180", o "Sin clase"
    double desde = 0;
    double hasta = 0;
    ColorRgb color;
    bool rayada = false;
};

// Zona vertical del gráfico, de la altura `desde` a `hasta` y de abajo arriba:
// alturas sin tráfico o sin resultado. Las zonas con el mismo nombre salen una
// vez en la leyenda.
struct ZonaGrafico {
    std::string nombre;
    double desde = 0;
    double hasta = 0;
    ColorRgb color;
    int opacidad = 255;
    bool rayada = false; // rayas del color, sobre lo que haya debajo
};

// Texto corto dentro del gráfico, encima y a la derecha del punto (x, y); si
// se montaría sobre otro, sube.
struct RotuloGrafico {
    double x = 0;
    double y = 0;
    std::string texto;
};

struct ContenidoGrafico {
    std::string titulo;
    std::string ejeX;
    std::string ejeY;
    double xMax = 0;
    double yMax = 0;
    std::vector<FranjaClase> franjas;
    std::vector<ZonaGrafico> zonas; // bajo las series
    std::vector<SerieGrafico> series;
    std::vector<RotuloGrafico> rotulos;
    // Textos de la leyenda del otro gráfico de las mismas curvas: la leyenda
    // toma el ancho del texto más largo de los dos (al menos
    // AnchoLeyendaMinimo), así que los ejes de alturas de los dos gráficos
    // quedan uno encima del otro. Ningún texto se corta: el que pasa de
    // AnchoTextoLeyendaMaximo sigue en las líneas siguientes de la leyenda.
    std::vector<std::string> leyendaPareja;
};

inline constexpr double AnchoLeyendaMinimo = 190;
inline constexpr double AnchoTextoLeyendaMaximo = 200;

// Las líneas en que la leyenda parte un texto, por palabras, para que ninguna
// pase de AnchoTextoLeyendaMaximo (necesita las fuentes: solo al dibujar).
std::vector<std::string> LineasLeyenda(const std::string& texto);

// Los textos que el gráfico dice de las curvas, para quien los quiera listar.
// Cambio de clase entre dos alturas: "C 60 → C 90 a hr = 0.3 m".
std::string TextoCambioClase(const CambioClase& c);
// Cruce de las tierras de la regla de la menor: "Cruce de las tierras a hr = 1.263 m".
std::string TextoCruceTierras(const CruceTierras& c);

// Los valores de las curvas en la altura más cercana a hr (m) dentro del eje,
// para mostrarlos bajo el puntero: "hr = 2.3 m: carga de cálculo 63.938 kN/m²,
// Clase 90" (cargas false) o "hr = 2.3 m: tierras 30.1, tráfico 17.6, puntual
// 0, superficie 0, total 47.7 kN/m" (cargas true); sin resultado, su causa.
// Vacío fuera del eje.
std::string TextoValoresAltura(const CurvasCarga& curvas, double hr, bool cargas);

// Gráfico 1: "CARGA DE CÁLCULO" (kN/m²) según hr, franjas de las clases 60,
// 90, 135 y 180 (y por encima, sin clase), la altura del registro con su carga
// y, si la memoria la encuentra dentro del eje, la mayor altura válida.
ContenidoGrafico GraficoCargaCalculo(const CurvasCarga& curvas);

// Gráfico 2: tierras, tráfico, puntual, superficie y total (kN/m) según hr;
// en zanja y zanja terraplenada también las tierras del mismo tubo en
// terraplén, para ver dónde decide la regla de la menor.
ContenidoGrafico GraficoCargas(const CurvasCarga& curvas);

// El QChart del contenido, con fuentes Arial y números con punto decimal. Es
// de quien llama. Los rótulos no están: necesitan el gráfico ya compuesto
// (DibujaGrafico los pone).
QChart* CreaGrafico(const ContenidoGrafico& contenido);

// Los textos de la leyenda del gráfico, en el orden en que salen (franjas,
// zonas y series, cada texto una vez).
std::vector<std::string> TextosLeyenda(const ContenidoGrafico& contenido);
// Ancho de leyenda que piden los textos del gráfico y los de su pareja, en
// píxeles de pantalla (necesita las fuentes: solo al dibujar).
double AnchoLeyendaNecesario(const ContenidoGrafico& contenido);

// Dónde quedó el área de trazado al dibujar, en coordenadas del destino, y el
// tope de cada eje (los dos empiezan en 0).
struct ZonaTrazado {
    double izquierda = 0, arriba = 0, ancho = 0, alto = 0;
    double xTope = 0, yTope = 0;
};

// Dibuja el gráfico compuesto a `tamano` píxeles de pantalla estirado al
// destino, como dibujo vectorial (textos y líneas, sin mapa de bits), con sus
// rótulos. Devuelve dónde quedó el área de trazado.
ZonaTrazado DibujaGrafico(QPainter& pintor, const QRectF& destino,
                          const ContenidoGrafico& contenido, const QSizeF& tamano);
