#include "ui/results/graficos_carga.h"

#include "engine/clase.h"
#include "project/formato.h"
#include "ui/comun/ventanas.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr double AnchoLeyenda = 190;
constexpr ColorRgb Negro{0, 0, 0};
constexpr ColorRgb Azul{0, 70, 200};
constexpr ColorRgb Rojo{200, 0, 0};

std::string F(long double x)
{
    return FormatoReal(x);
}

// Un tope de eje "redondo" por encima de v: 1, 2 o 5 por una potencia de diez.
double TopeRedondo(double v)
{
    if (!(v > 0))
        return 1;
    const double potencia = std::pow(10.0, std::floor(std::log10(v)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (v <= m * potencia)
            return m * potencia;
    return 10 * potencia;
}

template <typename Valor>
SerieGrafico Serie(const CurvasCarga& c, const char* nombre, EstiloSerie estilo, ColorRgb color,
                   double grosor, Valor valor)
{
    SerieGrafico s{nombre, estilo, color, grosor, {}};
    s.puntos.reserve(c.puntos.size());
    for (const PuntoCurvas& p : c.puntos)
        s.puntos.emplace_back(static_cast<double>(p.hr), static_cast<double>(valor(p)));
    return s;
}

double MayorY(const std::vector<SerieGrafico>& series)
{
    double m = 0;
    for (const SerieGrafico& s : series)
        for (const auto& [x, y] : s.puntos)
            m = std::max(m, y);
    return m;
}

// Un gráfico sin series sobre el eje de alturas de las curvas.
ContenidoGrafico GraficoPorAlturas(const CurvasCarga& c, const char* titulo, const char* ejeY)
{
    ContenidoGrafico g;
    g.titulo = titulo;
    g.ejeX = "Altura de relleno hr (m)";
    g.ejeY = ejeY;
    g.xMax = static_cast<double>(c.alturaMaxima);
    return g;
}

} // namespace

ContenidoGrafico GraficoCargaCalculo(const CurvasCarga& c)
{
    ContenidoGrafico g = GraficoPorAlturas(c, "Carga de cálculo según la altura de relleno",
                                           "Carga de cálculo (kN/m²)");
    g.series.push_back(Serie(c, "CARGA DE CÁLCULO", EstiloSerie::Continua, Negro, 2.5,
                             [](const PuntoCurvas& p) { return p.carga; }));
    const double hr = static_cast<double>(c.hrActual);
    const double carga = static_cast<double>(c.cargaActual);
    const double ultimoLimite = ClasesResistentes.back();
    g.yMax = TopeRedondo(std::max({MayorY(g.series), carga, ultimoLimite}) * 1.1);
    // Una franja por clase, con el texto y el color de las celdas de su clase.
    double desde = 0;
    for (const int clase : ClasesResistentes) {
        g.franjas.push_back({TextoClaseCelda(clase), desde, double(clase), ColorCelda(clase)});
        desde = clase;
    }
    g.franjas.push_back({"Sin clase", desde, g.yMax, ColorSinClase});
    if (c.alturaValida && *c.alturaValida <= c.alturaMaxima) {
        const double x = static_cast<double>(*c.alturaValida);
        g.series.push_back({"Válido para hr ≤ " + F(*c.alturaValida) + " m",
                            EstiloSerie::Discontinua,
                            Azul,
                            2,
                            {{x, 0}, {x, g.yMax}}});
    }
    // Un cálculo que falla deja la carga en 0: la marca no la da por buena.
    const std::string valor = c.calculoValido
                                  ? F(c.cargaActual) + " kN/m²"
                                  : std::string("sin resultado (el cálculo no es válido)");
    g.series.push_back(
        {"hr = " + F(c.hrActual) + " m: " + valor, EstiloSerie::Punto, Rojo, 2, {{hr, carga}}});
    return g;
}

ContenidoGrafico GraficoCargas(const CurvasCarga& c)
{
    ContenidoGrafico g =
        GraficoPorAlturas(c, "Cargas sobre el tubo según la altura de relleno", "Carga (kN/m)");
    auto& s = g.series;
    s.push_back(Serie(c, "Tierras (qr)", EstiloSerie::Continua, {150, 90, 20}, 2,
                      [](const PuntoCurvas& p) { return p.qr; }));
    // Las dos cargas que compara la regla de la menor: donde se cruzan cambia la
    // que rige, y qr sigue a la menor.
    if (c.comparaTerraplen) {
        const char* propia = c.instalacion == ZanjaTerraplenada ? "Tierras como zanja terraplenada"
                                                                : "Tierras como zanja";
        s.push_back(Serie(c, propia, EstiloSerie::Discontinua, {230, 140, 0}, 1.5,
                          [](const PuntoCurvas& p) { return p.qrInstalacion; }));
        s.push_back(Serie(c, "Tierras como terraplén", EstiloSerie::Discontinua, {140, 0, 140}, 1.5,
                          [](const PuntoCurvas& p) { return p.qrTerraplen; }));
    }
    s.push_back(Serie(c, "Tráfico", EstiloSerie::Continua, Rojo, 2,
                      [](const PuntoCurvas& p) { return p.qTrafico; }));
    s.push_back(Serie(c, "Puntual", EstiloSerie::Continua, {0, 140, 60}, 2,
                      [](const PuntoCurvas& p) { return p.qPuntual; }));
    s.push_back(Serie(c, "Superficie", EstiloSerie::Continua, Azul, 2,
                      [](const PuntoCurvas& p) { return p.qSuperficie; }));
    // El total, encima de las demás.
    s.push_back(Serie(c, "Total (qtotal)", EstiloSerie::Continua, Negro, 2.5,
                      [](const PuntoCurvas& p) { return p.qtotal; }));
    g.yMax = TopeRedondo(MayorY(s) * 1.05);
    const double hr = static_cast<double>(c.hrActual);
    if (hr >= 0 && c.hrActual <= c.alturaMaxima)
        s.push_back({"hr = " + F(c.hrActual) + " m",
                     EstiloSerie::Discontinua,
                     {110, 110, 110},
                     1.5,
                     {{hr, 0}, {hr, g.yMax}}});
    return g;
}

QChart* CreaGrafico(const ContenidoGrafico& g)
{
    auto* grafico = new QChart;
    grafico->setTitle(QString::fromStdString(g.titulo));
    grafico->setTitleFont(FuenteArial(15, true));
    grafico->setBackgroundRoundness(0);
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->setLocalizeNumbers(false); // punto decimal, como en todo el programa
    grafico->setAnimationOptions(QChart::NoAnimation);

    // Marcas fijas cada intervalo "redondo": el tope de cada eje es un múltiplo suyo.
    const auto eje = [](const std::string& titulo, double tope, double intervalo) {
        auto* e = new QValueAxis;
        e->setTitleText(QString::fromStdString(titulo));
        const int marcas = static_cast<int>(std::ceil(tope / intervalo - 1e-9));
        e->setRange(0, marcas * intervalo);
        e->setTickCount(marcas + 1);
        e->setLabelFormat(intervalo < 1 ? "%.1f" : "%.0f");
        return e;
    };
    auto* ejeX = eje(g.ejeX, g.xMax, g.xMax <= 20 ? 1 : TopeRedondo(g.xMax / 12));
    auto* ejeY = eje(g.ejeY, g.yMax, TopeRedondo(g.yMax / 10));
    for (QValueAxis* e : {ejeX, ejeY}) {
        e->setTitleFont(FuenteArial(13));
        e->setLabelsFont(FuenteArial(12));
        e->setGridLineColor(QColor(210, 210, 210));
    }
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);

    const auto color = [](const ColorRgb& c, int alfa = 255) {
        return QColor(c.r, c.g, c.b, alfa);
    };
    const auto anade = [&](QAbstractSeries* serie) {
        grafico->addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
    };

    for (const FranjaClase& f : g.franjas) {
        // Las dos líneas de la franja son suyas (la franja no las destruye sola).
        auto* franja = new QAreaSeries;
        auto* abajo = new QLineSeries(franja);
        auto* arriba = new QLineSeries(franja);
        abajo->append(0, f.desde);
        abajo->append(g.xMax, f.desde);
        arriba->append(0, f.hasta);
        arriba->append(g.xMax, f.hasta);
        franja->setUpperSeries(arriba);
        franja->setLowerSeries(abajo);
        franja->setName(QString::fromStdString(f.nombre));
        // Color de su clase, aclarado para que la curva se lea encima; la
        // franja blanca lleva un borde que la separa del fondo.
        franja->setBrush(color(f.color, 110));
        franja->setPen(QPen(QColor(120, 120, 120), 0.8));
        anade(franja);
    }
    for (const SerieGrafico& s : g.series) {
        QXYSeries* serie = nullptr;
        if (s.estilo == EstiloSerie::Punto) {
            auto* puntos = new QScatterSeries;
            puntos->setMarkerSize(10);
            puntos->setColor(color(s.color));
            puntos->setBorderColor(Qt::black);
            serie = puntos;
        } else {
            serie = new QLineSeries;
            QPen lapiz(color(s.color), s.grosor);
            if (s.estilo == EstiloSerie::Discontinua)
                lapiz.setStyle(Qt::DashLine);
            serie->setPen(lapiz);
        }
        serie->setName(QString::fromStdString(s.nombre));
        for (const auto& [x, y] : s.puntos)
            serie->append(x, y);
        anade(serie);
    }

    QLegend* leyenda = grafico->legend();
    leyenda->setMarkerShape(QLegend::MarkerShapeFromSeries); // líneas como líneas
    // Las franjas, como cuadros de su color en la leyenda.
    for (QAbstractSeries* serie : grafico->series())
        if (auto* franja = qobject_cast<QAreaSeries*>(serie))
            for (QLegendMarker* marca : leyenda->markers(franja)) {
                marca->setShape(QLegend::MarkerShapeRectangle);
                marca->setBrush(franja->brush());
                marca->setPen(franja->pen());
            }
    leyenda->setAlignment(Qt::AlignRight);
    leyenda->setFont(FuenteArial(12));
    // El mismo ancho de leyenda en los dos gráficos: sus ejes de alturas quedan
    // uno encima del otro.
    leyenda->setMinimumWidth(AnchoLeyenda);
    leyenda->setMaximumWidth(AnchoLeyenda);
    return grafico;
}

void DibujaGrafico(QPainter& pintor, const QRectF& destino, const ContenidoGrafico& contenido,
                   const QSizeF& tamano)
{
    QGraphicsScene escena;
    QChart* grafico = CreaGrafico(contenido);
    escena.addItem(grafico); // la escena lo destruye
    grafico->setGeometry(QRectF(QPointF(0, 0), tamano));
    escena.setSceneRect(QRectF(QPointF(0, 0), tamano));
    // Sin vista nadie atiende las peticiones de recolocar: se recoloca ya, con
    // las fuentes y las etiquetas definitivas.
    QCoreApplication::sendPostedEvents(grafico, QEvent::LayoutRequest);
    if (QGraphicsLayout* l = grafico->layout())
        l->activate();
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    escena.render(&pintor, destino, escena.sceneRect(), Qt::IgnoreAspectRatio);
    pintor.restore();
}
