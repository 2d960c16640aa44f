/*
 * Builds a white, fixed-size window laid out in pixels like a printed page and fills it from a
 * computed report. The constructor first creates the controls and then indexes by name the labels
 * that the report will write, so a missing label shows up at construction. On display, FormShow
 * has CalculaInforme work on the shared calculation record, and PonContenido copies the result
 * into labels, text boxes and drawings. Creation order counts in the layout, because Qt paints
 * later siblings over earlier ones. Printing takes the window itself as the page, with two buttons
 * in one place that swap while it lasts.
 */
#include "ui/report/calculos.h"

#include "ui/comun/ventanas.h"
#include "ui/comun/conversiones.h"

#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/real48.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/impresion.h"
#include "ui/printing/marco.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <stdexcept>

namespace {

// Anchura y altura del área de cliente.
constexpr int AnchoVentana = 308;
// The bottom row ends exactly here: FrameClase and LDhrMax start at 428 and are 21 high, and 428 +
// 21 = 449. A lower or taller row needs a larger window or it is cut.
constexpr int AltoVentana = 449;

// Contexto de ayuda de la memoria de cálculo.
constexpr int ContextoAyuda = 23;

// Etiqueta que, al repartir su texto en líneas, no separa un número de su
// unidad (como el papel, ui/printing/impresion.h); su texto sigue siendo el de
// la memoria.
class EtiquetaMemoria : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Paints without calling QLabel's own paintEvent, so the joined text exists only while drawing
    // and text() returns what was set. Features of QLabel not handled here, such as indent or
    // pixmaps, have no effect on this class.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // drawItemText takes alignment and text flags in one integer. Without TextWordWrap the
        // text is not broken to fit the width, which is what the self-sized labels need.
        const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(),
                              UneValorYUnidad(text()), foregroundRole());
    }
};

// Etiqueta en (x, y). Con ancho 0 toma el tamaño de su texto, en una línea, y dos
// píxeles más de ancho: en papel el texto empieza tras un margen de dos píxeles
// de pantalla a escala y debe seguir cabiendo en su caja. Con caja, reparte el
// texto en líneas por los blancos y recorta lo que no cabe.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y,
                 int ancho, int alto, const QFont& fuente, bool derecha = false)
{
    // The parent owns the label, so callers may ignore the returned pointer, as they do for the
    // fixed texts.
    auto* e = new EtiquetaMemoria(padre);
    // This name is the key with which EtiquetasPorNombre finds the label; renaming it here alone
    // makes the constructor of the window throw.
    e->setObjectName(nombre);
    // The texts may hold '<', as in "hr <=", and others are typed by the user; the plain format
    // keeps QLabel from reading them as markup.
    e->setTextFormat(Qt::PlainText);
    e->setFont(fuente);
    e->setText(texto);
    e->setAlignment((derecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    e->setContentsMargins(0, 0, 0, 0);
    // With width 0 the height is ignored too. Font, text and margins must already be set, because
    // adjustSize measures with them. The size does not follow later changes of text, so the labels
    // that PonContenido fills are given a box instead.
    if (ancho == 0) {
        e->move(x, y);
        e->adjustSize();
        e->resize(e->width() + 2, e->height());
    } else {
        e->setWordWrap(true);
        e->setGeometry(x, y, ancho, alto);
    }
    return e;
}

// Cuadro de texto de solo lectura sin borde ni barras.
QPlainTextEdit* CuadroTexto(QWidget* padre, const QString& nombre, int x, int y, int ancho,
                            int alto)
{
    // Owned by the parent, like the labels.
    auto* c = new QPlainTextEdit(padre);
    c->setObjectName(nombre);
    c->setReadOnly(true);
    // Cada línea en su renglón, cortada en el borde como en papel.
    c->setLineWrapMode(QPlainTextEdit::NoWrap);
    c->setFrameShape(QFrame::NoFrame);
    // Whatever exceeds the box is cut with no sign of it, so the number of lines has to be limited
    // beforehand; PrimerasLineas does so with 5, 5 and 3.
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c->setFont(FuenteArial(8));
    // Sin margen: el cuadro del cliente da justo para sus tres líneas.
    c->document()->setDocumentMargin(0);
    // Without focus or text interaction the box shows no cursor and allows no selection, so it
    // behaves like printed text.
    c->setFocusPolicy(Qt::NoFocus);
    c->setTextInteractionFlags(Qt::NoTextInteraction);
    c->setGeometry(x, y, ancho, alto);
    return c;
}

// Rectángulo de borde negro y fondo blanco.
Marco* Recuadro(QWidget* padre, const QString& nombre, int x, int y, int ancho, int alto)
{
    auto* m = new Marco(padre);
    m->setObjectName(nombre);
    m->setGeometry(x, y, ancho, alto);
    return m;
}

// Dibujo que sale en la página impresa.
ImagenVectorial* Dibujo(QWidget* padre, const QString& nombre, ImagenVectorial::Ajuste ajuste,
                        int x, int y, int ancho, int alto)
{
    // The parent owns the drawing. It stays without an image until PonContenido gives it a
    // resource.
    auto* d = new ImagenVectorial(padre);
    d->setObjectName(nombre);
    d->PonAjuste(ajuste);
    d->PonMarcaImpresion(true);
    d->setGeometry(x, y, ancho, alto);
    return d;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto,
                   const QString& icono, int x, int y, int ancho, int alto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFont(FuenteAltura("MS Sans Serif", 11, true));
    if (!icono.isEmpty())
        b->setIcon(QIcon(icono));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them. With both
    // flags off, Enter neither prints nor closes the window.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(x, y, ancho, alto);
    return b;
}

} // namespace

// The texts are copied, so later changes in the main window do not reach this one. The record is
// held by reference: it must outlive the window, and the calculation writes into it.
TCalculos::TCalculos(const TextosVentanaPrincipal& textos, DatosCalculo& datos, QWidget* padre)
    : VentanaModal(padre, MarcoFijo), textos_(textos), datos_(datos)
{
    setObjectName("Calculos");
    setWindowTitle("Cálculos");
    setFixedSize(AnchoVentana, AltoVentana);
    // Fixed black on white, inherited by the child controls, so the page does not take the colours
    // of a dark desktop theme.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    // The controls must exist before the next line looks them up by name.
    CreaControles();
    etiquetas_ = EtiquetasPorNombre(*this, NombresEtiquetasInforme());
}

// Nothing is deleted by hand: the controls are children of the window, and Qt destroys them with
// it.
TCalculos::~TCalculos() = default;

// An empty list gives an empty map, and a repeated name simply writes the same entry again.
std::map<std::string, QLabel*> EtiquetasPorNombre(QWidget& ventana,
                                                  const std::vector<std::string>& nombres)
{
    std::map<std::string, QLabel*> etiquetas;
    for (const std::string& nombre : nombres) {
        // Only direct children that are QLabel count. The texts drawn inside a Marco are therefore
        // children of the window, not of the frame; moved under the frame, they would no longer be
        // found.
        auto* etiqueta = ventana.findChild<QLabel*>(Q(nombre), Qt::FindDirectChildrenOnly);
        if (!etiqueta)
            throw std::logic_error("La ventana no tiene la etiqueta " + nombre);
        etiquetas[nombre] = etiqueta;
    }
    return etiquetas;
}

// Coordinates are window pixels. Labels created with empty text get it from PonContenido, and
// those whose pointer is not kept are fixed texts that nothing here changes afterwards.
void TCalculos::CreaControles()
{
    const QFont titulo = FuenteArial(11, true);
    const QFont normal = FuenteArial(8);

    // Cabecera y datos de la obra.
    Etiqueta(this, "LTitulo", "Cálculo Mecánico de tubos de hormigón armado", 44, 0, 236, 16,
             titulo);
    Etiqueta(this, "LNorma", "UNE 127.010", 116, 11, 73, 16, titulo);
    LVersion = Etiqueta(this, "LVersion", "", 232, 16, 69, 17, normal, true);
    // Width and height 0: the label takes the size of its text.
    Etiqueta(this, "LDatosObra", "Datos de la Obra:", 0, 31, 0, 0, titulo);
    DObra = CuadroTexto(this, "DObra", 12, 48, 149, 45);
    Etiqueta(this, "LSeccionTipo", "Sección tipo:", 164, 31, 0, 0, titulo);
    DSeccion = CuadroTexto(this, "DSeccion", 168, 48, 133, 49);
    Etiqueta(this, "LCliente", "Cliente:", 0, 91, 0, 0, titulo);
    DCLiente = CuadroTexto(this, "DCLiente", 8, 104, 297, 21);
    Etiqueta(this, "LEsquema", "Esquema de la instalación:", 0, 128, 0, 0, titulo);
    LInstalacion = Etiqueta(this, "LInstalacion", "", 4, 140, 301, 13, normal);

    // Croquis y columna de cotas; el marco va antes que los textos que encierra.
    Image1 = Dibujo(this, "Image1", ImagenVectorial::Ajuste::Estirada, 84, 156, 147, 145);
    LRelleno = Etiqueta(this, "LRelleno", "", 16, 236, 67, 29, normal);
    LBase = Etiqueta(this, "LBase", "", 0, 280, 81, 21, normal);
    Etiqueta(this, "LCroquis", "(Este croquis no representa proporciones reales)", 100, 304, 0, 0,
             FuenteArial(5));
    // Siblings created later are stacked on top, so made after its labels this frame would hide
    // them behind its white background.
    FrameCotas = Recuadro(this, "FrameCotas", 236, 156, 69, 149);
    // Row tops, 12 pixels apart. The name at x = 240 and the value at x = 260 use the same index,
    // so a row moves as a whole.
    const int filas[6] = {160, 172, 184, 196, 208, 220};
    Etiqueta(this, "LDe", "De=", 240, filas[0], 21, 13, normal);
    Etiqueta(this, "LDi", "Di=", 240, filas[1], 21, 13, normal);
    Etiqueta(this, "LEs", "Es=", 240, filas[2], 21, 13, normal);
    Etiqueta(this, "Lhr", "hr=", 240, filas[3], 21, 13, normal);
    // Unlike the names above, this one and Lh2r are in NombresEtiquetasInforme: the report
    // rewrites their text and visibility, so a change of text must also be made in ColumnaCotas.
    Lh1r = Etiqueta(this, "Lh1r", "h'r=", 240, filas[4], 21, 13, normal);
    Lh2r = Etiqueta(this, "Lh2r", "h''r=", 240, filas[5], 21, 13, normal);
    LDde = Etiqueta(this, "LDde", "", 260, filas[0], 41, 13, normal);
    LDdi = Etiqueta(this, "LDdi", "", 260, filas[1], 41, 13, normal);
    LDEs = Etiqueta(this, "LDEs", "", 260, filas[2], 41, 13, normal);
    LDhr = Etiqueta(this, "LDhr", "", 260, filas[3], 41, 13, normal);
    LDh1r = Etiqueta(this, "LDh1r", "", 260, filas[4], 41, 13, normal);
    LDH2r = Etiqueta(this, "LDH2r", "", 260, filas[5], 41, 13, normal);
    LDa = Etiqueta(this, "LDa", "", 240, 232, 61, 13, normal);
    LDb = Etiqueta(this, "LDb", "", 240, 244, 61, 13, normal);
    LDc = Etiqueta(this, "LDc", "", 240, 256, 61, 13, normal);
    LDC2 = Etiqueta(this, "LDC2", "", 240, 264, 61, 13, normal);
    Lc1 = Etiqueta(this, "Lc1", "(c según terreno)", 240, 272, 65, 9, normal);
    LTalud = Etiqueta(this, "LTalud", "", 239, 284, 65, 9, normal);
    LResguardo = Etiqueta(this, "LResguardo", "", 239, 292, 65, 9, normal);

    // Cálculos: fórmula, cuadro de parámetros y cargas.
    // La fórmula tiene fondo blanco: va antes que el rótulo que roza su borde de arriba.
    FormulaCargaRelleno = Dibujo(this, "FormulaCargaRelleno", ImagenVectorial::Ajuste::TamanoPropio,
                                 28, 328, 209, 33);
    Etiqueta(this, "LCalculos", "Cálculos:", 0, 303, 0, 0, titulo);
    Etiqueta(this, "LCargaTerreno", "Carga producida por terreno (qr):", 24, 320, 0, 0, normal);
    // Four rows 8 pixels apart, each 9 high: the last starts at 332 and ends at 341, within the
    // frame's bottom at 308 + 37 = 345.
    FrameParametros = Recuadro(this, "FrameParametros", 236, 308, 69, 37);
    // Los nombres ocupan hasta donde empiezan sus valores.
    Etiqueta(this, "LFap", "Fap=", 240, 308, 24, 9, normal);
    LDFap = Etiqueta(this, "LDFap", "", 264, 308, 41, 9, normal);
    Etiqueta(this, "LGamma", "γ=", 240, 316, 12, 9, normal);
    LDgamma = Etiqueta(this, "LDgamma", "", 252, 316, 53, 9, normal);
    Etiqueta(this, "LLambda", "λμ=", 240, 324, 24, 9, normal);
    LDLambda = Etiqueta(this, "LDLambda", "", 264, 324, 41, 9, normal);
    LDH0_1 = Etiqueta(this, "LDH0_1", "ho=", 240, 332, 24, 9, normal);
    LDH0 = Etiqueta(this, "LDH0", "", 264, 332, 41, 9, normal);
    // The loads are right-aligned on one edge, x = 301, whether the box is 236 + 65 or 240 + 61,
    // so the amounts line up over the total.
    LDQ1 = Etiqueta(this, "LDQ1", "", 236, 348, 65, 13, normal, true);
    LTrafico = Etiqueta(this, "LTrafico", "", 24, 360, 213, 10, normal);
    LDQ2 = Etiqueta(this, "LDQ2", "", 240, 360, 61, 13, normal, true);
    LPuntual = Etiqueta(this, "LPuntual", "", 24, 372, 209, 10, normal);
    LDQ3 = Etiqueta(this, "LDQ3", "", 240, 372, 61, 13, normal, true);
    LSup = Etiqueta(this, "LSup", "", 24, 384, 213, 10, normal);
    LDQ4 = Etiqueta(this, "LDQ4", "", 240, 384, 61, 13, FuenteArial(8, false, true), true);
    Etiqueta(this, "LQtotal", "Qtotal=", 208, 400, 0, 0, normal);
    LDQtotal = Etiqueta(this, "LDQtotal", "", 236, 400, 65, 13, normal, true);
    // La línea de la carga de cálculo antes que los dos textos de su fracción.
    Etiqueta(this, "LCargaCalculo", "CARGA DE CÁLCULO =" + QString(28, ' ') + "=", 24, 412, 0, 0,
             normal);
    // Numerator and denominator lie over the gap that the 28 spaces leave between the two equals
    // signs. Changing that text or its font means moving x = 116 and x = 120 as well.
    Etiqueta(this, "LNumerador", "Qtotal · 1.5", 116, 408, 0, 0, FuenteArial(8, false, true));
    Etiqueta(this, "LDenominador", "Fap · Di", 120, 416, 0, 0, normal);
    LDCarga = Etiqueta(this, "LDCarga", "", 176, 412, 97, 13, normal);
    Etiqueta(this, "LClaseMinima", "Clase mínima exigible:", 0, 431, 0, 0, titulo);
    FrameClase = Recuadro(this, "FrameClase", 128, 428, 65, 21);
    LDres = Etiqueta(this, "LDres", "", 130, 431, 59, 14, FuenteArial(11));
    LDhrMax = Etiqueta(this, "LDhrMax", "", 200, 428, 105, 21, normal);

    // Botones, que no se imprimen.
    const QString impresora = ":/imagenes/botones/Impresora.svg";
    BImprimir = Boton(this, "BImprimir", "Imprimir", impresora, 0, 152, 81, 24);
    // Same rectangle as BImprimir, so only one of the two may be visible at a time.
    BAbortar = Boton(this, "BAbortar", "Parar...", impresora, 0, 152, 81, 24);
    // Starts from the button's own palette so that only the text colour changes.
    QPalette rojo = BAbortar->palette();
    rojo.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(rojo);
    // An explicitly hidden child stays hidden when its window is shown.
    BAbortar->hide();
    CancelBtn =
        Boton(this, "CancelBtn", "Cancelar", ":/imagenes/botones/Cancelar.svg", 0, 180, 81, 25);
    HelpBtn = Boton(this, "HelpBtn", "&Ayuda", ":/imagenes/botones/Ayuda.svg", 0, 208, 81, 25);

    connect(BImprimir, &QPushButton::clicked, this, &TCalculos::BImprimirClick);
    connect(BAbortar, &QPushButton::clicked, this, &TCalculos::BAbortarClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Passing the window as context drops the connection when the window is destroyed.
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { DialogosVentanas().MuestraAyuda(ContextoAyuda); });
}

void TCalculos::AlMostrarse()
{
    FormShow();
}

// The result is assigned only once CalculaInforme has returned, so when Protegido reports failure
// the previous content and the controls stay as they were. The lambda hands the calculation's
// messages to Mensaje and returns the user's answer, on which the calculation depends.
void TCalculos::FormShow()
{
    const bool calculado = Protegido([this] {
        contenido_ = CalculaInforme(datos_, textos_,
                                    [](const std::string& texto, const std::string& titulo,
                                       int botones) { return Mensaje(texto, titulo, botones); });
    });
    if (calculado)
        PonContenido();
}

// Both maps have the same keys, since Constructor and the window start from
// NombresEtiquetasInforme; at() would throw if they ever differed.
void TCalculos::PonContenido()
{
    for (const auto& [nombre, etiqueta] : contenido_.Etiquetas) {
        QLabel* control = etiquetas_.at(nombre);
        control->setText(Q(etiqueta.texto));
        control->setVisible(etiqueta.visible);
    }
    // Joins with line breaks and leaves none at the end; no lines give an empty text.
    auto lineas = [](const std::vector<std::string>& v) {
        QStringList l;
        for (const auto& s : v)
            l << Q(s);
        return l.join('\n');
    };
    DObra->setPlainText(lineas(contenido_.DObra));
    DSeccion->setPlainText(lineas(contenido_.DSeccion));
    DCLiente->setPlainText(lineas(contenido_.DCLiente));
    // The report gives only the base name: "IZanja" becomes ":/imagenes/informe/IZanja.svg". Each
    // new name in Instalacion or Formula needs its SVG among the resources.
    Image1->PonRecurso(":/imagenes/informe/" + Q(contenido_.Esquema) + ".svg");
    FormulaCargaRelleno->PonRecurso(":/imagenes/informe/" + Q(contenido_.Formula) + ".svg");
}

// The work is identified by its first line, or by an empty text when there are no lines, as
// front() is not valid on an empty vector. The document name is set afterwards, over whatever
// IdentificacionDe put there.
IdentificacionPagina TCalculos::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(
        datos_, textos_.Obra.empty() ? std::string() : textos_.Obra.front(), false);
    id.documento = QString::fromUtf8("Memoria de cálculo");
    return id;
}

// The buttons are restored once ImprimeCopias returns. If BAbortarClick has already restored them,
// repeating hide and show changes nothing.
void TCalculos::BImprimirClick()
{
    BImprimir->hide();
    BAbortar->show();
    ImprimeCopias(*this, datos_);
    BAbortar->hide();
    BImprimir->show();
}

// The button is visible only during ImprimeCopias, so a click arrives while BImprimirClick is
// still waiting for it to return. "Imprimir" comes back at once, without waiting for that return.
void TCalculos::BAbortarClick()
{
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
