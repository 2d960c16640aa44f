#include "ui/results/calculo_tramos.h"
#include "ui/results/paginas_tramos.h"
#include "ui/results/tabla_tramos.h"

#include "comun/fixtures.h"
#include "comun/interaccion_prueba.h"
#include "comun/palabras_pdf.h"
#include "comun/registros_resultados.h"
#include "engine/tabla_diametros.h"
#include "project/datos_calculo.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "project/ruta_propuesta.h"

#include <gtest/gtest.h>

namespace {

// Fap is assigned last, so 2.2 holds whatever the two calls before it have set. Each call builds a
// new object, which lets a test compare its own copy with an untouched one.
DatosCalculo Zanja()
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    PonZanja(d);
    d.Fap = 2.2L;
    return d;
}

// TramosSesion() is state that outlives a window, so rows left by one test would show up in the
// next. It is cleared on both sides: a window local to the test body is destroyed before TearDown
// runs, so anything it stores on closing is wiped too.
class VentanaTramos : public testing::Test {
protected:
    void SetUp() override { TramosSesion() = {}; }
    void TearDown() override { TramosSesion() = {}; }
    DatosCalculo d = Zanja();
    InteraccionPrueba interaccion;
};

// Escribe en la celda como una persona: F2 no, teclea sobre la celda elegida e Intro.
void Teclea(QTableView& t, int fila, int columna, const QString& texto)
{
    t.setCurrentIndex(t.model()->index(fila, columna));
    t.setFocus();
    // La primera tecla abre el editor de la celda; las demás van a él.
    const auto destino = [&t]() -> QWidget* {
        // The target is looked up again for each key because focus moves from the table to the
        // cell editor after the first one. With no focused widget, or one outside the table, the
        // key goes to the table itself.
        QWidget* f = QApplication::focusWidget();
        return f && t.isAncestorOf(f) ? f : &t;
    };
    for (const QChar c : texto) {
        QTest::keyClicks(destino(), QString(c));
        // Lets the editor open and take focus before the next character is sent.
        QApplication::processEvents();
    }
    QTest::keyClick(destino(), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(VentanaTramos, LoTecleadoSeCalculaAlLadoYLaMedicionDebajo)
{
    TCalculoTramos v(d, "Obra");
    v.show();
    // Teclea depends on the focused widget, so the window has to be shown and active before
    // typing.
    v.activateWindow();
    QApplication::processEvents();
    ModeloTramos& m = v.Modelo();
    // An empty session still gives one row to type in.
    ASSERT_EQ(m.rowCount(), 1);
    const char* fila[] = {"P1", "45,5", "600", "", "1,2", "2,4"};
    // Column 3 is the empty string and is skipped, so that cell stays as the window created it.
    for (int c = 0; c < 6; ++c)
        if (*fila[c])
            Teclea(*v.Tabla, 0, c, QString::fromUtf8(fila[c]));
    EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), "45,5");
    const auto& r = m.Calculo().resultados.at(0);
    // Stops here if there is no result, since the next check dereferences it.
    ASSERT_TRUE(r && r->calculado);
    EXPECT_EQ(m.data(m.index(0, 12), Qt::DisplayRole).toString().toStdString(),
              TextoClaseTramo(r->clase));
    EXPECT_EQ(m.data(m.index(0, 9), Qt::DisplayRole).toString(), "1"); // la b del registro
    EXPECT_FALSE(m.data(m.index(0, 0), Qt::BackgroundRole).isValid());
    // La línea del diámetro, su total y el total general, en negrita los totales.
    ASSERT_EQ(v.TablaMedicion->rowCount(), 3);
    EXPECT_EQ(v.TablaMedicion->item(1, 0)->text(), "Total DN 600");
    EXPECT_EQ(v.TablaMedicion->item(1, 2)->text(), "45,5");
    EXPECT_TRUE(v.TablaMedicion->item(1, 0)->font().bold());
    EXPECT_FALSE(v.TablaMedicion->item(0, 0)->font().bold());
    EXPECT_EQ(v.TablaMedicion->item(2, 0)->text(), "Total");
    EXPECT_EQ(v.TablaMedicion->item(2, 2)->text(), "45,5");
    // Lo tecleado no está guardado: salir lo preguntaría.
    EXPECT_TRUE(TramosSinGuardar(TramosSesion()));

    // Un valor que no es un número marca la fila y dice por qué.
    Teclea(*v.Tabla, 0, 2, "80O");
    // The last character typed is a letter O, not a zero. Messages count rows from 1, so model row
    // 0 is reported as "Fila 1".
    EXPECT_EQ(m.data(m.index(0, 13), Qt::DisplayRole).toString(),
              QString::fromUtf8("Fila 1, columna dn: «80O» no es un número"));
    EXPECT_TRUE(m.data(m.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_TRUE(v.LResumen->text().contains(QString::fromUtf8(
        "Filas que no se pueden leer (en naranja; no se calculan ni se miden): 1.")));
    EXPECT_TRUE(d == Zanja()); // el registro no cambia
}

TEST_F(VentanaTramos, PegarDesdeUnaHojaConYSinCabecera)
{
    TCalculoTramos v(d, "");
    QApplication::clipboard()->setText(QString::fromUtf8(
        "DN\tTramo\thr_min\thr_max\tlongitud\n800\tA\t1\t2\t10\n300\tB\t20\t21\t5\n"));
    // The current cell is column 3 on purpose: with a header, values are placed by column name and
    // not from this cell. The pasted line "800, A, 1, 2, 10" ends up as A, 10, 800, blank, 1, 2.
    v.Tabla->setCurrentIndex(v.Modelo().index(0, 3));
    v.Tabla->setFocus();
    QTest::keyClick(v.Tabla, Qt::Key_V, Qt::ControlModifier);
    ModeloTramos& m = v.Modelo();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.Tabla().filas[0], (FilaTextosTramo{"A", "10", "800", "", "1", "2", "", "", ""}));
    EXPECT_EQ(m.Calculo().calculados.size(), 2u);
    // Sin cabecera: desde la celda actual, solo esas columnas.
    QApplication::clipboard()->setText("0,5\t0,9\n");
    v.Tabla->setCurrentIndex(m.index(1, 4));
    QTest::keyClick(v.Tabla, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m.Tabla().filas[1], (FilaTextosTramo{"B", "5", "300", "", "0,5", "0,9", "", "", ""}));
    // Supr vacía las celdas elegidas.
    v.Tabla->selectionModel()->select(m.index(1, 4), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(v.Tabla, Qt::Key_Delete);
    EXPECT_EQ(m.Tabla().filas[1][4], "");
    // The error list is indexed from 0 and its text counts from 1, so index 1 speaks of "Fila 2".
    EXPECT_EQ(m.Calculo().errores[1].front(), "Fila 2, columna hr_min: falta el valor");
}

TEST_F(VentanaTramos, QuinientosTramosSeRecalculanTodos)
{
    std::vector<FilaTextosTramo> filas;
    for (int i = 0; i < 500; ++i)
        filas.push_back({"T" + std::to_string(i), "30", i % 2 ? "800" : "1200", "", "0,5",
                         std::to_string(1 + i % 9), "", "", ""});
    // The session is filled before the window is built, because the window takes its rows from
    // there.
    TramosSesion().filas = filas;
    TCalculoTramos v(d, "");
    v.show();
    QApplication::processEvents();
    // Row 7 starts with 1 + 7 % 9 = 8 in this column, so writing 6 is a real change.
    v.Modelo().setData(v.Modelo().index(7, 5), "6", Qt::EditRole);
    QApplication::processEvents();
    // La velocidad la mide bench_tramos; aquí, que se recalculan todos.
    EXPECT_EQ(v.Modelo().Calculo().calculados.size(), 500u);
}

TEST_F(VentanaTramos, AbrirGuardarYExportar)
{
    interaccion.ficheros.push_back(RutaFixture("app/datos/tramos.csv"));
    interaccion.respuestaPorDefecto = ResultadoOk;
    TCalculoTramos v(d, "");
    v.BAbrir->click();
    ModeloTramos& m = v.Modelo();
    EXPECT_EQ(m.rowCount(), 8);
    EXPECT_EQ(m.Calculo().calculados.size(), 7u);
    ASSERT_FALSE(interaccion.llamadas.empty());
    EXPECT_NE(interaccion.llamadas.back().texto.find("Línea 8, columna dn: «80O» no es un número"),
              std::string::npos);
    EXPECT_EQ(m.Tabla().filas[6][2], "80O"); // la fila mala queda para corregirla

    // Sobre una tabla con tramos, abrir otro fichero pregunta antes; Cancelar lo deja todo.
    interaccion.respuestas.push_back(ResultadoCancelar);
    v.BAbrir->click();
    EXPECT_EQ(interaccion.llamadas.back().texto, TextoSustituirTramos);
    EXPECT_EQ(m.rowCount(), 8);

    const std::string guardado = testing::TempDir() + "tramos_guardados.csv";
    interaccion.ficheros.push_back(guardado);
    v.BGuardar->click();
    const TablaCsv t = LeeFicheroCsv(guardado);
    ASSERT_FALSE(t.error);
    // Header plus 8 rows: the unreadable row is saved as well, though only 7 can be read back as
    // tramos.
    EXPECT_EQ(t.filas.size(), 9u);
    EXPECT_EQ(t.codificacion, CodificacionCsv::Utf8ConBom);
    EXPECT_EQ(LeeTramos(t).tramos.size(), 7u);

    // Sin impresoras, "Imprimir" ofrece un PDF, con la fila que no se lee dicha.
    interaccion.hayImpresoras = false;
    const std::string impreso = testing::TempDir() + "tramos_ventana.pdf";
    interaccion.ficheros.push_back(impreso);
    v.BImprimir->click();
    // El diálogo propone el PDF junto al fichero de tramos, y el PDF escrito se ofrece abrir.
    EXPECT_EQ(interaccion.llamadas.back().propuesta, RutaPropuesta(guardado, ".pdf"));
    EXPECT_EQ(interaccion.pdfsOfrecidos, std::vector<std::string>{impreso});
    const auto paginas = LeePdf(QString::fromStdString(impreso));
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_TRUE(paginas[0].Linea("P8-P9"));
    EXPECT_TRUE(paginas[0].Linea(QString::fromUtf8("Fila 7, columna dn: «80O» no es un número")))
        << paginas[0].Texto().toStdString();

    // Un fallo al exportar se dice.
    interaccion.ficheros.push_back("/nonexistent/carpeta/tramos.xlsx");
    // Exporting records the save dialog first and the error message later, so the count taken here
    // gives the index of the dialog while back() gives the message.
    const auto antes = interaccion.llamadas.size();
    v.BExportar->click();
    ASSERT_GT(interaccion.llamadas.size(), antes);
    EXPECT_EQ(interaccion.llamadas[antes].tipo, "DialogoGuardar");
    EXPECT_EQ(interaccion.llamadas[antes].propuesta, RutaPropuesta(guardado, ".xlsx"));
    EXPECT_EQ(interaccion.llamadas.back().texto.rfind("No se pudo exportar", 0), 0u);
}

TEST_F(VentanaTramos, SinFicheroDeTramosSeProponeElDeDatosConTramos)
{
    d.NombreFichero = "/obras/colector.txt";
    interaccion.respuestaPorDefecto = ResultadoOk;
    interaccion.hayImpresoras = false;
    TCalculoTramos v(d, "");
    // An empty optional stands for cancelling the file dialog.
    interaccion.ficheros.push_back(std::nullopt);
    v.BImprimir->click();
    interaccion.ficheros.push_back(std::nullopt);
    v.BExportar->click();
    std::vector<std::string> propuestas;
    for (const auto& l : interaccion.llamadas)
        if (l.tipo == "DialogoGuardar")
            propuestas.push_back(l.propuesta);
    EXPECT_EQ(propuestas, (std::vector<std::string>{"/obras/colector-tramos.pdf",
                                                    "/obras/colector-tramos.xlsx"}));
    EXPECT_TRUE(interaccion.pdfsOfrecidos.empty()); // cancelado: nada escrito, nada ofrecido
}

TEST_F(VentanaTramos, PaginasImpresasConEncabezadosRepetidosYPaginaIDeN)
{
    std::vector<Tramo> tramos;
    // Every third tramo, from 0 to 147, gets the 300 diameter with 30 and 0.4. Those are the 50
    // counted without a class at the end.
    for (int i = 0; i < 150; ++i)
        tramos.push_back({"T-" + std::to_string(i),
                          0,
                          30,
                          i % 3 ? 800.0L : 300.0L,
                          {},
                          1,
                          i % 3 ? 2.0L : 30.0L,
                          {},
                          {},
                          i % 3 ? std::optional<long double>() : 0.4L});
    const ContenidoTramos c = ContenidoDeTramos(d, tramos, "colector.csv");
    const QString pdf = QString::fromStdString(testing::TempDir() + "tramos.pdf");
    // A false result means the PDF was written.
    ASSERT_FALSE(EscribeTramosPdf(c, IdentificacionDe(d, "Colector norte", false), pdf));
    const auto paginas = LeePdf(pdf);
    ASSERT_GE(paginas.size(), 3u);
    int filas = 0;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        const PaginaPdf& p = paginas[i];
        // 595 points is the width of an A4 page in portrait.
        EXPECT_NEAR(p.tamano.width(), 595, 2);
        EXPECT_TRUE(p.Linea(QString("Página %1 de %2").arg(i + 1).arg(paginas.size())))
            << p.Texto().toStdString();
        EXPECT_TRUE(p.Linea("Colector norte"));
        // The last page is exempt from the column headings, as it may hold just the measurement.
        if (i + 1 < paginas.size()) {
            EXPECT_TRUE(p.Linea("Tramo")) << i;
        }
        for (const PalabraPdf& w : p.Palabras()) {
            if (w.texto.startsWith("T-")) {
                ++filas;
                EXPECT_GE(w.caja.height(), 7.0) << w.texto.toStdString();
            }
        }
        EXPECT_TRUE(PalabrasMontadas(p).empty()) << PalabrasMontadas(p).front();
    }
    // Adding up the names over all pages shows that no row is lost or repeated at a page break.
    EXPECT_EQ(filas, 150);
    const QString ultima = paginas.back().Texto();
    EXPECT_TRUE(ultima.contains(QString::fromUtf8("Medición por diámetro y clase")));
    EXPECT_TRUE(ultima.contains("Total")) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("Tramos sin clase: 50")) << ultima.toStdString();
}

} // namespace
