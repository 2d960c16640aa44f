/*
 * Builds the fixed-size about box: a heading, two nested frames holding the logo and the credit
 * lines, and a button that accepts the dialog. The constructor does it all in order, because each
 * container gets its geometry before its children are placed by its width. Every widget has a
 * parent inside the box, so Qt deletes them with it.
 */
#include "app/acerca_de.h"

#include "ui/comun/ventanas.h"
#include "project/interaccion.h"
#include "ui/comun/imagen_vectorial.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The extern declaration in the header gives this const array external linkage; without that
// include it would be private to this file.
const char* const CreditosDesarrollo[5] = {
    "Equipo de desarrollo de Cálculo de Tubos",
    "Programa de cálculo mecánico de tubos",
    "enterrados de hormigón armado",
    "Tel.: —",
    "Fax: —",
};

namespace {

QLabel* Linea(QWidget* padre, const QString& texto, int y, int pixeles, bool negrita)
{
    auto* e = new QLabel(texto, padre);
    e->setFont(FuenteArial(pixeles, negrita));
    e->setAlignment(Qt::AlignCenter);
    // The width comes from padre, which needs its size first: the 291-pixel panel gives labels 283
    // wide, with 4 pixels left on each side.
    e->setGeometry(4, y, padre->width() - 8, pixeles + 5);
    return e;
}

} // namespace

TAcercaDe::TAcercaDe(QWidget* padre) : VentanaModal(padre)
{
    setWindowTitle("Acerca de...");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(301, 333);

    auto* desarrollado = new QLabel("Desarrollado por:", this);
    desarrollado->setFont(FuenteArial(13, true));
    desarrollado->setGeometry(8, 6, 200, 17);

    // Bisel exterior hundido y bisel interior en relieve.
    auto* exterior = new QFrame(this);
    exterior->setFrameShape(QFrame::Panel);
    exterior->setFrameShadow(QFrame::Sunken);
    exterior->setGeometry(4, 26, 293, 262);
    auto* panel = new QFrame(exterior);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(1, 1, 291, 260);

    auto* logo = new ImagenVectorial(":/imagenes/marca/LogoDesarrollador.svg", panel);
    logo->setGeometry((panel->width() - 284) / 2, 4, 284, 137);
    LNombre = Linea(panel, QString::fromUtf8(CreditosDesarrollo[0]), 145, 13, true);
    Linea(panel, QString::fromUtf8(CreditosDesarrollo[1]), 166, 12, false);
    Linea(panel, QString::fromUtf8(CreditosDesarrollo[2]), 182, 12, false);
    Linea(panel, QString::fromUtf8(CreditosDesarrollo[3]), 202, 12, true);
    Linea(panel, QString::fromUtf8(CreditosDesarrollo[4]), 218, 12, true);
    LVersion = Linea(panel, TextoVersion, 236, 14, true);
    // The palette is changed in a copy and set back, so only this label turns red.
    QPalette rojo = LVersion->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    LVersion->setPalette(rojo);

    BSalir = new QPushButton(QIcon(":/imagenes/botones/Salir.svg"), "Salir", this);
    BSalir->setFont(FuenteArial(13, true));
    BSalir->setGeometry((width() - 90) / 2, 295, 90, 30);
    BSalir->setDefault(true);
    connect(BSalir, &QPushButton::clicked, this, &QDialog::accept);
}
