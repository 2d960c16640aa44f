// F1: contexto del control con el foco o de su contenedor más cercano, de la
// opción de menú resaltada, o nada.
#include "app/programa.h"
#include "ui/comun/contexto_ayuda.h"
#include "comun/interaccion_prueba.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"
#include "ui/main/orden_tabla_diametros.h"
#include "ui/main/ordenes_graficos.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/grafico_cargas.h"
#include "ui/results/resultado_diametros.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class AyudaF1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<TForm1>(d);
        ConectaPrograma(*f);
        f->show();
    }
    // Contexto abierto al pulsar F1 sobre el receptor; nullopt si no se abre nada.
    std::optional<int> PulsaF1(QWidget* receptor)
    {
        io.llamadas.clear();
        QTest::keyClick(receptor, Qt::Key_F1);
        QCoreApplication::processEvents();
        const auto ayudas = io.De("MuestraAyuda");
        EXPECT_LE(ayudas.size(), 1u);
        if (ayudas.empty())
            return std::nullopt;
        return ayudas[0].contexto;
    }

    InteraccionPrueba io;
    DatosCalculo d; // el de la ventana
    std::unique_ptr<TForm1> f;
};

TEST_F(AyudaF1, ControlesDeLaVentanaPrincipal)
{
    const struct {
        const char* nombre;
        QWidget* control;
        std::optional<int> contexto;
    } casos[] = {
        {"EditB", f->EditB, 128},
        {"EditDi", f->EditDi, 121},
        {"EditDi (su campo de texto)", f->EditDi->lineEdit(), 121},
        {"pestañas", f->TabbedNotebook1->tabBar(), 120},
        {"EditEs", f->EditEs, 122},
        {"EditDe", f->EditDe, 123},
        {"EFap", f->EFap, 124},
        {"EditHr", f->EditHr, 125},
        {"EditH1r", f->EditH1r, 126},
        {"EditH2r", f->EditH2r, 127},
        {"ComboBase", f->ComboBase, 129},
        {"ComboRelleno", f->ComboRelleno, 104},
        {"EditGamma", f->EditGamma, 105},
        {"EditFi1", f->EditFi1, 105},
        {"EditD", f->EditD, 109},
        {"EditQs", f->EditQs, 110},
        {"ComboTrafico", f->ComboTrafico, 111},
        {"Obtener", f->Button1, std::nullopt},
        {"MObra", f->MObra, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PulsaF1(c.control), c.contexto) << c.nombre;
}

// Pulsar una pestaña con el ratón da el foco al cuaderno: F1 abre su tema, no el
// del campo que tenía el foco antes.
TEST_F(AyudaF1, TrasPulsarUnaPestanaAbreLaDelCuaderno)
{
    QApplication::setActiveWindow(f.get());
    f->EditDi->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->EditDi->hasFocus() || f->EditDi->lineEdit()->hasFocus());
    QTabBar* pestanas = f->TabbedNotebook1->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
    QCoreApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    EXPECT_TRUE(foco == f->TabbedNotebook1 || f->TabbedNotebook1->isAncestorOf(foco));
    EXPECT_EQ(PulsaF1(foco), 120);
}

TEST_F(AyudaF1, OpcionResaltadaDelMenuOTituloDelMenu)
{
    f->Archivo1->popup(f->mapToGlobal(QPoint(0, 0)));
    f->Archivo1->setActiveAction(f->Guardar);
    EXPECT_EQ(PulsaF1(f->Archivo1), 13);
    EXPECT_FALSE(f->Archivo1->isVisible()); // el menú se cierra antes de la ayuda

    f->Clculos1->popup(f->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(PulsaF1(f->Clculos1), 21); // nada resaltado: el título del menú
    f->Clculos1->popup(f->mapToGlobal(QPoint(0, 0)));
    f->Clculos1->setActiveAction(f->Calcular1);
    EXPECT_EQ(PulsaF1(f->Clculos1), 23);

    f->Interrogacion1->popup(f->mapToGlobal(QPoint(0, 0)));
    f->Interrogacion1->setActiveAction(f->Acercade1);
    EXPECT_EQ(PulsaF1(f->Interrogacion1), std::nullopt);
    f->Interrogacion1->popup(f->mapToGlobal(QPoint(0, 0)));
    f->Interrogacion1->setActiveAction(f->Ayuda1);
    EXPECT_EQ(PulsaF1(f->Interrogacion1), 0);
    f->Interrogacion1->close();
}

TEST_F(AyudaF1, EnUnDialogoSoloCuentanSusPropiosContextos)
{
    QDialog dialogo(f.get());
    auto* campo = new QLineEdit(&dialogo);
    auto* ayuda = new QPushButton("&Ayuda", &dialogo);
    PonContextoAyuda(ayuda, 51);
    dialogo.show();
    EXPECT_EQ(PulsaF1(campo), std::nullopt);
    EXPECT_EQ(PulsaF1(ayuda), 51);
    // Un contenedor con contexto lo presta a sus controles.
    PonContextoAyuda(&dialogo, 7);
    EXPECT_EQ(PulsaF1(campo), 7);
}

// Las ventanas nuevas de resultados: F1 en cualquier parte de ellas y su botón
// "&Ayuda" abren su tema, y se cierran con "Cerrar"; sus opciones del menú,
// resaltadas, abren el mismo tema (y la de la memoria en PDF, el suyo).
TEST_F(AyudaF1, GraficoTablaPorDiametrosYMemoriaEnPdf)
{
    d.Di = 0.6L;
    {
        TGraficoCargas grafico(d, f.get());
        grafico.show();
        EXPECT_EQ(grafico.CancelBtn->text(), "Cerrar");
        EXPECT_EQ(PulsaF1(grafico.BImprimir), ContextoAyudaGrafico);
        io.llamadas.clear();
        QTest::mouseClick(grafico.HelpBtn, Qt::LeftButton);
        ASSERT_EQ(io.De("MuestraAyuda").size(), 1u);
        EXPECT_EQ(io.De("MuestraAyuda")[0].contexto, ContextoAyudaGrafico);
    }
    {
        TResultadoDiametros tabla(d, f.get());
        tabla.show();
        EXPECT_EQ(tabla.CancelBtn->text(), "Cerrar");
        EXPECT_EQ(PulsaF1(tabla.EditPaso), ContextoAyudaDiametros);
        io.llamadas.clear();
        QTest::mouseClick(tabla.HelpBtn, Qt::LeftButton);
        ASSERT_EQ(io.De("MuestraAyuda").size(), 1u);
        EXPECT_EQ(io.De("MuestraAyuda")[0].contexto, ContextoAyudaDiametros);
    }
    const std::pair<QAction*, int> opciones[] = {{OpcionGraficoCargas(*f), ContextoAyudaGrafico},
                                                 {OpcionTablaDiametros(*f), ContextoAyudaDiametros},
                                                 {OpcionMemoriaPdf(*f), ContextoAyudaMemoriaPdf}};
    for (const auto& [opcion, contexto] : opciones) {
        f->Clculos1->popup(f->mapToGlobal(QPoint(0, 0)));
        f->Clculos1->setActiveAction(opcion);
        EXPECT_EQ(PulsaF1(f->Clculos1), contexto) << opcion->text().toStdString();
    }
}

// Cada campo en el que se escribe dice su unidad al dejar el puntero encima.
TEST_F(AyudaF1, CadaCampoDiceSuUnidad)
{
    const std::pair<QWidget*, const char*> campos[] = {
        {f->EditDi, "mm"},       {f->EditEs, "mm"},     {f->EditHr, " m"},
        {f->EditH1r, " m"},      {f->EditH2r, " m"},    {f->EditB, " m"},
        {f->EFap, "sin unidad"}, {f->EditFi, "grados"}, {f->EditFi1, "grados"},
        {f->EditGamma, "kN/m³"}, {f->EditQp, " t"},     {f->EditD, " m"},
        {f->EditQs, "t/m²"}};
    for (const auto& [campo, unidad] : campos)
        EXPECT_TRUE(campo->toolTip().contains(QString::fromUtf8(unidad)))
            << campo->toolTip().toStdString();
    TFTalud talud(d, f->Modelo());
    TClasesTerra clases(d, f->Modelo());
    TResultadoDiametros tabla(d);
    for (QLineEdit* campo : {talud.Edit1, talud.Edit2, talud.Edit3, clases.Edit_n,
                             tabla.EditPrimera, tabla.EditUltima, tabla.EditPaso})
        EXPECT_FALSE(campo->toolTip().isEmpty()) << campo->objectName().toStdString();
    EXPECT_TRUE(talud.Edit3->toolTip().contains(" m"));
    EXPECT_TRUE(tabla.EditPaso->toolTip().contains(" m"));
}

} // namespace
