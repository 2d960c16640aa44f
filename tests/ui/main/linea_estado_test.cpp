// Línea de estado de la ventana principal: el texto para cada instalación es el
// resultado de la memoria de cálculo, los cálculos sin resultado dicen qué
// falta, el registro no cambia, y la ventana la rehace tras cada cambio.
#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "project/formato.h"
#include "ui/main/linea_estado.h"
#include "ui/main/ventana_principal.h"
#include "ui/report/contenido_informe.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// El mismo cálculo por la memoria de cálculo: el principio de la línea (carga
// y clase) y su final (la mayor altura válida), tal como salen en sus etiquetas.
struct ComoLaMemoria {
    std::string principio, final;
};

ComoLaMemoria DeLaMemoria(DatosCalculo d)
{
    const ContenidoInforme c = CalculaInforme(d, {}, [](auto&&...) { return ResultadoSi; });
    std::string carga = c["LDCarga"].texto; // "54.973 kN/m2"
    carga.replace(carga.find(" kN/m2"), 6, " kN/m²");
    const std::string clase = c["LDres"].texto.substr(1); // " Clase 60"
    std::string hasta = c["LDhrMax"].texto;               // "(Válido para hr <=13.4 m.)"
    hasta = hasta.substr(std::strlen("(Válido para hr <="));
    hasta = hasta.substr(0, hasta.size() - std::strlen(" m.)"));
    return {"Carga de cálculo " + carga + " · " + clase + " válida para ",
            " ≤ hr ≤ " + hasta + " m"};
}

} // namespace

TEST(LineaEstado, CadaInstalacionDaElResultadoDeLaMemoria)
{
    struct Caso {
        const char* nombre;
        void (*pon)(DatosCalculo&);
        long double fap;
        std::uint8_t apoyo;
    };
    const Caso casos[] = {{"zanja", PonZanja, 2.2L, 3},
                          {"zanja terraplenada", PonZanjaTerraplenada, 1.9L, ApoyoManual},
                          {"terraplén de clase A", PonTerraplen, 1.5L, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosCalculo d;
        c.pon(d);
        d.Fap = c.fap;
        d.TipoApoyo = c.apoyo;
        const DatosCalculo antes = d;
        const std::string texto = TextoLineaEstado(d);
        const ComoLaMemoria memoria = DeLaMemoria(d);
        EXPECT_EQ(texto.rfind(memoria.principio, 0), 0u) << texto;
        ASSERT_GT(texto.size(), memoria.final.size());
        EXPECT_EQ(texto.substr(texto.size() - memoria.final.size()), memoria.final) << texto;
        // Sobre una copia: ni las cargas ni la clase del registro cambian.
        EXPECT_EQ(d.CargaCalculo, antes.CargaCalculo);
        EXPECT_EQ(d.qr, antes.qr);
        EXPECT_EQ(d.TextoClase, antes.TextoClase);
        EXPECT_EQ(d.hr, antes.hr);
        EXPECT_EQ(d.Fap, antes.Fap);
    }
    // El ejemplo resuelto de la zanja: 54.973 kN/m², clase 60.
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    EXPECT_EQ(TextoLineaEstado(d),
              "Carga de cálculo 54.973 kN/m² · Clase 60 válida para 0.4 ≤ hr ≤ "
              "5.8 m");
}

TEST(LineaEstado, SinResultadoDiceQueFalta)
{
    struct Caso {
        const char* nombre;
        void (*cambia)(DatosCalculo&);
        const char* texto;
    };
    const Caso casos[] = {
        {"sin b", [](DatosCalculo& d) { d.b = 0; }, "Sin resultado: falta b"},
        {"sin hr", [](DatosCalculo& d) { d.hr = 0; }, "Sin resultado: falta hr"},
        {"sin factor", [](DatosCalculo& d) { d.Fap = 0; },
         "Sin resultado: falta el factor de apoyo"},
        {"recién empezado",
         [](DatosCalculo& d) {
             d = DatosCalculo{};
             ValoresIniciales(d, nullptr);
         },
         "Sin resultado: faltan Di, hr, b y el factor de apoyo"},
        {"terraplén sin b ni factor",
         [](DatosCalculo& d) {
             PonTerraplen(d);
             d.Fap = 0;
         },
         "Sin resultado: falta el factor de apoyo"},
        {"terraplén de clase B con n 0.7",
         [](DatosCalculo& d) {
             PonTerraplen(d);
             d.TipoApoyo = 1;
         },
         // No "falta el factor de apoyo": la causa verdadera.
         "Sin resultado: el apoyo de clase B no se aplica con n = 0.7: admite n hasta 0.6"},
    };
    for (const Caso& c : casos) {
        DatosCalculo d;
        PonZanja(d);
        d.Fap = 2.2L;
        c.cambia(d);
        EXPECT_EQ(TextoLineaEstado(d), c.texto) << c.nombre;
    }
}

TEST(LineaEstado, CargaPorEncimaDeLaUltimaClase)
{
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 1.1L;
    d.hr = 40;
    d.b = 3;
    const std::string texto = TextoLineaEstado(d);
    EXPECT_NE(texto.find(" · ninguna clase la admite (más de 180 kN/m²)"), std::string::npos)
        << texto;
}

TEST(LineaEstado, LaVentanaLaRehaceTrasCadaCambioSinCajas)
{
    InteraccionPrueba io;
    DatosCalculo registro;
    TForm1 f(registro);
    ASSERT_NE(f.statusBar()->findChild<QLabel*>("LEstado"), nullptr);
    EXPECT_EQ(f.LEstado->text().toStdString(),
              "Sin resultado: faltan Di, hr, b y el factor de apoyo");

    QTest::keyClicks(f.EditDi->lineEdit(), "600");
    QTest::keyClicks(f.EditHr, "2");
    EXPECT_EQ(f.LEstado->text().toStdString(), "Sin resultado: faltan b y el factor de apoyo");
    f.EditB->selectAll();
    QTest::keyClicks(f.EditB, "1");
    f.EFap->selectAll();
    QTest::keyClicks(f.EFap, "2,2");
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    EXPECT_EQ(f.LEstado->text().toStdString(), TextoLineaEstado(d));
    // El tráfico y el cuaderno también la rehacen.
    const QString conCarro = f.LEstado->text();
    f.ComboTrafico->setCurrentIndex(Ninguna);
    emit f.ComboTrafico->activated(Ninguna);
    EXPECT_NE(f.LEstado->text(), conCarro);
    f.TabbedNotebook1->setCurrentIndex(Terraplen);
    EXPECT_EQ(f.LEstado->text().toStdString(), "Sin resultado: falta el factor de apoyo");
    // Ninguna caja, y el registro sin resultados del cálculo.
    EXPECT_TRUE(io.llamadas.empty());
    EXPECT_EQ(registro.CargaCalculo, Real48(0));
    EXPECT_EQ(registro.TextoClase, DatosCalculo{}.TextoClase);
}
