// Diálogo de factores de apoyo en terraplén: medidas, n y sus flechas, clases.
#include "comun/cerca.h"
#include "comun/foco_prueba.h"
#include "comun/interaccion_prueba.h"
#include "ui/dialogs/campos_falsos.h"
#include "ui/dialogs/clases_terraplen.h"
#include "ui/dialogs/comun_dialogos.h"
#include "ui/dialogs/clases_terra.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tubo de 500 mm (De 0.6) en terraplén con n 0.5.
DatosCalculo Terraplen600()
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    // This type turns on the extra step in the height handlers of CamposFalsos: writing h'r
    // recomputes n as h'r/De and, for classes 0 to 2, the factor as well.
    d.TipoInstalacion = Terraplen;
    d.Di = 0.5L;
    d.De = 0.6L;
    d.hr = 3;
    d.n = 0.5L;
    return d;
}

// Reads labels and line edits alike. Whatever is not a QLabel is cast to QLineEdit without a
// check, so no other kind of widget may be passed.
std::string T(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    return static_cast<const QLineEdit*>(w)->text().toStdString();
}

// Keeps the dialog and what it depends on together. Member order matters: campos must be built
// before clases, which receives it, and is destroyed after it. FactorFalso goes to both, so the
// factor shown by the dialog and the one recomputed by the height handler agree.
struct Dialogo {
    explicit Dialogo(DatosCalculo& d)
        : campos(d, FactorFalso), clases(d, campos, nullptr, FactorFalso)
    {
        clases.show();
    }
    InteraccionPrueba interaccion;
    CamposFalsos campos;
    TClasesTerra clases;
};

} // namespace

TEST(ClasesTerraplen, MedidasSegunLaBase)
{
    DatosCalculo d = Terraplen600();
    d.TipoBase = Roca;
    // Besides returning the texts, PintaMedidas stores the bed thickness in d.C, which is why the
    // record is checked after each call.
    MedidasTerraplen m = PintaMedidas(d, FactorFalso);
    const std::array<std::string, 13> roca = {"0.8 m",   "0.3 m",  "0.15 m", "0.125 m", "0.75 m",
                                              "0.3 m",   "0.24 m", "0.15 m", "0.75 m",  "0.3 m",
                                              "0.102 m", "0.15 m", "0.3 m"};
    EXPECT_EQ(m.cotas, roca);
    EXPECT_EQ(d.C, Real48(0.15L));

    // Both soil bases share one bed thickness, 0.08 for this Di against 0.15 on rock. Cotas 7 and
    // 11 show it and must follow the base.
    for (std::uint8_t base : {SueloCompacto, SueloNatural}) {
        d.TipoBase = base;
        m = PintaMedidas(d, FactorFalso);
        EXPECT_EQ(d.C, Real48(0.08L));
        EXPECT_EQ(m.cotas[7], "0.08 m");
        EXPECT_EQ(m.cotas[11], "0.08 m");
    }
}

TEST(ClasesTerraplen, FactoresDeLasTresClases)
{
    DatosCalculo d = Terraplen600();
    MedidasTerraplen m = PintaMedidas(d, FactorFalso);
    // For class 1 the factor is 1 + 1 + 0.5/3 + 3/600 = 2.1717, shown as 2.172; each further class
    // adds 1, so swapped classes are noticed.
    for (int clase = 1; clase <= 3; ++clase)
        EXPECT_EQ(m.factores[static_cast<std::size_t>(clase - 1)],
                  "Fa = " + FormatoReal(FactorFalso(d.n, d.hr, d.De, clase)));
    // Sin tubo no se llama al factor.
    d.De = 0;
    // The factor divides by De, so with De 0 it must not be reached at all. ADD_FAILURE records
    // the call and, unlike the ASSERT macros, can be used in a function that returns a value.
    m = PintaMedidas(d, [](long double, long double, long double, int) -> long double {
        ADD_FAILURE() << "factor con De 0";
        return 0;
    });
    EXPECT_EQ(m.factores, (std::array<std::string, 3>{"Fa = --", "Fa = --", "Fa = --"}));
}

TEST(ClasesTerraplen, LimitesDeLasClasesBYCSobreElValorGuardado)
{
    struct Caso {
        const char* n;
        bool b, c;
    };
    // 0.605 y 0.83 se guardan algo por debajo y siguen dentro del límite.
    for (const Caso c : {Caso{"0.6", true, true},
                         {"0.605", true, true},
                         {"0.61", false, true},
                         {"0.83", false, true},
                         {"0.84", false, false},
                         {"1", false, false}}) {
        DatosCalculo d = Terraplen600();
        // n comes from text, as when typed, so it carries the same stored rounding that decides
        // the cases at the limit.
        const auto n = LeeProyeccion(c.n);
        ASSERT_TRUE(n) << c.n;
        d.n = *n;
        const MedidasTerraplen m = PintaMedidas(d, FactorFalso);
        EXPECT_EQ(m.claseB, c.b) << c.n;
        EXPECT_EQ(m.claseC, c.c) << c.n;
    }
    // The accepted range is 0 to 1 with a decimal point; a comma, an empty text or a value just
    // above 1 is refused.
    for (const char* malo : {"1.5", "-0.2", "x", "", "0,5", "1.0001"})
        EXPECT_FALSE(LeeProyeccion(malo)) << malo;
    // Zero is a valid projection: the result says whether a value was read, not whether it differs
    // from zero.
    EXPECT_TRUE(LeeProyeccion("0"));
}

// Each click moves n by 0.1, but a step that would leave 0 to 0.8 is dropped, not cut to the
// limit: from 0.75 the next would be 0.85, so 0.75 stays. Typing allows up to 1, the arrows don't.
TEST(ClasesTerraplen, FlechasDeN)
{
    struct Caso {
        double desde;
        bool arriba;
        std::vector<std::string> pasos; // n mostrado tras cada pulsación
    };
    const Caso casos[] = {
        {0.6, true, {"0.7", "0.8", "0.8"}},
        {0.2, false, {"0.1", "0", "0"}},
        {0.65, true, {"0.75", "0.75"}},
        {0.65, false, {"0.55", "0.45", "0.35", "0.25", "0.15", "0.05", "0.05"}},
        {0.0, true, {"0.1", "0.2"}},
    };
    for (const Caso& c : casos) {
        DatosCalculo d = Terraplen600();
        d.n = c.desde;
        Dialogo dl(d);
        for (const std::string& esperado : c.pasos) {
            (c.arriba ? dl.clases.SpinButton1->BotonArriba() : dl.clases.SpinButton1->BotonAbajo())
                ->click();
            // Each step starts from the value reread from the text, so the rounding errors of
            // repeated 0.1 steps don't build up from 0.65 down to 0.05.
            EXPECT_EQ(T(dl.clases.Edit_n), esperado) << c.desde;
            // El campo devuelve el valor leído al registro.
            EXPECT_EQ(d.n, LeeReal(esperado).valor) << c.desde;
        }
    }
}

TEST(TClasesTerra, VentanaSinBorde)
{
    DatosCalculo d = Terraplen600();
    Dialogo dl(d);
    EXPECT_EQ(dl.clases.size(), QSize(513, 337));
    EXPECT_TRUE(dl.clases.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dl.clases.windowTitle(), "Factores de apoyo en terraplén");
    EXPECT_FALSE(dl.clases.BotonD->isEnabled());
    EXPECT_EQ(dl.clases.Edit_n->width(), 53);
    // Orden del teclado: A, B, C, D, n y sus flechas, "Cancelar", "&Ayuda".
    QWidget* orden[] = {dl.clases.BotonA,    dl.clases.BotonB, dl.clases.BotonC,
                        dl.clases.BotonD,    dl.clases.Edit_n, dl.clases.SpinButton1,
                        dl.clases.CancelBtn, dl.clases.HelpBtn};
    // BotonD keeps its place in the chain although it is disabled. The loop stops one short of the
    // end because each control is compared with the next.
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        EXPECT_EQ(SiguienteConTabulador(orden[i]), orden[i + 1]) << i;
}

TEST(TClasesTerra, AlMostrarseLeeNYPintaLasMedidas)
{
    DatosCalculo d = Terraplen600();
    d.TipoBase = Roca;
    d.n = 0.66666666L; // h'r / De de la ventana principal: el campo lo reduce
    Dialogo dl(d);
    EXPECT_EQ(T(dl.clases.Edit_n), "0.667");
    // Showing the window is enough to change n in the record: the field reduces it to three
    // decimals and its handler stores that value.
    EXPECT_EQ(d.n, Real48(0.667L));
    EXPECT_EQ(T(dl.clases.Cotas[0]), "0.8 m");
    EXPECT_EQ(dl.clases.Cotas[0]->objectName(), "label_a1");
    // n·De = 0.667·0.6 = 0.4002, shown as 0.4. The same n is above the class B limit and below
    // that of class C, so B is hidden and C stays.
    EXPECT_EQ(T(dl.clases.Cotas[1]), "0.4 m");
    EXPECT_EQ(T(dl.clases.Cotas[12]), "0.4 m");
    EXPECT_EQ(dl.clases.Cotas[12]->objectName(), "Label_d1");
    EXPECT_TRUE(dl.clases.BotonB->isHidden());
    EXPECT_FALSE(dl.clases.BotonC->isHidden());
    EXPECT_EQ(T(dl.clases.LFa_A), "Fa = " + FormatoReal(FactorFalso(d.n, 3, 0.6L, 1)));
}

TEST(TClasesTerra, EdicionDeN)
{
    DatosCalculo d = Terraplen600();
    Dialogo dl(d);
    dl.clases.Edit_n->setText("0.61");
    EXPECT_TRUE(dl.clases.BotonB->isHidden());
    EXPECT_EQ(T(dl.clases.Cotas[1]), "0.366 m");
    dl.clases.Edit_n->setText("0.605");
    EXPECT_FALSE(dl.clases.BotonB->isHidden());
    dl.clases.Edit_n->setText("0.84");
    EXPECT_TRUE(dl.clases.BotonC->isHidden());
    dl.clases.Edit_n->setText("0.83");
    EXPECT_FALSE(dl.clases.BotonC->isHidden());
    // Fuera de 0 a 1, o sin número, el campo vuelve al n guardado al momento.
    for (const char* malo : {"1.5", "-0.2", "a"}) {
        // setText makes a single change, so the handler sees the whole bad text at once and puts
        // back the last valid n.
        dl.clases.Edit_n->setText(malo);
        EXPECT_EQ(T(dl.clases.Edit_n), "0.83") << malo;
        EXPECT_EQ(d.n, Real48(0.83L));
    }
    // Tecleado: cada pulsación cuenta.
    dl.clases.Edit_n->selectAll();
    // The intermediate texts "0", "0." and "0.2" must be accepted and left as typed. If the field
    // rewrote "0." as "0", the next keys would give "025".
    QTest::keyClicks(dl.clases.Edit_n, "0.25");
    EXPECT_EQ(d.n, Real48(0.25L));
    EXPECT_EQ(T(dl.clases.Cotas[1]), "0.15 m");
}

TEST(TClasesTerra, BotonDeClaseEscribeFactorAlturaYClase)
{
    for (int clase = 1; clase <= 3; ++clase) {
        DatosCalculo d = Terraplen600();
        d.TipoApoyo = ApoyoManual;
        Dialogo dl(d);
        QPushButton* boton[] = {dl.clases.BotonA, dl.clases.BotonB, dl.clases.BotonC};
        // The expected text is computed before the click, because writing h'r recomputes n from
        // h'r/De.
        const std::string fa = FormatoReal(FactorFalso(d.n, d.hr, d.De, clase));
        boton[clase - 1]->click();
        EXPECT_EQ(dl.clases.result(), QDialog::Accepted);
        // Primero el factor, que el campo guarda con tres decimales y marcando
        // 14; después la clase, y por último h'r = n·De.
        ASSERT_GE(dl.campos.escrituras.size(), 2u);
        EXPECT_EQ(dl.campos.escrituras[0].first, CampoPrincipal::FactorApoyo);
        EXPECT_EQ(dl.campos.escrituras[0].second, fa);
        EXPECT_EQ(dl.campos.escrituras[1].first, CampoPrincipal::AlturaSobreBase);
        EXPECT_EQ(dl.campos.escrituras[1].second, "0.3");
        // The class must be set between the two writes: the factor handler may leave ApoyoManual,
        // and the height handler recomputes the factor for classes up to 2.
        EXPECT_EQ(d.TipoApoyo, clase - 1);
        EXPECT_EQ(d.h1r, Real48(0.3L));
        // The recomputed factor keeps all its decimals while the text has three: for class 1,
        // 2.17167 against 2.172. The tolerance is half a unit of the third decimal.
        EXPECT_CERCA(d.Fap, LeeReal(fa).valor, 5e-4L);
    }
}

TEST(TClasesTerra, BotonDeClaseModificaLosDatosAunqueLosCamposNoCambien)
{
    // Con un factor de dos decimales (los de la tabla) y el mismo h'r en su
    // campo, ningún manejador de campo marca nada: el botón debe hacerlo, o
    // "Guardar datos" no haría nada y al salir no se preguntaría por el apoyo.
    DatosCalculo d = Terraplen600();
    d.Fap = 3.5L;
    d.TipoApoyo = ApoyoManual;
    Dialogo dl(d);
    // With the texts already equal to what the button will write, PonTexto returns before running
    // any handler.
    dl.campos.textos[CampoPrincipal::FactorApoyo] = FormatoReal(FactorFalso(d.n, d.hr, d.De, 2));
    dl.campos.textos[CampoPrincipal::AlturaSobreBase] = "0.3";
    // Cleared after the window is shown, so that the flag seen at the end comes from the click.
    d.Modificado = false;
    dl.clases.BotonB->click();
    EXPECT_TRUE(dl.campos.escrituras.empty());
    EXPECT_EQ(d.TipoApoyo, 1);
    EXPECT_TRUE(d.Modificado);
}

TEST(TClasesTerra, CancelarConservaNYC)
{
    for (bool escape : {false, true}) {
        DatosCalculo d = Terraplen600();
        d.C = 9;
        d.Fap = 2;
        // 0.1 doesn't match n·De, which is 0.36 after the arrow click, so a height written on
        // closing would show.
        d.h1r = 0.1;
        Dialogo dl(d);
        dl.clases.SpinButton1->BotonArriba()->click();
        if (escape)
            QTest::keyClick(&dl.clases, Qt::Key_Escape);
        else
            dl.clases.CancelBtn->click();
        EXPECT_EQ(dl.clases.result(), QDialog::Rejected);
        EXPECT_EQ(d.n, Real48(0.6L));
        // The 9 was replaced when the measures were painted. Cancelling doesn't restore C or n,
        // while the factor and h'r wait for a class button.
        EXPECT_EQ(d.C, Real48(0.08L));
        EXPECT_EQ(d.Fap, 2.0L);
        EXPECT_EQ(d.h1r, Real48(0.1));
        EXPECT_TRUE(dl.campos.escrituras.empty());
    }
}

TEST(TClasesTerra, Ayuda)
{
    DatosCalculo d = Terraplen600();
    Dialogo dl(d);
    dl.clases.HelpBtn->click();
    ASSERT_EQ(dl.interaccion.De("MuestraAyuda").size(), 1u);
    EXPECT_EQ(dl.interaccion.De("MuestraAyuda")[0].contexto, 41);
    EXPECT_TRUE(dl.clases.isVisible());
}
