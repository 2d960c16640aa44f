// Fuentes por altura de carácter y textos con valores y unidades.
#include "ui/comun/ventanas.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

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
    const struct {
        const char* texto;
        QString unido;
    } casos[] = {
        {"Es de 75 mm. y De 0.9 m.", QString("Es de 75%1mm. y De 0.9%1m.").arg(fijo)},
        {"(Válido para hr superiores a 1000 m.)",
         QString("(Válido para hr superiores a 1000%1m.)").arg(fijo)},
        {"qr= 28.876 kN/m y 5 t/m2", QString("qr= 28.876%1kN/m y 5%1t/m2").arg(fijo)},
        {"Tramo 2 Calle Mayor", "Tramo 2 Calle Mayor"},
        {"Clase 60", "Clase 60"},
        {"Valor no válido", "Valor no válido"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(UneValorYUnidad(QString::fromUtf8(c.texto)), c.unido) << c.texto;
}

} // namespace
