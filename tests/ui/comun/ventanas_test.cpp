// Fuentes por altura de carácter y textos con valores y unidades.
#include "ui/comun/ventanas.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "Arial n": n es la celda del carácter; con la otra lectura, el cuadratín.
TEST(FuenteAltura, LecturaDeLaAlturaDeCaracter)
{
    ASSERT_EQ(LecturaEnUso(), LecturaAltura::Celda);
    EXPECT_NEAR(CeldaPorCuadratin("Arial"), 2288.0 / 2048.0, 0.002);
    const struct {
        int n;
        int cuadratin;
    } casos[] = {{5, 4}, {8, 7}, {11, 10}, {13, 12}, {21, 19}};
    for (const auto& c : casos) {
        const QFont f = FuenteArial(c.n, true, true);
        EXPECT_EQ(f.pixelSize(), c.cuadratin) << c.n;
        EXPECT_TRUE(f.bold() && f.underline());
        EXPECT_NEAR(AlturaCaracter(f), c.n, 0.6) << c.n;
    }
    // En papel la misma lectura: celda de 280 píxeles de impresora.
    EXPECT_EQ(ConAlturaCaracter(FuenteArial(8), 280).pixelSize(), 251);

    PonLectura(LecturaAltura::Cuadratin);
    EXPECT_EQ(FuenteArial(8).pixelSize(), 8);
    EXPECT_EQ(AlturaCaracter(FuenteArial(8)), 8);
    PonLectura(LecturaAltura::Celda);
}

TEST(UneValorYUnidad, UnBlancoFijoEntreCadaNumeroYSuUnidad)
{
    const QChar fijo(0x00A0);
    const QChar union_(0x2060);
    const struct {
        const char* texto;
        QString unido;
    } casos[] = {
        {"Es de 75 mm. y De 0.9 m.", QString("Es de 75%1mm. y De 0.9%1m.").arg(fijo)},
        {"(Válido para hr superiores a 1000 m.)",
         QString("(Válido para hr superiores a 1000%1m.)").arg(fijo)},
        {"qr= 28.876 kN/m y 5 t/m2", QString("qr= 28.876%1kN/%2m y 5%1t/%2m2").arg(fijo, union_)},
        {"Relleno: 1/2 de arena", "Relleno: 1/2 de arena"},
        {"Tramo 2 Calle Mayor", "Tramo 2 Calle Mayor"},
        {"Clase 60", "Clase 60"},
        {"Valor no válido", "Valor no válido"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(UneValorYUnidad(QString::fromUtf8(c.texto)), c.unido) << c.texto;
}

// Partido en líneas de cualquier ancho, como lo parten las cajas de mensaje y las
// etiquetas, ningún valor se separa de su unidad ni una unidad compuesta por su
// barra.
TEST(UneValorYUnidad, NingunCorteDeLineaDentroDeUnValorConSuUnidad)
{
    const QString texto = QString::fromUtf8(
        "Carga del relleno calculada para TERRAPLÉN con (29043049154.375 kN/m) es inferior a "
        "la obtenida para instalación en ZANJA (210431374569.5 kN/m), con 5 t/m2 y 75 mm.");
    const QStringList valores = {"29043049154.375 kN/m", "210431374569.5 kN/m", "5 t/m2", "75 mm."};
    const QString unido = UneValorYUnidad(texto);
    const QFont fuente = FuenteArial(8);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    for (int ancho = 20; ancho <= 400; ++ancho) {
        QTextLayout capa(unido, fuente);
        capa.setTextOption(opcion);
        capa.beginLayout();
        QStringList lineas;
        for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
            l.setLineWidth(ancho);
            lineas << unido.mid(l.textStart(), l.textLength())
                          .remove(QChar(0x2060))
                          .replace(QChar(0x00A0), ' ')
                          .trimmed();
        }
        capa.endLayout();
        // Cada valor sale entero en una línea: en la de su texto o solo en la suya.
        for (const QString& v : valores)
            EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(),
                                    [&v](const QString& l) { return l.contains(v); }))
                << ancho << " px: " << lineas.join(" | ").toStdString();
    }
}

} // namespace
