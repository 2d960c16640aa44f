// Impresión de ventanas: qué controles salen y cómo, trabajos por copia,
// "Parar..." y fallos de la impresora.
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/impresion.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/marco.h"

#include "comun/interaccion_prueba.h"
#include "comun/palabras_pdf.h"
#include "project/datos_calculo.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Tipo = OperacionPagina::Tipo;

const QByteArray SvgCuadro =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
    R"(<rect x="1" y="1" width="98" height="48" fill="none" stroke="black" stroke-width="2"/>)"
    R"(<circle cx="50" cy="25" r="20" fill="none" stroke="black" stroke-width="3"/></svg>)";

// Lienzo de medidas fijas: 10 píxeles por carácter y 20 de alto.
class LienzoFijo : public LienzoPagina {
public:
    LienzoFijo() : LienzoPagina(nullptr) {}
    QSize MedidaTexto(const QString& t) const override { return {10 * int(t.size()), 20}; }
};

QFont Fuente(int pixeles, bool negrita = false)
{
    QFont f("Arial");
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}

QLabel* Etiqueta(QWidget& padre, const QString& texto, const QRect& lugar, int pixeles = 8)
{
    auto* l = new QLabel(texto, &padre);
    l->setGeometry(lugar);
    l->setFont(Fuente(pixeles));
    return l;
}

std::unique_ptr<QWidget> Ventana(int ancho, int alto, const QColor& fondo = Qt::white)
{
    auto v = std::make_unique<QWidget>();
    v->resize(ancho, alto);
    QPalette p = v->palette();
    p.setColor(QPalette::Window, fondo);
    v->setPalette(p);
    v->setAutoFillBackground(true);
    return v;
}

// Ventana de 100 × 200 en una página de 500 × 1000: escala 4, esquina en 50, 100.
const Encuadre EncuadrePrueba = CalculaEncuadre(500, 1000, 100, 200);

Pagina Compone(QWidget& ventana)
{
    LienzoFijo lienzo;
    EXPECT_TRUE(ComponePagina(ventana, EncuadrePrueba, lienzo));
    return lienzo.PaginaCompuesta();
}

std::vector<QString> Textos(const Pagina& p)
{
    std::vector<QString> r;
    for (const auto& op : p.operaciones)
        if (op.tipo == Tipo::Texto)
            r.push_back(op.texto);
    return r;
}

TEST(ComponePagina, SoloHijosDirectosVisiblesDeLasClasesQueSeImprimenEnOrdenDeCreacion)
{
    ASSERT_DOUBLE_EQ(EncuadrePrueba.escala, 4.0);
    auto v = Ventana(100, 200);
    auto* marco = new Marco(v.get());
    marco->setGeometry(10, 10, 50, 20);
    Etiqueta(*v, "Uno", QRect(12, 12, 40, 10));
    Etiqueta(*v, "Oculta", QRect(12, 30, 40, 10))->hide();
    (new QPushButton("Imprimir", v.get()))->setGeometry(0, 40, 80, 24);
    auto* panel = new QFrame(v.get());
    panel->setGeometry(0, 70, 100, 40);
    Etiqueta(*panel, "Dentro", QRect(2, 2, 60, 10));
    auto* sinMarca = new ImagenVectorial(v.get());
    sinMarca->PonSvg(SvgCuadro);
    sinMarca->setGeometry(0, 120, 20, 10);
    auto* conMarca = new ImagenVectorial(v.get());
    conMarca->PonSvg(SvgCuadro);
    conMarca->PonMarcaImpresion(true);
    conMarca->setGeometry(20, 120, 60, 60);
    auto* obra = new QPlainTextEdit(v.get());
    obra->setPlainText("a\nb");
    obra->setReadOnly(true);
    obra->setFont(Fuente(8));
    obra->setGeometry(5, 185, 90, 10);
    (new QPlainTextEdit("editable", v.get()))->setGeometry(0, 0, 10, 10);

    const Pagina p = Compone(*v);
    // De la caja de texto solo cabe la primera línea en su alto: sale cortada a
    // la vista.
    ASSERT_EQ(p.operaciones.size(), 4u);
    EXPECT_EQ(p.operaciones[0].tipo, Tipo::Rectangulo);
    EXPECT_EQ(p.operaciones[0].caja, (Caja{90, 140, 290, 220}));
    EXPECT_EQ(p.operaciones[1].texto, "Uno");
    EXPECT_EQ(p.operaciones[1].punto, QPoint(98 + 8, 148 + 8)); // caja + margen Trunc(2 · 4)
    EXPECT_EQ(p.operaciones[2].tipo, Tipo::Imagen);
    EXPECT_EQ(p.operaciones[2].imagen, conMarca);
    EXPECT_EQ(Textos(p), (std::vector<QString>{"Uno", "a…"}));

    // Un panel a la vista o no, lo de dentro no sale; ocultar un control lo quita.
    panel->hide();
    marco->hide();
    EXPECT_EQ(Compone(*v).operaciones.front().texto, "Uno");
}

TEST(ComponePagina, RecuadroSoloParaEtiquetasConFondoPropioDeOtroColor)
{
    const QColor granate(128, 0, 0), verdeAzulado(0, 128, 128);
    struct Caso {
        const char* nombre;
        bool rellena;
        QColor color;
        bool recuadro;
    };
    const Caso casos[] = {
        {"celda en verde azulado", true, verdeAzulado, true},
        {"encabezado del color de la ventana", true, granate, false},
        {"sin fondo propio, aunque su paleta diga otro color", false, verdeAzulado, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = Ventana(100, 200, granate);
        QLabel* l = Etiqueta(*v, "60", QRect(10, 20, 30, 15));
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, c.color);
        l->setPalette(pal);
        l->setAutoFillBackground(c.rellena);
        const Pagina p = Compone(*v);
        ASSERT_FALSE(p.operaciones.empty());
        EXPECT_EQ(p.operaciones.front().tipo == Tipo::Rectangulo, c.recuadro);
        if (c.recuadro) {
            EXPECT_EQ(p.operaciones.front().caja, (Caja{90, 180, 210, 240}));
        }
        EXPECT_EQ(Textos(p), (std::vector<QString>{"60"}));
    }
}

TEST(ComponePagina, ValorAlineadoALaDerechaEmpiezaUnaVezYMediaDecimaSuAnchoAntesDelBorde)
{
    auto v = Ventana(100, 200);
    Etiqueta(*v, "12.5 kN/m", QRect(20, 50, 60, 13))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Etiqueta(*v, "izquierda", QRect(20, 70, 60, 13));
    const Pagina p = Compone(*v);
    // Caja 130..370; ancho del texto 90 → L := 370 − Trunc(99) = 271; margen 8.
    ASSERT_EQ(p.operaciones.size(), 3u);
    EXPECT_EQ(p.operaciones[0].texto, "12.5 ");
    EXPECT_EQ(p.operaciones[0].punto, QPoint(271 + 8, 300 + 8));
    EXPECT_EQ(p.operaciones[1].texto, "kN/m");
    EXPECT_EQ(p.operaciones[1].punto, QPoint(271 + 8 + 50, 300 + 8));
    EXPECT_EQ(p.operaciones[2].punto, QPoint(130 + 8, 380 + 8));
}

TEST(ComponePagina, FuenteDeImpresoraConNombreEstiloYAlturaAEscala)
{
    auto v = Ventana(100, 200);
    QLabel* l = Etiqueta(*v, "Qtotal", QRect(0, 0, 50, 13));
    // Arial 8: celda de 8 píxeles, cuadratín de 7 en pantalla (celda 7,82).
    l->setFont(FuenteArial(8, true, true));
    ASSERT_EQ(l->font().pixelSize(), 7);
    const Pagina p = Compone(*v);
    ASSERT_EQ(p.operaciones.size(), 1u);
    const QFont& impresa = p.operaciones[0].fuente;
    // Celda Trunc(7,82 · 4 · 0,9) = 28 en papel: cuadratín 28 · 2048 / 2288 = 25.
    EXPECT_EQ(impresa.pixelSize(), 25);
    EXPECT_EQ(impresa.family(), "Arial");
    EXPECT_TRUE(impresa.bold());
    EXPECT_TRUE(impresa.underline());
    EXPECT_FALSE(impresa.italic());
}

TEST(ComponePagina, CajaDeTextoLineaALineaYDibujoConSusProporciones)
{
    auto v = Ventana(100, 200);
    auto* obra = new QPlainTextEdit(v.get());
    obra->setReadOnly(true);
    obra->setFont(Fuente(8));
    obra->setPlainText("Obra\nTramo 3 con un nombre muy largo y más\n\nno cabe");
    obra->setGeometry(10, 10, 80, 20);
    auto* imagen = new ImagenVectorial(v.get());
    imagen->PonSvg(SvgCuadro); // tamaño propio 100 × 50
    imagen->PonMarcaImpresion(true);
    imagen->setGeometry(10, 60, 60, 60);

    const Pagina p = Compone(*v);
    // Cuatro líneas de 20 no caben en el alto de la caja (80, margen 8) y la
    // letra no se puede reducir (el lienzo no tiene dispositivo): el texto se
    // parte en palabras dentro de los 320 de ancho y, como tampoco cabe, la
    // última línea que cabe acaba en "…" a la vista.
    EXPECT_EQ(Textos(p), (std::vector<QString>{"Obra", "Tramo ", "3 ", "con ", "un ", "nombre ",
                                               "muy", "largo ", "y ", "más…"}));
    EXPECT_EQ(p.operaciones[0].punto, QPoint(90 + 8, 140 + 8));
    EXPECT_EQ(p.operaciones[1].punto, QPoint(90 + 8, 140 + 20 + 8));
    EXPECT_EQ(p.operaciones[7].punto, QPoint(90 + 8, 140 + 40 + 8));
    // s2 = mín(4·60/100, 4·60/50) = 2,4 → 240 × 120 en la esquina de la caja.
    EXPECT_EQ(p.operaciones.back().tipo, Tipo::Imagen);
    EXPECT_EQ(p.operaciones.back().destino, QRect(90, 340, 240, 120));
}

// Destino de pruebas: anota cada trabajo con su título y su página.
class SalidaRegistro : public SalidaImpresion {
public:
    QSize area{2000, 3000};
    bool falla = false;
    std::function<void()> alImprimir;
    std::vector<QString> titulos;
    std::vector<Pagina> paginas;
    int documentos = 0; // trabajos de varias páginas

    QSize AreaImprimible() override { return area; }
    bool ImprimeDocumento(const QString& titulo, const std::vector<Pagina>& p) override
    {
        ++documentos;
        return SalidaImpresion::ImprimeDocumento(titulo, p);
    }
    const QPaintDevice* DispositivoMedidas() override { return &medidas_; }
    bool Imprime(const QString& titulo, const Pagina& pagina) override
    {
        titulos.push_back(titulo);
        paginas.push_back(pagina);
        if (alImprimir)
            alImprimir();
        return !falla;
    }

private:
    QImage medidas_{16, 16, QImage::Format_RGB32};
};

class Trabajos : public testing::Test {
protected:
    Trabajos()
    {
        interaccion.respuestaPorDefecto = ResultadoOk;
        PonSalidaImpresion(&salida);
        ImpresoraCompartida().setCopyCount(1);
        ventana = Ventana(300, 400);
        Etiqueta(*ventana, "Clase mínima exigible:", QRect(0, 10, 150, 14), 11);
        Etiqueta(*ventana, "60", QRect(160, 10, 40, 14), 11);
        parar = new QPushButton("Parar...", ventana.get());
        QObject::connect(parar, &QPushButton::clicked, [] { ParaImpresion(); });
    }
    ~Trabajos() override
    {
        PonSalidaImpresion(nullptr);
        ImpresoraCompartida().setCopyCount(1);
    }

    void Copias(int n, bool aceptar = true)
    {
        ImpresoraCompartida().setCopyCount(n);
        interaccion.impresion.push_back(aceptar);
    }
    // Pulsa "Parar..." en cuanto se atienda la entrada.
    void PararEnseguida() { QTimer::singleShot(0, parar, &QPushButton::click); }

    InteraccionPrueba interaccion;
    SalidaRegistro salida;
    DatosCalculo registro; // el de la ventana que se imprime
    std::unique_ptr<QWidget> ventana;
    QPushButton* parar = nullptr;
};

TEST_F(Trabajos, CadaCopiaEsUnTrabajoConSuTitulo)
{
    Copias(2);
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(interaccion.De("DialogoImprimir").size(), 1u);
    EXPECT_EQ(salida.titulos, (std::vector<QString>{"Calculo UNE 127 010", "Calculo UNE 127 010"}));
    EXPECT_EQ(Textos(salida.paginas[1]),
              (std::vector<QString>{"Clase ", "mínima ", "exigible:", "60"}));
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    // El diálogo vuelve a ofrecer las copias elegidas.
    EXPECT_EQ(ImpresoraCompartida().copyCount(), 2);
    EXPECT_FALSE(ImpresionEnCurso());
}

// Una ventana con identificación la lleva en su página, alrededor de lo que
// ocupa la ventana; una sin ella sale sin cabecera ni pie.
class VentanaConCabecera : public QWidget, public VentanaIdentificada {
public:
    IdentificacionPagina Identificacion() const override
    {
        IdentificacionPagina id;
        id.obra = "Colector";
        return id;
    }
};

TEST_F(Trabajos, LaVentanaIdentificadaLlevaCabeceraYPie)
{
    VentanaConCabecera identificada;
    identificada.resize(300, 400);
    ASSERT_EQ(ImprimeVentana(identificada, salida), ResultadoImpresion::Impresa);
    ASSERT_EQ(ImprimeVentana(*ventana, salida), ResultadoImpresion::Impresa);
    ASSERT_EQ(salida.paginas.size(), 2u);
    const Pagina& pagina = salida.paginas[0];
    ASSERT_TRUE(pagina.identificacion);
    EXPECT_EQ(pagina.identificacion->obra, "Colector");
    const Encuadre e = CalculaEncuadre(2000, 3000, 300, 400);
    EXPECT_EQ(pagina.area, QRect(0, 0, 2000, 3000));
    EXPECT_EQ(pagina.ventana, QRect(e.offX, e.offY, Trunc(e.escala * 300), Trunc(e.escala * 400)));
    EXPECT_FALSE(salida.paginas[1].identificacion);
}

// Sin impresoras instaladas "Imprimir" lo dice y, si se acepta, imprime la
// ventana en el PDF que se elija; con Cancelar o sin nombre no imprime nada.
TEST_F(Trabajos, SinImpresorasOfreceImprimirEnUnPdf)
{
    QTemporaryDir dir;
    interaccion.hayImpresoras = false;
    interaccion.respuestaPorDefecto.reset();

    interaccion.respuestas = {ResultadoOk};
    interaccion.ficheros = {dir.filePath("memoria.pdf").toStdString()};
    ImprimeCopias(*ventana, registro);
    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, TextoSinImpresora);
    EXPECT_EQ(mensajes[0].titulo, "Atención");
    EXPECT_EQ(mensajes[0].botones, MensajeOkCancelar);
    ASSERT_EQ(interaccion.De("DialogoGuardar").size(), 1u);
    EXPECT_EQ(interaccion.De("DialogoGuardar")[0].texto, "Documento PDF|*.pdf");
    // La extensión la pone el diálogo, antes de preguntar si se sustituye.
    EXPECT_EQ(interaccion.De("DialogoGuardar")[0].titulo, "pdf");
    EXPECT_TRUE(interaccion.De("DialogoImprimir").empty());
    QFile pdf(dir.filePath("memoria.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(salida.titulos.empty()); // no pasa por la impresora
    // Escrito, se ofrece abrirlo; el nombre propuesto sale del fichero de datos.
    EXPECT_EQ(interaccion.pdfsOfrecidos,
              std::vector<std::string>{dir.filePath("memoria.pdf").toStdString()});
    EXPECT_EQ(interaccion.De("DialogoGuardar")[0].propuesta, "");
    registro.NombreFichero = "/obras/obra.txt";
    interaccion.respuestas = {ResultadoOk};
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(interaccion.De("DialogoGuardar")[1].propuesta, "/obras/obra.pdf");
    registro.NombreFichero.clear();

    interaccion.llamadas.clear();
    interaccion.respuestas = {ResultadoCancelar};
    ImprimeCopias(*ventana, registro);
    EXPECT_TRUE(interaccion.De("DialogoGuardar").empty());
    interaccion.respuestas = {ResultadoOk};
    ImprimeCopias(*ventana, registro); // sin nombre de fichero
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"memoria.pdf"});
    EXPECT_FALSE(ImpresionEnCurso());
}

// Sin impresoras, un fichero de salida elegido en "&Especificar impresora" es
// la impresora: "Imprimir" abre el diálogo de imprimir sin volver a preguntar.
TEST_F(Trabajos, SinImpresorasElFicheroElegidoEsLaImpresora)
{
    QTemporaryDir dir;
    interaccion.hayImpresoras = false;
    ImpresoraCompartida().setOutputFileName(dir.filePath("elegido.pdf"));
    Copias(1);
    ImprimeCopias(*ventana, registro);
    ImpresoraCompartida().setOutputFileName(QString());
    EXPECT_EQ(interaccion.De("DialogoImprimir").size(), 1u);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    EXPECT_TRUE(interaccion.De("DialogoGuardar").empty());
    EXPECT_EQ(salida.titulos, std::vector<QString>{"Calculo UNE 127 010"});
}

TEST_F(Trabajos, DialogoCanceladoNoImprimeNiMuestraNada)
{
    Copias(2, false);
    ImprimeCopias(*ventana, registro);
    EXPECT_TRUE(salida.titulos.empty());
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
}

TEST_F(Trabajos, PararAnulaElTrabajoEnCursoYLasCopiasQueFaltan)
{
    Copias(3);
    // Primera copia entera; "Parar..." mientras se compone la segunda.
    salida.alImprimir = [this] {
        if (salida.titulos.size() == 1)
            PararEnseguida();
    };
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(salida.titulos.size(), 1u);
    EXPECT_TRUE(interaccion.De("Mensaje").empty());
    EXPECT_FALSE(ImpresionEnCurso());

    // La anulación no queda pendiente para la impresión siguiente, ni "Parar..."
    // sin impresión en curso anula nada.
    salida.alImprimir = nullptr;
    ParaImpresion();
    Copias(1);
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(salida.titulos.size(), 2u);
}

TEST_F(Trabajos, PararEnUnaSolaVentanaNoSacaNada)
{
    PararEnseguida();
    EXPECT_EQ(ImprimeVentana(*ventana), ResultadoImpresion::Cancelada);
    EXPECT_TRUE(salida.titulos.empty());
}

TEST_F(Trabajos, NoSeEntraDosVecesEnUnaImpresion)
{
    Copias(1);
    // El reloj es de la ventana: si no llegara a dispararse, muere con ella y
    // no salta en la prueba siguiente.
    QTimer::singleShot(0, ventana.get(), [this] { ImprimeCopias(*ventana, registro); });
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(interaccion.De("DialogoImprimir").size(), 1u);
    EXPECT_EQ(salida.titulos.size(), 1u);
}

// Un documento de varias ventanas, una por página: todas con el encuadre de la
// mayor (la más baja queda arriba, en la misma esquina), numeradas, en un solo
// trabajo por copia.
TEST_F(Trabajos, DocumentoDeVariasPaginasConElEncuadreDeLaMayor)
{
    VentanaConCabecera alta, baja;
    alta.resize(300, 400);
    baja.resize(200, 100);
    Etiqueta(alta, "primera", QRect(10, 20, 100, 14), 11);
    Etiqueta(baja, "segunda", QRect(10, 20, 100, 14), 11);
    Copias(2);
    ImprimeCopias(std::vector<QWidget*>{&alta, &baja}, registro);
    EXPECT_EQ(salida.documentos, 2);
    ASSERT_EQ(salida.paginas.size(), 4u);
    const Encuadre e = CalculaEncuadre(2000, 3000, 300, 400);
    const QRect rectangulo(e.offX, e.offY, Trunc(e.escala * 300), Trunc(e.escala * 400));
    for (std::size_t i = 0; i < 2; ++i) {
        const Pagina& p = salida.paginas[i];
        ASSERT_TRUE(p.identificacion);
        EXPECT_EQ(p.identificacion->TextoPagina(), QString("Página %1 de 2").arg(i + 1));
        EXPECT_EQ(p.ventana, rectangulo);
        ASSERT_FALSE(p.operaciones.empty());
        EXPECT_EQ(p.operaciones[0].texto, i == 0 ? "primera" : "segunda");
        EXPECT_EQ(p.operaciones[0].punto, salida.paginas[0].operaciones[0].punto);
        EXPECT_EQ(p.operaciones[0].fuente, salida.paginas[0].operaciones[0].fuente);
    }
    EXPECT_EQ(Textos(salida.paginas[3]), Textos(salida.paginas[1]));

    // Una sola ventana por ImprimeVentana es una página suelta, también con su total.
    ASSERT_EQ(ImprimeVentana(alta, salida), ResultadoImpresion::Impresa);
    EXPECT_EQ(salida.paginas.back().identificacion->TextoPagina(), "Página 1 de 1");
    EXPECT_EQ(salida.documentos, 2);

    // "Parar..." mientras se componen las páginas anula el documento entero.
    salida.paginas.clear();
    PararEnseguida();
    EXPECT_EQ(ImprimePaginas({&alta, &baja}, salida), ResultadoImpresion::Cancelada);
    EXPECT_TRUE(salida.paginas.empty());
    // Sin páginas no hay trabajo.
    EXPECT_EQ(ImprimePaginas({}, salida), ResultadoImpresion::Fallida);
    EXPECT_TRUE(salida.paginas.empty());
    EXPECT_EQ(interaccion.De("Mensaje").size(), 1u);
}

TEST_F(Trabajos, UnaCopiaQueFallaAvisaYLaCorridaSigue)
{
    salida.falla = true;
    Copias(2);
    ImprimeCopias(*ventana, registro);
    EXPECT_EQ(salida.titulos.size(), 2u);
    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].texto, "La impresora no responde correctamente, reintentar");
    EXPECT_EQ(mensajes[0].titulo, "Atención");
    EXPECT_EQ(mensajes[0].botones, MensajeOk);
}

TEST_F(Trabajos, SinPaginaUtilizableAvisaSinTrabajo)
{
    salida.area = QSize();
    EXPECT_EQ(ImprimeVentana(*ventana), ResultadoImpresion::Fallida);
    EXPECT_TRUE(salida.titulos.empty());
    EXPECT_EQ(interaccion.De("Mensaje").size(), 1u);
}

TEST_F(Trabajos, ImpresoraQueNoPuedeEmpezarElTrabajo)
{
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, "/no-existe-esta-carpeta/memoria.pdf");
    SalidaImpresora real(impresora);
    EXPECT_EQ(ImprimeVentana(*ventana, real), ResultadoImpresion::Fallida);
    EXPECT_EQ(interaccion.De("Mensaje").size(), 1u);
}

TEST_F(Trabajos, PdfSinFicheroFallaSinDejarLaImpresoraBloqueada)
{
    QTemporaryDir dir;
    QPrinter impresora(QPrinter::HighResolution);
    PreparaImpresoraPdf(impresora, QString());
    SalidaImpresora real(impresora);
    EXPECT_EQ(ImprimeVentana(*ventana, real), ResultadoImpresion::Fallida);
    EXPECT_EQ(interaccion.De("Mensaje").size(), 1u);

    const QString fichero = dir.filePath("memoria.pdf");
    impresora.setOutputFileName(fichero);
    EXPECT_EQ(ImprimeVentana(*ventana, real), ResultadoImpresion::Impresa);
    EXPECT_TRUE(QFile::exists(fichero));
    EXPECT_EQ(interaccion.De("Mensaje").size(), 1u);
}

// Trabajos que salen, con el código de impresión de verdad, en un PDF A4
// vertical de un directorio temporal, para leerlo de vuelta con pdftotext.
class TrabajosEnPdf : public Trabajos {
protected:
    TrabajosEnPdf() { PreparaImpresoraPdf(impresora, fichero); }
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "sin pdftotext";
    }

    QTemporaryDir dir;
    const QString fichero = dir.filePath("tabla.pdf");
    QPrinter impresora{QPrinter::HighResolution};
    SalidaImpresora real{impresora};
};

TEST_F(TrabajosEnPdf, PaginaPdfConLosTextosEnSuSitio)
{

    // Una tabla más ancha que alta, con el valor de la derecha alineado a la derecha.
    auto v = Ventana(530, 411, QColor(128, 0, 0));
    Etiqueta(*v, "Apoyo", QRect(4, 12, 49, 16), 13);
    Etiqueta(*v, "12.5 kN/m", QRect(400, 200, 120, 13), 13)->setAlignment(Qt::AlignRight);
    ASSERT_EQ(ImprimeVentana(*v, real), ResultadoImpresion::Impresa);

    // Lo esperado, en píxeles de impresora, y su paso a puntos de la página.
    const QSize area(impresora.width(), impresora.height());
    const Encuadre e = CalculaEncuadre(area.width(), area.height(), 530, 411);
    LienzoPagina medidas(&impresora);
    medidas.PonFuente([&] {
        QFont f = Fuente(13);
        f.setPixelSize(Trunc(13 * e.escala * 0.9));
        return f;
    }());
    const int m = MargenTexto(e.escala);
    const Caja apoyo = CajaEnPagina(e, QRect(4, 12, 49, 16));
    const Caja valor = CajaEnPagina(e, QRect(400, 200, 120, 13));
    const int xValor = valor.R - Trunc(1.1 * medidas.MedidaTexto("12.5 kN/m").width()) + m;
    const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double aPuntos = 72.0 / impresora.resolution();

    const auto paginas = LeePdf(fichero);
    ASSERT_FALSE(paginas.empty());
    const auto palabras = paginas.front().Palabras();
    auto busca = [&](const QString& t) {
        for (const auto& p : palabras)
            if (p.texto == t)
                return p.caja.topLeft();
        ADD_FAILURE() << "falta " << t.toStdString();
        return QPointF();
    };
    const QPointF pApoyo = busca("Apoyo");
    const QPointF p125 = busca("12.5");
    EXPECT_NEAR(pApoyo.x(), origen.x() + (apoyo.L + m) * aPuntos, 1.5);
    EXPECT_NEAR(p125.x(), origen.x() + xValor * aPuntos, 1.5);
    EXPECT_NEAR(pApoyo.y(), origen.y() + (apoyo.T + m) * aPuntos, 4.0);
    // Manda el ancho: la tabla queda centrada a lo alto, más abajo del décimo de la página.
    EXPECT_GT(apoyo.T, 0.1 * area.height());
}

// Un documento de tres páginas en un PDF: un solo fichero con las tres, cada
// texto en la suya y cada una con su número en el pie.
TEST_F(TrabajosEnPdf, DocumentoDeVariasPaginasEnUnPdf)
{
    std::vector<std::unique_ptr<VentanaConCabecera>> hojas;
    std::vector<QWidget*> paginas;
    for (const char* texto : {"uno", "dos", "tres"}) {
        hojas.push_back(std::make_unique<VentanaConCabecera>());
        hojas.back()->resize(300, 400);
        Etiqueta(*hojas.back(), texto, QRect(10, 20, 100, 14), 11);
        paginas.push_back(hojas.back().get());
    }
    ASSERT_EQ(ImprimePaginas(paginas, real), ResultadoImpresion::Impresa);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tabla.pdf"});
    const char* textos[] = {"uno", "dos", "tres"};
    const auto leidas = LeePdf(fichero);
    ASSERT_EQ(leidas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const QString texto = leidas[i].Texto();
        EXPECT_TRUE(texto.contains(textos[i])) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString("Página %1 de 3").arg(i + 1))) << texto.toStdString();
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(texto.contains(textos[j]), j == i) << texto.toStdString();
    }
}

TEST(ImagenVectorial, CopiarTomaDibujoYTamanoPropioPeroNoLaMarca)
{
    ImagenVectorial origen, destino;
    ASSERT_TRUE(origen.PonSvg(SvgCuadro));
    EXPECT_EQ(origen.TamanoPropio(), QSize(100, 50));
    origen.PonMarcaImpresion(true);
    destino.CopiaImagen(origen);
    EXPECT_TRUE(destino.TieneDibujo());
    EXPECT_EQ(destino.TamanoPropio(), QSize(100, 50));
    EXPECT_FALSE(destino.MarcaImpresion());
    EXPECT_FALSE(destino.PonSvg("no es un svg"));
    EXPECT_FALSE(destino.TieneDibujo());
}

} // namespace
