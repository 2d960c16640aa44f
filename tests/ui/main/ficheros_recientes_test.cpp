// Ficheros donde van: los recientes del menú "&Archivo" de una ejecución a la
// siguiente, la carpeta y el nombre que proponen los diálogos, el PDF que se
// ofrece abrir y el fichero soltado sobre la ventana.
#include "comun/interaccion_prueba.h"
#include "project/fichero_datos.h"
#include "ui/comun/ajustes.h"
#include "ui/main/ficheros_recientes.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ordenes_graficos.h"
#include "ui/main/ventana_principal.h"
#include "ui/main/ventana_con_carpeta.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Ajustes en un fichero temporal propio mientras vive; al acabar, los de antes.
class AjustesTemporales {
public:
    AjustesTemporales() : antes_(&AjustesPrograma()) { Arranca(); }
    ~AjustesTemporales() { PonAjustesPrograma(antes_); }
    // Como un programa que termina y vuelve a arrancar: otros ajustes sobre el
    // mismo fichero.
    void Arranca()
    {
        PonAjustesPrograma(antes_);
        ajustes_ =
            std::make_unique<QSettings>(carpeta_.filePath("ajustes.ini"), QSettings::IniFormat);
        PonAjustesPrograma(ajustes_.get());
    }

private:
    QSettings* antes_;
    QTemporaryDir carpeta_;
    std::unique_ptr<QSettings> ajustes_;
};

class FicherosDondeVan : public VentanaConCarpeta {
protected:
    // Textos de las opciones de recientes, como los pone el menú al abrirse.
    QStringList Recientes()
    {
        emit f->Archivo1->aboutToShow();
        QStringList r;
        for (int i = 1; i <= MaximoRecientes + 1; ++i)
            if (auto* a = f->findChild<QAction*>(QString("Reciente%1").arg(i)))
                r << a->text();
        return r;
    }
    QAction* Reciente(int i) { return f->findChild<QAction*>(QString("Reciente%1").arg(i)); }
    void GuardaComo(const std::string& ruta)
    {
        io.ficheros = {ruta};
        f->Guardarcomo1->trigger();
        ASSERT_EQ(d.NombreFichero, ruta);
    }

    AjustesTemporales ajustes;
};

} // namespace

TEST_F(FicherosDondeVan, RecientesDeUnaEjecucionALaSiguiente)
{
    EXPECT_TRUE(Recientes().isEmpty());
    const auto antes = f->Archivo1->actions().size();
    const std::string a = Ruta("a.txt"), b = Ruta("b&c.txt");
    f->EditHr->setText("2");
    GuardaComo(a);
    f->EditHr->setText("3");
    GuardaComo(b);
    EXPECT_EQ(Recientes(), (QStringList{QString::fromStdString("&1 " + Ruta("b&&c.txt")),
                                        QString::fromStdString("&2 " + a)}));
    // Al final del menú, tras un separador.
    EXPECT_EQ(f->Archivo1->actions().size(), antes + 3);
    EXPECT_TRUE(f->Archivo1->actions()[antes]->isSeparator());

    // El programa vuelve a arrancar.
    ajustes.Arranca();
    Nueva();
    ASSERT_EQ(Recientes().size(), 2);
    Reciente(2)->trigger();
    EXPECT_EQ(d.NombreFichero, a);
    EXPECT_EQ(f->EditHr->text(), "2");
    EXPECT_EQ(Recientes().front().toStdString(), "&1 " + a);

    // Un reciente con cambios sin guardar pregunta como "A&brir fich. datos".
    f->EditHr->setText("9");
    io.respuestas = {ResultadoCancelar};
    Reciente(2)->trigger();
    ASSERT_EQ(io.De("Mensaje").size(), 1u);
    EXPECT_EQ(io.De("Mensaje")[0].texto, PreguntaAbrir);
    EXPECT_EQ(d.NombreFichero, a);

    // Uno que ya no existe lo dice y sale de la lista, también para la vez siguiente.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(b)));
    io.llamadas.clear();
    io.respuestas = {ResultadoOk};
    Reciente(2)->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].texto, AvisoRecienteNoExiste + b + AvisoRecienteFin);
    EXPECT_EQ(io.llamadas[0].botones, MensajeOk);
    EXPECT_EQ(d.NombreFichero, a);
    EXPECT_EQ(Recientes().size(), 1);
    ajustes.Arranca();
    Nueva();
    EXPECT_EQ(Recientes(), QStringList{QString::fromStdString("&1 " + a)});
}

TEST(FicherosRecientes, OchoComoMuchoSinRepetirElMasRecientePrimero)
{
    AjustesTemporales ajustes;
    for (int i = 1; i <= 10; ++i)
        AnadeReciente("/obras/o" + std::to_string(i) + ".txt");
    AnadeReciente("/obras/o5.txt");
    AnadeReciente("/obras/./o5.txt"); // la misma ruta escrita de otra forma
    const std::vector<std::string> esperados = {"/obras/o5.txt", "/obras/o10.txt", "/obras/o9.txt",
                                                "/obras/o8.txt", "/obras/o7.txt",  "/obras/o6.txt",
                                                "/obras/o4.txt", "/obras/o3.txt"};
    EXPECT_EQ(FicherosRecientes(), esperados);
    QuitaReciente("/obras/o9.txt");
    EXPECT_EQ(FicherosRecientes().size(), 7u);
}

TEST_F(FicherosDondeVan, DialogosEmpiezanEnLaCarpetaDelFicheroYProponenSuNombre)
{
    // Sin fichero de datos, nada propuesto: la última carpeta usada.
    io.ficheros = {std::nullopt};
    f->Guardarcomo1->trigger();
    io.ficheros = {std::nullopt};
    f->Abrir->trigger();
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[0].propuesta, "");
    EXPECT_EQ(io.llamadas[1].propuesta, "");

    const std::string obra = Ruta("obra.txt");
    GuardaComo(obra);
    const std::string carpetaObra = carpeta.path().toStdString() + "/";
    io.llamadas.clear();
    io.ficheros = {std::nullopt, std::nullopt};
    f->Abrir->trigger();
    f->Guardarcomo1->trigger();
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[0].tipo, "DialogoAbrir");
    EXPECT_EQ(io.llamadas[0].propuesta, carpetaObra);
    EXPECT_EQ(io.llamadas[1].propuesta, obra);

    // La memoria en PDF propone obra-memoria.pdf y, escrita, ofrece abrirla.
    io.llamadas.clear();
    io.respuestaPorDefecto = ResultadoSi;
    const std::string memoria = Ruta("obra-memoria.pdf");
    io.ficheros = {memoria};
    ASSERT_EQ(EjecutaMemoriaPdf(*f), memoria);
    EXPECT_EQ(io.De("DialogoGuardar")[0].propuesta, memoria);
    EXPECT_EQ(io.pdfsOfrecidos, std::vector<std::string>{memoria});
}

TEST_F(FicherosDondeVan, FicheroSoltadoSobreLaVentanaSeAbreComoAbrir)
{
    const std::string obra = Ruta("obra.txt");
    f->EditHr->setText("4");
    GuardaComo(obra);
    Nueva();
    f->EditHr->setText("1"); // cambios sin guardar: la pregunta de abrir

    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(QString::fromStdString(obra))});
    datos.setText(QString::fromStdString(obra));
    // Sobre un área de texto, que por sí misma pegaría la ruta.
    QWidget* destino = f->MObra->viewport();
    const QPoint punto(5, 5);
    QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &entra);
    EXPECT_TRUE(entra.isAccepted());
    io.respuestas = {ResultadoOk};
    QDropEvent suelta(QPointF(punto), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &suelta);
    QCoreApplication::processEvents();
    ASSERT_EQ(io.De("Mensaje").size(), 1u);
    EXPECT_EQ(io.De("Mensaje")[0].texto, PreguntaAbrir);
    EXPECT_EQ(d.NombreFichero, obra);
    EXPECT_EQ(f->EditHr->text(), "4");
    EXPECT_EQ(f->MObra->toPlainText(), "");
    EXPECT_EQ(FicherosRecientes().front(), obra);

    // Dos ficheros, o algo que no es un fichero, no se ofrecen a la ventana.
    QMimeData dos;
    dos.setUrls({QUrl::fromLocalFile(QString::fromStdString(obra)),
                 QUrl::fromLocalFile(QString::fromStdString(obra))});
    QDragEnterEvent otra(punto, Qt::CopyAction, &dos, Qt::LeftButton, Qt::NoModifier);
    otra.ignore();
    QApplication::sendEvent(f.get(), &otra);
    EXPECT_FALSE(otra.isAccepted());
}
