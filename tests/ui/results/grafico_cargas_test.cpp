#include "engine/apoyo_terraplen.h"
#include "engine/clase.h"
#include "engine/curvas_carga.h"
#include "project/formato.h"
#include "ui/printing/impresion.h"
#include "ui/results/grafico_cargas.h"
#include "ui/results/graficos_carga.h"

#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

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

    // La altura del registro con la carga que da la memoria.
    const SerieGrafico* actual = Serie(g, "hr = 2 m: 54.973 kN/m²");
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->estilo, EstiloSerie::Punto);
    ASSERT_EQ(actual->puntos.size(), 1u);
    EXPECT_EQ(actual->puntos[0].first, 2.0);
}

TEST(GraficoCargaCalculo, AlturaValidaSoloDentroDelEje)
{
    DatosCalculo d = Zanja2m();
    d.Fap = 1.1L; // clase 90 a 2 m, que pasa de 90 poco más arriba
    CurvasCarga c = CalculaCurvasCarga(d);
    ASSERT_TRUE(c.alturaValida);
    ASSERT_LE(*c.alturaValida, 10.0L);
    const std::string nombre = "Válido para hr ≤ " + FormatoReal(*c.alturaValida) + " m";
    const ContenidoGrafico g = GraficoCargaCalculo(c);
    const SerieGrafico* linea = Serie(g, nombre);
    ASSERT_NE(linea, nullptr) << ::testing::PrintToString(Nombres(g));
    EXPECT_EQ(linea->puntos.front().first, double(*c.alturaValida));

    c.alturaValida = 50.0L; // fuera del eje: no se dibuja
    for (const std::string& n : Nombres(GraficoCargaCalculo(c)))
        EXPECT_EQ(n.find("Válido"), std::string::npos) << n;
}

TEST(GraficoCargaCalculo, UnCalculoQueFallaNoSeMarcaComoCarga)
{
    DatosCalculo d = Zanja2m();
    d.Fap = 0; // "El valor de Fa es inapropiado": cargas 0
    const ContenidoGrafico g = GraficoCargaCalculo(CalculaCurvasCarga(d));
    EXPECT_NE(Serie(g, "hr = 2 m: sin resultado (el cálculo no es válido)"), nullptr)
        << ::testing::PrintToString(Nombres(g));
}

TEST(GraficoCargas, SeriesDeLasCargasYAlternativaDelTerraplen)
{
    DatosCalculo d = Zanja2m();
    const CurvasCarga zanja = CalculaCurvasCarga(d);
    const ContenidoGrafico g = GraficoCargas(zanja);
    EXPECT_EQ(g.ejeY, "Carga (kN/m)");
    const std::vector<std::string> esperadas = {
        "Tierras (qr)", "Tierras como zanja", "Tierras como terraplén", "Tráfico",
        "Puntual",      "Superficie",         "Total (qtotal)",         "hr = 2 m"};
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

    // En terraplén no hay otra instalación con la que comparar.
    d.TipoInstalacion = Terraplen;
    const ContenidoGrafico t = GraficoCargas(CalculaCurvasCarga(d));
    EXPECT_EQ(Serie(t, "Tierras como terraplén"), nullptr);
    d.TipoInstalacion = ZanjaTerraplenada;
    EXPECT_NE(Serie(GraficoCargas(CalculaCurvasCarga(d)), "Tierras como zanja terraplenada"),
              nullptr);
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
