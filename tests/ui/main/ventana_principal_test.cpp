// Entrada de datos de la ventana principal: manejadores de los campos, cascada
// del diámetro, paso de terraplén, desplegables, cuaderno y áreas de texto.
#include "comun/bloque_largo.h"
#include "comun/interaccion_prueba.h"
#include "project/formato.h"
#include "ui/main/ventana_principal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class VentanaPrincipal : public ::testing::Test {
protected:
    void SetUp() override { f = std::make_unique<TForm1>(d); }

    std::string Texto(QLineEdit* campo) const { return campo->text().toStdString(); }
    // El usuario sustituye todo el texto del campo escribiendo `texto` tecla a tecla.
    static void Teclea(QLineEdit* campo, const QString& texto)
    {
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
    // El usuario pulsa en la pestaña de la página.
    void PulsaPestana(int pagina)
    {
        QTabBar* barra = f->TabbedNotebook1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(pagina).center());
    }
    // El usuario baja una posición en un desplegable con el teclado.
    static void BajaEnLista(QComboBox* lista) { QTest::keyClick(lista, Qt::Key_Down); }

    InteraccionPrueba io;
    DatosCalculo d; // el de la ventana
    std::unique_ptr<TForm1> f;
};

TEST_F(VentanaPrincipal, CreacionMuestraLosValoresInicialesSinModificar)
{
    EXPECT_EQ(f->windowTitle().toStdString(), "Cálculo mecánico de tubos según UNE 127 010 [ ]");
    EXPECT_FALSE(d.Modificado);
    for (QLineEdit* c : {f->EditB, f->EditDe, f->EditEs, f->EFap, f->EditHr, f->EditH1r, f->EditH2r,
                         f->EditD, f->EditQp, f->EditQs, f->EditFi, f->EditFi1, f->EditGamma})
        EXPECT_EQ(Texto(c), "0") << c;
    EXPECT_EQ(f->EditDi->currentText(), "0");
    EXPECT_EQ(f->EditDi->count(), 17);
    EXPECT_EQ(f->EditDi->itemText(0), "150");
    EXPECT_EQ(f->EditDi->itemText(16), "3000");
    EXPECT_EQ(f->ComboBase->currentIndex(), SueloCompacto);
    EXPECT_EQ(f->ComboRelleno->currentText(), "Arena Arcillosa");
    EXPECT_EQ(f->ComboTrafico->currentIndex(), Carro600);
    EXPECT_EQ(f->TabbedNotebook1->currentIndex(), Zanja);
    EXPECT_EQ(f->TabbedNotebook1->tabText(2), "ZANJA TERRAPLENADA");
    EXPECT_FALSE(f->PanelB->isHidden());
    EXPECT_TRUE(f->PanelRellenoUsuario->isHidden());
    EXPECT_EQ(f->LLambdami->text(), "0.15");
    EXPECT_EQ(f->LPeso->text(), "19.2 kN/m3");
    EXPECT_EQ(f->Lqt->text(), "0 kN/m");
    EXPECT_TRUE(f->EditDe->isReadOnly());
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(VentanaPrincipal, DiametroDelCatalogoPoneEspesorMinimoYDiametroExterior)
{
    f->EditHr->setText("2.5");
    d.Modificado = false;
    QTest::keyClicks(f->EditDi->lineEdit(), "600");
    EXPECT_EQ(d.Di, Real48(0.6L));
    EXPECT_EQ(d.Es, Real48(0.075L));
    EXPECT_NEAR(static_cast<double>(d.De), 0.75, 1e-12);
    EXPECT_EQ(Texto(f->EditEs), "75");
    EXPECT_EQ(Texto(f->EditDe), "750");
    EXPECT_EQ(f->Lqt->text(), "14.7 kN/m"); // carro de 600 kN, Di 0.6 m, hr 2.5 m
    EXPECT_TRUE(d.Modificado);

    // 700 mm no es del catálogo: el espesor se conserva y solo cambia De.
    f->EditDi->lineEdit()->selectAll();
    QTest::keyClicks(f->EditDi->lineEdit(), "700");
    EXPECT_EQ(d.Es, Real48(0.075L));
    EXPECT_EQ(Texto(f->EditDe), "850");
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(VentanaPrincipal, EspesorNoValidoAvisaYVuelveAlGuardado)
{
    f->EditDi->setEditText("600");
    // Un "-" delante de 300: se guarda el valor absoluto y el campo lo conserva.
    f->EditEs->setText("300");
    f->EditEs->setCursorPosition(0);
    QTest::keyClick(f->EditEs, '-');
    EXPECT_EQ(Texto(f->EditEs), "-300");
    EXPECT_EQ(d.Es, Real48(0.3L));
    EXPECT_EQ(Texto(f->EditDe), "1200");
    EXPECT_TRUE(io.llamadas.empty());

    // Un "-" solo no es un número.
    io.respuestas = {ResultadoOk};
    Teclea(f->EditEs, "-");
    ASSERT_EQ(io.De("Mensaje").size(), 1u);
    EXPECT_EQ(io.llamadas[0].texto, "Valor no válido");
    EXPECT_EQ(io.llamadas[0].titulo, "¡¡ Atención !!");
    EXPECT_EQ(io.llamadas[0].botones, MensajeOk);
    EXPECT_EQ(Texto(f->EditEs), "300");
    EXPECT_EQ(d.Es, Real48(0.3L));
}

TEST_F(VentanaPrincipal, DiametroNoValidoAvisaYConservaElTextoYElValor)
{
    f->EditDi->setEditText("600");
    io.respuestas = {ResultadoOk};
    f->EditDi->setEditText("");
    ASSERT_EQ(io.De("Mensaje").size(), 1u);
    EXPECT_EQ(io.llamadas[0].texto, "Valor no válido");
    EXPECT_EQ(f->EditDi->currentText(), "");
    EXPECT_EQ(d.Di, Real48(0.6L));
    EXPECT_EQ(Texto(f->EditEs), "75");
}

// Campos que guardan el número leído, o 0 y "0" en silencio si no es válido.
struct CasoCampo {
    const char* nombre;
    QLineEdit* TForm1::*campo;
    Real48 DatosCalculo::*valor;
    bool absoluto;
};

TEST_F(VentanaPrincipal, CamposSencillosGuardanElValorOCeroSinMensaje)
{
    const CasoCampo casos[] = {
        {"EditHr", &TForm1::EditHr, &DatosCalculo::hr, true},
        {"EditH1r", &TForm1::EditH1r, &DatosCalculo::h1r, true},
        {"EditH2r", &TForm1::EditH2r, &DatosCalculo::h2r, true},
        {"EditD", &TForm1::EditD, &DatosCalculo::D, true},
        {"EditQp", &TForm1::EditQp, &DatosCalculo::qp, true},
        {"EditQs", &TForm1::EditQs, &DatosCalculo::qs, true},
        {"EditFi", &TForm1::EditFi, &DatosCalculo::fi, false},
        {"EditFi1", &TForm1::EditFi1, &DatosCalculo::fi1, false},
        {"EditGamma", &TForm1::EditGamma, &DatosCalculo::gamma, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QLineEdit* campo = (*f).*c.campo;
        d.Modificado = false;
        campo->setText("-2.5");
        EXPECT_EQ((d.*c.valor).valor(), c.absoluto ? 2.5L : -2.5L);
        EXPECT_TRUE(d.Modificado);
        campo->setText("2;5");
        EXPECT_EQ((d.*c.valor).valor(), 0.0L);
        EXPECT_EQ(Texto(campo), "0");
        // Un "-" tecleado solo no es un número: el campo vuelve a "0".
        Teclea(campo, "-");
        EXPECT_EQ(Texto(campo), "0");
        Teclea(campo, "7");
        campo->setText(""); // borrar el campo
        EXPECT_EQ((d.*c.valor).valor(), 0.0L);
        EXPECT_EQ(Texto(campo), "0");
    }
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(VentanaPrincipal, AnchuraYFactorSoloCambianCuandoCambiaElValor)
{
    // Un texto no válido devuelve el valor guardado; "1;5" no es un número.
    f->EFap->setText("2.2");
    d.TipoApoyo = 3;
    d.Modificado = false;
    f->EFap->setText("1;5");
    EXPECT_EQ(Texto(f->EFap), "2.2");
    EXPECT_EQ(d.Fap, Real48(2.2L));
    EXPECT_EQ(d.TipoApoyo, 3);
    EXPECT_FALSE(d.Modificado);

    // "1.5" tecla a tecla: 1 tras la primera, 1.5 tras la última; "1.50" no cambia nada.
    f->EFap->selectAll();
    QTest::keyClick(f->EFap, '1');
    EXPECT_EQ(d.Fap, Real48(1));
    QTest::keyClicks(f->EFap, ".5");
    EXPECT_EQ(d.Fap, Real48(1.5L));
    EXPECT_EQ(d.TipoApoyo, ApoyoManual);
    EXPECT_TRUE(d.Modificado);
    d.Modificado = false;
    d.TipoApoyo = 3;
    QTest::keyClick(f->EFap, '0');
    EXPECT_EQ(d.TipoApoyo, 3);
    EXPECT_FALSE(d.Modificado);

    // La anchura escrita por otra parte con tres decimales sustituye al valor con más.
    d.b = 1.23456L;
    d.TaludUsado = true;
    d.Modificado = false;
    f->EditB->setText("1.235");
    EXPECT_EQ(d.b, Real48(1.235L));
    EXPECT_FALSE(d.TaludUsado);
    EXPECT_TRUE(d.Modificado);
    // El mismo valor con otro texto no cambia nada.
    d.TaludUsado = true;
    d.Modificado = false;
    f->EditB->setText("1.2350");
    EXPECT_TRUE(d.TaludUsado);
    EXPECT_FALSE(d.Modificado);
    f->EditB->setText("x");
    EXPECT_EQ(Texto(f->EditB), "1.235");
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(VentanaPrincipal, NumeroFueraDeRangoDetieneElManejadorConLaCajaDeError)
{
    f->EditDi->setEditText("600");
    f->EditHr->setText("2");
    f->EditB->setText("1.5");
    f->EFap->setText("2");
    f->EditQs->setText("1");
    const DatosCalculo antes = d;
    struct Caso {
        const char* nombre;
        QLineEdit* campo;
    } casos[] = {{"EditDi", f->EditDi->lineEdit()},
                 {"EditEs", f->EditEs},
                 {"EditHr", f->EditHr},
                 {"EditB", f->EditB},
                 {"EFap", f->EFap},
                 {"EditQs", f->EditQs}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        io.llamadas.clear();
        c.campo->setText("2e40");
        ASSERT_EQ(io.llamadas.size(), 1u);
        EXPECT_EQ(io.llamadas[0].tipo, "ErrorEstandar");
        EXPECT_EQ(io.llamadas[0].texto, "Floating point overflow");
        EXPECT_EQ(c.campo->text(), "2e40");
        EXPECT_TRUE(d == antes);
    }
}

// El número cabe al leerse pero no al mostrarse en milímetros: el manejador ya
// había guardado parte del cambio, y todo vuelve a como estaba.
TEST_F(VentanaPrincipal, DesbordamientoAMitadDelManejadorNoDejaNadaAMedias)
{
    f->EditDi->setEditText("600");
    d.Modificado = false;
    for (QLineEdit* campo : {f->EditEs, f->EditDi->lineEdit()}) {
        const DatosCalculo antes = d;
        io.llamadas.clear();
        campo->selectAll();
        campo->insert(campo == f->EditEs ? "1e38" : "2e38"); // como al pegar
        ASSERT_EQ(io.De("ErrorEstandar").size(), 1u);
        EXPECT_TRUE(d == antes);
        EXPECT_FALSE(d.Modificado);
        EXPECT_EQ(Texto(f->EditDe), "750");
        EXPECT_EQ(f->EditDi->currentText() + " " + f->EditEs->text(),
                  campo == f->EditEs ? "600 1e38" : "2e38 75");
        campo->setText(campo == f->EditEs ? "75" : "600");
        d.Modificado = false;
    }
}

TEST_F(VentanaPrincipal, CambioDePaginaPideElFactorOtraVezYReleeLaAnchura)
{
    f->EditB->setText("1.5");
    f->EFap->setText("2.5");
    d.TipoApoyo = 5;
    d.Modificado = false;

    PulsaPestana(Terraplen);
    EXPECT_EQ(d.TipoInstalacion, Terraplen);
    EXPECT_EQ(d.Fap.valor(), 0.0L);
    EXPECT_EQ(Texto(f->EFap), "0");
    EXPECT_EQ(d.TipoApoyo, 5);
    EXPECT_TRUE(d.Modificado);
    EXPECT_TRUE(f->PanelB->isHidden());

    d.b = 9; // la anchura vuelve a leerse del campo, que sigue lleno
    PulsaPestana(ZanjaTerraplenada);
    EXPECT_EQ(d.TipoInstalacion, ZanjaTerraplenada);
    EXPECT_FALSE(f->PanelB->isHidden());
    EXPECT_EQ(d.b, Real48(1.5L));

    // La página puesta por el programa no ejecuta nada.
    d.Modificado = false;
    f->Modelo().PonPagina(Zanja);
    EXPECT_EQ(f->TabbedNotebook1->currentIndex(), Zanja);
    EXPECT_EQ(d.TipoInstalacion, ZanjaTerraplenada);
    EXPECT_FALSE(d.Modificado);
}

TEST_F(VentanaPrincipal, AlturasEnTerraplenRecalculanNYElFactorDeLaClase)
{
    PulsaPestana(Terraplen);
    // Di 800 mm y Es 100 mm: De = 1 m. Clase A (TipoApoyo 0, sin elegir).
    f->EditDi->setEditText("800");
    f->EditEs->setText("100");
    f->EditHr->setText("0.3");
    d.TipoApoyo = ApoyoClaseA;
    f->EditH1r->setText("0.2");
    EXPECT_NEAR(static_cast<double>(d.n), 0.2, 1e-9);
    // Clase A, n 0.2, hr/De 0.3 (se lee la fila 0.5): 3.283333, guardado con tres decimales.
    EXPECT_EQ(Texto(f->EFap), "3.283");
    EXPECT_EQ(d.Fap, Real48(3.283L));
    EXPECT_EQ(d.TipoApoyo, ApoyoClaseA);

    // Con un factor elegido a mano (código 14) la altura no lo cambia.
    f->EFap->setText("2");
    f->EditHr->setText("0.4");
    EXPECT_EQ(d.Fap, Real48(2));
    EXPECT_EQ(d.TipoApoyo, ApoyoManual);

    // Sin diámetro exterior n se conserva.
    d.De = 0;
    d.n = 0.4L;
    f->EditH1r->setText("1");
    EXPECT_EQ(d.n, Real48(0.4L));

    // Fuera de TERRAPLEN no hay paso de terraplén.
    PulsaPestana(Zanja);
    d.TipoApoyo = ApoyoClaseA;
    f->EditDi->setEditText("800");
    f->EditH1r->setText("0.2");
    EXPECT_EQ(d.Fap.valor(), 0.0L);
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(VentanaPrincipal, DesplegablesGuardanLaEleccionDelUsuarioSolamente)
{
    // Elegido por el programa: no se ejecuta nada.
    f->ComboRelleno->setCurrentIndex(DefinidoPorUsuario);
    EXPECT_EQ(d.TipoRelleno, ArenaArcillosa);
    EXPECT_TRUE(f->PanelRellenoUsuario->isHidden());
    EXPECT_FALSE(d.Modificado);

    f->ComboRelleno->setCurrentIndex(Zahorras);
    BajaEnLista(f->ComboRelleno);
    EXPECT_EQ(d.TipoRelleno, DefinidoPorUsuario);
    EXPECT_FALSE(f->PanelRellenoUsuario->isHidden());
    EXPECT_TRUE(f->PanelNoRellenoUsuario->isHidden());
    EXPECT_TRUE(d.Modificado);

    f->ComboRelleno->setCurrentIndex(ArcillaOrdinaria);
    BajaEnLista(f->ComboRelleno);
    EXPECT_EQ(d.TipoRelleno, ArenaArcillosa);
    f->ComboRelleno->setCurrentIndex(ArenaArcillosa);
    BajaEnLista(f->ComboRelleno);
    EXPECT_EQ(f->LLambdami->text(), "0.165");
    EXPECT_EQ(f->LPeso->text(), "17.6 kN/m3");
    EXPECT_FALSE(f->PanelNoRellenoUsuario->isHidden());

    d.Modificado = false;
    f->ComboBase->setCurrentIndex(Roca);
    BajaEnLista(f->ComboBase);
    EXPECT_EQ(d.TipoBase, SueloCompacto);
    EXPECT_TRUE(d.Modificado);

    f->EditDi->setEditText("600");
    f->EditHr->setText("2.5");
    ASSERT_EQ(f->Lqt->text(), "14.7 kN/m");
    f->ComboTrafico->setCurrentIndex(Eje70);
    QTest::keyClick(f->ComboTrafico, Qt::Key_Up); // "Ninguna"
    EXPECT_EQ(d.TipoTrafico, Ninguna);
    EXPECT_EQ(f->Lqt->text(), "0 kN/m");
}

TEST_F(VentanaPrincipal, PintaVariablesMuestraElRegistroSinPasarPorLaCajaDeDiametros)
{
    d.TipoInstalacion = Terraplen;
    d.TipoRelleno = DefinidoPorUsuario;
    d.TipoBase = SueloNatural;
    d.TipoTrafico = Eje70;
    d.Di = 0.6L;
    d.Es = 0.09L; // mayor que el mínimo del catálogo (0.075)
    d.De = 0.78L;
    d.hr = 1.0L;
    d.fi = -3.25L;
    d.qp = 1.2344L;
    f->Modelo().PintaVariables();
    EXPECT_EQ(d.Es, Real48(0.09L));
    EXPECT_EQ(f->EditDi->currentText(), "600");
    EXPECT_EQ(Texto(f->EditEs), "90");
    EXPECT_EQ(Texto(f->EditDe), "780");
    EXPECT_EQ(Texto(f->EditFi), "-3.25");
    EXPECT_EQ(Texto(f->EditQp), "1.234");
    EXPECT_EQ(d.qp, Real48(1.234L)); // el texto mostrado vuelve por su manejador
    EXPECT_EQ(f->TabbedNotebook1->currentIndex(), Terraplen);
    EXPECT_TRUE(f->PanelB->isHidden());
    EXPECT_FALSE(f->PanelRellenoUsuario->isHidden());
    EXPECT_EQ(f->ComboBase->currentIndex(), SueloNatural);
    EXPECT_EQ(f->ComboTrafico->currentIndex(), Eje70);
    EXPECT_EQ(f->Lqt->text(), "6.6 kN/m"); // eje de 70 kN, Di 0.6 m, hr 1 m
    EXPECT_EQ(d.TipoInstalacion, Terraplen);
}

TEST_F(VentanaPrincipal, AreasDeTextoPorLineasConLimiteYModificado)
{
    EXPECT_TRUE(f->Modelo().LineasTexto(AreaTexto::Obra).empty());
    f->Modelo().PonLineasTexto(AreaTexto::Obra, {"Colector norte", "", "Tramo 2"});
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Obra),
              (std::vector<std::string>{"Colector norte", "", "Tramo 2"}));
    EXPECT_TRUE(d.Modificado);
    f->Modelo().AnadeLinea(AreaTexto::Cliente, "Ayuntamiento");
    f->Modelo().AnadeLinea(AreaTexto::Cliente, "Servicio de aguas");
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Cliente),
              (std::vector<std::string>{"Ayuntamiento", "Servicio de aguas"}));
    EXPECT_EQ(f->Area(AreaTexto::Seccion), f->MSeccion);
    // Una primera línea vacía añadida no se pierde; el blanco duro se conserva.
    f->Modelo().VaciaTexto(AreaTexto::Cliente);
    EXPECT_TRUE(f->Modelo().LineasTexto(AreaTexto::Cliente).empty());
    d.Modificado = false;
    f->Modelo().AnadeLinea(AreaTexto::Cliente, "");
    EXPECT_TRUE(d.Modificado);
    f->Modelo().AnadeLinea(AreaTexto::Cliente, "Servicio\u00a0de aguas");
    f->Modelo().AnadeLinea(AreaTexto::Cliente, "");
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Cliente),
              (std::vector<std::string>{"", "Servicio\u00a0de aguas", ""}));

    f->Modelo().PonLineasTexto(AreaTexto::Seccion, {std::string(398, 'x')});
    f->MSeccion->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->MSeccion, "abcd");
    EXPECT_EQ(f->MSeccion->toPlainText(), QString(398, 'x') + "ab");

    d.Modificado = false;
    QTest::keyClick(f->MObra, 'z');
    EXPECT_TRUE(d.Modificado);

    f->Modelo().VaciaTextos();
    for (auto a : {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente})
        EXPECT_TRUE(f->Modelo().LineasTexto(a).empty());
}

// Un bloque de miles de líneas leído de un fichero llega entero al control
// (antes el control recibía el texto entero por cada línea: 20 000 líneas
// tardaban minutos; la velocidad la mide bench_apertura); un error de la
// lectura a mitad deja ver las líneas ya leídas y Cancel las devuelve a las de
// antes.
TEST_F(VentanaPrincipal, UnBloqueDeMilesDeLineasLlegaEnteroAlControlEnseguida)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("larga.txt");
    const auto lineas = LineasBloqueLargo(20000);
    ASSERT_TRUE(EscribeBloqueLargo(ruta, lineas));
    EXPECT_EQ(LeeDatos(d, f->Modelo(), ruta.toStdString()), ResultadoFichero::Correcto);
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Obra), lineas);
    EXPECT_EQ(f->MObra->toPlainText().toStdString(), f->Modelo().TextoArea(AreaTexto::Obra));
    EXPECT_EQ(f->MObra->textCursor().position(), 0);
    EXPECT_FALSE(d.Modificado);
    // Lo que el usuario borra en él llega al modelo con las mismas líneas
    // (escribir más no cabe: pasa del límite de lo que escribe el usuario).
    f->MObra->moveCursor(QTextCursor::End);
    QTest::keyClick(f->MObra, Qt::Key_Backspace);
    auto borrada = lineas;
    borrada.back().pop_back();
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Obra), borrada);
    EXPECT_TRUE(d.Modificado);

    // Tras las líneas, una etiqueta que no vale: su diálogo de error ve las
    // líneas leídas en el control; Cancel devuelve las anteriores.
    ASSERT_TRUE(EscribeBloqueLargo(ruta, {"Primera", "Segunda", "no es una etiqueta"}));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::Append));
    fichero.write(QByteArray::fromStdString(Etiqueta(4) + "\r\nninguna\r\n"));
    fichero.close();
    QString visto;
    const auto manejador = [&](int, const std::string&, bool) {
        QCoreApplication::processEvents(); // como el bucle de eventos de un diálogo
        visto = f->MObra->toPlainText();
        return ResultadoCancelar;
    };
    EXPECT_EQ(LeeDatos(d, f->Modelo(), ruta.toStdString(), manejador), ResultadoFichero::Cancelado);
    EXPECT_EQ(visto, "Primera\nSegunda\nno es una etiqueta");
    EXPECT_EQ(f->MObra->toPlainText().toStdString(), f->Modelo().TextoArea(AreaTexto::Obra));
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Obra), borrada);
}

TEST_F(VentanaPrincipal, OrdenDelTeclado)
{
    io.respuestaPorDefecto = ResultadoSi; // avisos al salir del espesor y de la anchura
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    const auto recorre = [&](std::vector<QWidget*> esperado) {
        esperado.front()->setFocus();
        for (std::size_t i = 1; i < esperado.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), esperado[i]) << "paso " << i;
        }
    };
    // En ZANJA la página no tiene campo propio y el relleno es de tabla.
    recorre({f->MObra, f->MSeccion, f->MCliente, f->TabbedNotebook1->tabBar(), f->EditDi, f->EditEs,
             f->EditDe, f->EditHr, f->EditB, f->Button1, f->EFap, f->Button2, f->ComboBase,
             f->ComboRelleno, f->EditQp, f->EditD, f->EditQs, f->ComboTrafico});
    // En TERRAPLEN, tras las pestañas viene h'r; con relleno del usuario, sus tres campos.
    d.TipoInstalacion = Terraplen;
    d.TipoRelleno = DefinidoPorUsuario;
    f->Modelo().PintaVariables();
    recorre({f->TabbedNotebook1->tabBar(), f->EditH1r, f->EditDi});
    recorre({f->ComboRelleno, f->EditGamma, f->EditFi, f->EditFi1, f->EditQp});
}

} // namespace
