#include "ui/main/ventana_principal.h"

#include "ui/comun/ventanas.h"
#include "ui/comun/contexto_ayuda.h"
#include "engine/apoyo_terraplen.h"
#include "engine/catalogo.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/main/ordenes_dialogos.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/main/avisos.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/textos_principal.h"
#include "ui/main/orden_calcular.h"
#include "ui/main/orden_calcular_todo.h"
#include "ui/main/ordenes_graficos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

TForm1* ventanaPrincipal = nullptr;

// Tamaño del área de cliente bajo el menú; los controles no se mueven de su
// sitio aunque el usuario cambie el tamaño de la ventana.
constexpr int AnchoCliente = 634;
constexpr int AltoCliente = 446;
constexpr int LimiteTexto = 400;
constexpr int AltoCampo = 21;

const QColor Granate(128, 0, 0);
const QColor Gris(192, 192, 192);

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

LecturaReal Lee(const QString& texto)
{
    return LeeReal(texto.toStdString());
}

long double Absoluto(Real48 v)
{
    return std::fabs(v.valor());
}

void Muestra(QLineEdit* campo, Real48 valor)
{
    campo->setText(Q(FormatoReal(valor)));
}

// Ningún error de coma flotante sale de un manejador: se muestra la caja de
// error estándar y el manejador se detiene donde estaba.
template <typename F>
void Protege(F&& f)
{
    try {
        f();
    } catch (const ErrorComaFlotante& e) {
        Dialogos().ErrorEstandar(e.what());
    }
}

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

QComboBox* Selector(QWidget* padre, const char* const* textos, int cuantos, const QRect& r)
{
    auto* c = new QComboBox(padre);
    for (int i = 0; i < cuantos; ++i)
        c->addItem(QString::fromUtf8(textos[i]));
    c->setGeometry(r);
    return c;
}

QPlainTextEdit* Memo(QWidget* padre, const QRect& r)
{
    auto* m = new QPlainTextEdit(padre);
    m->setGeometry(r);
    m->setFont(FuenteArial(11, true));
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    m->document()->setDocumentMargin(2);
    // Como mucho LimiteTexto caracteres: lo que pase se quita de lo recién escrito.
    QObject::connect(m->document(), &QTextDocument::contentsChange, m,
                     [m](int posicion, int, int anadidos) {
                         QTextDocument* doc = m->document();
                         const int sobra = doc->characterCount() - 1 - LimiteTexto;
                         if (sobra <= 0 || anadidos <= 0)
                             return;
                         const int fin = posicion + anadidos;
                         QTextCursor cursor(doc);
                         cursor.setPosition(std::max(posicion, fin - sobra));
                         cursor.setPosition(fin, QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
    return m;
}

// Los atajos del menú de la ventana mandan sobre las teclas propias de sus
// campos: con algunas combinaciones de teclado del sistema un campo de una
// línea se queda Ctrl+E (ir al final de la línea) y "&Especificar impresora"
// no llegaría a abrirse mientras el foco está en un campo.
class FiltroAtajosMenu : public QObject {
public:
    explicit FiltroAtajosMenu(QMainWindow* ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType() ||
            static_cast<QWidget*>(objeto)->window() != ventana_)
            return false;
        const QKeySequence pulsada(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QAction* menu : ventana_->menuBar()->actions()) {
            if (!menu->menu())
                continue;
            for (const QAction* opcion : menu->menu()->actions()) {
                if (!opcion->shortcut().isEmpty() && opcion->shortcut() == pulsada) {
                    evento->ignore(); // sin reclamar la tecla: la toma el atajo
                    return true;
                }
            }
        }
        return false;
    }

private:
    QMainWindow* ventana_;
};

} // namespace

TForm1* Form1()
{
    return ventanaPrincipal;
}

TForm1::TForm1(QWidget* padre) : QMainWindow(padre)
{
    ventanaPrincipal = this;
    CreaControles();
    CreaMenus();
    filtroAtajos_ = new FiltroAtajosMenu(this);
    qApp->installEventFilter(filtroAtajos_);
    ConectaDialogos(*this);
    ConectaInforme(*this);
    ConectaTablas(*this);
    ConectaGraficos(*this);
    resize(AnchoCliente, AltoCliente + menuBar()->sizeHint().height());
    CentraEnPantalla(*this);

    DatosCalculo& d = Datos();
    ValoresIniciales(d, this);
    PintaVariables();
    ValoresIniciales(d, this);
}

TForm1::~TForm1()
{
    // Mientras se destruyen los controles el foco cambia y pasan eventos: nada
    // de eso debe llegar ya a esta ventana.
    disconnect(qApp, &QApplication::focusChanged, this, &TForm1::SalidaPorLaBarraDeMenus);
    delete filtroAtajos_;
    if (ventanaPrincipal == this)
        ventanaPrincipal = nullptr;
}

void TForm1::CreaControles()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    lienzo_ = new QWidget(central);
    lienzo_->setFixedSize(AnchoCliente, AltoCliente);
    lienzo_->setFont(FuenteArial(13, true));
    QWidget* l = lienzo_;

    // DATOS DE LA OBRA
    Titulo(l, "DATOS DE LA OBRA", 4, 0);
    Etiqueta(l, "Obra:", 16, 18);
    MObra = Memo(l, QRect(52, 16, 265, 61));
    auto* seccion = new QLabel("Sección\nTipo:", l);
    seccion->adjustSize();
    seccion->move(320, 12);
    MSeccion = Memo(l, QRect(372, 16, 257, 33));
    Etiqueta(l, "Cliente:", 320, 50)->resize(52, 16);
    MCliente = Memo(l, QRect(372, 52, 257, 29));
    for (const AreaTexto a : {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente}) {
        connect(Area(a), &QPlainTextEdit::textChanged, this, [this, a] {
            Datos().Modificado = true;
            lineaVaciaSola_[static_cast<std::size_t>(a)] = false;
        });
    }

    // DATOS DE INSTALACIÓN
    Titulo(l, "DATOS DE INSTALACIÓN", 4, 80);
    TabbedNotebook1 = new QTabWidget(l);
    TabbedNotebook1->setGeometry(32, 96, 585, 235);
    TabbedNotebook1->tabBar()->setExpanding(false);
    PaginaZanja = new QWidget;
    PaginaTerraplen = new QWidget;
    PaginaZanjaTerraplenada = new QWidget;
    QWidget* paginas[3] = {PaginaZanja, PaginaTerraplen, PaginaZanjaTerraplenada};
    for (int i = 0; i < 3; ++i) {
        TabbedNotebook1->addTab(paginas[i], QString::fromUtf8(TextosInstalacion[i]));
        paginas[i]->installEventFilter(this);
    }
    ImagenZanja = new ImagenVectorial(":/imagenes/notebook/Zanja.svg", PaginaZanja);
    ImagenTerraplen = new ImagenVectorial(":/imagenes/notebook/Terraplen.svg", PaginaTerraplen);
    ImagenZanjaTerraplenada =
        new ImagenVectorial(":/imagenes/notebook/ZanjaTerraplenada.svg", PaginaZanjaTerraplenada);
    for (ImagenVectorial* imagen : {ImagenZanja, ImagenTerraplen, ImagenZanjaTerraplenada})
        imagen->PonAjuste(ImagenVectorial::Ajuste::Proporcional);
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
    Etiqueta(PanelTubo, "Diámetro interior tubo:", 4, 2);
    Etiqueta(PanelTubo, "Di=", 6, 21);
    EditDi = new QComboBox(PanelTubo);
    EditDi->setEditable(true);
    EditDi->setInsertPolicy(QComboBox::NoInsert);
    EditDi->setCompleter(nullptr); // lo escrito es lo que se lee, sin completar
    EditDi->setMaxVisibleItems(17);
    for (const auto& e : TablaEspesores())
        EditDi->addItem(Q(FormatoReal(e.Di * 1000.0L)));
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

    const QRect lugarRelleno(348, 332, 273, 57);
    PanelRellenoUsuario = Panel(l, lugarRelleno, QFrame::NoFrame, QFrame::Plain);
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
    lm->setFont(griega);
    lm->adjustSize();
    LLambdami = Etiqueta(PanelNoRellenoUsuario, "", lm->x() + lm->width() + 4, 11);
    LLambdami->resize(80, 16);
    QLabel* peso = Etiqueta(PanelNoRellenoUsuario, "Peso específico del relleno=", 8, 33);
    LPeso = Etiqueta(PanelNoRellenoUsuario, "", peso->x() + peso->width() + 4, 33);
    LPeso->resize(90, 16);

    // SOBRECARGAS
    Titulo(l, "SOBRECARGAS", 4, 372);
    PanelPuntual = Panel(l, QRect(28, 392, 129, 49), QFrame::Box, QFrame::Sunken);
    Etiqueta(PanelPuntual, "Puntual:", 5, 6);
    EditQp = Campo(PanelPuntual, 70, 3, 38, 20);
    Etiqueta(PanelPuntual, "t.", 111, 6);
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
    Lqt->resize(256 - Lqt->x(), 16);
    ComboTrafico = Selector(PanelTrafico, TextosTrafico, 4, QRect(4, 23, 253, 22));

    // Manejadores de los cambios del usuario (y de los textos escritos por el programa).
    connect(EditDi, &QComboBox::editTextChanged, this, &TForm1::EditDiChange);
    connect(EditEs, &QLineEdit::textChanged, this, &TForm1::EditEsChange);
    connect(EditHr, &QLineEdit::textChanged, this, &TForm1::EditHrChange);
    connect(EditH1r, &QLineEdit::textChanged, this, &TForm1::EditH1rChange);
    connect(EditB, &QLineEdit::textChanged, this, &TForm1::EditBChange);
    connect(EFap, &QLineEdit::textChanged, this, &TForm1::EFapChange);
    // Campos que guardan el valor leído (con o sin signo) o 0 si no es válido.
    const auto guarda = [this](QLineEdit* campo, Real48 DatosCalculo::*destino, bool absoluto) {
        connect(campo, &QLineEdit::textChanged, this, [campo, destino, absoluto](const QString& t) {
            Protege([&] {
                DatosCalculo& d = Datos();
                const LecturaReal r = Lee(t);
                if (!r.valido) {
                    d.*destino = 0;
                    campo->setText("0");
                    return;
                }
                d.*destino = absoluto ? Absoluto(r.valor) : r.valor.valor();
                d.Modificado = true;
            });
        });
    };
    guarda(EditH2r, &DatosCalculo::h2r, true);
    guarda(EditD, &DatosCalculo::D, true);
    guarda(EditQp, &DatosCalculo::qp, true);
    guarda(EditQs, &DatosCalculo::qs, true);
    guarda(EditFi, &DatosCalculo::fi, false);
    guarda(EditFi1, &DatosCalculo::fi1, false);
    guarda(EditGamma, &DatosCalculo::gamma, false);
    connect(ComboBase, &QComboBox::activated, this, &TForm1::ComboBaseChange);
    connect(ComboRelleno, &QComboBox::activated, this, &TForm1::ComboRellenoChange);
    connect(ComboTrafico, &QComboBox::activated, this, &TForm1::ComboTraficoChange);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);
    EditEs->installEventFilter(this);
    EditB->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::SalidaPorLaBarraDeMenus);

    // Orden del teclado.
    QWidget* orden[] = {MObra,   MSeccion, MCliente,  TabbedNotebook1, EditH1r,     EditH2r,
                        EditDi,  EditEs,   EditDe,    EditHr,          EditB,       Button1,
                        EFap,    Button2,  ComboBase, ComboRelleno,    EditGamma,   EditFi,
                        EditFi1, EditQp,   EditD,     EditQs,          ComboTrafico};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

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
    for (QWidget* w : {EditFi, EditFi1, EditGamma})
        PonContextoAyuda(w, 105);
    PonContextoAyuda(EditQp, 109);
    PonContextoAyuda(EditD, 109);
    PonContextoAyuda(EditQs, 110);
    PonContextoAyuda(ComboTrafico, 111);
}

void TForm1::CreaMenus()
{
    const auto opcion = [](QMenu* menu, const char* texto, const char* atajo, int contexto) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        if (atajo)
            a->setShortcut(QKeySequence(QString::fromUtf8(atajo)));
        if (contexto >= 0)
            PonContextoAyuda(a, contexto);
        return a;
    };
    QMenuBar* barra = menuBar();
    Archivo1 = barra->addMenu("&Archivo");
    PonContextoAyuda(Archivo1->menuAction(), 10);
    Abrir = opcion(Archivo1, "A&brir fich. datos", "Ctrl+B", 11);
    LimpiarDatos1 = opcion(Archivo1, "&Limpiar Datos", "Ctrl+L", 12);
    Guardar = opcion(Archivo1, "&Guardar datos", "Ctrl+G", 13);
    Guardarcomo1 = opcion(Archivo1, "Guardar c&omo", "Ctrl+O", 14);
    Archivo1->addSeparator();
    Imprimir1 = opcion(Archivo1, "&Especificar impresora", "Ctrl+E", 15);
    Archivo1->addSeparator();
    Salir1 = opcion(Archivo1, "Salir", "Alt+F4", 16);

    Clculos1 = barra->addMenu("&Cálculos");
    PonContextoAyuda(Clculos1->menuAction(), 21);
    Calculartodo = opcion(Clculos1, "Calcular &todo", "Ctrl+T", 22);
    Calcular1 = opcion(Clculos1, "Ca&lcular", "F9", 23);
    MemoriadeClculo1 = opcion(Clculos1, "&Memoria de Cálculo", "Ctrl+M", 33);

    Interrogacion1 = barra->addMenu(" &?");
    Acercade1 = opcion(Interrogacion1, "Acerca de ...", nullptr, -1);
    Ayuda1 = opcion(Interrogacion1, "Ayuda", nullptr, 0);

    connect(Abrir, &QAction::triggered, this, &TForm1::AbrirClick);
    connect(LimpiarDatos1, &QAction::triggered, this, &TForm1::LimpiarDatos1Click);
    connect(Guardar, &QAction::triggered, this, &TForm1::GuardarClick);
    connect(Guardarcomo1, &QAction::triggered, this, &TForm1::Guardarcomo1Click);
    connect(Imprimir1, &QAction::triggered, this, &TForm1::Imprimir1Click);
    connect(Salir1, &QAction::triggered, this, &QWidget::close);
    connect(Ayuda1, &QAction::triggered, this, [] { Dialogos().MuestraAyuda(0); });
    connect(MemoriadeClculo1, &QAction::triggered, this, [] { Dialogos().MuestraAyuda(33); });
}

// Coloca el dibujo a la izquierda de la página y el campo propio de la página a
// su derecha, en el hueco entre el panel de la altura del relleno y el del
// factor de apoyo.
void TForm1::ColocaPagina(QWidget* pagina)
{
    const QPoint origen = pagina->mapTo(lienzo_, QPoint(0, 0));
    const auto lugar = [&](int x, int y) { return QPoint(x, y) - origen; };
    for (QObject* hijo : pagina->children()) {
        if (auto* dibujo = qobject_cast<ImagenVectorial*>(hijo)) {
            const QPoint a = lugar(36, 0);
            dibujo->setGeometry(a.x(), 1, 200, pagina->height() - 2);
        }
    }
    const int y = 170;
    if (auto* t = pagina->findChild<QLabel*>("titulo", Qt::FindDirectChildrenOnly))
        t->move(lugar(406, y));
    if (auto* t = pagina->findChild<QLabel*>("letra", Qt::FindDirectChildrenOnly))
        t->move(lugar(408, y + 19));
    if (auto* t = pagina->findChild<QLabel*>("unidad", Qt::FindDirectChildrenOnly))
        t->move(lugar(529, y + 19));
    if (auto* c = pagina->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        c->move(lugar(438, y + 16));
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == PaginaZanja || objeto == PaginaTerraplen || objeto == PaginaZanjaTerraplenada) {
        if (evento->type() == QEvent::Resize || evento->type() == QEvent::Move ||
            evento->type() == QEvent::Show)
            ColocaPagina(static_cast<QWidget*>(objeto));
    } else if ((objeto == EditEs || objeto == EditB) && evento->type() == QEvent::FocusOut) {
        // Salir del campo hacia otro control; no cuenta que la ventana pierda la
        // actividad ni que se abra un menú o una lista. La tecla Alt lleva el
        // teclado a la barra de menús: el campo solo se ha dejado si desde allí
        // el foco pasa a otro control de la ventana (SalidaPorLaBarraDeMenus).
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::MenuBarFocusReason)
            campoAntesDeLaBarra_ = static_cast<QWidget*>(objeto);
        else if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            CompruebaAlSalir(static_cast<QWidget*>(objeto));
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::CompruebaAlSalir(QWidget* campo)
{
    if (campo == EditEs)
        CompruebaEs();
    else if (campo == EditB)
        CompruebaB();
}

void TForm1::SalidaPorLaBarraDeMenus(QWidget* antes, QWidget* ahora)
{
    if (antes != menuBar() || !campoAntesDeLaBarra_)
        return;
    QWidget* campo = campoAntesDeLaBarra_;
    campoAntesDeLaBarra_ = nullptr;
    // De vuelta al mismo campo (Escape, o una orden del menú que ya comprueba) o
    // hacia otra ventana no es salir del campo.
    if (ahora && ahora != campo && ahora->window() == this)
        CompruebaAlSalir(campo);
}

void TForm1::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    ColocaPagina(PaginaZanja);
    ColocaPagina(PaginaTerraplen);
    ColocaPagina(PaginaZanjaTerraplenada);
    if (presentacion_) {
        // Cuando la ventana ya está en pantalla, la presentación delante de ella.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!presentacion_)
                    return;
                presentacion_->exec();
                if (presentacion_)
                    presentacion_->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

void TForm1::PonPresentacion(QDialog* presentacion)
{
    presentacion_ = presentacion;
}

// --- VentanaDatos ---------------------------------------------------------

void TForm1::VaciaTextos()
{
    MObra->clear();
    MSeccion->clear();
    MCliente->clear();
}

void TForm1::PonTitulo(const std::string& titulo)
{
    setWindowTitle(Q(titulo));
}

// --- Áreas de texto -------------------------------------------------------

QPlainTextEdit* TForm1::Area(AreaTexto area) const
{
    switch (area) {
    case AreaTexto::Obra: return MObra;
    case AreaTexto::Seccion: return MSeccion;
    case AreaTexto::Cliente: break;
    }
    return MCliente;
}

std::vector<std::string> TForm1::LineasTexto(AreaTexto area) const
{
    std::vector<std::string> lineas;
    // El texto tal cual (toPlainText cambiaría los blancos duros por blancos);
    // los saltos de línea dentro de un párrafo también separan líneas.
    QString texto = Area(area)->document()->toRawText();
    if (texto.isEmpty())
        return lineas;
    texto.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    for (const QString& l : texto.split(u'\n'))
        lineas.push_back(l.toStdString());
    return lineas;
}

void TForm1::VaciaTexto(AreaTexto area)
{
    Area(area)->clear();
}

void TForm1::PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas)
{
    QStringList l;
    for (const auto& s : lineas)
        l << Q(s);
    Area(area)->setPlainText(l.join(u'\n'));
}

void TForm1::AnadeLinea(AreaTexto area, const std::string& linea)
{
    QPlainTextEdit* m = Area(area);
    bool& vaciaSola = lineaVaciaSola_[static_cast<std::size_t>(area)];
    if (!m->document()->isEmpty()) {
        m->appendPlainText(Q(linea));
    } else if (vaciaSola) {
        m->setPlainText(u'\n' + Q(linea));
    } else {
        m->setPlainText(Q(linea));
        vaciaSola = linea.empty(); // después del manejador, que lo borra
    }
}

void TForm1::SubeTextosAlPrincipio()
{
    for (QPlainTextEdit* m : {MObra, MSeccion, MCliente}) {
        m->moveCursor(QTextCursor::Start);
        m->verticalScrollBar()->setValue(0);
    }
}

// --- Escritura desde el programa sin manejador ---------------------------

void TForm1::PonTextoDiametro(const QString& texto)
{
    const QSignalBlocker bloqueo(EditDi);
    const int i = EditDi->findText(texto);
    if (i >= 0)
        EditDi->setCurrentIndex(i);
    EditDi->setEditText(texto);
}

void TForm1::PonPagina(int pagina)
{
    const QSignalBlocker bloqueo(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(pagina);
}

// --- Presentación del registro --------------------------------------------

void TForm1::MuestraCargaTrafico()
{
    Protege([&] { Lqt->setText(Q(TextoCargaTrafico(Datos()))); });
}

void TForm1::MuestraPanelesRelleno()
{
    const PanelesRelleno p = PanelRelleno(Datos().TipoRelleno);
    PanelRellenoUsuario->setVisible(p.usuario);
    PanelNoRellenoUsuario->setVisible(!p.usuario);
    if (!p.usuario) {
        LLambdami->setText(Q(p.lambdaMi));
        LPeso->setText(Q(p.peso));
    }
}

void TForm1::PintaVariables()
{
    Protege([&] {
        DatosCalculo& d = Datos();
        {
            const QSignalBlocker b1(ComboBase);
            const QSignalBlocker b2(ComboRelleno);
            const QSignalBlocker b3(ComboTrafico);
            ComboBase->setCurrentIndex(d.TipoBase);
            ComboRelleno->setCurrentIndex(d.TipoRelleno);
            MuestraPanelesRelleno();
            ComboTrafico->setCurrentIndex(d.TipoTrafico);
        }
        PonPagina(d.TipoInstalacion);
        PanelB->setVisible(d.TipoInstalacion != Terraplen);
        Muestra(EditB, d.b);
        Muestra(EditDe, d.De * 1000.0L);
        PonTextoDiametro(Q(FormatoReal(d.Di * 1000.0L)));
        Muestra(EditEs, d.Es * 1000.0L);
        Muestra(EFap, d.Fap);
        Muestra(EditFi, d.fi);
        Muestra(EditFi1, d.fi1);
        Muestra(EditGamma, d.gamma);
        Muestra(EditHr, d.hr);
        Muestra(EditH1r, d.h1r);
        Muestra(EditH2r, d.h2r);
        Muestra(EditD, d.D);
        Muestra(EditQs, d.qs);
        Muestra(EditQp, d.qp);
        MuestraCargaTrafico();
    });
}

// --- Avisos ---------------------------------------------------------------

void TForm1::CompruebaEs()
{
    ::CompruebaEs(Datos());
}

void TForm1::CompruebaB()
{
    ::CompruebaB(Datos());
}

// --- Manejadores ----------------------------------------------------------

void TForm1::EditDiChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            Mensaje("Valor no válido", TituloAtencion, MensajeOk);
            return;
        }
        AsignaDiametroInterior(d, Absoluto(r.valor));
        Muestra(EditDe, d.De * 1000.0L);
        Muestra(EditEs, d.Es * 1000.0L);
        MuestraCargaTrafico();
        d.Modificado = true;
    });
}

void TForm1::EditEsChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            Mensaje("Valor no válido", TituloAtencion, MensajeOk);
            Muestra(EditEs, d.Es * 1000.0L);
            return;
        }
        const Real48 es = Absoluto(r.valor) / 1000.0L;
        const Real48 de = d.Di + 2.0L * es;
        d.Es = es;
        d.De = de;
        Muestra(EditDe, d.De * 1000.0L);
        d.Modificado = true;
    });
}

// Con TERRAPLEN, n y el factor de apoyo de la clase elegida siguen a las alturas
// de relleno; el campo del factor muestra el valor con tres decimales y la clase
// se conserva aunque el manejador del campo la cambie. El registro se queda con
// el factor que se ve también cuando el campo ya mostraba ese texto y su
// manejador no corre (al abrir un fichero, por ejemplo): así el cálculo usa el
// mismo factor antes de guardar y después de volver a abrir.
void TForm1::PasoTerraplen()
{
    DatosCalculo& d = Datos();
    if (d.TipoInstalacion != Terraplen)
        return;
    if (d.De > 0.01L)
        d.n = d.h1r / d.De;
    if (d.TipoApoyo <= 2)
        d.Fap = FactorApoyoTerraplen(d.n, d.hr, d.De, d.TipoApoyo + 1);
    const std::uint8_t apoyo = d.TipoApoyo;
    Muestra(EFap, d.Fap);
    d.Fap = Lee(EFap->text()).valor;
    d.TipoApoyo = apoyo;
}

void TForm1::EditHrChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            d.hr = 0;
            EditHr->setText("0");
            return;
        }
        d.hr = Absoluto(r.valor);
        MuestraCargaTrafico();
        d.Modificado = true;
        PasoTerraplen();
    });
}

void TForm1::EditH1rChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            d.h1r = 0;
            EditH1r->setText("0");
            return;
        }
        d.h1r = Absoluto(r.valor);
        d.Modificado = true;
        PasoTerraplen();
    });
}

void TForm1::EditBChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            Muestra(EditB, d.b);
            return;
        }
        const Real48 b = Absoluto(r.valor);
        if (b.valor() != d.b.valor()) {
            d.b = b;
            d.TaludUsado = false;
            d.Modificado = true;
        }
    });
}

void TForm1::EFapChange(const QString& texto)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        const LecturaReal r = Lee(texto);
        if (!r.valido) {
            Muestra(EFap, d.Fap);
            return;
        }
        const Real48 fap = Absoluto(r.valor);
        if (fap.valor() != d.Fap.valor()) {
            d.Fap = fap;
            d.Modificado = true;
            d.TipoApoyo = ApoyoManual;
        }
    });
}

void TForm1::ComboBaseChange(int indice)
{
    DatosCalculo& d = Datos();
    d.TipoBase = static_cast<std::uint8_t>(indice);
    d.Modificado = true;
}

void TForm1::ComboRellenoChange(int indice)
{
    DatosCalculo& d = Datos();
    d.TipoRelleno = static_cast<std::uint8_t>(indice);
    MuestraPanelesRelleno();
    d.Modificado = true;
}

void TForm1::ComboTraficoChange(int indice)
{
    DatosCalculo& d = Datos();
    d.TipoTrafico = static_cast<std::uint8_t>(indice);
    MuestraCargaTrafico();
    d.Modificado = true;
}

void TForm1::TabbedNotebook1Change(int indice)
{
    Protege([&] {
        DatosCalculo& d = Datos();
        d.TipoInstalacion = static_cast<std::uint8_t>(indice);
        d.Modificado = true;
        d.Fap = 0;
        EFap->setText("0");
        PanelB->setVisible(indice != Terraplen);
        if (indice != Terraplen) {
            const LecturaReal r = Lee(EditB->text());
            if (r.valido) {
                d.b = Absoluto(r.valor);
            } else {
                EditB->setText("0");
                d.b = 0;
            }
        }
    });
}

// --- Órdenes del menú "&Archivo" ------------------------------------------

void TForm1::AbrirClick()
{
    AbreFicheroDatos(Datos(), *this);
}

void TForm1::GuardarClick()
{
    GuardaFicheroDatos(Datos(), *this);
}

void TForm1::Guardarcomo1Click()
{
    GuardaFicheroDatosComo(Datos(), *this);
}

void TForm1::LimpiarDatos1Click()
{
    LimpiaDatos(Datos(), *this);
}

void TForm1::Imprimir1Click()
{
    EspecificaImpresora();
}
