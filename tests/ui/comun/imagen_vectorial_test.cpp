// Un dibujo vectorial se ve igual lo dibuje quien lo dibuje.
#include "ui/comun/imagen_vectorial.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

// El dibujo en una imagen blanca, con el pintor en la letra dada.
QImage Dibujado(const ImagenVectorial& imagen, const QFont* letraPintor)
{
    QImage lienzo(600, 150, QImage::Format_ARGB32);
    lienzo.fill(Qt::white);
    QPainter pintor(&lienzo);
    if (letraPintor)
        pintor.setFont(*letraPintor);
    imagen.Dibuja(pintor, QRectF(lienzo.rect()));
    return lienzo;
}

// Los textos del dibujo llevan su familia y su tamaño, y su grosor solo cuando
// son negritas: la letra que el pintor traiga de lo dibujado antes (el título
// en negrita de la memoria, una etiqueta impresa) no los cambia.
TEST(ImagenVectorial, LaLetraDelPintorNoCambiaLosTextosDelDibujo)
{
    for (const char* recurso :
         {":/imagenes/informe/Formula1.svg", ":/imagenes/informe/IZanja.svg"}) {
        SCOPED_TRACE(recurso);
        const ImagenVectorial imagen(recurso);
        ASSERT_TRUE(imagen.TieneDibujo());
        QFont negrita("Arial", 20);
        negrita.setBold(true);
        negrita.setItalic(true);
        EXPECT_EQ(Dibujado(imagen, &negrita), Dibujado(imagen, nullptr));
    }
}

} // namespace
