// Escala, centrado, cajas y reparto de textos de la página impresa.
#include "ui/printing/geometria_impresion.h"

#include <QPageLayout>
#include <QPrinter>

#include <gtest/gtest.h>

#include <numeric>

#include <cmath>

namespace {

struct CasoEncuadre {
    int PW, PH, W, H;
    double escala;
    int offX, offY;
};

TEST(Encuadre, LadoQueLimitaYCorteHaciaCero)
{
    const CasoEncuadre casos[] = {
        {1000, 2000, 100, 400, 4.0, 300, 200},             // manda el alto
        {2000, 1000, 400, 100, 4.0, 200, 300},             // manda el ancho
        {1001, 2000, 100, 400, 4.0, 300, 200},             // (1001 − 400) / 2 = 300,5 corta a 300
        {1000, 1000, 100, 100, 8.0, 100, 100},             // iguales: vale el ancho
        {999, 1999, 100, 400, 0.8 * 1999 / 400, 299, 199}, // 299,6 y 199,9 cortan
    };
    for (const auto& c : casos) {
        const Encuadre e = CalculaEncuadre(c.PW, c.PH, c.W, c.H);
        SCOPED_TRACE(testing::Message() << c.PW << "x" << c.PH << " " << c.W << "x" << c.H);
        EXPECT_DOUBLE_EQ(e.escala, c.escala);
        EXPECT_EQ(e.offX, c.offX);
        EXPECT_EQ(e.offY, c.offY);
    }
}

// Página A4 vertical de la impresora a alta resolución.
QSize PaginaA4()
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Portrait);
    return {impresora.width(), impresora.height()};
}

TEST(Encuadre, MemoriaEnA4VerticalLlenaEl80PorCientoDelAltoYQuedaCentradaALoAncho)
{
    const QSize a4 = PaginaA4();
    const int W = 308, H = 449; // la memoria de cálculo es más alta, en proporción, que la página
    ASSERT_LT(double(a4.height()) / H, double(a4.width()) / W);
    const Encuadre e = CalculaEncuadre(a4.width(), a4.height(), W, H);
    EXPECT_NEAR(e.escala * H, 0.8 * a4.height(), 1e-6);
    EXPECT_NEAR(e.offY, 0.1 * a4.height(), 1.0);
    EXPECT_NEAR(2 * e.offX + e.escala * W, a4.width(), 2.0);
    EXPECT_LT(e.escala * W, 0.8 * a4.width());
}

TEST(Encuadre, TablaEnA4VerticalLlenaEl80PorCientoDelAnchoYQuedaCentradaALoAlto)
{
    const QSize a4 = PaginaA4();
    const int W = 530, H = 411;
    const Encuadre e = CalculaEncuadre(a4.width(), a4.height(), W, H);
    EXPECT_NEAR(e.escala * W, 0.8 * a4.width(), 1e-6);
    EXPECT_NEAR(e.offX, 0.1 * a4.width(), 1.0);
    EXPECT_NEAR(2 * e.offY + e.escala * H, a4.height(), 2.0);
}

TEST(CajaEnPagina, CadaLadoSeCortaPorSeparado)
{
    Encuadre e;
    e.escala = 2.5;
    e.offX = 100;
    e.offY = 50;
    // 2,5·3 = 7,5 → 7; 2,5·5 = 12,5 → 12; 2,5·7 = 17,5 → 17; 2,5·9 = 22,5 → 22.
    EXPECT_EQ(CajaEnPagina(e, QRect(3, 5, 7, 9)), (Caja{107, 62, 124, 84}));
    EXPECT_EQ(MargenTexto(2.5), 5);
    EXPECT_EQ(MargenTexto(0.4), 0);
}

TEST(TrozosTexto, Casos)
{
    const QString espacios28(28, QLatin1Char(' '));
    struct Caso {
        QString texto;
        QStringList trozos;
    };
    const Caso casos[] = {
        {"", {}},
        {"Hormigón", {"Hormigón"}},
        {"Relleno Compactado 95% P.N.", {"Relleno ", "Compactado ", "95% ", "P.N."}},
        {"fin ", {"fin "}},
        // Una racha de blancos da trozos de dos blancos; el primero va con la palabra.
        {"x     y", {"x ", "  ", "  ", "y"}},
        // El blanco inicial no corta: se queda al principio del trozo.
        {" Granular", {" Granular"}},
        {"  a", {"  ", "a"}},
        // Más de diez palabras: tras nueve cortes el resto va entero.
        {"a b c d e f g h i j k l",
         {"a ", "b ", "c ", "d ", "e ", "f ", "g ", "h ", "i ", "j k l"}},
        // La línea de la carga de cálculo: cuatro palabras, cinco trozos de dos
        // blancos y el resto de la racha con el "=" final como último trozo.
        {"CARGA DE CÁLCULO =" + espacios28 + "=",
         {"CARGA ", "DE ", "CÁLCULO ", "= ", "  ", "  ", "  ", "  ", "  ", QString(17, ' ') + "="}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(TrozosTexto(c.texto), c.trozos);
        EXPECT_EQ(TrozosTexto(c.texto).join(QString()), c.texto);
    }
}

// Medidas fijas: 10 píxeles por carácter, 20 de alto.
QSize Medida(const QString& t)
{
    return {10 * int(t.size()), 20};
}

TEST(ColocaLinea, LosTrozosSeSiguenEnSuLineaYLoQuePasaDelBordeNoSale)
{
    const Caja franja{1000, 500, 1100, 520};
    // Caben enteros: uno tras otro, en la línea de arriba con el margen.
    EXPECT_EQ(ColocaLinea(franja, {"aaaa ", "bbbb"}, 2, Medida),
              (std::vector<TrozoColocado>{{"aaaa ", 1002, 502}, {"bbbb", 1052, 502}}));
    // No caben: el que cruza el borde se corta tras el último carácter entero y
    // los siguientes no salen; nada baja a otra línea.
    EXPECT_EQ(ColocaLinea(franja, {"aaaa ", "bbbbbb ", "cc"}, 2, Medida),
              (std::vector<TrozoColocado>{{"aaaa ", 1002, 502}, {"bbbb", 1052, 502}}));
    // Un primer trozo más ancho que la franja sale cortado en su sitio.
    EXPECT_EQ(ColocaLinea({0, 0, 30, 20}, {"abcdef"}, 2, Medida),
              (std::vector<TrozoColocado>{{"ab", 2, 2}}));
}

TEST(ColocaLinea, LoQueSigueAUnaRachaDeBlancosVaDondeEnPantalla)
{
    const Caja franja{0, 0, 1000, 20};
    const QStringList trozos = TrozosTexto("= " + QString(4, ' ') + "=");
    ASSERT_EQ(trozos, (QStringList{"= ", "  ", "  ", "="}));
    // En pantalla el último "=" empieza en 150 (a escala); en papel, tras los
    // trozos, estaría en 2 + 60: se lleva a 2 + 150.
    const auto c =
        ColocaLinea(franja, trozos, 2, Medida, [](qsizetype i) { return i == 3 ? 150 : 0; });
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[3], (TrozoColocado{"=", 152, 2}));
    // Si en papel ya va más a la derecha, no se mueve hacia atrás.
    const auto d = ColocaLinea(franja, trozos, 2, Medida, [](qsizetype) { return 10; });
    EXPECT_EQ(d[3].x, 62);
}

} // namespace

TEST(RepartoIgual, GruposSeguidosQueDifierenEnUnoComoMucho)
{
    struct Caso {
        std::size_t n, maximo;
        std::vector<std::size_t> grupos;
    };
    const Caso casos[] = {
        {20, 12, {10, 10}}, {17, 9, {9, 8}}, {13, 12, {7, 6}},           {12, 12, {12}},
        {1, 12, {1}},       {0, 12, {0}},    {44, 12, {11, 11, 11, 11}}, {5, 0, {1, 1, 1, 1, 1}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RepartoIgual(c.n, c.maximo), c.grupos) << c.n << " / " << c.maximo;
    const auto r = RepartoIgual(200, 12);
    EXPECT_EQ(r.size(), 17u);
    EXPECT_EQ(std::accumulate(r.begin(), r.end(), std::size_t{0}), 200u);
}
