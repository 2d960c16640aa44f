#include "ui/results/graficos_carga.h"

#include "engine/clase.h"
#include "engine/limite_clase.h"
#include "engine/validez_clase.h"
#include "project/formato.h"
#include "ui/comun/ventanas.h"
#include "ui/comun/conversiones.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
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

constexpr ColorRgb Negro{0, 0, 0};
constexpr ColorRgb Azul{0, 70, 200};
constexpr ColorRgb Rojo{200, 0, 0};
constexpr ColorRgb Gris{110, 110, 110};
constexpr ColorRgb ColorTierras{150, 90, 20};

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

// Intervalo de las marcas de cada eje y su tope, múltiplo del intervalo.
double IntervaloX(double xMax)
{
    return xMax <= 20 ? 1 : TopeRedondo(xMax / 12);
}
double IntervaloY(double yMax)
{
    return TopeRedondo(yMax / 10);
}
int Marcas(double tope, double intervalo)
{
    return static_cast<int>(std::ceil(tope / intervalo - 1e-9));
}

// La curva de un valor de las alturas con resultado: las alturas sin
// resultado cortan la línea (un cálculo que falla no es una carga 0).
template <typename Valor>
SerieGrafico Serie(const CurvasCarga& c, const char* nombre, EstiloSerie estilo, ColorRgb color,
                   double grosor, Valor valor)
{
    SerieGrafico s{nombre, estilo, color, grosor, {}, {}, 255};
    s.puntos.reserve(c.puntos.size());
    bool corte = false;
    for (const PuntoCurvas& p : c.puntos) {
        if (!p.calculado) {
            corte = !s.puntos.empty();
            continue;
        }
        if (corte)
            s.cortes.push_back(s.puntos.size());
        corte = false;
        s.puntos.emplace_back(static_cast<double>(p.hr), static_cast<double>(valor(p)));
    }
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

// Las zonas de alturas sin tráfico (rayadas) y sin resultado (veladas), con su
// motivo en la leyenda.
void ZonasDeAlturas(const CurvasCarga& c, ContenidoGrafico& g)
{
    // Medio paso de las curvas a cada lado: la zona cubre sus puntos.
    const auto zona = [&](const TramoAlturas& t, const std::string& nombre, ColorRgb color,
                          int opacidad, bool rayada) {
        // La primera altura de las curvas (0.1 m) cubre desde 0.
        const double desde =
            t.desde <= c.puntos.front().hr ? 0.0 : static_cast<double>(t.desde) - 0.05;
        const double hasta = std::min(g.xMax, static_cast<double>(t.hasta) + 0.05);
        g.zonas.push_back({nombre, desde, hasta, color, opacidad, rayada});
    };
    for (const TramoAlturas& t : c.sinResultado)
        zona(t, "Sin resultado: " + t.texto, {255, 255, 255}, 200, false);
    for (const TramoAlturas& t : c.sinTrafico)
        zona(t, "Sin tráfico: " + t.texto, {0, 0, 0}, 60, true);
}

std::string TextoClase(int clase)
{
    return clase == 0 ? std::string("sin clase") : "C " + std::to_string(clase);
}

const PuntoCurvas* PuntoCercano(const CurvasCarga& c, double hr)
{
    if (c.puntos.empty() || !(hr >= 0) || hr > static_cast<double>(c.alturaMaxima) + 0.05)
        return nullptr;
    const auto k = static_cast<long>(std::lround(hr * 10)) - 1;
    const auto i =
        static_cast<std::size_t>(std::clamp<long>(k, 0, static_cast<long>(c.puntos.size()) - 1));
    return &c.puntos[i];
}

// La causa de la altura sin resultado, del tramo que la contiene.
std::string CausaEn(const CurvasCarga& c, long double hr)
{
    for (const TramoAlturas& t : c.sinResultado)
        if (hr >= t.desde && hr <= t.hasta)
            return t.texto;
    return "el cálculo no es válido";
}

} // namespace

std::string TextoCambioClase(const CambioClase& c)
{
    return TextoClase(c.antes) + " → " + TextoClase(c.despues) + " a hr = " + F(c.hr) + " m";
}

std::string TextoCruceTierras(const CruceTierras& c)
{
    return "Cruce de las tierras a hr = " + F(c.hr) + " m";
}

std::string TextoValoresAltura(const CurvasCarga& c, double hr, bool cargas)
{
    const PuntoCurvas* p = PuntoCercano(c, hr);
    if (!p)
        return {};
    const std::string inicio = "hr = " + F(p->hr) + " m: ";
    if (!p->calculado)
        return inicio + "sin resultado, " + CausaEn(c, p->hr);
    if (!cargas) {
        const int clase = ClaseMinima(p->carga);
        return inicio + "carga de cálculo " + CifrasCarga(p->carga) + " kN/m², " +
               (clase ? "Clase " + std::to_string(clase) : std::string("sin clase"));
    }
    std::string t = inicio + "tierras " + F(p->qr);
    if (c.comparaTerraplen)
        t += std::string(" (rige ") + (p->rigeTerraplen ? "la del terraplén" : "la de la zanja") +
             ")";
    return t + ", tráfico " + F(p->qTrafico) + ", puntual " + F(p->qPuntual) + ", superficie " +
           F(p->qSuperficie) + ", total " + F(p->qtotal) + " kN/m";
}

namespace {

ContenidoGrafico SoloCargaCalculo(const CurvasCarga& c)
{
    ContenidoGrafico g = GraficoPorAlturas(c, "Carga de cálculo según la altura de relleno",
                                           "Carga de cálculo (kN/m²)");
    ZonasDeAlturas(c, g);
    g.series.push_back(Serie(c, "CARGA DE CÁLCULO", EstiloSerie::Continua, Negro, 2.5,
                             [](const PuntoCurvas& p) { return p.carga; }));
    const double hr = static_cast<double>(c.hrActual);
    const double carga = static_cast<double>(c.cargaActual);
    // La altura del registro cuenta para el eje solo si se dibuja en él.
    const bool enEje = c.hrActual >= 0 && c.hrActual <= c.alturaMaxima;
    const double ultimoLimite = ClasesResistentes.back();
    g.yMax = TopeRedondo(
        std::max({MayorY(g.series), enEje && c.calculoValido ? carga : 0.0, ultimoLimite}) * 1.1);
    // Una franja por clase, con el texto y el color de las celdas de su clase;
    // la blanca (C 180), rayada para que no se confunda con el fondo.
    double desde = 0;
    for (const int clase : ClasesResistentes) {
        g.franjas.push_back({TextoClaseCelda(clase), desde, double(clase), ColorCelda(clase),
                             ColorCelda(clase) == ColorRgb{255, 255, 255}});
        desde = clase;
    }
    g.franjas.push_back({"Sin clase", desde, g.yMax, ColorSinClase, false});

    // Las alturas entre las que se mantiene la clase del registro.
    if (c.intervalo) {
        SerieGrafico s{
            TextoIntervaloValido(*c.intervalo), EstiloSerie::Discontinua, Azul, 2, {}, {}, 255};
        for (const long double x : {c.intervalo->desde, c.intervalo->hasta.value_or(-1.0L)})
            if (x >= 0 && x <= c.alturaMaxima) {
                if (!s.puntos.empty())
                    s.cortes.push_back(s.puntos.size());
                s.puntos.push_back({double(x), 0});
                s.puntos.push_back({double(x), g.yMax});
            }
        g.series.push_back(std::move(s));
    }

    // Cada cambio de clase de la curva, marcado y rotulado con su altura.
    if (!c.cambiosClase.empty()) {
        SerieGrafico s{
            "Cambio de clase (hr en m)", EstiloSerie::Punto, {255, 200, 0}, 2, {}, {}, 255};
        for (const CambioClase& k : c.cambiosClase) {
            const PuntoCurvas* p = PuntoCercano(c, double(k.hr));
            const double y = p ? double(p->carga) : 0;
            s.puntos.push_back({double(k.hr), y});
            g.rotulos.push_back({double(k.hr), y, F(k.hr)});
        }
        g.series.push_back(std::move(s));
    }

    // La altura del registro con su carga; un cálculo que falla no tiene
    // carga que marcar (ni en 0, dentro de la franja de C 60).
    std::string valor;
    if (c.calculoValido) {
        const int clase = ClaseMinima(c.cargaActual);
        valor = CifrasCarga(c.cargaActual) + " kN/m², " +
                (clase ? "Clase " + std::to_string(clase) : std::string("sin clase"));
    } else {
        valor = "sin resultado, " +
                (c.causaActual ? c.causaActual->breve : std::string("el cálculo no es válido"));
    }
    SerieGrafico actual{"hr = " + F(c.hrActual) + " m" + (enEje ? "" : " (fuera del eje)") + ": " +
                            valor,
                        EstiloSerie::Punto,
                        Rojo,
                        2,
                        {},
                        {},
                        255};
    if (enEje && c.calculoValido) {
        actual.puntos.push_back({hr, carga});
        if (const auto e = ExplicacionLimite(c.cargaActual))
            g.rotulos.push_back({hr, carga, *e});
    }
    g.series.push_back(std::move(actual));
    return g;
}

ContenidoGrafico SoloCargas(const CurvasCarga& c)
{
    ContenidoGrafico g =
        GraficoPorAlturas(c, "Cargas sobre el tubo según la altura de relleno", "Carga (kN/m)");
    ZonasDeAlturas(c, g);
    auto& s = g.series;
    // Las tierras que rigen, anchas y claras debajo de todo: se ven aunque el
    // total o una de las dos cargas de la regla vayan por encima.
    s.push_back(Serie(c, "Tierras (qr)", EstiloSerie::Continua, ColorTierras, 7,
                      [](const PuntoCurvas& p) { return p.qr; }));
    s.back().opacidad = 110;
    s.push_back(Serie(c, "Tráfico", EstiloSerie::Continua, Rojo, 2,
                      [](const PuntoCurvas& p) { return p.qTrafico; }));
    s.push_back(Serie(c, "Puntual", EstiloSerie::Continua, {0, 140, 60}, 2,
                      [](const PuntoCurvas& p) { return p.qPuntual; }));
    s.push_back(Serie(c, "Superficie", EstiloSerie::Continua, Azul, 2,
                      [](const PuntoCurvas& p) { return p.qSuperficie; }));
    s.push_back(Serie(c, "Total (qtotal)", EstiloSerie::Continua, Negro, 2,
                      [](const PuntoCurvas& p) { return p.qtotal; }));
    // El eje, por las cargas que rigen: la carga de la regla que no rige
    // puede salirse por arriba, y el cruce se ve.
    g.yMax = TopeRedondo(MayorY(s) * 1.05);
    // Las dos cargas que compara la regla de la menor, finas y discontinuas
    // encima: donde se cruzan cambia la que rige, y qr sigue a la menor.
    if (c.comparaTerraplen) {
        const char* propia = c.instalacion == ZanjaTerraplenada ? "Tierras como zanja terraplenada"
                                                                : "Tierras como zanja";
        s.insert(s.begin() + 1, Serie(c, propia, EstiloSerie::Discontinua, {230, 140, 0}, 1.5,
                                      [](const PuntoCurvas& p) { return p.qrInstalacion; }));
        s.insert(s.begin() + 2,
                 Serie(c, "Tierras como terraplén", EstiloSerie::Discontinua, {140, 0, 140}, 1.5,
                       [](const PuntoCurvas& p) { return p.qrTerraplen; }));
        if (!c.crucesTierras.empty()) {
            SerieGrafico cruces{"Cruce de las tierras (hr en m)",
                                EstiloSerie::Punto,
                                {230, 140, 0},
                                2,
                                {},
                                {},
                                255};
            for (const CruceTierras& k : c.crucesTierras) {
                cruces.puntos.push_back({double(k.hr), double(k.carga)});
                g.rotulos.push_back({double(k.hr), double(k.carga), F(k.hr)});
            }
            s.push_back(std::move(cruces));
        }
    }
    const double hr = static_cast<double>(c.hrActual);
    if (hr >= 0 && c.hrActual <= c.alturaMaxima)
        s.push_back({"hr = " + F(c.hrActual) + " m",
                     EstiloSerie::Discontinua,
                     Gris,
                     1.5,
                     {{hr, 0}, {hr, g.yMax}},
                     {},
                     255});
    return g;
}

} // namespace

ContenidoGrafico GraficoCargaCalculo(const CurvasCarga& c)
{
    ContenidoGrafico g = SoloCargaCalculo(c);
    g.leyendaPareja = TextosLeyenda(SoloCargas(c));
    return g;
}

ContenidoGrafico GraficoCargas(const CurvasCarga& c)
{
    ContenidoGrafico g = SoloCargas(c);
    g.leyendaPareja = TextosLeyenda(SoloCargaCalculo(c));
    return g;
}

namespace {

QColor Color(const ColorRgb& c, int alfa = 255)
{
    return QColor(c.r, c.g, c.b, alfa);
}

// Rayas del color dado, sobre lo que haya debajo (las zonas rayadas).
QBrush Rayas(const QColor& color)
{
    return QBrush(color, Qt::BDiagPattern);
}

// Trama de puntos grises de la franja blanca, que la separa del fondo sin
// confundirse con las rayas de las zonas.
QBrush Trama()
{
    return QBrush(QColor(150, 150, 150), Qt::Dense6Pattern);
}

// El texto de la leyenda: la leyenda lee marcas de texto enriquecido, así que
// "hr < 0.3 m" cortaría el texto en "<".
QString Nombre(const std::string& nombre)
{
    return QString::fromStdString(nombre).toHtmlEscaped();
}

QFont FuenteLeyenda()
{
    return FuenteArial(12);
}

// Una zona rectangular del gráfico: de x0 a x1 y de y0 a y1, como serie de área.
QAreaSeries* Rectangulo(double x0, double x1, double y0, double y1)
{
    auto* area = new QAreaSeries;
    auto* abajo = new QLineSeries(area); // las dos líneas son de la zona
    auto* arriba = new QLineSeries(area);
    abajo->append(x0, y0);
    abajo->append(x1, y0);
    arriba->append(x0, y1);
    arriba->append(x1, y1);
    area->setUpperSeries(arriba);
    area->setLowerSeries(abajo);
    return area;
}

} // namespace

std::vector<std::string> TextosLeyenda(const ContenidoGrafico& g)
{
    std::vector<std::string> t;
    const auto anade = [&](const std::string& n) {
        if (!n.empty() && std::find(t.begin(), t.end(), n) == t.end())
            t.push_back(n);
    };
    for (const FranjaClase& f : g.franjas)
        anade(f.nombre);
    for (const ZonaGrafico& z : g.zonas)
        anade(z.nombre);
    for (const SerieGrafico& s : g.series)
        anade(s.nombre);
    return t;
}

std::vector<std::string> LineasLeyenda(const std::string& texto)
{
    const QFontMetricsF medidas(FuenteLeyenda());
    const auto ancho = [&](const std::string& t) {
        return medidas.horizontalAdvance(QString::fromStdString(t));
    };
    // Las palabras, con los signos de comparación pegados a lo que comparan:
    // "n > 0.6" no se parte.
    std::vector<std::string> palabras;
    bool pega = false;
    for (std::size_t i = 0; i <= texto.size();) {
        const std::size_t fin = std::min(texto.find(' ', i), texto.size());
        const std::string palabra = texto.substr(i, fin - i);
        const bool signo = palabra == ">" || palabra == "<" || palabra == "=" || palabra == "≤" ||
                           palabra == "≥" || palabra == "→";
        if ((signo || pega) && !palabras.empty())
            palabras.back() += " " + palabra;
        else if (!palabra.empty())
            palabras.push_back(palabra);
        pega = signo;
        i = fin + 1;
    }
    std::vector<std::string> lineas;
    std::string linea;
    for (const std::string& palabra : palabras) {
        const std::string con = linea.empty() ? palabra : linea + " " + palabra;
        if (!linea.empty() && ancho(con) > AnchoTextoLeyendaMaximo) {
            lineas.push_back(linea);
            linea = palabra;
        } else {
            linea = con;
        }
    }
    if (!linea.empty() || lineas.empty())
        lineas.push_back(linea);
    return lineas;
}

double AnchoLeyendaNecesario(const ContenidoGrafico& g)
{
    const QFontMetricsF medidas(FuenteLeyenda());
    double ancho = 0;
    std::vector<std::string> textos = TextosLeyenda(g);
    textos.insert(textos.end(), g.leyendaPareja.begin(), g.leyendaPareja.end());
    for (const std::string& t : textos)
        for (const std::string& l : LineasLeyenda(t))
            ancho = std::max(ancho, medidas.horizontalAdvance(QString::fromStdString(l)));
    // La marca, su separación y los márgenes de la leyenda.
    return std::max(AnchoLeyendaMinimo, std::ceil(ancho) + 64);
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
        const int marcas = Marcas(tope, intervalo);
        e->setRange(0, marcas * intervalo);
        e->setTickCount(marcas + 1);
        e->setLabelFormat(intervalo < 1 ? "%.1f" : "%.0f");
        return e;
    };
    auto* ejeX = eje(g.ejeX, g.xMax, IntervaloX(g.xMax));
    auto* ejeY = eje(g.ejeY, g.yMax, IntervaloY(g.yMax));
    for (QValueAxis* e : {ejeX, ejeY}) {
        e->setTitleFont(FuenteArial(13));
        e->setLabelsFont(FuenteArial(12));
        e->setGridLineColor(QColor(210, 210, 210));
    }
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);

    const auto anade = [&](QAbstractSeries* serie) {
        grafico->addSeries(serie);
        serie->attachAxis(ejeX);
        serie->attachAxis(ejeY);
    };
    // Un texto largo de la leyenda sigue en líneas de series vacías y sin
    // trazo, justo detrás de la suya.
    const auto nombra = [&](QAbstractSeries* serie, const std::string& nombre) {
        const std::vector<std::string> lineas = LineasLeyenda(nombre);
        serie->setName(Nombre(lineas.front()));
        anade(serie);
        for (std::size_t i = 1; i < lineas.size(); ++i) {
            auto* sigue = new QLineSeries;
            sigue->setPen(Qt::NoPen);
            sigue->setName(Nombre(lineas[i]));
            anade(sigue);
        }
    };
    // Series que no salen en la leyenda: los trozos que siguen al primero de
    // una línea cortada, las rayas de una franja, las zonas repetidas.
    std::vector<QAbstractSeries*> sinLeyenda;
    const double xTope = ejeX->max();
    const double yTope = ejeY->max();

    std::vector<QAbstractSeries*> tramadas; // franjas con trama, también en la leyenda
    for (const FranjaClase& f : g.franjas) {
        auto* franja = Rectangulo(0, xTope, f.desde, f.hasta);
        // Color de su clase, aclarado para que la curva se lea encima.
        franja->setBrush(Color(f.color, 110));
        franja->setPen(QPen(QColor(120, 120, 120), 0.8));
        nombra(franja, f.nombre);
        if (f.rayada) {
            tramadas.push_back(franja);
            auto* rayas = Rectangulo(0, xTope, f.desde, f.hasta);
            rayas->setBrush(Trama());
            rayas->setPen(Qt::NoPen);
            anade(rayas);
            sinLeyenda.push_back(rayas);
        }
    }
    std::vector<std::string> zonasVistas;
    for (const ZonaGrafico& z : g.zonas) {
        auto* zona = Rectangulo(z.desde, std::min(z.hasta, xTope), 0, yTope);
        const QColor color = Color(z.color, z.opacidad);
        zona->setBrush(z.rayada ? Rayas(color) : QBrush(color));
        zona->setPen(Qt::NoPen);
        if (std::find(zonasVistas.begin(), zonasVistas.end(), z.nombre) != zonasVistas.end()) {
            anade(zona);
            sinLeyenda.push_back(zona);
        } else {
            nombra(zona, z.nombre);
            zonasVistas.push_back(z.nombre);
        }
    }
    for (const SerieGrafico& s : g.series) {
        // Un trozo por cada corte de la línea; los puntos, de una vez.
        std::vector<std::size_t> inicios = {0};
        if (s.estilo != EstiloSerie::Punto)
            inicios.insert(inicios.end(), s.cortes.begin(), s.cortes.end());
        for (std::size_t t = 0; t < inicios.size(); ++t) {
            QXYSeries* serie = nullptr;
            if (s.estilo == EstiloSerie::Punto) {
                auto* puntos = new QScatterSeries;
                puntos->setMarkerSize(10);
                puntos->setColor(Color(s.color, s.opacidad));
                puntos->setBorderColor(Qt::black);
                serie = puntos;
            } else {
                serie = new QLineSeries;
                QPen lapiz(Color(s.color, s.opacidad), s.grosor);
                if (s.estilo == EstiloSerie::Discontinua)
                    lapiz.setStyle(Qt::DashLine);
                lapiz.setCapStyle(Qt::FlatCap);
                serie->setPen(lapiz);
            }
            const std::size_t hasta = t + 1 < inicios.size() ? inicios[t + 1] : s.puntos.size();
            for (std::size_t i = inicios[t]; i < hasta; ++i)
                serie->append(s.puntos[i].first, s.puntos[i].second);
            if (t == 0) {
                nombra(serie, s.nombre);
            } else {
                serie->setName(Nombre(s.nombre));
                anade(serie);
                sinLeyenda.push_back(serie);
            }
        }
    }

    QLegend* leyenda = grafico->legend();
    leyenda->setMarkerShape(QLegend::MarkerShapeFromSeries); // líneas como líneas
    // Las franjas y las zonas, como cuadros de su color en la leyenda.
    for (QAbstractSeries* serie : grafico->series())
        if (auto* area = qobject_cast<QAreaSeries*>(serie))
            for (QLegendMarker* marca : leyenda->markers(area)) {
                marca->setShape(QLegend::MarkerShapeRectangle);
                // Las rayas de una zona, más oscuras en su cuadro pequeño.
                const bool tramada =
                    std::find(tramadas.begin(), tramadas.end(), area) != tramadas.end();
                marca->setBrush(tramada ? Trama()
                                : area->brush().style() == Qt::BDiagPattern
                                    ? Rayas(QColor(70, 70, 70))
                                    : area->brush());
                marca->setPen(area->pen() == Qt::NoPen ? QPen(QColor(120, 120, 120), 0.8)
                                                       : area->pen());
            }
    // La franja rayada enseña en la leyenda su color con sus rayas encima: un
    // cuadro de cada no se puede, así que el de la franja lleva el borde y el
    // de las rayas se oculta.
    for (QAbstractSeries* serie : sinLeyenda)
        for (QLegendMarker* marca : leyenda->markers(serie))
            marca->setVisible(false);
    leyenda->setAlignment(Qt::AlignRight);
    leyenda->setFont(FuenteLeyenda());
    // Ancho para el texto más largo de los dos gráficos de las mismas curvas:
    // sus ejes de alturas quedan uno encima del otro.
    const double ancho = AnchoLeyendaNecesario(g);
    leyenda->setMinimumWidth(ancho);
    leyenda->setMaximumWidth(ancho);
    return grafico;
}

ZonaTrazado DibujaGrafico(QPainter& pintor, const QRectF& destino,
                          const ContenidoGrafico& contenido, const QSizeF& tamano)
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

    // Los rótulos, sobre el gráfico ya compuesto: encima y a la derecha de su
    // punto, más arriba si se montarían sobre otro, y dentro del área de trazado.
    const QRectF area = grafico->plotArea();
    std::vector<QRectF> puestos;
    QAbstractSeries* referencia = grafico->series().isEmpty() ? nullptr : grafico->series().front();
    for (const RotuloGrafico& r : contenido.rotulos) {
        if (!referencia)
            break;
        auto* texto = new QGraphicsSimpleTextItem(QString::fromStdString(r.texto), grafico);
        texto->setFont(FuenteArial(11, true));
        texto->setBrush(Qt::black);
        const QPointF punto = grafico->mapToPosition(QPointF(r.x, r.y), referencia);
        QRectF caja(QPointF(punto.x() + 4, punto.y() - 4 - texto->boundingRect().height()),
                    texto->boundingRect().size());
        for (int i = 0; i < 8; ++i) {
            if (caja.right() > area.right())
                caja.moveRight(area.right() - 1);
            if (caja.top() < area.top())
                caja.moveTop(area.top() + 1);
            const bool encima = std::any_of(puestos.begin(), puestos.end(),
                                            [&](const QRectF& p) { return p.intersects(caja); });
            if (!encima)
                break;
            caja.translate(0, -caja.height());
        }
        // Un fondo blanco velado para que se lea sobre las franjas.
        auto* fondo = new QGraphicsRectItem(caja.adjusted(-1, 0, 1, 0), grafico);
        fondo->setBrush(QColor(255, 255, 255, 190));
        fondo->setPen(Qt::NoPen);
        fondo->setZValue(1000); // encima de las series
        texto->setZValue(1001);
        texto->setPos(caja.topLeft());
        puestos.push_back(caja);
    }

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    escena.render(&pintor, destino, escena.sceneRect(), Qt::IgnoreAspectRatio);
    pintor.restore();

    // El área de trazado en el destino.
    const double sx = destino.width() / tamano.width();
    const double sy = destino.height() / tamano.height();
    ZonaTrazado z;
    z.izquierda = destino.left() + area.left() * sx;
    z.arriba = destino.top() + area.top() * sy;
    z.ancho = area.width() * sx;
    z.alto = area.height() * sy;
    z.xTope = Marcas(contenido.xMax, IntervaloX(contenido.xMax)) * IntervaloX(contenido.xMax);
    z.yTope = Marcas(contenido.yMax, IntervaloY(contenido.yMax)) * IntervaloY(contenido.yMax);
    return z;
}
