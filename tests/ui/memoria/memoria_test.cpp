// La memoria en PDF: su contenido sale de las funciones de contenido de la
// memoria de la ventana, de la tabla de clases y de los gráficos, y el PDF
// leído con pdftotext dice lo mismo que la ventana.
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/memoria_pdf.h"

#include "comun/informe_prueba.h"
#include "comun/registros_resultados.h"
#include "engine/apoyo_terraplen.h"
#include "engine/curvas_carga.h"
#include "project/formato.h"
#include "project/interaccion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TextosVentanaPrincipal Textos(const DatosCalculo& d)
{
    return TextosDe(d, {"Colector de prueba", "tramo 2"}, {"Sección S-1"}, {"Ayuntamiento"});
}

// Una instalación de cada tipo, con cargas puntual y de superficie en la zanja.
struct Caso {
    const char* nombre;
    DatosCalculo d;
};

std::vector<Caso> Casos()
{
    Caso zanja{"zanja", {}};
    PonZanja(zanja.d);
    zanja.d.Fap = 2.2L;
    zanja.d.TipoApoyo = 5;
    zanja.d.qp = 5;
    zanja.d.D = 1;
    zanja.d.qs = 1;
    Caso terraplen{"terraplén", {}};
    PonTerraplen(terraplen.d);
    terraplen.d.TipoApoyo = 0;
    terraplen.d.Fap = FactorApoyoTerraplen(terraplen.d.n, terraplen.d.hr, terraplen.d.De, 1);
    Caso zt{"zanja terraplenada", {}};
    PonZanjaTerraplenada(zt.d);
    zt.d.Fap = 1.9L;
    zt.d.TipoApoyo = 10;
    return {zanja, terraplen, zt};
}

// El texto de un PDF (pdftotext, UTF-8); cada página termina en un salto de página.
QString TextoPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext parte las líneas largas y junta palabras con blancos variables.
QString Junto(const QString& s)
{
    return QString(s).remove(QRegularExpression("\\s+"));
}

} // namespace

TEST(CalculaMemoria, LosNumerosSonLosDeLaMemoriaDeLaVentanaYElRegistroNoCambia)
{
    for (Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const DatosCalculo antes = c.d;
        const ContenidoMemoria m = CalculaMemoria(c.d, Textos(c.d), QDate(2026, 12, 24));
        EXPECT_TRUE(c.d == antes);

        DatosCalculo copia = c.d;
        const ContenidoInforme informe =
            CalculaInforme(copia, Textos(c.d), [](auto&&...) { return ResultadoSi; });
        for (const auto& [nombre, etiqueta] : informe.Etiquetas)
            EXPECT_EQ(m.informe[nombre].texto, etiqueta.texto) << nombre;
        ASSERT_EQ(m.cargas.size(), 6u);
        EXPECT_EQ(m.cargas[0].resultado, informe["LDQ1"].texto.substr(4)); // sin "qr= "
        EXPECT_EQ(m.cargas[1].resultado, informe["LDQ2"].texto);
        EXPECT_EQ(m.cargas[2].resultado, informe["LDQ3"].texto);
        EXPECT_EQ(m.cargas[3].resultado, informe["LDQ4"].texto);
        EXPECT_EQ(m.cargas[4].resultado, informe["LDQtotal"].texto);
        EXPECT_EQ(m.cargas[5].resultado, informe["LDCarga"].texto);
        EXPECT_EQ(" " + m.clase, informe["LDres"].texto);
        EXPECT_EQ(m.validez, informe["LDhrMax"].texto);
        EXPECT_EQ(m.fichero, "sin guardar");
        EXPECT_EQ(m.fecha, "24/12/2026");

        // La tabla de clases y los gráficos, los de sus ventanas.
        DatosCalculo r = c.d;
        const ContenidoTablaResultados tabla = ContenidoResultados(r);
        std::size_t celdas = 0;
        for (const auto& fila : m.celdasTabla)
            for (const CeldaVisible& celda : fila) {
                ASSERT_LT(celdas, tabla.celdas.size());
                EXPECT_EQ(celda.texto, tabla.celdas[celdas].texto);
                EXPECT_EQ(celda.color, tabla.celdas[celdas++].color);
            }
        EXPECT_EQ(celdas, tabla.celdas.size());
        const CurvasCarga curvas = CalculaCurvasCarga(c.d);
        EXPECT_EQ(m.graficoCarga.series[0].puntos, GraficoCargaCalculo(curvas).series[0].puntos);
        EXPECT_EQ(m.diametros.alturas.size(), 20u);
    }
}

TEST(CalculaMemoria, FormulaDelRellenoReglaDeLaMenorYAvisos)
{
    std::vector<Caso> casos = Casos();
    // Zanja: la fórmula de Marston con sus números; 600 con 75 mm de pared y
    // zanja de 1 m (pide 1.45): aviso de resguardo, no de espesor.
    const ContenidoMemoria zanja = CalculaMemoria(casos[0].d, Textos(casos[0].d));
    EXPECT_EQ(zanja.formula, "Formula1");
    EXPECT_EQ(zanja.cargas[0].lineas.front(), "qr = Cz · γ · hr · b");
    EXPECT_EQ(zanja.cargas[0].lineas.back(), "qr = 0.752 · 19.2 · 2 · 1 = 28.876 kN/m");
    EXPECT_EQ(zanja.cargas[5].lineas.back(), "q = 56.266 · 1.5 / (2.2 · 0.6) = 63.938 kN/m²");
    EXPECT_FALSE(zanja.regla);
    ASSERT_EQ(zanja.avisos.size(), 1u);
    EXPECT_EQ(zanja.avisos[0], "Es recomendable mantener al menos 0.35 m. a ambos lados del tubo.");

    // Zanja ancha: la carga del terraplén es la menor y la memoria lo dice con las dos cargas.
    DatosCalculo ancha = casos[0].d;
    ancha.b = 3;
    ancha.De = 0.8L;
    ancha.Es = 0.07L; // menos que los 75 mm del catálogo
    ancha.hr = 3;
    const ContenidoMemoria m = CalculaMemoria(ancha, Textos(ancha));
    ASSERT_TRUE(m.regla);
    EXPECT_EQ(*m.regla,
              "La carga del relleno la decide la regla de la menor: rige la instalación en "
              "TERRAPLÉN, con 66.313 kN/m, frente a 149.289 kN/m en ZANJA.");
    EXPECT_EQ(m.formula, "Formula3");
    ASSERT_EQ(m.avisos.size(), 1u);
    EXPECT_EQ(m.avisos[0], "La Norma UNE 127.100 recomienda un espesor de pared mínimo de 75 mm.");

    // Terraplén: Ct por encima del plano, el ho de la memoria y la clase de apoyo.
    const ContenidoMemoria t = CalculaMemoria(casos[1].d, Textos(casos[1].d));
    EXPECT_EQ(t.formula, "Formula3");
    EXPECT_NE(t.cargas[0].lineas[2].find("ho = 1.17 m"), std::string::npos)
        << t.cargas[0].lineas[2];
    EXPECT_EQ(t.cargas[0].lineas.back(), "qr = 1.368 · 19.2 · 5 · 1 = 131.368 kN/m");
    EXPECT_EQ(t.filasTabla, (std::vector<std::string>{"Clase A", "Clase B", "Clase C"}));
    EXPECT_EQ(t.factorN, "n = h'r/De = 0.7");
    // La carga de superficie del terraplén, con la altura equivalente he.
    DatosCalculo conSuperficie = casos[1].d;
    conSuperficie.qs = 0.5L;
    const ContenidoMemoria s = CalculaMemoria(conSuperficie, Textos(conSuperficie));
    EXPECT_EQ(s.cargas[3].lineas.back(), "he = 9.8 · q / γ = 9.8 · 0.5 / 19.2 = 0.255 m");

    // Un cálculo que falla (factor de apoyo 0) deja las cargas en 0, como la
    // ventana, pero la memoria no escribe que 0.752 · 19.2 · 2 · 1 o una
    // división por 0 valgan 0.
    DatosCalculo sinFactor = casos[0].d;
    sinFactor.Fap = 0;
    const ContenidoMemoria f = CalculaMemoria(sinFactor, Textos(sinFactor));
    EXPECT_EQ(f.clase, "Error");
    EXPECT_EQ(f.cargas[0].resultado, "0 kN/m");
    EXPECT_EQ(f.cargas[0].lineas.back(),
              "qr = 0.752 · 19.2 · 2 · 1 (sin resultado: el cálculo no es válido)");
    EXPECT_EQ(f.cargas[5].lineas.back(),
              "q = 0 · 1.5 / (0 · 0.6) (sin resultado: el cálculo no es válido)");
    EXPECT_EQ(f.cargas[5].resultado, "0 kN/m2");
    // Con hr 0 el coeficiente de Marston es una división por 0: tampoco vale 0.
    DatosCalculo sinAltura = casos[0].d;
    sinAltura.hr = 0;
    const ContenidoMemoria h = CalculaMemoria(sinAltura, Textos(sinAltura));
    EXPECT_EQ(h.clase, "Error");
    EXPECT_EQ(h.cargas[0].lineas[1],
              "Cz = (1 − e^(−2·λμ'·hr/b)) / (2·λμ'·hr/b) (sin resultado: el cálculo no es válido)");
    EXPECT_EQ(h.cargas[0].lineas.back(),
              "qr = Cz · 19.2 · 0 · 1 (sin resultado: el cálculo no es válido)");
}

TEST(NombreApoyo, ComoLosDialogosDeApoyo)
{
    EXPECT_EQ(NombreApoyo(0), "Clase A");
    EXPECT_EQ(NombreApoyo(3), "Hormigón 180º, Relleno Compactado 95% P.N.");
    EXPECT_EQ(NombreApoyo(8), "Hormigón 90º, Relleno Selecionado Sin Compactar");
    EXPECT_EQ(NombreApoyo(11), "Granular, Relleno Compactado, apoyo de 90 grados");
    EXPECT_EQ(NombreApoyo(13), "Directo, Relleno Fino");
    EXPECT_EQ(NombreApoyo(ApoyoManual), "Factor de apoyo escrito a mano");
}

TEST(MemoriaPdf, CadaInstalacionLeidaConPdftotext)
{
    QTemporaryDir dir;
    for (Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const ContenidoMemoria m = CalculaMemoria(c.d, Textos(c.d), QDate(2026, 12, 24));
        const QString pdf = dir.filePath("memoria.pdf");
        ASSERT_EQ(EscribeMemoriaPdf(m, pdf), std::nullopt);
        const QString texto = TextoPdf(pdf);
        const QString junto = Junto(texto);
        EXPECT_EQ(texto.count('\f'), 5) << texto.toStdString();
        EXPECT_EQ(PaginasMemoria(m), 5);
        for (const QString& s :
             {QString("Memoria de cálculo mecánico de tubos de hormigón armado"),
              QString("Colector de prueba"), QString("Sección S-1"), QString("Ayuntamiento"),
              QString("Versión 1.7"), QString("Página 1 de 5"), QString("Página 5 de 5"),
              QString("24/12/2026"), QString("sin guardar")})
            EXPECT_TRUE(texto.contains(s)) << s.toStdString();
        // Las entradas, las cargas, la carga de cálculo y la clase como los da la memoria de la
        // ventana.
        for (const FilaMemoria& f : m.datos)
            EXPECT_TRUE(junto.contains(Junto(QString::fromStdString(f.concepto + f.valor))))
                << f.concepto << " " << f.valor;
        for (const CargaMemoria& carga : m.cargas)
            EXPECT_TRUE(junto.contains(
                Junto(QString::fromStdString(carga.concepto + " = " + carga.resultado))))
                << carga.concepto << " " << carga.resultado;
        EXPECT_TRUE(junto.contains(Junto(QString::fromStdString(m.informe["LDCarga"].texto))));
        EXPECT_TRUE(junto.contains(Junto(QString::fromStdString(m.clase + m.validez))));
        // Los gráficos son texto del PDF, no imágenes.
        EXPECT_TRUE(texto.contains("CARGA DE CÁLCULO"));
        EXPECT_TRUE(texto.contains("Altura de relleno hr (m)"));
        EXPECT_TRUE(texto.contains("Clases por diámetro y altura de relleno"));
    }
}

TEST(MemoriaPdf, UnFalloSeDiceYNoDejaFichero)
{
    QTemporaryDir dir;
    DatosCalculo d;
    PonZanja(d);
    const ContenidoMemoria m = CalculaMemoria(d, Textos(d));
    EXPECT_NE(EscribeMemoriaPdf(m, dir.filePath("no/existe/memoria.pdf")), std::nullopt);
    EXPECT_FALSE(QFile::exists(dir.filePath("no/existe/memoria.pdf")));
    // Un dispositivo que no admite lo escrito: el fallo se dice.
    EXPECT_NE(EscribeMemoriaPdf(m, "/dev/full"), std::nullopt);
}
