// Las órdenes de los gráficos al final del menú "&Cálculos".
#include "ui/main/ordenes_graficos.h"

#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/grafico_cargas.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Tubo de 600 en una zanja de 1.5 m con la altura de relleno dada.
DatosCalculo& PonTubo(DatosCalculo& d, long double hr)
{
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.De = 0.75L;
    d.hr = hr;
    d.b = 1.5L;
    d.Fap = 2.2L;
    return d;
}

} // namespace

TEST(OrdenesGraficos, AlFinalDelMenuCalculosTrasUnaRaya)
{
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    const QList<QAction*> opciones = ventana.Clculos1->actions();
    const int i = static_cast<int>(opciones.indexOf(OpcionGraficoCargas(ventana)));
    ASSERT_GE(i, 1);
    EXPECT_TRUE(opciones[i - 1]->isSeparator());
    EXPECT_EQ(opciones[i]->text(), "&Gráfico de cargas");
    EXPECT_GT(i, opciones.indexOf(ventana.MemoriadeClculo1));
    ASSERT_LT(i + 1, opciones.size());
    EXPECT_EQ(opciones[i + 1], OpcionMemoriaPdf(ventana));
    EXPECT_EQ(opciones[i + 1]->text(), "Memoria en &PDF...");
}

TEST(OrdenesGraficos, GraficoDeCargasModalSobreElRegistro)
{
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    DatosCalculo& d = PonTubo(registro, 3);
    const DatosCalculo antes = d;
    bool modal = false;
    std::size_t puntos = 0;
    long double altura = 0.0L;
    RespuestaModal respuesta([&](QWidget* abierta) {
        auto* g = qobject_cast<TGraficoCargas*>(abierta);
        ASSERT_TRUE(g);
        modal = g->isModal();
        puntos = g->Curvas().puntos.size();
        altura = g->Curvas().hrActual;
        g->reject();
    });
    OpcionGraficoCargas(ventana)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(puntos, 100u);
    EXPECT_EQ(altura, 3.0L); // la del registro de la ventana
    EXPECT_TRUE(d == antes);
    EXPECT_EQ(ventana.findChildren<TGraficoCargas*>().size(), 0); // destruida al cerrarse
}

TEST(OrdenesGraficos, MemoriaEnPdfPideElNombreYEscribeElDocumento)
{
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    DatosCalculo& d = PonTubo(registro, 2);
    ventana.Modelo().PonLineasTexto(AreaTexto::Obra, {"Obra de la memoria"});
    d.Modificado = false;
    const DatosCalculo antes = d;
    QTemporaryDir dir;
    // Sin extensión se le añade ".pdf"; cancelar no escribe nada.
    interaccion.ficheros = {dir.filePath("memoria").toStdString(), std::nullopt};
    OpcionMemoriaPdf(ventana)->trigger();
    EXPECT_TRUE(d == antes);
    QFile pdf(dir.filePath("memoria.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    ASSERT_EQ(interaccion.De("DialogoGuardar").size(), 1u);
    EXPECT_EQ(interaccion.De("DialogoGuardar")[0].texto, FiltroMemoriaPdf);
    // El diálogo conoce la extensión y la añade antes de preguntar si se
    // sustituye un fichero: escribir «memoria» sobre un «memoria.pdf» que ya
    // existe lo pregunta.
    EXPECT_EQ(interaccion.De("DialogoGuardar")[0].titulo, ExtensionMemoriaPdf);
    EXPECT_EQ(EjecutaMemoriaPdf(ventana), std::nullopt);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());

    // Un PDF que no se puede escribir lo dice.
    interaccion.respuestaPorDefecto = ResultadoOk;
    interaccion.ficheros = {dir.filePath("no/existe.pdf").toStdString()};
    EXPECT_EQ(EjecutaMemoriaPdf(ventana), std::nullopt);
    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto.rfind(
                  TextoFalloMemoriaPdf + dir.filePath("no/existe.pdf").toStdString(), 0),
              0u);
}

TEST(OrdenesGraficos, MemoriaEnPdfPideLaIdentificacionYLaRecuerda)
{
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    QSettings().clear();
    InteraccionPrueba interaccion;
    DatosCalculo registro;
    TForm1 ventana(registro);
    PonTubo(registro, 2);
    QTemporaryDir dir;
    const QString ruta = dir.filePath("memoria.pdf");

    // Cancelar el formulario no pide el nombre ni escribe nada.
    interaccion.campos = {std::nullopt};
    EXPECT_EQ(EjecutaMemoriaPdf(ventana), std::nullopt);
    EXPECT_TRUE(interaccion.De("DialogoGuardar").empty());

    // La primera vez, los campos en blanco salvo la fecha de hoy.
    interaccion.campos = {
        std::vector<std::string>{"  Ana Pérez ", "Luis Gil", "03/03/2027", "B", "MC-07"}};
    interaccion.ficheros = {ruta.toStdString()};
    ASSERT_EQ(EjecutaMemoriaPdf(ventana), ruta.toStdString());
    ASSERT_EQ(interaccion.formularios.size(), 2u);
    const std::vector<CampoFormulario>& primero = interaccion.formularios[1];
    ASSERT_EQ(primero.size(), 5u);
    EXPECT_EQ(primero[0].etiqueta, "Autor");
    EXPECT_EQ(primero[0].valor, "");
    EXPECT_EQ(primero[2].valor, QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(interaccion.De("DialogoCampos")[1].titulo, TituloDocumentoMemoria);
    QProcess texto;
    texto.start("pdftotext", {"-f", "1", "-l", "1", ruta, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString primera = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* s : {"Ana Pérez", "Luis Gil", "03/03/2027", "MC-07"})
        EXPECT_TRUE(primera.contains(QString::fromUtf8(s))) << s;

    // La vez siguiente (y en otra ejecución del programa) trae lo último que se
    // aceptó, sin blancos sobrantes, y la fecha vuelve a ser la de hoy.
    interaccion.ficheros = {std::nullopt};
    EXPECT_EQ(EjecutaMemoriaPdf(ventana), std::nullopt);
    const std::vector<CampoFormulario>& segundo = interaccion.formularios.back();
    EXPECT_EQ(segundo[0].valor, "Ana Pérez");
    EXPECT_EQ(segundo[1].valor, "Luis Gil");
    EXPECT_EQ(segundo[2].valor, QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(segundo[3].valor, "B");
    EXPECT_EQ(segundo[4].valor, "MC-07");
    EXPECT_EQ(DocumentoGuardado().autor, "Ana Pérez");
}
