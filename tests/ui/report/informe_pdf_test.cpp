// La memoria impresa en PDF con el código de impresión de verdad y leída de
// vuelta con pdftotext: para cada instalación y cada fórmula ninguna palabra se
// monta sobre otra, cada valor va en una línea con su unidad y la página lleva su
// cabecera y su pie.
#include "ui/report/calculos.h"

#include "comun/interaccion_prueba.h"
#include "comun/informe_prueba.h"
#include "comun/palabras_pdf.h"
#include "ui/printing/impresion.h"

#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Tubo de 600 mm en zanja de 1 m con 2 m de arena arcillosa, sin sobrecargas:
// las cargas de tráfico, puntual y de superficie valen 0.
DatosCalculo Zanja()
{
    DatosCalculo d = ZanjaDe600();
    d.TipoApoyo = 3;
    d.TipoTrafico = Ninguna;
    d.AvisoComparacion = false;
    d.NombreFichero = "/datos/colector.txt";
    return d;
}

DatosCalculo Terraplen(long double hr)
{
    DatosCalculo d = Zanja();
    d.TipoInstalacion = ::Terraplen;
    d.TipoBase = SueloNatural;
    d.Di = 0.8L;
    d.Es = 0.1L;
    d.De = 1;
    d.hr = hr;
    d.b = 0;
    d.TipoApoyo = 0;
    d.n = 0;
    d.Fap = 2.85L;
    return d;
}

DatosCalculo ZanjaTerraplenada(long double hr)
{
    DatosCalculo d = Zanja();
    d.TipoInstalacion = ::ZanjaTerraplenada;
    d.Di = 1;
    d.Es = 0.1L;
    d.De = 1.2L;
    d.hr = hr;
    d.b = 1.5L;
    d.h2r = 1;
    d.qp = 5;
    d.D = 1;
    d.qs = 1;
    d.TipoTrafico = Carro600;
    return d;
}

struct Caso {
    const char* nombre;
    DatosCalculo datos;
    const char* formula;
};

TextosVentanaPrincipal Textos(const DatosCalculo& d)
{
    // Una línea de la obra más larga que su cuadro: en papel se corta en su borde.
    return TextosDe(d,
                    {"Colector de pluviales del polígono industrial norte, fase 2", "Tramo 3",
                     "Calle Mayor", "600 m", "PK 1+200"},
                    {"Zanja tipo A con entibación", "Talud 1:5"},
                    {"Ayuntamiento", "Área de obras", "Expediente 12/2026"});
}

// Un valor con su unidad: número seguido de la unidad en la misma línea.
const QRegularExpression
    ValorConUnidad(R"((\d+(\.\d+)?)\s?(mm\.|m\.|kN/m2|kN/m3|kN/m|t/m²\.|t\.|m\.\)))");

TEST(MemoriaEnPdf, CadaInstalacionYCadaFormulaSinTextosMontadosNiPartidos)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    const Caso casos[] = {
        {"zanja", Zanja(), "Formula1"},
        {"zanja, rige el terraplén",
         [] {
             DatosCalculo d = Zanja();
             d.hr = 3;
             d.b = 3;
             d.De = 0.8L;
             return d;
         }(),
         "Formula3"},
        {"terraplén bajo el plano", Terraplen(1), "Formula2"},
        {"terraplén sobre el plano", Terraplen(5), "Formula3"},
        {"zanja terraplenada bajo el plano", ZanjaTerraplenada(1), "Formula4"},
        {"zanja terraplenada sobre el plano", ZanjaTerraplenada(3), "Formula5"},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        InteraccionPrueba io;
        io.respuestaPorDefecto = ResultadoOk;
        DatosCalculo d = c.datos;
        TCalculos v(Textos(d), d);
        v.show();
        ASSERT_EQ(v.Contenido().Formula, c.formula);

        const QString pdf = dir.filePath(QString(c.formula) + ".pdf");
        QPrinter impresora(QPrinter::HighResolution);
        PreparaImpresoraPdf(impresora, pdf);
        SalidaImpresora salida(impresora);
        ASSERT_EQ(ImprimeVentana(v, salida), ResultadoImpresion::Impresa);

        const auto paginas = LeePdf(pdf);
        ASSERT_EQ(paginas.size(), 1u);
        const PaginaPdf& hoja = paginas[0];
        const auto montadas = PalabrasMontadas(hoja);
        EXPECT_TRUE(montadas.empty()) << ::testing::PrintToString(montadas);

        // Cada valor con unidad de una etiqueta sale entero en una línea.
        QString texto = hoja.Texto();
        texto.replace(QChar(0x00A0), ' ');
        for (const QLabel* l : v.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!l->isVisibleTo(&v))
                continue;
            for (auto it = ValorConUnidad.globalMatch(l->text()); it.hasNext();) {
                const QString valor = it.next().captured(0);
                EXPECT_TRUE(texto.contains(valor))
                    << l->objectName().toStdString() << ": «" << valor.toStdString() << "»\n"
                    << texto.toStdString();
            }
        }
        // Ninguna línea empieza por una unidad suelta.
        for (const LineaPdf& linea : hoja.lineas)
            EXPECT_FALSE(QRegularExpression(R"(^(mm\.|m\.|kN/m\S*|t/m²\.|m\.\))$)")
                             .match(linea.palabras.front().texto)
                             .hasMatch())
                << linea.Texto().toStdString();

        // El "=" que cierra la carga de cálculo queda a la derecha de la fracción.
        const auto palabras = hoja.Palabras();
        auto busca = [&](const QString& t) {
            std::vector<PalabraPdf> r;
            std::copy_if(palabras.begin(), palabras.end(), std::back_inserter(r),
                         [&](const PalabraPdf& p) { return p.texto == t; });
            return r;
        };
        const auto carga = busca("CARGA");
        const auto numerador = busca("1.5");
        const auto denominador = busca("Di");
        ASSERT_EQ(carga.size(), 1u);
        ASSERT_FALSE(numerador.empty());
        ASSERT_FALSE(denominador.empty());
        const double finFraccion =
            std::max(numerador.back().caja.right(), denominador.back().caja.right());
        double igual = 0;
        for (const PalabraPdf& p : busca("="))
            if (std::abs(p.caja.top() - carga[0].caja.top()) < 1)
                igual = std::max(igual, p.caja.left());
        EXPECT_GT(igual, finFraccion);

        // Cabecera y pie, y la obra cortada en el borde de su cuadro.
        for (const char* t : {"colector.txt", "Cálculo mecánico de tubos UNE 127 010", "Página 1",
                              "Colector de pluviales del polígono industrial norte, fase 2"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
        EXPECT_EQ(texto.count("Colector de pluviales"), 2); // cabecera (entera) y cuadro (cortada)
    }
}

// Salida a PDF que guarda además las páginas compuestas (sus recuadros).
class SalidaQueGuarda : public SalidaImpresora {
public:
    using SalidaImpresora::SalidaImpresora;
    bool Imprime(const QString& titulo, const Pagina& pagina) override
    {
        paginas.push_back(pagina);
        return SalidaImpresora::Imprime(titulo, pagina);
    }
    std::vector<Pagina> paginas;
};

TEST(MemoriaEnPdf, RegistrosHostilesSinLineasPerdidasNiPalabrasFueraDeSuRecuadro)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    struct Hostil {
        const char* nombre;
        DatosCalculo datos;
    };
    const Hostil casos[] = {
        {"zanja con textos largos", Zanja()},
        {"terraplén sobre roca (no asentable)",
         [] {
             DatosCalculo d = Terraplen(5);
             d.TipoBase = Roca;
             return d;
         }()},
        {"terraplén con números enormes",
         [] {
             DatosCalculo d = Terraplen(987654.321L);
             d.Di = 17.6L;
             d.Es = 0.2L;
             d.De = 18;
             d.qs = 123456.789L;
             return d;
         }()},
        {"zanja terraplenada con números enormes",
         [] {
             DatosCalculo d = ZanjaTerraplenada(123456.789L);
             d.b = 98765.432L;
             d.h2r = 54321.123L;
             d.qp = 99999.999L;
             d.D = 1234.5L;
             return d;
         }()},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Hostil& c : casos) {
        SCOPED_TRACE(c.nombre);
        InteraccionPrueba io;
        io.respuestaPorDefecto = ResultadoOk;
        DatosCalculo d = c.datos;
        TextosVentanaPrincipal t = TextosDe(
            d,
            {"Colector de pluviales del polígono industrial norte, fase 2, con un nombre que no "
             "cabe en una línea del cuadro",
             "Tramo 3"},
            {"Zanja tipo A con entibación cuajada y agotamiento por bombeo continuo"},
            {"Ayuntamiento de Villanueva del Arzobispo", "Área de obras y servicios",
             "Expediente 12/2026"});
        TCalculos v(t, d);
        v.show();

        const QString pdf = dir.filePath(QString("hostil%1.pdf").arg(++n));
        QPrinter impresora(QPrinter::HighResolution);
        PreparaImpresoraPdf(impresora, pdf);
        SalidaQueGuarda salida(impresora);
        ASSERT_EQ(ImprimeVentana(v, salida), ResultadoImpresion::Impresa);
        ASSERT_EQ(salida.paginas.size(), 1u);
        const auto paginas = LeePdf(pdf);
        ASSERT_EQ(paginas.size(), 1u);
        const PaginaPdf& hoja = paginas[0];
        EXPECT_TRUE(PalabrasMontadas(hoja).empty())
            << ::testing::PrintToString(PalabrasMontadas(hoja));

        // Ninguna palabra de ninguna etiqueta ni línea de texto se pierde ni se
        // corta (la cabecera acorta la obra con "…": la entera va en su cuadro).
        const double puntos = 72.0 / impresora.resolution();
        const QPoint origen =
            impresora.pageLayout().paintRectPixels(impresora.resolution()).topLeft();
        const double arribaVentana = (salida.paginas[0].ventana.top() + origen.y()) * puntos;
        QString texto;
        for (const LineaPdf& l : hoja.lineas)
            if (l.caja.top() >= arribaVentana)
                texto += l.Texto();
        texto.remove(QChar(0x00A0)).remove(' ');
        EXPECT_FALSE(texto.contains(QChar(0x2026))) << texto.toStdString();
        QStringList datos;
        for (const QLabel* l : v.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->isVisibleTo(&v))
                datos << l->text();
        for (const auto& lineas : {t.Obra, t.Seccion, t.Cliente})
            for (const std::string& linea : lineas)
                datos << QString::fromStdString(linea);
        for (const QString& dato : datos)
            for (const QString& palabra :
                 dato.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts))
                EXPECT_TRUE(texto.contains(palabra))
                    << "«" << palabra.toStdString() << "» de «" << dato.toStdString() << "»";

        // Cada palabra que empieza dentro de un recuadro acaba dentro de él.
        for (const OperacionPagina& op : salida.paginas[0].operaciones) {
            if (op.tipo != OperacionPagina::Tipo::Rectangulo)
                continue;
            const QRectF recuadro(
                QPointF((op.caja.L + origen.x()) * puntos, (op.caja.T + origen.y()) * puntos),
                QPointF((op.caja.R + origen.x()) * puntos, (op.caja.B + origen.y()) * puntos));
            for (const PalabraPdf& p : hoja.Palabras()) {
                if (recuadro.contains(p.caja.topLeft() + QPointF(0.5, 1.5))) {
                    EXPECT_TRUE(p.caja.right() <= recuadro.right() + 0.5 &&
                                p.caja.bottom() <= recuadro.bottom() + 1.5)
                        << "«" << p.texto.toStdString() << "» fuera de su recuadro";
                }
            }
        }
    }
}

} // namespace
