// Diálogo de ancho de zanja: anchuras, talud, resguardo, croquis y selección.
#include "comun/cerca.h"
#include "comun/foco_prueba.h"
#include "comun/interaccion_prueba.h"
#include "ui/dialogs/ancho_zanja.h"
#include "ui/dialogs/comun_dialogos.h"
#include "engine/espesor_cama.h"
#include "ui/dialogs/f_talud.h"
#include "ui/dialogs/campos_falsos.h"
#include "engine/tabla_diametros.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tubo de 400 mm: De 0.5, Di 0.4, talud 1:5, sin resguardo fijado.
DatosCalculo Tubo400()
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    d.Di = 0.4L;
    d.De = 0.5L;
    return d;
}

std::string T(const QLabel* l)
{
    return l->text().toStdString();
}
std::string T(const QLineEdit* e)
{
    return e->text().toStdString();
}

// Escribe el texto tecla a tecla sobre todo el campo seleccionado: el
// manejador corre en cada pulsación.
void Teclea(QLineEdit* e, const QString& texto)
{
    e->selectAll();
    QTest::keyClicks(e, texto);
}

// Pega el texto sobre todo el campo: un solo cambio.
void Pega(QLineEdit* e, const QString& texto)
{
    e->setText(texto);
}

struct Dialogo {
    explicit Dialogo(DatosCalculo& d) : campos(d, FactorFalso), talud(d, campos) { talud.show(); }
    InteraccionPrueba interaccion;
    CamposFalsos campos;
    TFTalud talud;
};

} // namespace

TEST(AnchoZanja, ResguardoPorDefectoSegunDeGuardado)
{
    // 0.6 se guarda algo por encima de 0.6 y cae en el segundo tramo.
    const std::pair<double, long double> casos[] = {{0.5, 0.25L}, {0.6, 0.35L}, {0.8, 0.35L},
                                                    {1.0, 0.35L}, {1.2, 0.60L}, {0.0, 0.25L}};
    for (auto [De, r] : casos)
        EXPECT_EQ(ResguardoPorDefecto(Real48(De)), r) << De;
}

TEST(AnchoZanja, EspesorDeCamaPorDiametroGuardado)
{
    struct Caso {
        double Di;
        long double suelo, roca;
    };
    // 0.7 se guarda algo por debajo de 0.7: primera columna.
    const Caso casos[] = {{0.4, 0.08L, 0.15L},
                          {0.7, 0.08L, 0.15L},
                          {0.8, 0.10L, 0.23L},
                          {1.5, 0.10L, 0.23L},
                          {1.6, 0.15L, 0.30L}};
    for (const Caso& c : casos) {
        EXPECT_EQ(EspesorCama(CimientoSuelo, Real48(c.Di)), c.suelo) << c.Di;
        EXPECT_EQ(EspesorCama(CimientoRoca, Real48(c.Di)), c.roca) << c.Di;
    }
    EXPECT_EQ(CimientoDeBase(Roca), CimientoRoca);
    EXPECT_EQ(CimientoDeBase(SueloCompacto), CimientoSuelo);
    EXPECT_EQ(CimientoDeBase(SueloNatural), CimientoSuelo);
}

TEST(AnchoZanja, AnchuraSeMuestraCortadaACentimetros)
{
    const Real48 suelo = AnchoZanja(0.5L, 0.25L, 1, 5, Real48(0.08L));
    const Real48 roca = AnchoZanja(0.5L, 0.25L, 1, 5, Real48(0.15L));
    EXPECT_CERCA(suelo, 1.232L, 1e-9L);
    EXPECT_EQ(TextoAncho(suelo), "1.23 m.");
    EXPECT_EQ(TextoAncho(roca), "1.26 m.");
    EXPECT_EQ(TextoAncho(Real48(1.239L)), "1.23 m.");
    EXPECT_EQ(TextoAncho(Real48(2.0L)), "2 m.");
    EXPECT_EQ(TextoDe(Real48(0.75L)), "de= 0.75 m.");
}

TEST(AnchoZanja, TaludSoloEnterosDeUnoANoventaYNueve)
{
    for (const char* malo : {"0", "100", "-1", "300", "2.5", "", " ", "x", "5 "})
        EXPECT_FALSE(LeeTalud(malo)) << malo;
    EXPECT_EQ(LeeTalud("1"), 1);
    EXPECT_EQ(LeeTalud("99"), 99);
    EXPECT_EQ(LeeTalud("+3"), 3);
    EXPECT_EQ(TaludEntero(2.7L), 2);
    EXPECT_FALSE(TaludEntero(0.5L));
    EXPECT_FALSE(TaludEntero(0.0L));
    EXPECT_EQ(TaludEntero(99.5L), 99);
    EXPECT_FALSE(TaludEntero(100.0L));
    EXPECT_FALSE(TaludEntero(-3.0L));
    EXPECT_FALSE(TaludEntero(1e30L));
}

TEST(AnchoZanja, CroquisSigueElTalud)
{
    const QColor fondo(0, 128, 128);
    for (auto [H, V, dx] : {std::tuple{1, 5, 26}, {1, 3, 43}, {2, 3, 86}, {1, 1, 130}}) {
        EXPECT_EQ(DesplazamientoTalud(H, V), dx);
        QImage im(400, 200, QImage::Format_RGB32);
        im.fill(fondo);
        QPainter p(&im);
        DibujaZanja(p);
        DibujaTalud(p, Qt::black, H, V);
        p.end();
        const auto negro = [&](int x, int y) { return qGray(im.pixel(x, y)) < 60; };
        // Pared de 3 píxeles del fondo (111, 160) al plano de clave (111 + dx, 30).
        EXPECT_TRUE(negro(111 + dx / 2, 95)) << H << ":" << V;
        EXPECT_TRUE(negro(111 + dx, 31)) << H << ":" << V;
        // Marca del extremo de la cota "b / 2" en x 110 + dx, hueco del rótulo.
        EXPECT_TRUE(negro(110 + dx, 11));
        EXPECT_FALSE(negro(80, 15));
        EXPECT_TRUE(negro(45, 15));
        // Parte fija: eje, fondo grueso, anillo del tubo en la clave y bajo ella.
        EXPECT_TRUE(negro(30, 100));
        EXPECT_TRUE(negro(70, 161));
        EXPECT_TRUE(negro(65, 44));  // pared exterior, radio 50, a 45°
        EXPECT_TRUE(negro(61, 47));  // pared interior, radio 45, a 45°
        EXPECT_FALSE(negro(63, 46)); // entre las dos
        EXPECT_FALSE(negro(20, 80)); // nada a la izquierda del eje
    }
}

TEST(TFTalud, VentanaFija)
{
    DatosCalculo d = Tubo400();
    Dialogo dl(d);
    EXPECT_EQ(dl.talud.windowTitle(), "Cálculo del ancho de zanja");
    EXPECT_EQ(dl.talud.size(), QSize(385, 376));
    EXPECT_EQ(dl.talud.minimumSize(), dl.talud.maximumSize());
    EXPECT_EQ(dl.talud.palette().color(QPalette::Window), QColor(0, 128, 128));
    // Posiciones de los controles en píxeles de la ventana.
    const std::pair<QWidget*, QPoint> posiciones[] = {
        {dl.talud.Lde, {4, 204}},           {dl.talud.Edit1, {52, 232}},
        {dl.talud.SpinButton1, {86, 234}},  {dl.talud.Edit2, {112, 232}},
        {dl.talud.SpinButton2, {146, 234}}, {dl.talud.Edit3, {136, 260}},
        {dl.talud.LC1, {64, 308}},          {dl.talud.Lb1, {116, 308}},
        {dl.talud.Button1, {164, 304}},     {dl.talud.LC2, {64, 340}},
        {dl.talud.Lb2, {116, 340}},         {dl.talud.Button2, {164, 336}},
        {dl.talud.HelpBtn, {293, 308}},     {dl.talud.CancelBtn, {292, 337}}};
    for (auto [control, pos] : posiciones)
        EXPECT_EQ(control->pos(), pos) << control->objectName().toStdString();
    EXPECT_EQ(dl.talud.Edit1->width(), 33);
    EXPECT_EQ(dl.talud.Edit2->width(), 33);
    EXPECT_EQ(dl.talud.Edit3->width(), 73);
    // Orden del teclado.
    QWidget* orden[] = {dl.talud.Edit1,       dl.talud.SpinButton1, dl.talud.Edit2,
                        dl.talud.SpinButton2, dl.talud.Edit3,       dl.talud.Button1,
                        dl.talud.Button2,     dl.talud.HelpBtn,     dl.talud.CancelBtn};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        EXPECT_EQ(SiguienteConTabulador(orden[i]), orden[i + 1]) << i;
}

TEST(TFTalud, ResguardoPorDefectoAlCrearse)
{
    for (auto [De, r] : {std::pair{0.5, "0.25"}, {0.6, "0.35"}, {1.0, "0.35"}, {1.2, "0.6"}}) {
        DatosCalculo d = Tubo400();
        d.De = De;
        Dialogo dl(d);
        EXPECT_EQ(FormatoReal(d.ResguardoLateral), r) << De;
        EXPECT_EQ(T(dl.talud.Edit3), r);
    }
    DatosCalculo d = Tubo400();
    d.ResguardoLateral = 0.4L;
    Dialogo dl(d);
    EXPECT_EQ(T(dl.talud.Edit3), "0.4");
}

TEST(TFTalud, MuestraCamasYAnchurasDelRegistro)
{
    DatosCalculo d = Tubo400();
    d.TipoBase = Roca; // el diálogo enseña siempre las dos filas
    Dialogo dl(d);
    EXPECT_EQ(T(dl.talud.Lde), "de= 0.5 m.");
    EXPECT_EQ(T(dl.talud.LC1), "0.08");
    EXPECT_EQ(T(dl.talud.LC2), "0.15");
    EXPECT_EQ(T(dl.talud.Lb1), "1.23 m.");
    EXPECT_EQ(T(dl.talud.Lb2), "1.26 m.");
    EXPECT_EQ(T(dl.talud.Edit1), "1");
    EXPECT_EQ(T(dl.talud.Edit2), "5");
}

TEST(TFTalud, TaludGuardadoConDecimalesSeRecortaASuParteEntera)
{
    DatosCalculo d = Tubo400();
    d.TaludHorizontal = 2.7L;
    d.TaludVertical = 3.2L;
    Dialogo dl(d);
    EXPECT_EQ(d.TaludHorizontal, 2.0L);
    EXPECT_EQ(d.TaludVertical, 3.0L);
    EXPECT_EQ(T(dl.talud.Edit1), "2");
    EXPECT_EQ(T(dl.talud.Edit2), "3");
}

TEST(TFTalud, TaludFueraDeRangoDelFicheroUsaElDefectoHastaQueSeFija)
{
    struct Caso {
        long double h, v;
    };
    for (const Caso c : {Caso{0, 0}, Caso{150, -2}, Caso{0.5, 1e30L}}) {
        DatosCalculo d = Tubo400();
        d.TaludHorizontal = c.h;
        d.TaludVertical = c.v;
        Dialogo dl(d);
        EXPECT_EQ(T(dl.talud.Edit1), "1");
        EXPECT_EQ(T(dl.talud.Edit2), "5");
        EXPECT_EQ(T(dl.talud.Lb1), "1.23 m."); // calculada con 1:5
        EXPECT_EQ(dl.talud.TaludV(), 5);
        // Sin tocarlas, el registro conserva lo que trajo el fichero.
        EXPECT_EQ(d.TaludHorizontal, Real48(c.h));
        EXPECT_EQ(d.TaludVertical, Real48(c.v));
        // Un texto no válido sigue mostrando el valor por defecto sin guardarlo.
        Pega(dl.talud.Edit2, "x");
        EXPECT_EQ(T(dl.talud.Edit2), "5");
        EXPECT_EQ(d.TaludVertical, Real48(c.v));
        // La flecha parte del valor por defecto y lo fija.
        dl.talud.SpinButton2->BotonArriba()->click();
        EXPECT_EQ(d.TaludVertical, 6.0L);
        EXPECT_EQ(T(dl.talud.Edit2), "6");
        EXPECT_EQ(d.TaludHorizontal, Real48(c.h));
        Teclea(dl.talud.Edit1, "2");
        EXPECT_EQ(d.TaludHorizontal, 2.0L);
    }
}

TEST(TFTalud, TextoDeTaludNoValidoDevuelveElGuardado)
{
    DatosCalculo d = Tubo400();
    d.TaludHorizontal = 3;
    Dialogo dl(d);
    for (const char* malo : {"0", "100", "-1", "300", "2.5", "", "a"}) {
        Pega(dl.talud.Edit1, malo);
        EXPECT_EQ(T(dl.talud.Edit1), "3") << malo;
        EXPECT_EQ(d.TaludHorizontal, 3.0L);
    }
    Teclea(dl.talud.Edit1, "7");
    EXPECT_EQ(d.TaludHorizontal, 7.0L);
    // b = 0.5 + 0.5 + 2·(7/5)·0.58
    EXPECT_EQ(T(dl.talud.Lb1), TextoAncho(Real48(0.5L + 0.5L + 2.8L * 0.58L)));
}

TEST(TFTalud, FlechasSinSalirDeUnoANoventaYNueve)
{
    DatosCalculo d = Tubo400();
    d.TaludHorizontal = 99;
    d.TaludVertical = 1;
    Dialogo dl(d);
    dl.talud.SpinButton1->BotonArriba()->click();
    EXPECT_EQ(d.TaludHorizontal, 99.0L);
    dl.talud.SpinButton2->BotonAbajo()->click();
    EXPECT_EQ(d.TaludVertical, 1.0L);
    dl.talud.SpinButton1->BotonAbajo()->click();
    dl.talud.SpinButton2->BotonArriba()->click();
    EXPECT_EQ(d.TaludHorizontal, 98.0L);
    EXPECT_EQ(d.TaludVertical, 2.0L);
    EXPECT_EQ(T(dl.talud.Edit1), "98");
    EXPECT_EQ(T(dl.talud.Lb1), TextoAncho(Real48(1.0L + 2.0L * 49.0L * 0.58L)));
    // Con el foco, las teclas de flecha hacen lo mismo.
    QTest::keyClick(dl.talud.SpinButton2, Qt::Key_Up);
    EXPECT_EQ(d.TaludVertical, 3.0L);
}

TEST(TFTalud, EdicionDelResguardo)
{
    DatosCalculo d = Tubo400();
    Dialogo dl(d);
    Teclea(dl.talud.Edit3, "0");
    EXPECT_EQ(d.ResguardoLateral, 0.0L);
    EXPECT_EQ(T(dl.talud.Lb1), "0.73 m.");
    Teclea(dl.talud.Edit3, "0.5");
    EXPECT_EQ(T(dl.talud.Lb1), "1.73 m.");
    // Un negativo ni se guarda ni se corrige.
    Pega(dl.talud.Edit3, "-1");
    EXPECT_EQ(T(dl.talud.Edit3), "-1");
    EXPECT_EQ(d.ResguardoLateral, 0.5L);
    EXPECT_EQ(T(dl.talud.Lb1), "1.73 m.");
    // Lo que no es un número vuelve al valor guardado.
    Pega(dl.talud.Edit3, "1;5");
    EXPECT_EQ(T(dl.talud.Edit3), "0.5");
    Pega(dl.talud.Edit3, "");
    EXPECT_EQ(T(dl.talud.Edit3), "0.5");
    // Un número fuera del rango de Real48 para con la caja de error estándar.
    Pega(dl.talud.Edit3, "2e40");
    ASSERT_EQ(dl.interaccion.De("ErrorEstandar").size(), 1u);
    EXPECT_EQ(dl.interaccion.De("ErrorEstandar")[0].texto, "Floating point overflow");
    EXPECT_EQ(d.ResguardoLateral, 0.5L);
}

TEST(TFTalud, ResguardoCeroVuelveAlDefectoEnLaSiguienteApertura)
{
    DatosCalculo d = Tubo400();
    {
        Dialogo dl(d);
        Teclea(dl.talud.Edit3, "0");
        dl.talud.CancelBtn->click();
    }
    EXPECT_EQ(d.ResguardoLateral, 0.0L);
    Dialogo dl(d);
    EXPECT_EQ(T(dl.talud.Edit3), "0.25");
}

TEST(TFTalud, SeleccionarEscribeLaAnchuraSinRedondear)
{
    DatosCalculo d = Tubo400();
    d.b = 2;
    Dialogo dl(d);
    // b = 0.5 + 2·0.2535 + 0.232 = 1.239
    Teclea(dl.talud.Edit3, "0.2535");
    EXPECT_EQ(T(dl.talud.Lb1), "1.23 m.");
    dl.talud.Button1->click();
    EXPECT_EQ(dl.talud.result(), QDialog::Accepted);
    EXPECT_CERCA(d.b, 1.239L, 1e-9L);
    EXPECT_EQ(dl.campos.Texto(CampoPrincipal::AnchoZanja), "1.239");
    EXPECT_TRUE(d.TaludUsado);
}

TEST(TFTalud, SeleccionarRocaConMasDeTresDecimales)
{
    DatosCalculo d = Tubo400();
    d.TaludVertical = 3;
    Dialogo dl(d);
    dl.talud.Button2->click();
    // 0.5 + 0.5 + (2/3)·0.65 = 1.4333…: el campo lo reduce a tres decimales y
    // su manejador lo guarda, pero b sigue viniendo del talud.
    EXPECT_EQ(dl.campos.Texto(CampoPrincipal::AnchoZanja), "1.433");
    EXPECT_EQ(d.b, Real48(1.433L));
    EXPECT_TRUE(d.TaludUsado);
    EXPECT_TRUE(d.Modificado);
}

TEST(TFTalud, CancelarConservaTaludYResguardoPeroNoB)
{
    DatosCalculo d = Tubo400();
    d.b = 2;
    Dialogo dl(d);
    dl.talud.SpinButton2->BotonArriba()->click();
    Teclea(dl.talud.Edit3, "0.3");
    dl.talud.CancelBtn->click();
    EXPECT_EQ(dl.talud.result(), QDialog::Rejected);
    EXPECT_EQ(d.TaludVertical, 6.0L);
    EXPECT_EQ(d.ResguardoLateral, Real48(0.3L));
    EXPECT_EQ(d.b, 2.0L);
    EXPECT_FALSE(d.TaludUsado);
    EXPECT_TRUE(dl.campos.escrituras.empty());
}

TEST(TFTalud, AyudaYEscape)
{
    DatosCalculo d = Tubo400();
    Dialogo dl(d);
    dl.talud.HelpBtn->click();
    ASSERT_EQ(dl.interaccion.De("MuestraAyuda").size(), 1u);
    EXPECT_EQ(dl.interaccion.De("MuestraAyuda")[0].contexto, 51);
    EXPECT_TRUE(dl.talud.isVisible());
    QTest::keyClick(&dl.talud, Qt::Key_Escape);
    EXPECT_FALSE(dl.talud.isVisible());
    EXPECT_EQ(dl.talud.result(), QDialog::Rejected);
}

namespace {

// Anchuras de más de 100 m (talud 99:1, tubo grande y resguardo grande): cada
// anchura se lee entera en su etiqueta.
TEST(TFTalud, AnchurasGrandesSeLeenEnteras)
{
    for (const long double resguardo : {0.25L, 40.0L, 5000.0L}) {
        DatosCalculo d = Tubo400();
        d.De = 3.5L;
        d.Di = 3.0L;
        d.TaludHorizontal = 99;
        d.TaludVertical = 1;
        d.ResguardoLateral = resguardo;
        Dialogo dl(d);
        for (const QLabel* l : {dl.talud.Lb1, dl.talud.Lb2}) {
            ASSERT_GE(l->text().size(), 8) << T(l);
            EXPECT_LE(QFontMetrics(l->font(), l).horizontalAdvance(l->text()), l->width()) << T(l);
            EXPECT_EQ(l->geometry().left(), 116);
        }
    }
    // Las anchuras de siempre, con la fuente de siempre.
    DatosCalculo d = Tubo400();
    Dialogo dl(d);
    EXPECT_EQ(dl.talud.Lb1->font(), dl.talud.LC1->font());
}

// Las flechas de talud con el foco llevan un recuadro de puntos; sin él, no.
TEST(TFTalud, FlechasConElFocoSeMarcan)
{
    DatosCalculo d = Tubo400();
    Dialogo dl(d);
    QApplication::setActiveWindow(&dl.talud);
    auto borde = [](QWidget* w) {
        QImage img(w->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int oscuros = 0;
        for (int x = 0; x < img.width(); ++x)
            oscuros += qGray(img.pixel(x, 0)) < 100 ? 1 : 0;
        return oscuros;
    };
    for (auto* flechas : {dl.talud.SpinButton1, dl.talud.SpinButton2}) {
        dl.talud.Edit3->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(borde(flechas), 0);
        flechas->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(flechas->hasFocus());
        EXPECT_GT(borde(flechas), 2);
    }
}

} // namespace
