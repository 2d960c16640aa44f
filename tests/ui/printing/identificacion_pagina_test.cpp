// Cabecera y pie de identificación de las páginas impresas: su contenido a partir
// del registro y su dibujo en los márgenes de una página PDF.
#include "ui/printing/identificacion_pagina.h"
#include "ui/printing/impresion.h"

#include "comun/palabras_pdf.h"

#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Di and hr are given in metres: 0.6 is later expected as "600 mm" and 2.5 as "2.5 m". The
// backfill is the same for each caller, so only the installation type and the file path vary.
DatosCalculo Registro(std::uint8_t instalacion, const std::string& fichero)
{
    DatosCalculo d;
    d.Di = 0.6L;
    d.hr = 2.5L;
    d.TipoInstalacion = instalacion;
    d.TipoRelleno = ArenaArcillosa;
    d.NombreFichero = fichero;
    return d;
}

TEST(IdentificacionPagina, ContenidoDelRegistroYDeLaObra)
{
    const QDate dia(2026, 3, 7);
    // The date is passed in, so the expected text does not depend on the day the test runs. With
    // false as third argument the table line stays empty; the work name loses its outer blanks and
    // the path is reduced to the file name.
    const IdentificacionPagina guardado = IdentificacionDe(
        Registro(Zanja, "/home/obra/datos/colector.txt"), "  Colector norte  ", false, dia);
    EXPECT_EQ(guardado.obra, "Colector norte");
    EXPECT_EQ(guardado.fichero, "colector.txt");
    EXPECT_EQ(guardado.fecha, "07/03/2026");
    EXPECT_TRUE(guardado.tabla.isEmpty());
    EXPECT_EQ(guardado.pie, "Cálculo mecánico de tubos UNE 127 010");
    EXPECT_EQ(guardado.version, "Versión 1.7");
    // Until a page total is set, the text carries the number alone; with pagina = 2 and paginas =
    // 3 it becomes "Página 2 de 3".
    EXPECT_EQ(guardado.TextoPagina(), "Página 1");

    IdentificacionPagina nuevo = IdentificacionDe(Registro(Terraplen, ""), "", true, dia);
    EXPECT_EQ(nuevo.fichero, "sin guardar");
    EXPECT_TRUE(nuevo.obra.isEmpty());
    // A no-break space ties each value to its unit. The single arg() call fills both %1 marks,
    // since Qt replaces every occurrence of the lowest-numbered one.
    const QChar fijo(0x00A0);
    EXPECT_EQ(nuevo.tabla,
              QString("Di=600%1mm     hr=2.5%1m     Instalación en Terraplén     Relleno: Arena "
                      "Arcillosa")
                  .arg(fijo));
    nuevo.pagina = 2;
    nuevo.paginas = 3;
    EXPECT_EQ(nuevo.TextoPagina(), "Página 2 de 3");
    EXPECT_TRUE(LineaTablaResultados(Registro(ZanjaTerraplenada, ""))
                    .contains("Instalación en Zanja Terraplenada"));
}

// La cabecera y el pie caben en los márgenes de la página sin montarse, también
// con una obra y un nombre de fichero que no caben enteros.
TEST(IdentificacionPagina, DibujoEnLosMargenesSinMontarse)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    QTemporaryDir dir;
    const QString fichero = dir.filePath("pagina.pdf");
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, fichero);

    IdentificacionPagina id = IdentificacionDe(
        Registro(Zanja, "/datos/" + std::string(120, 'n') + ".txt"),
        "Obra " + std::string(60, 'x') + " final que no cabe", true, QDate(2026, 12, 24));
    // This rectangle starts at the corner of the printable area, not of the paper, so the checks
    // on the PDF must add that offset back.
    const QRect pagina(0, 0, impresora.width(), impresora.height());
    // Contenido como el de una tabla: el 80 % del ancho, centrado.
    const QRect contenido(pagina.width() / 10, pagina.height() / 3, pagina.width() * 8 / 10,
                          pagina.height() / 3);
    QPainter p(&impresora);
    DibujaIdentificacion(p, pagina, contenido, id);
    // Ending the painter completes the PDF, so this has to come before the file is read back.
    ASSERT_TRUE(p.end());

    const auto paginas = LeePdf(fichero);
    ASSERT_EQ(paginas.size(), 1u);
    const PaginaPdf& hoja = paginas[0];
    EXPECT_TRUE(PalabrasMontadas(hoja).empty()) << ::testing::PrintToString(PalabrasMontadas(hoja));
    const QString texto = hoja.Texto();
    // Each label may come back with no-break or ordinary spaces, so either form is accepted.
    for (const char* t :
         {"24/12/2026", "Cálculo mecánico de tubos UNE 127 010", "Versión 1.7", "Página 1",
          "Di=600 mm", "hr=2.5 m", "Instalación en Zanja", "Relleno: Arena Arcillosa"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t).replace(' ', QChar(0x00A0))) ||
                    texto.contains(QString::fromUtf8(t)))
            << t << "\n"
            << texto.toStdString();
    // The long work name keeps its beginning and loses its end, while the file name, also too
    // long, must still show its extension.
    EXPECT_TRUE(texto.contains("Obra xxxx")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("final que no cabe"));
    EXPECT_TRUE(texto.contains(".txt"));

    // Todo fuera del contenido: la cabecera encima y el pie debajo.
    const double aPuntos = hoja.tamano.height() /
                           impresora.pageLayout().fullRectPixels(impresora.resolution()).height();
    const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double arriba = origen.y() + contenido.top() * aPuntos;
    // QRect::bottom() is the last row inside: top 100 and height 50 give 149, so one is added to
    // reach the real edge at 150.
    const double abajo = origen.y() + (contenido.bottom() + 1) * aPuntos;
    for (const auto& palabra : hoja.Palabras()) {
        const bool encima = palabra.caja.bottom() <= arriba + 0.5;
        const bool debajo = palabra.caja.top() >= abajo - 0.5;
        EXPECT_TRUE(encima || debajo) << palabra.texto.toStdString();
        // Sideways the limit is the content's width, not the page's, with half a point of
        // tolerance.
        EXPECT_GE(palabra.caja.left(), origen.x() + contenido.left() * aPuntos - 0.5);
        EXPECT_LE(palabra.caja.right(), origen.x() + (contenido.right() + 1) * aPuntos + 0.5);
    }
}

} // namespace
