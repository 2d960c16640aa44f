#include "engine/apoyo_terraplen.h"
#include "engine/clase.h"
#include "engine/curvas_carga.h"
#include "project/formato.h"
#include "ui/printing/impresion.h"
#include "ui/results/grafico_cargas.h"
#include "ui/results/graficos_carga.h"

#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QTextDocumentFragment>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

DatosCalculo Zanja2m()
{
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    d.TipoApoyo = 5;
    return d;
}

const SerieGrafico* Serie(const ContenidoGrafico& g, const std::string& nombre)
{
    const auto it = std::find_if(g.series.begin(), g.series.end(),
                                 [&](const SerieGrafico& s) { return s.nombre == nombre; });
    return it == g.series.end() ? nullptr : &*it;
}

std::vector<std::string> Nombres(const ContenidoGrafico& g)
{
    std::vector<std::string> n;
    for (const SerieGrafico& s : g.series)
        n.push_back(s.nombre);
    return n;
}

} // namespace

TEST(GraficoCargaCalculo, CurvaFranjasYMarcas)
{
    const DatosCalculo d = Zanja2m();
    const CurvasCarga c = CalculaCurvasCarga(d);
    const ContenidoGrafico g = GraficoCargaCalculo(c);
    EXPECT_EQ(g.ejeX, "Altura de relleno hr (m)");
    EXPECT_EQ(g.ejeY, "Carga de cálculo (kN/m²)");
    EXPECT_EQ(g.xMax, 10.0);
    EXPECT_GE(g.yMax, 180.0 * 1.1);

    const SerieGrafico* curva = Serie(g, "CARGA DE CÁLCULO");
    ASSERT_NE(curva, nullptr);
    ASSERT_EQ(curva->puntos.size(), c.puntos.size());
    EXPECT_EQ(curva->puntos[19].first, double(c.puntos[19].hr));
    EXPECT_EQ(curva->puntos[19].second, double(c.puntos[19].carga));

    // Franjas de clase con los colores de las tablas de resultados.
    ASSERT_EQ(g.franjas.size(), 5u);
    const std::pair<const char*, ColorRgb> franjas[] = {{"C 60", ColorClase60},
                                                        {"C 90", ColorClase90},
                                                        {"C 135", ColorClase135},
                                                        {"C 180", ColorClase180},
                                                        {"Sin clase", ColorSinClase}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.franjas[i].nombre, franjas[i].first);
        EXPECT_EQ(g.franjas[i].color, franjas[i].second);
    }
    EXPECT_EQ(g.franjas[1].desde, 60.0);
    EXPECT_EQ(g.franjas[3].hasta, 180.0);
    // Solo la franja blanca (C 180) lleva trama para no confundirse con el fondo.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(g.franjas[i].rayada, i == 3) << i;

    // La altura del registro con la carga y la clase que da la memoria.
    const SerieGrafico* actual = Serie(g, "hr = 2 m: 54.973 kN/m², Clase 60");
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->estilo, EstiloSerie::Punto);
    ASSERT_EQ(actual->puntos.size(), 1u);
    EXPECT_EQ(actual->puntos[0].first, 2.0);
}

TEST(GraficoCargaCalculo, AlturasEntreLasQueSeMantieneLaClase)
{
    DatosCalculo d = Zanja2m();
    d.Fap = 1.1L; // Clase 135 a 2 m, de 0.3 a 8.7 m
    CurvasCarga c = CalculaCurvasCarga(d);
    ASSERT_TRUE(c.intervalo);
    const std::string nombre = TextoIntervaloValido(*c.intervalo);
    EXPECT_EQ(nombre, "Clase 135 válida para 0.3 ≤ hr ≤ 8.7 m");
    ContenidoGrafico g = GraficoCargaCalculo(c);
    const SerieGrafico* lineas = Serie(g, nombre);
    ASSERT_NE(lineas, nullptr) << ::testing::PrintToString(Nombres(g));
    // Dos líneas verticales, la de abajo y la de arriba, cada una su trozo.
    ASSERT_EQ(lineas->puntos.size(), 4u);
    EXPECT_EQ(lineas->cortes, std::vector<std::size_t>{2});
    EXPECT_EQ(lineas->puntos[0].first, double(c.intervalo->desde));
    EXPECT_EQ(lineas->puntos[2].first, double(*c.intervalo->hasta));

    // Una altura fuera del eje no se dibuja; el texto queda en la leyenda.
    c.intervalo->hasta = 50.0L;
    g = GraficoCargaCalculo(c);
    lineas = Serie(g, TextoIntervaloValido(*c.intervalo));
    ASSERT_NE(lineas, nullptr);
    EXPECT_EQ(lineas->puntos.size(), 2u);
    // Sin clase que mantener, nada.
    c.intervalo.reset();
    for (const std::string& n : Nombres(GraficoCargaCalculo(c)))
        EXPECT_EQ(n.find("válida"), std::string::npos) << n;
}

TEST(GraficoCargaCalculo, UnCalculoQueFallaNoSeMarcaComoCargaYDiceSuCausa)
{
    DatosCalculo d = Zanja2m();
    d.Fap = 0; // "El valor de Fa es inapropiado": cargas 0
    ContenidoGrafico g = GraficoCargaCalculo(CalculaCurvasCarga(d));
    // Ni la marca de la altura del registro ni la curva se dibujan en 0.
    const SerieGrafico* actual = Serie(g, "hr = 2 m: sin resultado, Fap = 0");
    ASSERT_NE(actual, nullptr) << ::testing::PrintToString(Nombres(g));
    EXPECT_TRUE(actual->puntos.empty());
    EXPECT_TRUE(Serie(g, "CARGA DE CÁLCULO")->puntos.empty());
    ASSERT_EQ(g.zonas.size(), 3u); // sin resultado y las dos sin tráfico
    EXPECT_EQ(g.zonas[0].nombre, "Sin resultado: Fap = 0");
    EXPECT_EQ(g.zonas[0].desde, 0.0);
    EXPECT_EQ(g.zonas[0].hasta, 10.0);

    // Terraplén con apoyo de clase B y n 0.7: la causa es la clase, no "b".
    d = Zanja2m();
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = 1;
    d.n = 0.7L;
    d.Fap = 0;
    g = GraficoCargas(CalculaCurvasCarga(d));
    ASSERT_FALSE(g.zonas.empty());
    EXPECT_EQ(g.zonas[0].nombre, "Sin resultado: clase B no aplicable (n > 0.6)");
    for (const SerieGrafico& s : g.series) {
        if (s.nombre != "hr = 2 m") {
            EXPECT_TRUE(s.puntos.empty()) << s.nombre;
        }
    }
}

TEST(GraficoCargaCalculo, LasAlturasSinResultadoCortanLasCurvas)
{
    CurvasCarga c = CalculaCurvasCarga(Zanja2m());
    // Las alturas 3.1 a 4 m sin resultado (los puntos 31 a 40).
    for (std::size_t i = 30; i < 40; ++i) {
        c.puntos[i].calculado = false;
        c.puntos[i].carga = 0;
    }
    c.sinResultado = {{c.puntos[30].hr, c.puntos[39].hr, "hr = 0"}};
    for (const ContenidoGrafico& g : {GraficoCargaCalculo(c), GraficoCargas(c)}) {
        const SerieGrafico& curva = g.series[0]; // la carga de cálculo, o las tierras
        ASSERT_EQ(curva.puntos.size(), 90u) << curva.nombre;
        EXPECT_EQ(curva.cortes, std::vector<std::size_t>{30});
        EXPECT_EQ(curva.puntos[29].first, double(c.puntos[29].hr));
        EXPECT_EQ(curva.puntos[30].first, double(c.puntos[40].hr));
        EXPECT_EQ(g.zonas[0].nombre, "Sin resultado: hr = 0");
        EXPECT_NEAR(g.zonas[0].desde, 3.05, 1e-9);
        EXPECT_NEAR(g.zonas[0].hasta, 4.05, 1e-9);
    }
    EXPECT_EQ(TextoValoresAltura(c, 3.5, false), "hr = 3.5 m: sin resultado, hr = 0");
}

TEST(GraficoCargaCalculo, AlturasSinTraficoYCambiosDeClaseRotulados)
{
    const CurvasCarga c = CalculaCurvasCarga(Zanja2m()); // carro de 60 t
    const ContenidoGrafico g = GraficoCargaCalculo(c);
    std::vector<std::string> zonas;
    for (const ZonaGrafico& z : g.zonas)
        zonas.push_back(z.nombre);
    EXPECT_EQ(zonas,
              (std::vector<std::string>{"Sin tráfico: hr < 0.3 m", "Sin tráfico: hr > 4 m"}));
    EXPECT_NEAR(g.zonas[0].hasta, 0.25, 1e-9);
    EXPECT_NEAR(g.zonas[1].desde, 4.05, 1e-9);
    EXPECT_EQ(g.zonas[1].hasta, 10.0);

    // Cada cambio de clase, marcado en la curva y rotulado con su altura.
    ASSERT_FALSE(c.cambiosClase.empty());
    const SerieGrafico* cambios = Serie(g, "Cambio de clase (hr en m)");
    ASSERT_NE(cambios, nullptr);
    ASSERT_EQ(cambios->puntos.size(), c.cambiosClase.size());
    ASSERT_EQ(g.rotulos.size(), c.cambiosClase.size());
    for (std::size_t i = 0; i < c.cambiosClase.size(); ++i) {
        EXPECT_EQ(g.rotulos[i].texto, FormatoReal(c.cambiosClase[i].hr));
        EXPECT_EQ(cambios->puntos[i].first, double(c.cambiosClase[i].hr));
    }
    EXPECT_EQ(TextoCambioClase(c.cambiosClase[0]), "C 60 → C 90 a hr = 0.3 m");

    // Sin vehículo no hay alturas sin tráfico.
    DatosCalculo d = Zanja2m();
    d.TipoTrafico = Ninguna;
    EXPECT_TRUE(GraficoCargaCalculo(CalculaCurvasCarga(d)).zonas.empty());
}

TEST(GraficoCargaCalculo, UnaCargaEnUnLimiteDiceLasCifrasQueDecidenSuClase)
{
    CurvasCarga c = CalculaCurvasCarga(Zanja2m());
    c.cargaActual = Real48(60.0004L); // "60" con tres decimales, y Clase 90
    const ContenidoGrafico g = GraficoCargaCalculo(c);
    EXPECT_NE(Serie(g, "hr = 2 m: 60.0004 kN/m², Clase 90"), nullptr)
        << ::testing::PrintToString(Nombres(g));
    ASSERT_FALSE(g.rotulos.empty());
    EXPECT_EQ(g.rotulos.back().texto, "60.0004 kN/m² > 60 kN/m², límite de la clase 60");
    EXPECT_EQ(g.rotulos.back().x, 2.0);
}

TEST(GraficoCargaCalculo, UnaAlturaFueraDelEjeNoDaSuTamanoAlEje)
{
    DatosCalculo d = Zanja2m();
    d.TipoInstalacion = Terraplen; // la carga crece con la altura
    d.TipoApoyo = ApoyoManual;
    d.hr = 1500; // el eje llega a 1000 m
    const CurvasCarga c = CalculaCurvasCarga(d);
    ASSERT_GT(c.cargaActual, 5000.0L); // la carga a 1500 m, que no se dibuja
    const ContenidoGrafico g = GraficoCargaCalculo(c);
    double mayor = 0;
    for (const PuntoCurvas& p : c.puntos)
        mayor = std::max(mayor, double(p.carga));
    EXPECT_LE(g.yMax, 1.1 * 2.5 * std::max(mayor, 180.0)); // el eje, por la curva
    bool marca = false;
    for (const SerieGrafico& s : g.series)
        if (s.nombre.rfind("hr = 1500 m (fuera del eje): ", 0) == 0) {
            marca = true;
            EXPECT_TRUE(s.puntos.empty());
        }
    EXPECT_TRUE(marca) << ::testing::PrintToString(Nombres(g));
}

TEST(GraficoCargaCalculo, ValoresDeLaAlturaBajoElPuntero)
{
    DatosCalculo d = Zanja2m();
    const CurvasCarga c = CalculaCurvasCarga(d);
    EXPECT_EQ(TextoValoresAltura(c, 2.02, false),
              "hr = 2 m: carga de cálculo 54.973 kN/m², Clase 60");
    EXPECT_EQ(TextoValoresAltura(c, 1.98, true),
              "hr = 2 m: tierras 28.876 (rige la de la zanja), tráfico 19.5, puntual 0, "
              "superficie 0, total 48.376 kN/m");
    EXPECT_EQ(TextoValoresAltura(c, 0, false).rfind("hr = 0.1 m: ", 0), 0u);
    EXPECT_EQ(TextoValoresAltura(c, 10.3, false), "");
    EXPECT_EQ(TextoValoresAltura(c, -1, true), "");
    d.Fap = 0;
    EXPECT_EQ(TextoValoresAltura(CalculaCurvasCarga(d), 5, false),
              "hr = 5 m: sin resultado, Fap = 0");
}

TEST(GraficoCargas, SeriesDeLasCargasYAlternativaDelTerraplen)
{
    DatosCalculo d = Zanja2m();
    const CurvasCarga zanja = CalculaCurvasCarga(d);
    const ContenidoGrafico g = GraficoCargas(zanja);
    EXPECT_EQ(g.ejeY, "Carga (kN/m)");
    const std::vector<std::string> esperadas = {"Tierras (qr)",
                                                "Tierras como zanja",
                                                "Tierras como terraplén",
                                                "Tráfico",
                                                "Puntual",
                                                "Superficie",
                                                "Total (qtotal)",
                                                "Cruce de las tierras (hr en m)",
                                                "hr = 2 m"};
    EXPECT_EQ(Nombres(g), esperadas);
    const SerieGrafico* terraplen = Serie(g, "Tierras como terraplén");
    EXPECT_EQ(terraplen->puntos[29].second, double(zanja.puntos[29].qrTerraplen));
    // qr sigue a la menor de las dos curvas que compara la regla.
    const SerieGrafico* propia = Serie(g, "Tierras como zanja");
    const SerieGrafico* qr = Serie(g, "Tierras (qr)");
    for (std::size_t i = 0; i < zanja.puntos.size(); ++i) {
        EXPECT_EQ(propia->puntos[i].second, double(zanja.puntos[i].qrInstalacion));
        EXPECT_EQ(qr->puntos[i].second,
                  std::min(propia->puntos[i].second, terraplen->puntos[i].second));
    }
    EXPECT_EQ(Serie(g, "Tráfico")->puntos[9].second, double(zanja.puntos[9].qTrafico));
    EXPECT_GE(g.yMax, double(zanja.puntos.back().qtotal));
    // El eje, por las cargas que rigen: la del terraplén, que no rige, ya no lo
    // lleva a 250 y el cruce de las dos (a 0.8 m, unos 14 kN/m) se ve.
    EXPECT_LT(g.yMax, terraplen->puntos.back().second);
    ASSERT_EQ(zanja.crucesTierras.size(), 1u);
    const CruceTierras& cruce = zanja.crucesTierras[0];
    const SerieGrafico* cruces = Serie(g, "Cruce de las tierras (hr en m)");
    ASSERT_NE(cruces, nullptr);
    EXPECT_EQ(cruces->puntos,
              (std::vector<std::pair<double, double>>{{double(cruce.hr), double(cruce.carga)}}));
    EXPECT_EQ(g.rotulos.size(), 1u);
    EXPECT_EQ(g.rotulos[0].texto, FormatoReal(cruce.hr));
    EXPECT_LT(cruce.carga, g.yMax / 4);

    // En terraplén no hay otra instalación con la que comparar.
    d.TipoInstalacion = Terraplen;
    const ContenidoGrafico t = GraficoCargas(CalculaCurvasCarga(d));
    EXPECT_EQ(Serie(t, "Tierras como terraplén"), nullptr);
    d.TipoInstalacion = ZanjaTerraplenada;
    EXPECT_NE(Serie(GraficoCargas(CalculaCurvasCarga(d)), "Tierras como zanja terraplenada"),
              nullptr);
}

namespace {

// El gráfico dibujado en una imagen de pantalla y dónde quedó su área de trazado.
QImage Dibujado(const ContenidoGrafico& g, ZonaTrazado& zona, QSize tamano = {684, 305})
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    zona = DibujaGrafico(p, QRectF(QPointF(0, 0), QSizeF(tamano)), g, QSizeF(tamano));
    return imagen;
}

QPoint EnPixeles(const ZonaTrazado& z, double x, double y)
{
    return QPoint(int(z.izquierda + x / z.xTope * z.ancho),
                  int(z.arriba + z.alto * (1 - y / z.yTope)));
}

} // namespace

TEST(DibujaGrafico, LasTierrasQueRigenSeVenBajoElTotal)
{
    // En terraplén sin más cargas el total es qr: la curva de qr quedaba debajo.
    DatosCalculo d = Zanja2m();
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = ApoyoManual;
    d.TipoTrafico = Ninguna;
    const CurvasCarga c = CalculaCurvasCarga(d);
    ZonaTrazado z;
    const QImage imagen = Dibujado(GraficoCargas(c), z);
    // Junto a la curva, a 2 px por encima y por debajo, el color de las tierras.
    int tierras = 0;
    for (int k = 20; k < 100; k += 5) {
        const QPoint p = EnPixeles(z, double(c.puntos[k].hr), double(c.puntos[k].qtotal));
        for (const int dy : {-3, 3}) {
            const QColor color = imagen.pixelColor(p.x(), p.y() + dy);
            tierras += color.red() > color.blue() + 30 && color.green() > color.blue();
        }
    }
    EXPECT_GE(tierras, 24) << "de 32";
}

TEST(DibujaGrafico, LaFranjaDeC180NoEsElFondo)
{
    const ContenidoGrafico g = GraficoCargaCalculo(CalculaCurvasCarga(Zanja2m()));
    ZonaTrazado z;
    const QImage imagen = Dibujado(g, z);
    // Entre 140 y 180 kN/m², lejos de la curva, de las alturas sin tráfico y
    // de las líneas de la rejilla (cada metro y cada 20 kN/m²).
    int marcados = 0, total = 0;
    for (double x = 0.7; x < 3.9; x += (x - std::floor(x) > 0.65 ? 0.55 : 0.05))
        for (double y = 143; y < 178; y += (y > 156 && y < 164 ? 8 : 1.5)) {
            const QPoint p = EnPixeles(z, x, y);
            ++total;
            marcados += imagen.pixelColor(p) != QColor(Qt::white);
        }
    EXPECT_GT(marcados, total / 10);
    EXPECT_LT(marcados, total); // una trama, no un color que tape la blanca
}

TEST(DibujaGrafico, LaLeyendaCabeEnteraEnElGrafico)
{
    DatosCalculo d = Zanja2m();
    d.TipoInstalacion = ZanjaTerraplenada; // "Tierras como zanja terraplenada"
    d.h2r = 1;
    const CurvasCarga c = CalculaCurvasCarga(d);
    for (const ContenidoGrafico& g : {GraficoCargaCalculo(c), GraficoCargas(c)})
        for (const QSize tamano : {QSize(684, 305), QSize(720, 400)}) {
            QGraphicsScene escena;
            QChart* grafico = CreaGrafico(g);
            escena.addItem(grafico);
            grafico->setGeometry(QRectF(QPointF(0, 0), QSizeF(tamano)));
            QCoreApplication::sendPostedEvents(grafico, QEvent::LayoutRequest);
            grafico->layout()->activate();
            const QRectF leyenda = grafico->legend()->geometry();
            EXPECT_LE(leyenda.right(), tamano.width()) << g.titulo;
            // Cada línea de la leyenda cabe en su ancho, junto a su marca.
            const QFontMetricsF medidas(grafico->legend()->font());
            QStringList completos;
            for (QLegendMarker* m : grafico->legend()->markers()) {
                if (!m->isVisible())
                    continue;
                const QString texto = QTextDocumentFragment::fromHtml(m->label()).toPlainText();
                EXPECT_LE(medidas.horizontalAdvance(texto) + 44, leyenda.width())
                    << texto.toStdString();
                completos << texto;
            }
            // Y todos los textos están, partidos por palabras donde hace falta.
            for (const std::string& t : TextosLeyenda(g))
                EXPECT_TRUE(completos.join(" ").contains(QString::fromStdString(t)))
                    << t << " en " << completos.join(" | ").toStdString();
        }
}

TEST(TGraficoCargas, SeAgrandaYDiceLosValoresBajoElPuntero)
{
    InteraccionPrueba interaccion;
    const DatosCalculo d = Zanja2m();
    TGraficoCargas v(d);
    v.show();
    EXPECT_LT(v.minimumSize().width(), v.maximumSize().width());
    const QSize antes = v.GraficoCarga->size();
    v.resize(1100, 950);
    QApplication::processEvents();
    EXPECT_GT(v.GraficoCarga->width(), antes.width() + 300);
    EXPECT_GT(v.GraficoCargasTubo->height(), antes.height() + 100);
    v.GraficoCarga->repaint();
    v.GraficoCargasTubo->repaint();

    // El puntero sobre cada gráfico: la altura de su punto y sus valores.
    for (auto* g : {v.GraficoCarga, v.GraficoCargasTubo}) {
        const QPoint punto(g->width() / 3, g->height() / 2);
        const auto hr = g->AlturaEn(punto);
        ASSERT_TRUE(hr);
        QTest::mouseMove(g, punto);
        EXPECT_EQ(v.LValores->text().toStdString(),
                  TextoValoresAltura(v.Curvas(), *hr, g == v.GraficoCargasTubo));
        EXPECT_EQ(v.LValores->text().left(5), "hr = ");
    }
    // Fuera del área de trazado, el texto de espera.
    QTest::mouseMove(v.GraficoCarga, QPoint(2, 2));
    EXPECT_FALSE(v.LValores->text().startsWith("hr = "));
}

TEST(TGraficoCargas, MuestraLasCurvasSinCambiarElRegistroYSeCierraConEscape)
{
    InteraccionPrueba interaccion;
    const DatosCalculo d = Zanja2m();
    const DatosCalculo antes = d;
    TGraficoCargas v(d);
    v.show();
    EXPECT_EQ(v.windowTitle(), "Gráfico de cargas");
    EXPECT_TRUE(d == antes);
    EXPECT_EQ(v.Curvas().puntos.size(), 100u);
    EXPECT_EQ(v.GraficoCarga->Grafico().titulo, GraficoCargaCalculo(v.Curvas()).titulo);
    EXPECT_EQ(v.LInstalacion->text(),
              "Instalación en zanja; relleno: Arena Arcillosa; Di = 600 mm; Fap = 2.2");
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(interaccion.llamadas.empty());
}

TEST(TGraficoCargas, ImprimeLosDosGraficosComoDibujosVectoriales)
{
    class Salida : public SalidaImpresion {
    public:
        QSize AreaImprimible() override { return {2480, 3508}; }
        const QPaintDevice* DispositivoMedidas() override { return &medidas_; }
        bool Imprime(const QString&, const Pagina& pagina) override
        {
            paginas.push_back(pagina);
            return true;
        }
        std::vector<Pagina> paginas;

    private:
        QImage medidas_{2480, 3508, QImage::Format_RGB32};
    };
    InteraccionPrueba interaccion;
    interaccion.impresion = {true};
    const DatosCalculo d = Zanja2m();
    TGraficoCargas v(d);
    v.PonObra("Obra de prueba");
    v.show();
    Salida salida;
    PonSalidaImpresion(&salida);
    QTest::mouseClick(v.BImprimir, Qt::LeftButton);
    PonSalidaImpresion(nullptr);
    ASSERT_EQ(salida.paginas.size(), 1u);
    int dibujos = 0;
    QStringList textos;
    for (const OperacionPagina& op : salida.paginas[0].operaciones) {
        dibujos += op.tipo == OperacionPagina::Tipo::Imagen;
        if (op.tipo == OperacionPagina::Tipo::Texto)
            textos << op.texto;
    }
    EXPECT_EQ(dibujos, 2);
    EXPECT_TRUE(textos.join("").contains("Gráfico de cargas"));
    // Cabecera y pie de identificación, como en las demás páginas impresas.
    ASSERT_TRUE(salida.paginas[0].identificacion);
    EXPECT_EQ(salida.paginas[0].identificacion->obra, "Obra de prueba");
    EXPECT_EQ(salida.paginas[0].identificacion->fichero, "sin guardar");
    EXPECT_FALSE(textos.join("").contains("Imprimir"));

    // En un PDF el gráfico sale como texto y trazos, no como mapa de bits.
    QTemporaryDir dir;
    const QString ruta = dir.filePath("g.pdf");
    {
        QPdfWriter pdf(ruta);
        QPainter p(&pdf);
        v.GraficoCarga->Dibuja(p, QRectF(0, 0, 6000, 3000));
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    EXPECT_TRUE(bytes.contains("/Font"));
}
