/*
 * Computes the trench width from the wall slope (horizontal : vertical), the side clearance and
 * the bed thickness, once for soil and once for rock, and hands the chosen width to the main form.
 * The constructor builds and connects the controls; AlMostrarse then loads the record into them.
 * Typing and arrow presses end in CambiaTalud or AlCambiarResguardo, which write to the record at
 * once, not when a width is chosen, and call CalculaAnchos. The working slope h_ and v_ feeds both
 * the widths and the sketch.
 */
#include "ui/dialogs/f_talud.h"

#include "project/formato.h"
#include "ui/comun/campo_numerico.h"
#include "ui/dialogs/comun_dialogos.h"
#include "engine/espesor_cama.h"
#include "ui/comun/conversiones.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

using namespace dialogos;

namespace {

const QColor Verdeazulado(0, 128, 128);
const QColor Rojo(Qt::red);
constexpr int ContextoBotonAyuda = 51;

QLineEdit* CampoEn(QWidget* padre, int x, int y, int ancho, const char* nombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setFont(FuenteArial(13));
    e->setGeometry(x, y, ancho, 21);
    AdmiteComaDecimal(*e);
    return e;
}

// Etiqueta centrada en una caja del ancho dado.
QLabel* Centrada(QWidget* padre, int x, int y, int ancho, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFont(FuenteArial(13));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text arrives later, so the caller gives the box its width and the content does not size
    // it.
    l->setGeometry(x, y, ancho, 16);
    return l;
}

// Pone el texto en la etiqueta con su fuente de siempre o, si así no cabe en el
// ancho de la etiqueta, con la mayor más pequeña con la que cabe: la anchura
// se lee entera por grande que sea.
void MuestraEntero(QLabel* l, const QString& texto)
{
    // Each call starts again from the normal font, so a short width shown after a long one returns
    // to full size.
    QFont f = FuenteArial(13);
    // Shrinks one pixel at a time and stops at 1, because setPixelSize needs a size above zero.
    while (f.pixelSize() > 1 && QFontMetrics(f, l).horizontalAdvance(texto) > l->width())
        f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
    l->setText(texto);
}

} // namespace

// Keeps references to d and campos, so both must outlive the dialog. The fields are left empty
// here: AlMostrarse fills them once the signals are connected.
TFTalud::TFTalud(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre)
    : VentanaModal(padre), d_(d), campos_(campos)
{
    setWindowTitle("Cálculo del ancho de zanja");
    setFixedSize(385, 376);
    setFont(FuenteArial(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Verdeazulado);
    setPalette(pal);
    setAutoFillBackground(true);

    // Rótulos del croquis, opacos para cortar las líneas de cota que cruzan.
    const QFont negrita = FuenteArial(13, true);
    Etiqueta(this, "b / 2", 64, 4, negrita, Rojo, true);
    Etiqueta(this, "de", 4, 72, negrita, Rojo, true);
    Etiqueta(this, "c", 4, 132, negrita, Rojo, true);
    Etiqueta(this, "Resguardo Lateral", 72, 184, negrita, Rojo, true);

    const QFont normal = FuenteArial(13);
    Lde = Etiqueta(this, "de= ", 4, 204, normal);
    Lde->setObjectName("Lde");
    // Etiqueta sized the label for "de= " alone; AlMostrarse replaces that with a longer text.
    Lde->setFixedWidth(200);

    Etiqueta(this, "talud=", 4, 236, normal);
    Edit1 = CampoEn(this, 52, 232, 33, "Edit1");
    SpinButton1 = new FlechasArribaAbajo(this);
    SpinButton1->setObjectName("SpinButton1");
    SpinButton1->setGeometry(86, 234, 16, 19);
    Etiqueta(this, ":", 104, 236, negrita);
    Edit2 = CampoEn(this, 112, 232, 33, "Edit2");
    SpinButton2 = new FlechasArribaAbajo(this);
    SpinButton2->setObjectName("SpinButton2");
    SpinButton2->setGeometry(146, 234, 16, 19);

    Etiqueta(this, "resguardo lateral=", 4, 264, normal);
    Edit3 = CampoEn(this, 136, 260, 73, "Edit3");
    const QString talud = QString::fromUtf8("Talud de la pared de la zanja, horizontal : vertical; "
                                            "cada parte, un entero de %1 a %2.")
                              .arg(TaludMinimo)
                              .arg(TaludMaximo);
    Edit1->setToolTip(talud);
    Edit2->setToolTip(talud);
    Edit3->setToolTip(QString::fromUtf8("Resguardo lateral entre el tubo y la pared, en m, 0 o "
                                        "más; 0 toma el de por defecto para De."));
    Etiqueta(this, "m.", 212, 264, normal);

    const QFont cabecera = FuenteArial(13, true, true);
    Etiqueta(this, "Terreno", 4, 284, cabecera);
    // The padding spaces set the column width: LC1 and LC2 take the width of this heading, so
    // their values are centred under it.
    QLabel* cabC = Etiqueta(this, "    c    ", 64, 284, cabecera);
    Etiqueta(this, "    b    ", 116, 284, cabecera);

    constexpr int anchoBoton = 96;
    // Created before the label and the button it surrounds, so that those are stacked above it.
    // The width is 164 + 96 + 3 - 112 = 151, which ends 3 pixels past the button.
    Bevel1 = MarcoHundido(this, QRect(112, 301, 164 + anchoBoton + 3 - 112, 29));
    Bevel2 = MarcoHundido(this, QRect(112, 333, 164 + anchoBoton + 3 - 112, 29));

    Etiqueta(this, "Suelo", 8, 308, normal);
    LC1 = Centrada(this, 64, 308, cabC->width(), "LC1");
    Lb1 = Centrada(this, 116, 308, 48, "Lb1");
    Button1 = Boton(this, "<- Seleccionar");
    Button1->setObjectName("Button1");
    Button1->setGeometry(164, 304, anchoBoton, 23);

    Etiqueta(this, "Roca", 8, 340, normal);
    LC2 = Centrada(this, 64, 340, cabC->width(), "LC2");
    Lb2 = Centrada(this, 116, 340, 48, "Lb2");
    Button2 = Boton(this, "<- Seleccionar");
    Button2->setObjectName("Button2");
    Button2->setGeometry(164, 336, anchoBoton, 23);

    HelpBtn = BotonAyuda(this, ContextoBotonAyuda);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setGeometry(293, 308, 75, 25);
    CancelBtn = BotonCancelar(this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(292, 337, 75, 25);

    QWidget* orden[] = {Edit1,   SpinButton1, Edit2,   SpinButton2, Edit3,
                        Button1, Button2,     HelpBtn, CancelBtn};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    // textChanged also fires when code calls setText, so every write to these fields runs its
    // handler unless signals are blocked.
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString& t) { AlCambiarTalud(ComponenteTalud::Horizontal, t); });
    connect(Edit2, &QLineEdit::textChanged, this,
            [this](const QString& t) { AlCambiarTalud(ComponenteTalud::Vertical, t); });
    connect(SpinButton1, &FlechasArribaAbajo::Arriba, this,
            [this] { Paso(ComponenteTalud::Horizontal, 1); });
    connect(SpinButton1, &FlechasArribaAbajo::Abajo, this,
            [this] { Paso(ComponenteTalud::Horizontal, -1); });
    connect(SpinButton2, &FlechasArribaAbajo::Arriba, this,
            [this] { Paso(ComponenteTalud::Vertical, 1); });
    connect(SpinButton2, &FlechasArribaAbajo::Abajo, this,
            [this] { Paso(ComponenteTalud::Vertical, -1); });
    connect(Edit3, &QLineEdit::textChanged, this, &TFTalud::AlCambiarResguardo);
    // The lambda reads bSuelo_ when clicked, so it passes the latest computed width.
    connect(Button1, &QPushButton::clicked, this, [this] { Selecciona(bSuelo_); });
    connect(Button2, &QPushButton::clicked, this, [this] { Selecciona(bRoca_); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Un resguardo sin fijar (0) toma el valor por defecto según De.
    if (d_.ResguardoLateral == 0.0L)
        d_.ResguardoLateral = ResguardoPorDefecto(d_.De);
}

// This and the next three accessors map a slope component to its field, working value, "fixed"
// flag and record entry, so the slope logic is written once for both.
QLineEdit* TFTalud::Campo(ComponenteTalud c) const
{
    return c == ComponenteTalud::Horizontal ? Edit1 : Edit2;
}

int& TFTalud::Valor(ComponenteTalud c)
{
    return c == ComponenteTalud::Horizontal ? h_ : v_;
}

bool& TFTalud::Fijado(ComponenteTalud c)
{
    return c == ComponenteTalud::Horizontal ? hFijado_ : vFijado_;
}

Real48& TFTalud::Guardado(ComponenteTalud c)
{
    return c == ComponenteTalud::Horizontal ? d_.TaludHorizontal : d_.TaludVertical;
}

void TFTalud::AlMostrarse()
{
    // The bed thicknesses come first because CalculaAnchos uses them, and filling Edit3 below
    // already triggers it.
    cSuelo_ = EspesorCama(CimientoSuelo, d_.Di);
    cRoca_ = EspesorCama(CimientoRoca, d_.Di);
    LC1->setText(Q(FormatoReal(cSuelo_)));
    LC2->setText(Q(FormatoReal(cRoca_)));
    Lde->setText(Q(TextoDe(d_.De)));

    // Talud provisional: las anchuras que calcule el campo del resguardo nunca
    // dividen por cero.
    h_ = TaludEntero(d_.TaludHorizontal).value_or(TaludHorizontalDefecto);
    v_ = TaludEntero(d_.TaludVertical).value_or(TaludVerticalDefecto);
    // Changing this text runs AlCambiarResguardo, which reads it back, stores the clearance as
    // shown and computes both widths.
    Edit3->setText(Q(FormatoReal(d_.ResguardoLateral)));

    for (ComponenteTalud c : {ComponenteTalud::Horizontal, ComponenteTalud::Vertical}) {
        if (const auto entero = TaludEntero(Guardado(c))) {
            CambiaTalud(c, *entero); // recorta a su parte entera en el registro
        } else {
            // Must be cleared before RestauraTalud, which would otherwise write the old working
            // value into the record.
            Fijado(c) = false;
            RestauraTalud(c);
            // For a component that is not fixed, RestauraTalud only changes the value and the
            // text, so the widths are computed here.
            CalculaAnchos();
        }
    }
    update();
}

// The record, working value and flag are set before the text because setText re-enters through
// AlCambiarTalud. The nested call, whether it reads the text or restores the value, arrives with
// the same v and sets the same text; QLineEdit then emits nothing and the recursion ends.
void TFTalud::CambiaTalud(ComponenteTalud componente, int v)
{
    if (v < TaludMinimo || v > TaludMaximo)
        return;
    Guardado(componente) = v;
    Valor(componente) = v;
    Fijado(componente) = true;
    Campo(componente)->setText(Q(FormatoReal(v)));
    CalculaAnchos();
    update(); // el croquis se redibuja entero con el talud nuevo
}

// Must run after any change to the slope, the clearance or the bed thicknesses. The two results
// differ only in the bed thickness, and the members keep the computed numbers that Selecciona
// uses, apart from the text in the labels.
void TFTalud::CalculaAnchos()
{
    bSuelo_ = AnchoZanja(d_.De, d_.ResguardoLateral, h_, v_, cSuelo_);
    bRoca_ = AnchoZanja(d_.De, d_.ResguardoLateral, h_, v_, cRoca_);
    MuestraEntero(Lb1, Q(TextoAncho(bSuelo_)));
    MuestraEntero(Lb2, Q(TextoAncho(bRoca_)));
}

void TFTalud::AlCambiarTalud(ComponenteTalud componente, const QString& texto)
{
    Protegido([&] {
        // A text that LeeTalud rejects is replaced on that same keystroke by the current value of
        // the component.
        if (const auto v = LeeTalud(texto.toStdString()))
            CambiaTalud(componente, *v);
        else
            RestauraTalud(componente);
    });
}

void TFTalud::RestauraTalud(ComponenteTalud componente)
{
    if (Fijado(componente)) {
        CambiaTalud(componente, Valor(componente));
        return;
    }
    // Componente sin fijar: se muestra su valor por defecto sin guardarlo.
    Valor(componente) =
        componente == ComponenteTalud::Horizontal ? TaludHorizontalDefecto : TaludVerticalDefecto;
    // Without the blocker, setText would reach CambiaTalud, which would store the default and mark
    // the component as fixed. With it, a vertical part that is out of range shows 5 while the
    // record keeps what it had.
    const QSignalBlocker bloqueo(Campo(componente));
    Campo(componente)->setText(QString::number(Valor(componente)));
}

// Only the sign of paso counts, and the step starts from the working value. With the horizontal
// part not yet fixed, the first press up goes from the default 1 to 2, which also stores and fixes
// it. At 99 up and at 1 down nothing changes.
void TFTalud::Paso(ComponenteTalud componente, int paso)
{
    Protegido([&] {
        const int v = Valor(componente);
        if (paso > 0 && v < TaludMaximo)
            CambiaTalud(componente, v + 1);
        else if (paso < 0 && v > TaludMinimo)
            CambiaTalud(componente, v - 1);
    });
}

// An unreadable text is replaced by the stored clearance, and that setText runs this handler again
// with the restored number. A negative one stays in the field while the widths keep using the
// stored clearance. A value of 0 is stored like any other; the constructor replaces a 0 it finds
// in the record.
void TFTalud::AlCambiarResguardo(const QString& texto)
{
    Protegido([&] {
        const LecturaReal l = LeeReal(texto.toStdString());
        if (!l.valido) {
            Edit3->setText(Q(FormatoReal(d_.ResguardoLateral)));
            return;
        }
        if (l.valor < 0.0L)
            return; // ni se guarda ni se corrige
        d_.ResguardoLateral = l.valor;
        CalculaAnchos(); // el resguardo se dibuja siempre del mismo tamaño
    });
}

void TFTalud::Selecciona(const Real48& ancho)
{
    // ancho refers to bSuelo_ or bRoca_, which CalculaAnchos overwrites; the copy keeps the chosen
    // width fixed while SeleccionaAncho runs.
    const Real48 b = ancho;
    Protegido([&] { SeleccionaAncho(d_, campos_, b); });
    accept();
}

void TFTalud::paintEvent(QPaintEvent* e)
{
    // The base paints first and the sketch goes over it, with the slope last. Qt paints child
    // widgets after their parent, so the opaque labels end up covering the lines beneath them.
    QDialog::paintEvent(e);
    QPainter p(this);
    DibujaZanja(p);
    DibujaTalud(p, Qt::black, h_, v_);
}
