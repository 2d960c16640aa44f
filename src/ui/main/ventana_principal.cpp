/*
 * Keeps the main window's controls and its model in step in both directions. Une sends edits and
 * choices to the model, and the model calls back CampoCambiado, AreaCambiada, EstadoCambiado and
 * the other view methods to refresh the controls. Comparing texts and blocking signals keep a
 * refresh from coming back as a new edit. UneMenus connects the menu commands, which work on the
 * record and the model and not on the controls. The constructor must create controls and menus
 * before connecting them, and the destructor detaches the view before the controls go.
 */
#include "ui/main/ventana_principal.h"

#include "ui/comun/interaccion_ventanas.h"
#include "ui/comun/ventanas.h"
#include "ui/main/avisos.h"
#include "ui/main/cuadro_texto.h"
#include "ui/main/ficheros_recientes.h"
#include "ui/main/filtros_principal.h"
#include "ui/main/linea_estado.h"
#include "ui/main/menu_principal.h"
#include "ui/main/orden_calcular.h"
#include "ui/main/orden_calcular_todo.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ordenes_dialogos.h"
#include "ui/main/ordenes_graficos.h"
#include "ui/main/orden_tabla_diametros.h"
#include "ui/main/orden_tramos.h"
#include "ui/comun/conversiones.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr AreaTexto Areas[] = {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente};

} // namespace

TForm1::TForm1(DatosCalculo& datos, QWidget* padre) : QMainWindow(padre), modelo_(datos)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    CreaControles(new QWidget(central));
    CreaMenus(*this, *menuBar());
    LEstado = new QLabel(statusBar());
    LEstado->setObjectName("LEstado");
    LEstado->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(LEstado, 1);
    statusBar()->setSizeGripEnabled(false);
    filtroAtajos_ = new FiltroAtajosMenu(this);
    // El fichero soltado se abre cuando el arrastre ya ha terminado, fuera del
    // evento de soltar: sus preguntas son ventanas modales.
    filtroSoltar_ = new SoltarFichero(this, [this](const QString& ruta) {
        // The path is copied into the lambda because the queued call runs after this handler has
        // returned.
        QMetaObject::invokeMethod(
            this, [this, ruta] { AbreSoltado(ruta.toStdString()); }, Qt::QueuedConnection);
    });
    // Une and UneMenus use the controls and menu actions through their pointers, so both must
    // follow CreaControles and CreaMenus.
    Une();
    UneMenus();
    resize(AnchoCliente,
           AltoCliente + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    CentraEnPantalla(*this);
    AlMostrarsePorPrimeraVez(*this, [this] { AlMostrarse(); });

    DatosCalculo& d = modelo_.Registro();
    ValoresIniciales(d, &modelo_);
    Protegido([&] { modelo_.PintaVariables(); });
    // Painting can write to the record and set Modificado again, so the initial values are set a
    // second time to start from a clean record.
    ValoresIniciales(d, &modelo_);
    // Refreshes the status line from the record as the second ValoresIniciales leaves it.
    ActualizaEstado();
}

TForm1::~TForm1()
{
    // Mientras se destruyen los controles el foco cambia y pasan eventos: nada
    // de eso debe llegar ya a esta ventana ni a su modelo.
    delete salidaDeCampo_;
    delete filtroAtajos_;
    delete filtroSoltar_;
    // From here the model has no view to call. It is a member, so it is destroyed before the base
    // class deletes the child controls.
    modelo_.PonVista(nullptr);
}

// --- De los controles al modelo --------------------------------------------

QLineEdit* TForm1::Linea(Campo campo) const
{
    // Di has no line edit of its own and uses the one inside its combo box. Qs leaves the switch
    // and takes the final return, which also gives the function a result for any other value.
    switch (campo) {
    case Campo::Di: return EditDi->lineEdit();
    case Campo::Es: return EditEs;
    case Campo::De: return EditDe;
    case Campo::Hr: return EditHr;
    case Campo::H1r: return EditH1r;
    case Campo::H2r: return EditH2r;
    case Campo::B: return EditB;
    case Campo::Fap: return EFap;
    case Campo::Fi: return EditFi;
    case Campo::Fi1: return EditFi1;
    case Campo::Gamma: return EditGamma;
    case Campo::Qp: return EditQp;
    case Campo::D: return EditD;
    case Campo::Qs: break;
    }
    return EditQs;
}

void TForm1::Une()
{
    modelo_.PonVista(this);
    // Un texto nuevo en un campo (tecleado o puesto con setText) va al modelo;
    // el que el modelo acaba de poner ya es el suyo y no vuelve.
    const auto escribe = [this](Campo campo, const QString& texto) {
        const std::string t = texto.toStdString();
        // This comparison ends the loop between control and model. If the model puts "300",
        // CampoCambiado calls setText, textChanged fires with "300", the texts match and nothing
        // is written back.
        if (t != modelo_.Texto(campo))
            modelo_.Escribe(campo, t);
    };
    connect(EditDi, &QComboBox::editTextChanged, this,
            [escribe](const QString& t) { escribe(Campo::Di, t); });
    // Di is skipped because the combo box connection above already covers it; connecting its inner
    // line edit as well would report each edit twice.
    for (int c = 0; c < NumeroCampos; ++c) {
        const auto campo = static_cast<Campo>(c);
        if (campo != Campo::Di)
            connect(Linea(campo), &QLineEdit::textChanged, this,
                    [escribe, campo](const QString& t) { escribe(campo, t); });
    }
    for (const AreaTexto a : Areas) {
        connect(Area(a), &QPlainTextEdit::textChanged, this,
                [this, a] { modelo_.PonTextoArea(a, Cuadro(a)->Texto().toStdString()); });
    }
    // activated fires only for a choice made by the user, not for setCurrentIndex, so these three
    // need no comparison with the model.
    connect(ComboBase, &QComboBox::activated, this, [this](int i) { modelo_.EligeBase(i); });
    connect(ComboRelleno, &QComboBox::activated, this, [this](int i) { modelo_.EligeRelleno(i); });
    connect(ComboTrafico, &QComboBox::activated, this, [this](int i) { modelo_.EligeTrafico(i); });
    // currentChanged also fires when the program changes the page, so the index is compared with
    // the model's before it counts as a choice.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != modelo_.Pagina())
            modelo_.EligePagina(i);
    });
    for (QWidget* pagina : {PaginaZanja, PaginaTerraplen, PaginaZanjaTerraplenada})
        pagina->installEventFilter(this);

    salidaDeCampo_ = new SalidaDeCampo(this, [this](QWidget* campo) {
        if (campo == EditEs)
            CompruebaEs();
        else if (campo == EditB)
            CompruebaB();
    });
    salidaDeCampo_->Vigila(EditEs);
    salidaDeCampo_->Vigila(EditB);

    // First fill of the controls from the model. The connections already exist, but the field
    // texts equal the model's and escribe drops them.
    for (int c = 0; c < NumeroCampos; ++c)
        CampoCambiado(static_cast<Campo>(c));
    for (const AreaTexto a : Areas)
        AreaCambiada(a);
    EstadoCambiado();
}

void TForm1::UneMenus()
{
    // The lambdas capture d by reference, which binds to the record itself and not to this local
    // name, so they stay valid after the method returns.
    DatosCalculo& d = modelo_.Registro();
    connect(Abrir, &QAction::triggered, this, [this, &d] { AbreFicheroDatos(d, modelo_); });
    connect(LimpiarDatos1, &QAction::triggered, this, [this, &d] {
        Protegido([&] {
            // The traffic warning is switched on again only if the data were really cleared; a
            // cancelled question leaves it as it was.
            if (LimpiaDatos(d, modelo_))
                modelo_.AvisoTrafico = true;
        });
    });
    connect(Guardar, &QAction::triggered, this, [this, &d] { GuardaFicheroDatos(d, modelo_); });
    connect(Guardarcomo1, &QAction::triggered, this,
            [this, &d] { GuardaFicheroDatosComo(d, modelo_); });
    connect(Imprimir1, &QAction::triggered, this, [] { EspecificaImpresora(); });
    connect(Salir1, &QAction::triggered, this, &QWidget::close);
    // The list is rebuilt each time the menu opens, so files added or removed since then appear
    // without any notice from the file commands.
    connect(Archivo1, &QMenu::aboutToShow, this, [this] { ActualizaRecientes(); });
    connect(Ayuda1, &QAction::triggered, this, [] { DialogosVentanas().MuestraAyuda(0); });
    connect(MemoriadeClculo1, &QAction::triggered, this,
            [] { DialogosVentanas().MuestraAyuda(33); });
    // Must stay ahead of the loop below: Qt calls slots in connection order, so ActualizaEstado
    // runs after the modal dialog has closed.
    ConectaDialogos(*Button1, *Button2, d, modelo_, this);
    // Los diálogos guardan en el registro algo más que lo que escriben en los
    // campos (la clase de apoyo, el talud): al cerrarse, la línea se rehace.
    for (QPushButton* boton : {Button1, Button2})
        connect(boton, &QPushButton::clicked, this, [this] { ActualizaEstado(); });
    ConectaInforme(*Calcular1, modelo_, this);
    ConectaTablas(*Calculartodo, modelo_, this);
    // These three calls append to the same menu, so their order is the order the user sees.
    ConectaGraficos(*this);
    ConectaTablaDiametros(*this);
    ConectaTramos(*this); // el último del menú "&Cálculos"
}

// --- Del modelo a los controles --------------------------------------------

void TForm1::CampoCambiado(Campo campo)
{
    const QString texto = Q(modelo_.Texto(campo));
    if (campo == Campo::Di) {
        // La caja de diámetros escrita desde el programa no ejecuta su manejador.
        if (EditDi->currentText() == texto)
            return;
        const QSignalBlocker bloqueo(EditDi);
        // A diameter in the list also selects its entry; one that is not there keeps the current
        // index and only the edit text changes. The blocker stops both steps from reaching the
        // model through editTextChanged.
        const int i = EditDi->findText(texto);
        if (i >= 0)
            EditDi->setCurrentIndex(i);
        EditDi->setEditText(texto);
        return;
    }
    QLineEdit* linea = Linea(campo);
    // Signals are not blocked here: textChanged fires, and escribe finds the text equal to the
    // model's.
    if (linea->text() != texto)
        linea->setText(texto);
}

void TForm1::AreaCambiada(AreaTexto area)
{
    // The whole text is about to be shown, pending lines included, so the deferred refresh has
    // nothing left to do for this area.
    lineasPendientes_[static_cast<std::size_t>(area)] = false;
    CuadroTexto* cuadro = Cuadro(area);
    const QString texto = Q(modelo_.TextoArea(area));
    if (cuadro->Texto() != texto)
        cuadro->PonTexto(texto);
}

void TForm1::CambioTerminado()
{
    ActualizaEstado();
}

void TForm1::ActualizaEstado()
{
    if (LEstado)
        LEstado->setText(Q(TextoLineaEstado(modelo_.Registro())));
}

// Un bloque leído de un fichero llega línea a línea; poner el texto entero en
// el control por cada una haría la lectura cuadrática. Se muestran juntas en la
// siguiente vuelta del bucle de eventos (la de un diálogo de error de la
// lectura, por ejemplo) o al acabar la lectura, lo que llegue antes.
void TForm1::LineaAnadida(AreaTexto area)
{
    // Only a mark is made per line. If 500 lines arrive before control returns to the event loop,
    // one timer is started and the text is set once, not 500 times.
    lineasPendientes_[static_cast<std::size_t>(area)] = true;
    if (muestraPedida_)
        return;
    muestraPedida_ = true;
    QTimer::singleShot(0, this, [this] { MuestraLineasAnadidas(); });
}

void TForm1::MuestraLineasAnadidas()
{
    // Cleared first, so that a line added later can ask for another refresh. When this method was
    // called directly, the timer still fires but finds no area marked and does nothing.
    muestraPedida_ = false;
    for (const AreaTexto a : Areas)
        if (lineasPendientes_[static_cast<std::size_t>(a)])
            AreaCambiada(a);
}

void TForm1::AreasAlPrincipio()
{
    // Pending lines go in first, so that the move to the start acts on the complete text.
    MuestraLineasAnadidas();
    for (const AreaTexto a : Areas)
        Cuadro(a)->AlPrincipio();
}

void TForm1::EstadoCambiado()
{
    const ModeloPrincipal& m = modelo_;
    {
        // The blockers last until the end of this inner block, so moving the combos and the tab to
        // the model's values is not announced as a user's choice.
        const QSignalBlocker b1(ComboBase);
        const QSignalBlocker b2(ComboRelleno);
        const QSignalBlocker b3(ComboTrafico);
        const QSignalBlocker b4(TabbedNotebook1);
        if (ComboBase->currentIndex() != m.Base())
            ComboBase->setCurrentIndex(m.Base());
        if (ComboRelleno->currentIndex() != m.Relleno())
            ComboRelleno->setCurrentIndex(m.Relleno());
        if (ComboTrafico->currentIndex() != m.Trafico())
            ComboTrafico->setCurrentIndex(m.Trafico());
        if (TabbedNotebook1->currentIndex() != m.Pagina())
            TabbedNotebook1->setCurrentIndex(m.Pagina());
    }
    PanelB->setVisible(m.PanelBVisible());
    PanelRellenoUsuario->setVisible(m.PanelUsuarioVisible());
    PanelNoRellenoUsuario->setVisible(!m.PanelUsuarioVisible());
    LLambdami->setText(Q(m.TextoLambdaMi()));
    LPeso->setText(Q(m.TextoPeso()));
    Lqt->setText(Q(m.TextoCargaTrafico()));
    setWindowTitle(Q(m.Titulo()));
}

// --- Ventana -------------------------------------------------------------------

QPlainTextEdit* TForm1::Area(AreaTexto area) const
{
    switch (area) {
    case AreaTexto::Obra: return MObra;
    case AreaTexto::Seccion: return MSeccion;
    case AreaTexto::Cliente: break;
    }
    return MCliente;
}

CuadroTexto* TForm1::Cuadro(AreaTexto area) const
{
    // The cast is unchecked: whatever Area returns must have been created as a CuadroTexto.
    return static_cast<CuadroTexto*>(Area(area));
}

// The :: selects the free function; without it the name would find this member, which takes no
// arguments.
void TForm1::CompruebaEs()
{
    ::CompruebaEs(modelo_.Registro());
}

void TForm1::CompruebaB()
{
    ::CompruebaB(modelo_.Registro());
}

// Page events are only observed. They still go to the base class, so the page handles its own
// resize, move or show as usual.
bool TForm1::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == PaginaZanja || objeto == PaginaTerraplen || objeto == PaginaZanjaTerraplenada) {
        if (evento->type() == QEvent::Resize || evento->type() == QEvent::Move ||
            evento->type() == QEvent::Show)
            ColocaPagina(static_cast<QWidget*>(objeto));
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::ActualizaRecientes()
{
    // The separator is stored with the entries, so an emptied list leaves no stray line in the
    // menu.
    for (QAction* a : recientes_) {
        Archivo1->removeAction(a);
        delete a;
    }
    recientes_.clear();
    const std::vector<std::string> ficheros = FicherosRecientes();
    if (ficheros.empty())
        return;
    recientes_.push_back(Archivo1->addSeparator());
    for (std::size_t i = 0; i < ficheros.size(); ++i) {
        // A copy for the lambda, which outlives the local vector; the stored list can also change
        // while AbreReciente runs.
        const std::string ruta = ficheros[i];
        QAction* a = Archivo1->addAction(Q(TextoReciente(static_cast<int>(i) + 1, ruta)));
        a->setObjectName(QString("Reciente%1").arg(i + 1));
        a->setToolTip(Q(ruta));
        connect(a, &QAction::triggered, this, [this, ruta] {
            Protegido([&] { AbreReciente(modelo_.Registro(), modelo_, ruta); });
        });
        recientes_.push_back(a);
    }
}

void TForm1::AbreSoltado(const std::string& ruta)
{
    Protegido([&] { AbreFicheroDatos(modelo_.Registro(), modelo_, ruta); });
}

void TForm1::closeEvent(QCloseEvent* evento)
{
    // Starts as false so that a check that never reaches the assignment keeps the window open.
    bool salir = false;
    Protegido([&] { salir = PuedeSalir(modelo_.Registro(), modelo_); });
    if (salir)
        evento->accept();
    else
        evento->ignore();
}

void TForm1::AlMostrarse()
{
    ColocaPagina(PaginaZanja);
    ColocaPagina(PaginaTerraplen);
    ColocaPagina(PaginaZanjaTerraplenada);
    if (presentacion_) {
        // Cuando la ventana ya está en pantalla, la presentación delante de ella.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The pointer is tested again because PonPresentacion may have changed it between
                // queuing and running. exec runs its own event loop, hence the further test before
                // deleteLater.
                if (!presentacion_)
                    return;
                presentacion_->exec();
                if (presentacion_)
                    presentacion_->deleteLater();
            },
            Qt::QueuedConnection);
    }
}

// Call it before the window is first shown, because AlMostrarse decides then whether to queue the
// presentation. The dialog must be on the heap: it is released with deleteLater after it closes,
// so the caller must not delete it as well.
void TForm1::PonPresentacion(QDialog* presentacion)
{
    presentacion_ = presentacion;
}
