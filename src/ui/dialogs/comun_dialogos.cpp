/*
 * Builds the small widgets the auxiliary dialogs are made of: labels, buttons and frames placed in
 * pixels, plus a few widgets that paint themselves. The free functions create the widget with the
 * given parent and return it ready for use; both special buttons go through Boton, so they share
 * its Enter-key behaviour. The custom widgets keep what they need as members or as the widget font
 * and redraw from that in paintEvent.
 */
#include "ui/dialogs/comun_dialogos.h"

#include "ui/comun/interaccion_ventanas.h"
#include "ui/comun/contexto_ayuda.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <qdrawutil.h>

namespace dialogos {

// The size is fixed here from the font and the initial text. A later setText does not resize the
// label, so a caller that will show a longer text must widen it, as TFTalud does with Lde.
QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, const QFont& fuente,
                 const QColor& color, bool fondoOpaco)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(fuente);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setAutoFillBackground(fondoOpaco);
    l->move(x, y);
    l->adjustSize();
    if (texto.isEmpty()) {
        // El texto llega después: el alto es el de una línea de texto.
        QLabel muestra(QStringLiteral("0"));
        muestra.setFont(fuente);
        // Only the height is corrected; an empty label keeps the width adjustSize gave it, so the
        // caller sets the width.
        l->resize(l->width(), muestra.sizeHint().height());
    }
    return l;
}

QPushButton* Boton(QWidget* padre, const QString& texto, const QString& dibujo)
{
    auto* b = new QPushButton(texto, padre);
    // Inside a QDialog a QPushButton is auto-default unless told otherwise, and Enter typed in a
    // field could then click it.
    b->setAutoDefault(false);
    b->setDefault(false);
    if (!dibujo.isEmpty() && QFile::exists(dibujo)) {
        b->setIcon(QIcon(dibujo));
        b->setIconSize(QSize(16, 16));
    }
    return b;
}

QPushButton* BotonAyuda(QWidget* padre, int contexto)
{
    QPushButton* b = Boton(padre, "&Ayuda", ":/imagenes/botones/Ayuda.svg");
    PonContextoAyuda(b, contexto);
    // The button is also the context object, so the connection ends with it. contexto is captured
    // by value because the parameter is gone by the time of the click.
    QObject::connect(b, &QPushButton::clicked, b,
                     [contexto] { DialogosVentanas().MuestraAyuda(contexto); });
    return b;
}

QPushButton* BotonCancelar(QWidget* padre)
{
    return Boton(padre, "Cancelar", ":/imagenes/botones/Cancelar.svg");
}

QFrame* MarcoHundido(QWidget* padre, const QRect& caja)
{
    auto* f = new QFrame(padre);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
    f->setGeometry(caja);
    return f;
}

FlechasArribaAbajo::FlechasArribaAbajo(QWidget* padre)
    : QWidget(padre), arriba_(new QToolButton(this)), abajo_(new QToolButton(this))
{
    // The pair takes the focus as one widget and the inner buttons refuse it, so Tab stops here
    // once and the arrow keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* b : {arriba_, abajo_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    arriba_->setArrowType(Qt::UpArrow);
    abajo_->setArrowType(Qt::DownArrow);
    connect(arriba_, &QToolButton::clicked, this, &FlechasArribaAbajo::Arriba);
    connect(abajo_, &QToolButton::clicked, this, &FlechasArribaAbajo::Abajo);
}

void FlechasArribaAbajo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up)
        emit Arriba();
    else if (e->key() == Qt::Key_Down)
        emit Abajo();
    else
        QWidget::keyPressEvent(e);
}

void FlechasArribaAbajo::resizeEvent(QResizeEvent*)
{
    // Un píxel libre alrededor para la marca del foco.
    const QRect dentro = rect().adjusted(1, 1, -1, -1);
    // An odd pixel goes to the lower arrow: in a 16 × 19 control the inner area is 14 × 17, split
    // into 8 and 9.
    const int mitad = dentro.height() / 2;
    arriba_->setGeometry(dentro.left(), dentro.top(), dentro.width(), mitad);
    abajo_->setGeometry(dentro.left(), dentro.top() + mitad, dentro.width(),
                        dentro.height() - mitad);
}

void FlechasArribaAbajo::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FlechasArribaAbajo::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void FlechasArribaAbajo::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

PanelRealzado::PanelRealzado(QWidget* padre) : QWidget(padre)
{
    // paintEvent draws only the border and the bevel, so the interior needs this automatic fill.
    setAutoFillBackground(true);
}

void PanelRealzado::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 4);
}

Fraccion::Fraccion(const QString& numerador, const QString& denominador, const QFont& fuente,
                   const QColor& color, QWidget* padre)
    : QWidget(padre), numerador_(numerador), denominador_(denominador), color_(color)
{
    setFont(fuente);
    const QFontMetrics m(fuente);
    const int ancho = std::max(m.horizontalAdvance(numerador), m.horizontalAdvance(denominador));
    // One line of text for each part plus a pixel between them; paintEvent places the denominator
    // at alto + 1 to match.
    resize(ancho + 2, 2 * m.height() + 1);
}

void Fraccion::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(color_);
    QFont f = font();
    // The underline serves as the fraction bar, so the bar is as wide as the numerator's text.
    f.setUnderline(true);
    p.setFont(f);
    const int alto = QFontMetrics(f).height();
    p.drawText(QRect(0, 0, width(), alto), Qt::AlignHCenter | Qt::AlignTop, numerador_);
    f.setUnderline(false);
    p.setFont(f);
    p.drawText(QRect(0, alto + 1, width(), alto), Qt::AlignHCenter | Qt::AlignTop, denominador_);
}

ImagenVectorial* DibujoVectorial(const QString& recurso, QWidget* padre, QPoint en)
{
    auto* imagen = new ImagenVectorial(recurso, padre);
    imagen->setGeometry(QRect(en, imagen->TieneDibujo() ? imagen->TamanoPropio() : QSize(109, 97)));
    return imagen;
}

} // namespace dialogos
