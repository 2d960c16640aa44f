/*
 * Builds the form's controls at fixed pixel positions on a canvas of fixed size, with small
 * helpers that make labels, fields, panels and drop-downs. CreaControles works through the form
 * section by section and then sets tab order, decimal comma, tooltips and help topics, which need
 * the controls to exist already. The controls belong to their Qt parents, and the class keeps
 * plain pointers to them. ColocaPagina has to run later, once a notebook page has its place, and
 * lines up that page's drawing and field with the panels that float above the notebook.
 */
#include "ui/main/controles_principales.h"

#include "engine/catalogo.h"
#include "project/formato.h"
#include "ui/comun/campo_numerico.h"
#include "ui/comun/contexto_ayuda.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/comun/ventanas.h"
#include "ui/main/cuadro_texto.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <iterator>
#include <utility>

namespace {

constexpr int AltoCampo = 21;

const QColor Granate(128, 0, 0);
const QColor Gris(192, 192, 192);

// The label is sized from the font it inherits at this moment, so the parent's font must be set
// before its labels are made. Callers that place something to the right of a label rely on this
// measured width.
QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y)
{
    auto* e = new QLabel(texto, padre);
    e->adjustSize();
    e->move(x, y);
    return e;
}

QLabel* Titulo(QWidget* padre, const QString& texto, int x, int y)
{
    QLabel* e = Etiqueta(padre, texto, x, y);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, Granate);
    e->setPalette(p);
    return e;
}

QLineEdit* Campo(QWidget* padre, int x, int y, int ancho, int alto = AltoCampo)
{
    auto* c = new QLineEdit(padre);
    c->setGeometry(x, y, ancho, alto);
    return c;
}

// The filled background hides whatever lies under the panel, which matters for the panels laid
// over the notebook. Children are placed relative to the panel's corner, not to the canvas.
QFrame* Panel(QWidget* padre, const QRect& r, QFrame::Shape forma, QFrame::Shadow sombra)
{
    auto* p = new QFrame(padre);
    p->setFrameShape(forma);
    p->setFrameShadow(sombra);
    p->setLineWidth(1);
    p->setGeometry(r);
    p->setAutoFillBackground(true);
    return p;
}

// The array must hold at least cuantos UTF-8 strings, as nothing here checks its length. Item
// indexes follow the order of the array.
QComboBox* Selector(QWidget* padre, const char* const* textos, int cuantos, const QRect& r)
{
    auto* c = new QComboBox(padre);
    for (int i = 0; i < cuantos; ++i)
        c->addItem(QString::fromUtf8(textos[i]));
    c->setGeometry(r);
    return c;
}

} // namespace

void ControlesPrincipales::CreaControles(QWidget* lienzo)
{
    // Kept because ColocaPagina converts canvas positions into page positions through this widget.
    lienzo_ = lienzo;
    lienzo->setFixedSize(AnchoCliente, AltoCliente);
    // Set before any child is created, since Etiqueta measures its text with the inherited font.
    lienzo->setFont(FuenteArial(13, true));
    QWidget* l = lienzo;

    // DATOS DE LA OBRA
    Titulo(l, "DATOS DE LA OBRA", 4, 0);
    Etiqueta(l, "Obra:", 16, 18);
    MObra = new CuadroTexto(l, QRect(52, 16, 265, 61));
    auto* seccion = new QLabel("Sección\nTipo:", l);
    seccion->adjustSize();
    seccion->move(320, 12);
    MSeccion = new CuadroTexto(l, QRect(372, 16, 257, 33));
    // The measured size is replaced by a width of 52, so the label ends at 320 + 52 = 372, exactly
    // where MCliente begins.
    Etiqueta(l, "Cliente:", 320, 50)->resize(52, 16);
    MCliente = new CuadroTexto(l, QRect(372, 52, 257, 29));

    // DATOS DE INSTALACIÓN
    Titulo(l, "DATOS DE INSTALACIÓN", 4, 80);
    TabbedNotebook1 = new QTabWidget(l);
    TabbedNotebook1->setGeometry(32, 96, 585, 235);
    TabbedNotebook1->tabBar()->setExpanding(false);
    // Pulsar una pestaña da el foco al cuaderno (F1 abre entonces su tema).
    TabbedNotebook1->setFocusPolicy(Qt::StrongFocus);
    TabbedNotebook1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // The pages start without a parent; addTab below hands them to the notebook, which then owns
    // them.
    PaginaZanja = new QWidget;
    PaginaTerraplen = new QWidget;
    PaginaZanjaTerraplenada = new QWidget;
    // This order decides the tab indexes and must match that of TextosInstalacion, which supplies
    // the titles.
    QWidget* paginas[3] = {PaginaZanja, PaginaTerraplen, PaginaZanjaTerraplenada};
    for (int i = 0; i < 3; ++i) {
        TabbedNotebook1->addTab(paginas[i], QString::fromUtf8(TextosInstalacion[i]));
    }
    // The drawings get no geometry here, because a page has no final place yet; ColocaPagina finds
    // them among the page's children and sizes them.
    ImagenZanja = new ImagenVectorial(":/imagenes/notebook/Zanja.svg", PaginaZanja);
    ImagenTerraplen = new ImagenVectorial(":/imagenes/notebook/Terraplen.svg", PaginaTerraplen);
    ImagenZanjaTerraplenada =
        new ImagenVectorial(":/imagenes/notebook/ZanjaTerraplenada.svg", PaginaZanjaTerraplenada);
    for (ImagenVectorial* imagen : {ImagenZanja, ImagenTerraplen, ImagenZanjaTerraplenada})
        imagen->PonAjuste(ImagenVectorial::Ajuste::Proporcional);
    // Position 0, 0 is provisional. ColocaPagina looks these labels up by object name, so a
    // renamed or unnamed label would stay in the page's corner.
    Etiqueta(PaginaTerraplen, "Altura sobre base terraplén:", 0, 0)->setObjectName("titulo");
    Etiqueta(PaginaTerraplen, "h'r= ", 0, 0)->setObjectName("letra");
    EditH1r = Campo(PaginaTerraplen, 0, 0, 87);
    Etiqueta(PaginaTerraplen, "m.", 0, 0)->setObjectName("unidad");
    Etiqueta(PaginaZanjaTerraplenada, "Altura base terraplén:", 0, 0)->setObjectName("titulo");
    Etiqueta(PaginaZanjaTerraplenada, "h''r=", 0, 0)->setObjectName("letra");
    EditH2r = Campo(PaginaZanjaTerraplenada, 0, 0, 87);
    Etiqueta(PaginaZanjaTerraplenada, "m.", 0, 0)->setObjectName("unidad");

    // Paneles sobre el cuaderno, visibles en todas sus páginas.
    PanelTubo = Panel(l, QRect(240, 124, 157, 127), QFrame::Panel, QFrame::Sunken);
    // Coordinates are now relative to the panel: EditDi at 32, 18 inside a panel at 240, 124
    // appears at 272, 142 on the canvas.
    Etiqueta(PanelTubo, "Diámetro interior tubo:", 4, 2);
    Etiqueta(PanelTubo, "Di=", 6, 21);
    EditDi = new QComboBox(PanelTubo);
    EditDi->setEditable(true);
    EditDi->setInsertPolicy(QComboBox::NoInsert);
    EditDi->setCompleter(nullptr); // lo escrito es lo que se lee, sin completar
    EditDi->setMaxVisibleItems(17);
    // The catalogue diameters are multiplied by 1000 to go from metres to the millimetres shown:
    // 0.15 becomes 150. The items keep the catalogue's order.
    for (const auto& e : TablaEspesores())
        EditDi->addItem(QString::fromStdString(FormatoReal(e.Di * 1000.0L)));
    EditDi->setGeometry(32, 18, 73, AltoCampo);
    Etiqueta(PanelTubo, " mm.", 106, 21);
    Etiqueta(PanelTubo, "Espesor tubo:", 4, 42);
    Etiqueta(PanelTubo, "Es=", 6, 61);
    EditEs = Campo(PanelTubo, 32, 58, 73);
    Etiqueta(PanelTubo, " mm.", 106, 61);
    Etiqueta(PanelTubo, "Diámetro exterior tubo:", 4, 82);
    Etiqueta(PanelTubo, "De=", 6, 101);
    EditDe = Campo(PanelTubo, 32, 98, 73);
    EditDe->setReadOnly(true);
    {
        // A read-only line edit keeps its normal background, so the base colour is changed to show
        // that this value is not typed.
        QPalette p = EditDe->palette();
        p.setColor(QPalette::Base, Gris);
        EditDe->setPalette(p);
    }
    Etiqueta(PanelTubo, " mm.", 106, 101);

    PanelAltura = Panel(l, QRect(404, 124, 201, 45), QFrame::Panel, QFrame::Sunken);
    Etiqueta(PanelAltura, "Altura del relleno:", 4, 2);
    Etiqueta(PanelAltura, "hr=", 6, 22);
    EditHr = Campo(PanelAltura, 34, 19, 87);
    Etiqueta(PanelAltura, "m.", 125, 22);

    // The button ends at 143 + 60 = 203, just inside the panel's width of 205; a wider button
    // would be clipped by the panel.
    PanelB = Panel(l, QRect(404, 208, 205, 45), QFrame::NoFrame, QFrame::Plain);
    PanelB->setAutoFillBackground(false); // panel llano: se ve la página debajo
    Etiqueta(PanelB, "Anchura de la zanja:", 4, 2);
    Etiqueta(PanelB, "b= ", 6, 22);
    EditB = Campo(PanelB, 34, 19, 87);
    Etiqueta(PanelB, "m.", 125, 22);
    Button1 = new QPushButton("Obtener", PanelB);
    Button1->setGeometry(143, 15, 60, 26);

    PanelApoyo = Panel(l, QRect(240, 255, 365, 29), QFrame::Panel, QFrame::Sunken);
    Etiqueta(PanelApoyo, "Factor de apoyo:", 6, 6);
    EFap = Campo(PanelApoyo, 124, 4, 87);
    Button2 = new QPushButton("Predefinidos", PanelApoyo);
    Button2->setGeometry(258, 2, 104, 25);

    PanelBase = Panel(l, QRect(240, 288, 365, 32), QFrame::Panel, QFrame::Sunken);
    Etiqueta(PanelBase, "Tipo de base:", 6, 8);
    ComboBase = Selector(PanelBase, TextosBase, 3, QRect(100, 5, 259, 22));

    // DATOS DEL RELLENO
    Titulo(l, "DATOS DEL RELLENO", 4, 332);
    Etiqueta(l, "Relleno:", 24, 351);
    ComboRelleno = Selector(l, TextosRelleno, 6, QRect(88, 348, 257, 22));

    // Both filling panels take this same rectangle, and the second one covers the first while both
    // are visible. CreaControles hides neither of them.
    const QRect lugarRelleno(348, 332, 273, 57);
    PanelRellenoUsuario = Panel(l, lugarRelleno, QFrame::NoFrame, QFrame::Plain);
    // This must come before the panel's labels, which would otherwise be measured with the canvas
    // font and keep that size.
    PanelRellenoUsuario->setFont(FuenteArial(11, false));
    Etiqueta(PanelRellenoUsuario, "Rozamiento relleno-paramentos zanja:", 2, 3);
    EditFi1 = Campo(PanelRellenoUsuario, 190, 1, 38, 17);
    Etiqueta(PanelRellenoUsuario, "grados.", 231, 3);
    Etiqueta(PanelRellenoUsuario, "Rozamiento interno del relleno:", 2, 22);
    EditFi = Campo(PanelRellenoUsuario, 190, 20, 38, 17);
    Etiqueta(PanelRellenoUsuario, "grados.", 231, 22);
    Etiqueta(PanelRellenoUsuario, "Peso específico del relleno:", 2, 41);
    EditGamma = Campo(PanelRellenoUsuario, 190, 39, 38, 17);
    Etiqueta(PanelRellenoUsuario, "kN/m3.", 231, 41);

    PanelNoRellenoUsuario = Panel(l, lugarRelleno, QFrame::NoFrame, QFrame::Plain);
    QLabel* lm = Etiqueta(PanelNoRellenoUsuario, "λμ =", 8, 10);
    // λμ en letra griega de trazo clásico, como un símbolo de fórmula.
    QFont griega("Liberation Serif");
    griega.setPixelSize(15);
    griega.setBold(true);
    griega.setItalic(true);
    // Etiqueta measured the text with the inherited font, so it has to be measured again after the
    // change; the next label's position is taken from this width.
    lm->setFont(griega);
    lm->adjustSize();
    LLambdami = Etiqueta(PanelNoRellenoUsuario, "", lm->x() + lm->width() + 4, 11);
    // A label created empty has no useful width and does not grow when its text is set later, so
    // it gets a fixed size here, as do LPeso and Lqt.
    LLambdami->resize(80, 16);
    QLabel* peso = Etiqueta(PanelNoRellenoUsuario, "Peso específico del relleno=", 8, 33);
    LPeso = Etiqueta(PanelNoRellenoUsuario, "", peso->x() + peso->width() + 4, 33);
    LPeso->resize(90, 16);

    // SOBRECARGAS
    Titulo(l, "SOBRECARGAS", 4, 372);
    // The three load panels share one row with gaps of 3 pixels: 28 + 129 = 157, then 160 + 205 =
    // 365, then 368 + 261 = 629, within the 634 of the canvas.
    PanelPuntual = Panel(l, QRect(28, 392, 129, 49), QFrame::Box, QFrame::Sunken);
    Etiqueta(PanelPuntual, "Puntual:", 5, 6);
    EditQp = Campo(PanelPuntual, 70, 3, 38, 20);
    Etiqueta(PanelPuntual, "t.", 111, 6);
    // The font changes after the label has been measured, so the label keeps the box computed with
    // the canvas font.
    Etiqueta(PanelPuntual, "Distancia:", 5, 29)->setFont(FuenteArial(11, true));
    EditD = Campo(PanelPuntual, 70, 26, 38, 20);
    Etiqueta(PanelPuntual, "m.", 111, 29)->setFont(FuenteArial(11, true));

    PanelSuperficie = Panel(l, QRect(160, 392, 205, 49), QFrame::Box, QFrame::Sunken);
    Etiqueta(PanelSuperficie, "Distribuida en superficie:", 5, 4);
    EditQs = Campo(PanelSuperficie, 5, 23, 87);
    Etiqueta(PanelSuperficie, "t/m2.", 96, 26);

    PanelTrafico = Panel(l, QRect(368, 392, 261, 49), QFrame::Box, QFrame::Sunken);
    QLabel* trafico = Etiqueta(PanelTrafico, "Producida por el tráfico:", 4, 4);
    Lqt = Etiqueta(PanelTrafico, "", trafico->x() + trafico->width() + 6, 4);
    // The width is whatever is left up to x = 256, inside the panel's 261. If the label started at
    // 170, it would be 86 wide.
    Lqt->resize(256 - Lqt->x(), 16);
    ComboTrafico = Selector(PanelTrafico, TextosTrafico, 4, QRect(4, 23, 253, 22));

    // Orden del teclado.
    QWidget* orden[] = {MObra,   MSeccion, MCliente,  TabbedNotebook1, EditH1r,     EditH2r,
                        EditDi,  EditEs,   EditDe,    EditHr,          EditB,       Button1,
                        EFap,    Button2,  ComboBase, ComboRelleno,    EditGamma,   EditFi,
                        EditFi1, EditQp,   EditD,     EditQs,          ComboTrafico};
    // Each control is chained to the next, so 23 entries give 22 links, and the bound i + 1 keeps
    // the last step inside the array. The pages must already be in the notebook, because
    // setTabOrder needs both widgets in the same window.
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i], orden[i + 1]);

    // La coma decimal se toma por el punto en todos los campos numéricos.
    AdmiteComaDecimal(*EditDi);
    // EditDe is left out because it is read-only, and EditDi is handled on its own because it is a
    // combo box, not a line edit.
    for (QLineEdit* c : {EditEs, EditHr, EditH1r, EditH2r, EditB, EFap, EditFi, EditFi1, EditGamma,
                         EditQp, EditD, EditQs})
        AdmiteComaDecimal(*c);

    // Lo que se escribe en cada campo: su unidad y lo que admite el cálculo.
    const std::pair<QWidget*, const char*> ayudas[] = {
        {EditDi, "Diámetro interior del tubo, en mm. Los del catálogo, de 150 a 3000 mm; "
                 "otro cualquiera mayor que 0 también se calcula."},
        {EditEs, "Espesor de la pared del tubo, en mm, mayor que 0. Al elegir un diámetro del "
                 "catálogo se pone su espesor mínimo."},
        {EditDe, "Diámetro exterior del tubo, en mm: Di + 2·Es (no se escribe)."},
        {EditHr, "Altura del relleno sobre la clave del tubo, en m, mayor que 0."},
        {EditH1r, "Altura de la clave del tubo sobre la base del terraplén, en m, de 0 a De "
                  "(n = h'r/De, de 0 a 1)."},
        {EditH2r, "Altura de la clave del tubo bajo el borde de la zanja, en m, de 0 a hr."},
        {EditB, "Anchura de la zanja en la clave del tubo, en m, mayor que De; «Obtener» la "
                "calcula del talud y del resguardo lateral."},
        {EFap, "Factor de apoyo, sin unidad, mayor que 0; «Predefinidos» da el del apoyo "
               "elegido."},
        {EditFi1, "Ángulo de rozamiento entre el relleno y las paredes de la zanja, en grados, "
                  "mayor que 0 y menor que 90."},
        {EditFi, "Ángulo de rozamiento interno del relleno, en grados, de 0 a 90."},
        {EditGamma, "Peso específico del relleno, en kN/m³, mayor que 0."},
        {EditQp, "Carga puntual en la superficie, en t (toneladas), 0 o más; con carga, hr ha "
                 "de ser mayor que 0."},
        {EditD, "Distancia horizontal de la carga puntual al eje del tubo, en m, 0 o más."},
        {EditQs, "Carga repartida en la superficie, en t/m², 0 o más."},
    };
    for (const auto& [campo, ayuda] : ayudas)
        campo->setToolTip(QString::fromUtf8(ayuda));

    // Contextos de ayuda.
    PonContextoAyuda(TabbedNotebook1, 120);
    PonContextoAyuda(EditDi, 121);
    PonContextoAyuda(EditEs, 122);
    PonContextoAyuda(EditDe, 123);
    PonContextoAyuda(EFap, 124);
    PonContextoAyuda(EditHr, 125);
    PonContextoAyuda(EditH1r, 126);
    PonContextoAyuda(EditH2r, 127);
    PonContextoAyuda(EditB, 128);
    PonContextoAyuda(ComboBase, 129);
    PonContextoAyuda(ComboRelleno, 104);
    // These three fields share one help topic, just as EditQp and EditD share 109.
    for (QWidget* w : {EditFi, EditFi1, EditGamma})
        PonContextoAyuda(w, 105);
    PonContextoAyuda(EditQp, 109);
    PonContextoAyuda(EditD, 109);
    PonContextoAyuda(EditQs, 110);
    PonContextoAyuda(ComboTrafico, 111);
}

// Positions are given in canvas coordinates and converted to the page's own, so the controls align
// with the panels even though they belong to the page. The page must already be laid out, or mapTo
// returns an origin that is not the final one.
void ControlesPrincipales::ColocaPagina(QWidget* pagina)
{
    const QPoint origen = pagina->mapTo(lienzo_, QPoint(0, 0));
    // With a page whose corner is at 34, 120 on the canvas, the point 406, 170 becomes 372, 50
    // inside the page.
    const auto lugar = [&](int x, int y) { return QPoint(x, y) - origen; };
    for (QObject* hijo : pagina->children()) {
        if (auto* dibujo = qobject_cast<ImagenVectorial*>(hijo)) {
            // Just the x is used. The drawing spans 36 to 236 on the canvas, 4 pixels short of the
            // panels at 240, and leaves one pixel free above and below it in the page.
            const QPoint a = lugar(36, 0);
            dibujo->setGeometry(a.x(), 1, 200, pagina->height() - 2);
        }
    }
    // PanelAltura ends at 124 + 45 = 169 and PanelB starts at 208. The title goes at 170 and the
    // field at 186, ending at 186 + 21 = 207, so the group fits between both panels.
    const int y = 170;
    // The trench page has none of these labels and no field, so each lookup may give null and is
    // then skipped.
    if (auto* t = pagina->findChild<QLabel*>("titulo", Qt::FindDirectChildrenOnly))
        t->move(lugar(406, y));
    if (auto* t = pagina->findChild<QLabel*>("letra", Qt::FindDirectChildrenOnly))
        t->move(lugar(408, y + 19));
    if (auto* t = pagina->findChild<QLabel*>("unidad", Qt::FindDirectChildrenOnly))
        t->move(lugar(529, y + 19));
    // The field is found by type, not by name, so a single one is moved; a page with a second
    // direct line edit would need them told apart.
    if (auto* c = pagina->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        c->move(lugar(438, y + 16));
}
