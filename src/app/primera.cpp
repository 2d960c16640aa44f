/*
 * Builds the presentation window entirely in its constructor: fixed size, absolute pixel
 * coordinates, no layouts. Each widget is given a parent, so Qt destroys them with the window and
 * the public pointers own nothing. The window holds no other state; its one outcome is the
 * accept() fired by the button, which ends the modal run.
 */
#include "app/primera.h"

#include "ui/comun/ventanas.h"
#include "project/interaccion.h"
#include "ui/comun/imagen_vectorial.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The label belongs to `padre` and `r` is in its coordinates. The palette is edited as a copy, so
// it has to be set back to take effect.
QLabel* Rotulo(QWidget* padre, const QString& texto, const QRect& r, int pixeles, bool negrita)
{
    auto* e = new QLabel(texto, padre);
    e->setFont(FuenteArial(pixeles, negrita));
    e->setGeometry(r);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    e->setWordWrap(true);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    e->setPalette(p);
    return e;
}

} // namespace

TPrimera::TPrimera(QWidget* padre) : VentanaModal(padre)
{
    setWindowTitle("Cálculo mecánico de tubos UNE 127 010");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(536, 302);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(fondo);

    LVersion = Rotulo(this, TextoVersion, QRect(8, 6, 120, 16), 13, true);
    // Replaces the centred alignment that Rotulo gives every label.
    LVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* logo = new ImagenVectorial(":/imagenes/marca/LogoAsociacion.svg", this);
    logo->setGeometry(4, 24, 233, 237);
    Rotulo(this, "Tubos de hormigón armado para saneamiento y drenaje", QRect(0, 264, 241, 34), 12,
           true);

    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Panel);
    marco->setFrameShadow(QFrame::Raised);
    marco->setLineWidth(2);
    marco->setGeometry(240, 24, 132, 237);
    // A child widget does not paint its own background by default; without this the palette colour
    // set below would not show.
    marco->setAutoFillBackground(true);
    QPalette claro = marco->palette();
    claro.setColor(QPalette::Window, QColor(0, 160, 160));
    marco->setPalette(claro);
    // Child of the frame, not of the window, so its geometry is relative to the frame: 3 + 126
    // leaves 3 of the 132 pixels on the right.
    LTitulo = new QLabel(
        "Cálculo Mecánico de Tubos de Hormigón Armado                  UNE 127.010", marco);
    LTitulo->setFont(FuenteArial(21, true));
    LTitulo->setWordWrap(true);
    LTitulo->setAlignment(Qt::AlignCenter);
    // Columna estrecha: el título se parte en varias líneas y "UNE 127.010"
    // queda en una línea propia (es la palabra más ancha, 126 píxeles).
    LTitulo->setGeometry(3, 6, 126, 225);
    QPalette negro = LTitulo->palette();
    negro.setColor(QPalette::WindowText, Qt::black);
    LTitulo->setPalette(negro);

    auto* instituto = new ImagenVectorial(":/imagenes/marca/LogoInstituto.svg", this);
    instituto->setGeometry(373, 40, 161, 77);
    Rotulo(this, "Cálculo estructural según la norma UNE 127 010", QRect(370, 122, 166, 50), 12,
           true);

    BContinuar = new QPushButton(QIcon(":/imagenes/botones/Aceptar.svg"), "Continuar", this);
    BContinuar->setFont(FuenteArial(13, true));
    BContinuar->setGeometry(423, 261, 105, 33);
    // Enter presses this button.
    BContinuar->setDefault(true);
    connect(BContinuar, &QPushButton::clicked, this, &QDialog::accept);
}
