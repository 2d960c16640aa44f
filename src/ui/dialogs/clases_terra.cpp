/*
 * Shows the four embankment support classes with measurements that depend on the ratio n, and
 * applies the class chosen. The text of Edit_n is the hub: typing and the arrows both end in
 * AlCambiarN, which reads n, stores it in the record and repaints the measurements and factors.
 * The constructor must fill Cotas and the factor labels through CotaEn and CreaMarco before
 * anything is painted. Choosing a class goes through EligeClase and closes the dialog.
 */
#include "ui/dialogs/clases_terra.h"

#include "project/formato.h"
#include "ui/comun/campo_numerico.h"
#include "ui/dialogs/comun_dialogos.h"
#include "ui/comun/conversiones.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dialogos;

namespace {

constexpr int ContextoBotonAyuda = 41;
const QColor Gris(128, 128, 128);
const QColor Amarillo(255, 255, 0);
const QColor FondoFactor(0, 0, 128);

// Posición del dibujo dentro de su marco.
constexpr int DibujoX = 6;
constexpr int DibujoY = 22;
// Columna de medidas a la derecha del dibujo.
constexpr int Columna = DibujoX + 109;

} // namespace

// `factor` is kept and handed to both the painting and the choice, so the factor shown and the one
// applied come from the same function.
TClasesTerra::TClasesTerra(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre,
                           FuncionFactorApoyo factor)
    : VentanaModal(padre, Qt::Dialog | Qt::FramelessWindowHint), d_(d), campos_(campos),
      factor_(factor)
{
    setWindowTitle("Factores de apoyo en terraplén");
    setFixedSize(513, 337);
    setFont(FuenteArial(12));
    auto* panel = new PanelRealzado(this);
    panel->setGeometry(rect());

    // These calls also set BotonA to BotonD and the factor labels, which the tab order and the
    // connections below use.
    QWidget* a = CreaMarco(panel, QRect(6, 6, 250, 140), 'A', ":/imagenes/apoyos/ClaseA.svg");
    QWidget* b = CreaMarco(panel, QRect(257, 6, 250, 140), 'B', ":/imagenes/apoyos/ClaseB.svg");
    QWidget* c = CreaMarco(panel, QRect(6, 150, 250, 140), 'C', ":/imagenes/apoyos/ClaseC.svg");
    QWidget* dd = CreaMarco(panel, QRect(257, 150, 250, 140), 'D', ":/imagenes/apoyos/ClaseD.svg");

    // Medidas, a la altura de sus líneas de cota en los dibujos.
    const auto y = [](double centro) { return DibujoY + static_cast<int>(centro) - 7; };
    // The second argument is the index in CotasTerraplen: 0 to 3 for A, 4 to 7 for B, 8 to 11 for
    // C and 12 for D. PintaMedidas writes to every entry of Cotas, so none may be left out. The
    // height is cut to whole pixels: y(30.5) = 22 + 30 - 7 = 45.
    CotaEn(a, 0, DibujoX + 46, 4, true);
    CotaEn(a, 1, Columna, y(30.5));
    CotaEn(a, 2, Columna, y(50));
    CotaEn(a, 3, Columna, y(66));
    CotaEn(b, 4, DibujoX + 46, 4, true);
    CotaEn(b, 5, Columna, y(32.5));
    CotaEn(b, 6, Columna, y(51));
    CotaEn(b, 7, Columna, y(66));
    CotaEn(c, 8, DibujoX + 46, 4, true);
    CotaEn(c, 9, Columna, y(37));
    CotaEn(c, 10, Columna, y(51));
    CotaEn(c, 11, Columna, y(66));
    CotaEn(dd, 12, Columna, y(22.5));

    // Límites de n de las clases B y C.
    const QFont rojo = FuenteArial(12, true);
    // These limits are drawn text and nothing more; whether B and C can be chosen is decided in
    // PintaMedidas by claseB and claseC.
    for (auto [marco, limite] : {std::pair{b, "0.6"}, std::pair{c, "0.83"}}) {
        auto* f = new Fraccion("h'r", "De", rojo, Qt::red, marco);
        f->move(170, 4);
        Etiqueta(marco, QString("≤ ") + limite, 172 + f->width(), 4 + f->height() / 2 - 7, rojo,
                 Qt::red);
    }

    // Pie: n, su flechas, la unidad y los botones.
    const QFont negrita = FuenteArial(13, true);
    auto* fr = new Fraccion("h'r ", "De", negrita, Qt::black, panel);
    fr->move(16, 294);
    Etiqueta(panel, "=", 18 + fr->width(), 302, negrita);
    Edit_n = new QLineEdit(panel);
    AdmiteComaDecimal(*Edit_n);
    Edit_n->setToolTip(QString::fromUtf8(
        "Relación de proyección n = h'r/De, sin unidad, de 0 a 1 (la clase B vale hasta 0.605 y "
        "la C hasta 0.83)."));
    Edit_n->setObjectName("Edit_n");
    Edit_n->setFont(FuenteArial(13));
    // Placed from the width of the fraction, which depends on the font, so the field doesn't
    // overlap it.
    Edit_n->setGeometry(34 + fr->width(), 299, 53, 21);
    SpinButton1 = new FlechasArribaAbajo(panel);
    SpinButton1->setObjectName("SpinButton1");
    // right() is the last pixel inside the field, so adding 2 leaves a gap of one pixel.
    SpinButton1->setGeometry(Edit_n->geometry().right() + 2, 299, 16, 21);
    auto* unidad = new QLabel("La unidad de medida es el metro", panel);
    unidad->setFont(FuenteArial(12));
    unidad->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    unidad->setGeometry(150, 303, 180, 16);
    CancelBtn = BotonCancelar(panel);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(340, 297, 77, 25);
    HelpBtn = BotonAyuda(panel, ContextoBotonAyuda);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setGeometry(424, 297, 77, 25);

    // setTabOrder links pairs, so the chain must be built from first to last. The bound i + 1
    // stops before reading past the end.
    QWidget* orden[] = {BotonA, BotonB, BotonC, BotonD, Edit_n, SpinButton1, CancelBtn, HelpBtn};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    // The classes are numbered 1 to 3 for EligeClase. BotonD has no connection because it is
    // disabled.
    connect(BotonA, &QPushButton::clicked, this, [this] { Elige(1); });
    connect(BotonB, &QPushButton::clicked, this, [this] { Elige(2); });
    connect(BotonC, &QPushButton::clicked, this, [this] { Elige(3); });
    // textChanged also fires when the program sets the text, unlike textEdited; Flecha relies on
    // this to get the measurements repainted.
    connect(Edit_n, &QLineEdit::textChanged, this, &TClasesTerra::AlCambiarN);
    connect(SpinButton1, &FlechasArribaAbajo::Arriba, this, [this] { Flecha(true); });
    connect(SpinButton1, &FlechasArribaAbajo::Abajo, this, [this] { Flecha(false); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates the frame of one class with its drawing and button and, except for D, its factor label,
// and stores the controls in the members of that class. An unknown letter would be treated as D.
QWidget* TClasesTerra::CreaMarco(QWidget* panel, const QRect& r, char clase, const QString& dibujo)
{
    QFrame* marco = MarcoHundido(panel, r);
    DibujoVectorial(dibujo, marco, QPoint(DibujoX, DibujoY));

    auto* boton = Boton(marco, QString(QChar(clase)));
    boton->setObjectName(QString("Boton") + clase);
    boton->setFont(FuenteArial(13, true));
    boton->setGeometry(Columna, 104, 27, 23);
    switch (clase) {
    case 'A': BotonA = boton; break;
    case 'B': BotonB = boton; break;
    case 'C': BotonC = boton; break;
    default:
        BotonD = boton;
        boton->setEnabled(false); // la clase D no tiene factor
        return marco;
    }

    auto* fa = new QLabel(marco);
    fa->setObjectName(QString("LFa_") + clase);
    fa->setFont(FuenteArial(13, true));
    QPalette p = fa->palette();
    p.setColor(QPalette::WindowText, Amarillo);
    p.setColor(QPalette::Window, FondoFactor);
    fa->setPalette(p);
    // Without this the label would not paint its Window colour and the yellow text would lose its
    // dark background.
    fa->setAutoFillBackground(true);
    fa->setAlignment(Qt::AlignCenter);
    fa->setGeometry(Columna + 31, 105, 80, 21);
    (clase == 'A' ? LFa_A : clase == 'B' ? LFa_B : LFa_C) = fa;
    return marco;
}

// Adds one measurement row to a frame and keeps its value label in Cotas[indice]. The value stays
// empty until PintaMedidas runs. When `centrada` is true, x is the middle of the row; otherwise it
// is its left edge.
void TClasesTerra::CotaEn(QWidget* marco, std::size_t indice, int x, int y, bool centrada)
{
    const CotaTerraplen& cota = CotasTerraplen[indice];
    // La fila tiene sitio de sobra para el valor más largo: la de arriba va
    // centrada sobre la cota de anchura, las demás a la derecha del dibujo.
    auto* fila = new QWidget(marco);
    auto* caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(2);
    // This stretch and the one at the end share the spare width equally, which centres the row.
    if (centrada)
        caja->addStretch();
    // Signo, valor y regla en columnas fijas para que las filas queden alineadas.
    auto* signo = new QLabel(cota.minimo ? "≥" : "", fila);
    signo->setFont(FuenteArial(12, true));
    signo->setFixedWidth(QFontMetrics(signo->font()).horizontalAdvance("≥"));
    caja->addWidget(signo);
    auto* valor = new QLabel(fila);
    valor->setObjectName(cota.nombre);
    valor->setFont(FuenteArial(12));
    // Reserves room for a full value, so the rule beside it stays in place as the figures change.
    // A centred row skips this, or the spare room would push it off centre.
    if (!centrada)
        valor->setMinimumWidth(QFontMetrics(valor->font()).horizontalAdvance("0.000 m") + 1);
    caja->addWidget(valor);
    auto* regla = new QLabel(cota.regla, fila);
    regla->setFont(FuenteArial(10, true));
    QPalette p = regla->palette();
    p.setColor(QPalette::WindowText, Gris);
    regla->setPalette(p);
    caja->addWidget(regla);
    caja->addStretch();
    Cotas[indice] = valor;
    constexpr int anchoCentrada = 150;
    // A centred row at x = 52 starts at 52 - 75 = -23, so its middle falls on 52. The others run
    // to 2 pixels from the frame's right edge: 250 - 115 - 2 = 133 wide.
    if (centrada)
        fila->setGeometry(x - anchoCentrada / 2, y, anchoCentrada, 16);
    else
        fila->setGeometry(x, y, marco->width() - x - 2, 16);
}

void TClasesTerra::AlMostrarse()
{
    // If this changes the text, AlCambiarN runs and paints. If the text is the same no signal is
    // sent, so the explicit call below is what refreshes the measurements.
    Edit_n->setText(Q(FormatoReal(d_.n)));
    PintaMedidas();
}

void TClasesTerra::PintaMedidas()
{
    // The :: picks the free function; without it the name would find this method, which takes no
    // arguments.
    const MedidasTerraplen m = ::PintaMedidas(d_, factor_);
    for (std::size_t i = 0; i < Cotas.size(); ++i)
        Cotas[i]->setText(Q(m.cotas[i]));
    // A class that is not valid for the current n loses its button, so it can't be chosen; its
    // factor label is still written.
    BotonB->setVisible(m.claseB);
    BotonC->setVisible(m.claseC);
    LFa_A->setText(Q(m.factores[0]));
    LFa_B->setText(Q(m.factores[1]));
    LFa_C->setText(Q(m.factores[2]));
}

// Runs at each change of the text. A valid n goes to the record before painting, because
// PintaMedidas reads it from there.
void TClasesTerra::AlCambiarN(const QString& texto)
{
    Protegido([&] {
        if (const auto n = LeeProyeccion(texto.toStdString())) {
            d_.n = *n;
            PintaMedidas();
        } else {
            // Puts back the last stored n. This enters the slot again with that text; it can't
            // loop, since writing the same text a second time sends no signal.
            Edit_n->setText(Q(FormatoReal(d_.n)));
        }
    });
}

void TClasesTerra::Flecha(bool arriba)
{
    Protegido([&] {
        if (arriba)
            SubeProyeccion(d_);
        else
            BajaProyeccion(d_);
        // The repaint comes from AlCambiarN through this change of text, so it isn't called here.
        // If the text comes out the same, nothing is repainted.
        Edit_n->setText(Q(FormatoReal(d_.n)));
    });
}

void TClasesTerra::Elige(int clase)
{
    // As the result of Protegido is not used, the dialog closes even after an error has been
    // shown.
    Protegido([&] { EligeClase(d_, campos_, clase, factor_); });
    accept();
}
