// Diálogo de factor de apoyo en zanja: medidas mostradas y botones de apoyo.
#include "comun/interaccion_prueba.h"
#include "comun/tabla_transcrita.h"
#include "ui/dialogs/apoyo_zanja.h"
#include "ui/dialogs/campos_falsos.h"
#include "ui/dialogs/clases.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Exercises the trench support code at three levels: the texts computed from the record, the
// assignment of a support, and the TClases window that joins both. The tests start from this
// record (De 0.75, Di 0.6, hr 2) and change what each case needs before the dialog is built, since
// its labels are filled from the record. A click on a support button runs through CamposFalsos,
// whose change handlers write back into the same record, so both the field texts and the record
// are examined afterwards. The record and the fields are declared before the dialog because it
// works on them by reference.
DatosCalculo Zanja750()
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    d.Di = 0.6L;
    d.De = 0.75L;
    d.hr = 2;
    return d;
}

std::string T(const QLabel* l)
{
    return l->text().toStdString();
}

} // namespace

// With De 0.64 the fractions are 0.32, 0.16 and 0.10666…, shown as 0.107, so a text taken from the
// wrong fraction stands out. The cover is hr/8 = 4/8 = 0.5, and the beds come from Di 0.6, not
// from De.
TEST(ApoyoZanja, TextosCalculados)
{
    DatosCalculo d = Zanja750();
    d.De = 0.64L;
    d.hr = 4;
    TextosApoyoZanja t = CalculaTextosApoyoZanja(d);
    EXPECT_EQ(t.mitadDe, "0.32");
    EXPECT_EQ(t.cuartoDe, "0.16");
    EXPECT_EQ(t.sextoDe, "0.107");
    EXPECT_EQ(t.cobertura, "0.5");
    EXPECT_EQ(t.camaSuelo, "0.08");
    EXPECT_EQ(t.camaRoca, "0.15");

    // El recubrimiento mínimo es el texto "0.30" mientras hr/8 no pase de 0.30.
    for (double hr : {2.0, 2.3999, 0.0}) {
        d.hr = hr;
        EXPECT_EQ(CalculaTextosApoyoZanja(d).cobertura, "0.30") << hr;
    }
    // 2.4 se guarda algo por encima de 2.4: hr/8 pasa de 0.30 y se muestra calculado.
    d.hr = 2.4;
    // The trailing zero tells the two branches apart: the fixed minimum is the literal "0.30",
    // while a computed 2.4/8 loses its zero when formatted and reads "0.3".
    EXPECT_EQ(CalculaTextosApoyoZanja(d).cobertura, "0.3");
    d.hr = 2.5;
    // 2.5/8 is exactly 0.3125, halfway between two texts of three decimals, and it must round up
    // to 0.313.
    EXPECT_EQ(CalculaTextosApoyoZanja(d).cobertura, "0.313");

    // Di 1.5 still belongs to the middle row of bed thicknesses and 1.6 to the last one. The texts
    // are computed again after each change because t is a result, not a view of d.
    d.Di = 1.5L;
    t = CalculaTextosApoyoZanja(d);
    EXPECT_EQ(t.camaSuelo, "0.1");
    EXPECT_EQ(t.camaRoca, "0.23");
    d.Di = 1.6L;
    t = CalculaTextosApoyoZanja(d);
    EXPECT_EQ(t.camaSuelo, "0.15");
    EXPECT_EQ(t.camaRoca, "0.3");
}

// The table fixes three rules. A plain Zanja raises hr to 0.3, while ZanjaTerraplenada leaves it
// alone. Codes below 11 raise h2r to 0.30 and don't touch its field if it is already higher. Codes
// 11 to 13 take the largest of h2r, hr/8 and 0.30: hr 4 with h2r 0.2 gives 0.5.
TEST(ApoyoZanja, AsignaApoyoSubeAlturasASusMinimos)
{
    struct Caso {
        const char* nombre;
        std::uint8_t instalacion;
        double hr, h2r;
        std::uint8_t codigo;
        long double factor;
        long double hrFinal, h2rFinal;
        const char* textoHr;  // nullptr: no se escribe
        const char* textoH2r; // nullptr: no se escribe
    };
    const Caso casos[] = {
        {"zanja baja", Zanja, 0.2, 0.1, 7, 2.3L, 0.3L, 0.3L, "0.3", "0.30"},
        {"zanja terraplenada baja", ZanjaTerraplenada, 0.2, 0.1, 7, 2.3L, 0.2L, 0.3L, nullptr,
         "0.30"},
        {"h''r ya alto", Zanja, 8, 0.5, 3, 4.0L, 8, 0.5L, nullptr, nullptr},
        {"hr/8 manda", Zanja, 8, 0.5, 13, 1.1L, 8, 1, nullptr, "1"},
        {"hr/8 manda en 11", ZanjaTerraplenada, 4, 0.2, 11, 1.7L, 4, 0.5L, nullptr, "0.5"},
        {"0.30 manda en 12", Zanja, 1, 0.1, 12, 1.5L, 1, 0.3L, nullptr, "0.3"},
        // En 11 a 13 el campo se escribe aunque el valor no cambie.
        {"sin cambio en 12", Zanja, 1, 0.4, 12, 1.5L, 1, 0.4L, nullptr, "0.4"},
    };
    for (const Caso& c : casos) {
        DatosCalculo d = Zanja750();
        d.TipoInstalacion = c.instalacion;
        d.hr = c.hr;
        d.h2r = c.h2r;
        // The fields start with no text, so the first write to each one counts as a change, even
        // when the value equals the one in the record. The "sin cambio en 12" case needs this to
        // see its "0.4".
        CamposFalsos campos(d, FactorFalso);
        AsignaApoyo(d, campos, c.codigo, c.factor);
        // Expected values pass through Real48 because the record keeps that precision: 2.3 has no
        // exact binary form and a long double holds a different approximation.
        EXPECT_EQ(d.Fap, Real48(c.factor)) << c.nombre;
        EXPECT_EQ(d.TipoApoyo, c.codigo) << c.nombre;
        EXPECT_TRUE(d.Modificado) << c.nombre;
        EXPECT_EQ(d.hr, Real48(c.hrFinal)) << c.nombre;
        EXPECT_EQ(d.h2r, Real48(c.h2rFinal)) << c.nombre;
        EXPECT_EQ(campos.Texto(CampoPrincipal::FactorApoyo), FormatoReal(Real48(c.factor)));
        if (c.textoHr)
            EXPECT_EQ(campos.Texto(CampoPrincipal::AlturaRelleno), c.textoHr) << c.nombre;
        else
            EXPECT_FALSE(campos.Escrito(CampoPrincipal::AlturaRelleno)) << c.nombre;
        if (c.textoH2r)
            EXPECT_EQ(campos.Texto(CampoPrincipal::AlturaBaseTerraplen), c.textoH2r) << c.nombre;
        else
            EXPECT_FALSE(campos.Escrito(CampoPrincipal::AlturaBaseTerraplen)) << c.nombre;
    }
}

TEST(ApoyoZanja, ElCodigoSeAsignaDespuesDelCampoDelFactor)
{
    // El manejador del factor marca 14 cuando el valor cambia: la clase elegida
    // debe quedar igualmente.
    DatosCalculo d = Zanja750();
    // Factor and text both start at 1, so writing "2" is a real change and the handler sets
    // ApoyoManual if the record still holds 1. With h2r at 1 and hr at 2 no minimum acts, which
    // leaves the factor field as the one under test.
    d.Fap = 1;
    d.h2r = 1;
    CamposFalsos campos(d, FactorFalso);
    campos.textos[CampoPrincipal::FactorApoyo] = "1";
    AsignaApoyo(d, campos, 8, 2.0L);
    EXPECT_EQ(campos.Texto(CampoPrincipal::FactorApoyo), "2");
    EXPECT_EQ(d.TipoApoyo, 8);
    EXPECT_EQ(d.Fap, 2.0L);
}

TEST(TClases, VentanaSinBordeConTresPaginas)
{
    DatosCalculo d = Zanja750();
    CamposFalsos campos(d, FactorFalso);
    TClases t(d, campos);
    t.show();
    EXPECT_EQ(t.size(), QSize(424, 449));
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.windowTitle(), "Factor de apoyo en zanja y zanja terraplenada");
    ASSERT_EQ(t.TabbedNotebook1->count(), 3);
    EXPECT_EQ(t.TabbedNotebook1->tabText(0), "Hormigón");
    EXPECT_EQ(t.TabbedNotebook1->tabText(1), "Granular");
    EXPECT_EQ(t.TabbedNotebook1->tabText(2), "Directo");
    EXPECT_EQ(t.TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(t.TabbedNotebook1->size(), QSize(411, 387));
    // Cada apoyo en su página, con el texto de su botón.
    const int paginas[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2};
    // paginas is indexed by codigo - 3: codes 3 to 8 belong to page 0, 9 to 12 to page 1 and 13 to
    // page 2. A new code needs its own entry there, or the index runs past the array.
    for (const CasoApoyoZanja& caso : CasosApoyoZanja) {
        QPushButton* b = t.BotonApoyo(caso.codigo);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), caso.boton);
        EXPECT_EQ(b->size(), QSize(55, 19));
        // isAncestorOf accepts any depth, so a button may sit inside a group box within its page.
        EXPECT_TRUE(t.TabbedNotebook1->widget(paginas[caso.codigo - 3])->isAncestorOf(b))
            << int(caso.codigo);
    }
}

TEST(TClases, FactoresDeLaTablaDelMetodo)
{
    // Cada botón, por su código, lleva y escribe el factor transcrito de la tabla del método.
    const TablaTranscrita tabla = LeeTablaTranscrita("apoyo_zanja.txt");
    // Equal sizes make the loop cover both tables: a support missing from either one stops the
    // test here.
    ASSERT_EQ(tabla.filas.size(), CasosApoyoZanja.size());
    for (std::size_t i = 0; i < tabla.filas.size(); ++i) {
        // Column 0 holds the code and column 2 the factor. The factor is used twice, as text for
        // the button caption and as a number for the stored value.
        const auto codigo = static_cast<std::uint8_t>(tabla.filas[i][0]);
        SCOPED_TRACE(int(codigo));
        // A new record and dialog for each row, because a click closes the window and alters the
        // record.
        DatosCalculo d = Zanja750();
        CamposFalsos campos(d, FactorFalso);
        TClases t(d, campos);
        t.show();
        QPushButton* b = t.BotonApoyo(codigo);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), "Fap=" + tabla.textos[i][2]);
        b->click();
        EXPECT_EQ(d.TipoApoyo, codigo);
        EXPECT_EQ(d.Fap.valor(), Real48(tabla.filas[i][2]).valor());
    }
}

TEST(TClases, EtiquetasAlMostrarse)
{
    DatosCalculo d = Zanja750();
    d.De = 0.64L;
    // hr 8 gives a cover of 8/8 = 1, far from 0.32, 0.16 and 0.107, so a label filled with another
    // measure can't pass by coincidence.
    d.hr = 8;
    d.Di = 1.6L;
    CamposFalsos campos(d, FactorFalso);
    TClases t(d, campos);
    t.show();
    for (QLabel* l : {t.t11, t.t12, t.t21})
        EXPECT_EQ(T(l), "0.32") << l->objectName().toStdString();
    for (QLabel* l : {t.t13, t.t14})
        EXPECT_EQ(T(l), "0.16");
    for (QLabel* l : {t.t15, t.t16, t.t23, t.T25})
        EXPECT_EQ(T(l), "0.107") << l->objectName().toStdString();
    for (QLabel* l : {t.T31, t.t22, t.t24})
        EXPECT_EQ(T(l), "1");
    EXPECT_EQ(T(t.LSuelo), "0.15");
    EXPECT_EQ(T(t.LRoca), "0.3");
    // Las etiquetas calculadas están en el caso que les toca.
    EXPECT_TRUE(t.findChild<QWidget*>("Caso13")->isAncestorOf(t.T31));
    // The groups are found by objectName, so these names must be kept when the window is changed:
    // with no match findChild returns null.
    EXPECT_TRUE(t.findChild<QWidget*>("Caso11")->isAncestorOf(t.t22));
    EXPECT_TRUE(t.findChild<QWidget*>("Caso11")->isAncestorOf(t.t23));
    EXPECT_TRUE(t.findChild<QWidget*>("Caso12")->isAncestorOf(t.T25));
    EXPECT_TRUE(t.findChild<QWidget*>("Caso10")->isAncestorOf(t.t21));
    EXPECT_TRUE(t.findChild<QWidget*>("Caso06")->isAncestorOf(t.t14));
}

TEST(TClases, CadaBotonEscribeSuApoyoYCierra)
{
    for (const CasoApoyoZanja& caso : CasosApoyoZanja) {
        DatosCalculo d = Zanja750();
        // With hr 8 the computed cover is 1 and differs from the fixed 0.3. With the initial hr 2
        // it would be 0.25, below the minimum, and both groups of codes would end at 0.3.
        d.hr = 8;
        CamposFalsos campos(d, FactorFalso);
        TClases t(d, campos);
        t.show();
        t.BotonApoyo(caso.codigo)->click();
        EXPECT_EQ(t.result(), QDialog::Accepted);
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(d.TipoApoyo, caso.codigo);
        EXPECT_EQ(d.Fap, Real48(caso.factor));
        const bool coberturaCalculada = caso.codigo >= 11;
        EXPECT_EQ(d.h2r, coberturaCalculada ? Real48(1.0L) : Real48(0.3L)) << int(caso.codigo);
    }
}

TEST(TClases, CancelarYEscapeNoEscribenNada)
{
    for (bool escape : {false, true}) {
        InteraccionPrueba interaccion;
        DatosCalculo d = Zanja750();
        // An hr of 0.1 is below the minimum that a support assignment enforces in a Zanja, so an
        // assignment made by mistake would alter the height too.
        d.hr = 0.1;
        // The copy is taken before the dialog exists, so the comparison also covers its
        // construction, its display, the change of page and the help button.
        const DatosCalculo antes = d;
        CamposFalsos campos(d, FactorFalso);
        TClases t(d, campos);
        t.show();
        t.TabbedNotebook1->setCurrentIndex(2);
        t.HelpBtn->click();
        if (escape)
            QTest::keyClick(&t, Qt::Key_Escape);
        else
            t.CancelBtn->click();
        EXPECT_EQ(t.result(), QDialog::Rejected);
        EXPECT_TRUE(d == antes);
        EXPECT_TRUE(campos.escrituras.empty());
        ASSERT_EQ(interaccion.De("MuestraAyuda").size(), 1u);
        EXPECT_EQ(interaccion.De("MuestraAyuda")[0].contexto, 42);
    }
}
