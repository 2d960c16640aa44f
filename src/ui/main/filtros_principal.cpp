/*
 * Three event filters serve one main window and report to it through callbacks or by letting its
 * menu act. The shortcut and drop filters are installed on the application, so they see events
 * before the target widget and must first discard those of other windows. The focus filter is
 * installed on each watched field and also follows the application's focus changes, since leaving
 * through the menu bar takes two steps to decide.
 */
#include "ui/main/filtros_principal.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

FiltroAtajosMenu::FiltroAtajosMenu(QMainWindow* ventana) : QObject(ventana), ventana_(ventana)
{
    qApp->installEventFilter(this);
}

FiltroAtajosMenu::~FiltroAtajosMenu()
{
    qApp->removeEventFilter(this);
}

SoltarFichero::SoltarFichero(QMainWindow* ventana, std::function<void(const QString&)> alSoltar)
    : QObject(ventana), ventana_(ventana), alSoltar_(std::move(alSoltar))
{
    ventana->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

SoltarFichero::~SoltarFichero()
{
    qApp->removeEventFilter(this);
}

QString SoltarFichero::FicheroArrastrado(const QMimeData* datos)
{
    if (!datos || !datos->hasUrls() || datos->urls().size() != 1)
        return {};
    // Exactly one URL is left here, so front is valid; folders and paths that do not exist give an
    // empty result.
    const QUrl url = datos->urls().front();
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
        return {};
    return url.toLocalFile();
}

bool SoltarFichero::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop) ||
        !objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() != ventana_)
        return false;
    // The cast is valid because the type was checked above and the three drag events derive from
    // QDropEvent.
    auto* arrastre = static_cast<QDropEvent*>(evento);
    const QString fichero = FicheroArrastrado(arrastre->mimeData());
    if (fichero.isEmpty())
        return false;
    // Copy is forced so that the source does not take the drop as a move and delete its file.
    // Accepting the enter and move events is what lets the drop arrive.
    arrastre->setDropAction(Qt::CopyAction);
    arrastre->accept();
    if (tipo == QEvent::Drop)
        alSoltar_(fichero);
    return true;
}

bool FiltroAtajosMenu::eventFilter(QObject* objeto, QEvent* evento)
{
    // Qt sends ShortcutOverride before trying shortcuts; a widget that accepts it receives the key
    // as ordinary typing instead.
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType() ||
        static_cast<QWidget*>(objeto)->window() != ventana_)
        return false;
    const QKeySequence pulsada(static_cast<QKeyEvent*>(evento)->keyCombination());
    for (const QAction* menu : ventana_->menuBar()->actions()) {
        if (!menu->menu())
            continue;
        // Only the direct options of each top-level menu are compared, so a shortcut inside a
        // submenu is not matched here.
        for (const QAction* opcion : menu->menu()->actions()) {
            if (!opcion->shortcut().isEmpty() && opcion->shortcut() == pulsada) {
                evento->ignore(); // sin reclamar la tecla: la toma el atajo
                return true;
            }
        }
    }
    return false;
}

SalidaDeCampo::SalidaDeCampo(QMainWindow* ventana, std::function<void(QWidget*)> alSalir)
    : QObject(ventana), ventana_(ventana), alSalir_(std::move(alSalir))
{
    connect(qApp, &QApplication::focusChanged, this, &SalidaDeCampo::FocoCambiado);
}

SalidaDeCampo::~SalidaDeCampo()
{
    // Mientras se destruyen los controles el foco cambia y pasan eventos: nada
    // de eso debe llegar ya a la ventana.
    disconnect(qApp, &QApplication::focusChanged, this, &SalidaDeCampo::FocoCambiado);
}

void SalidaDeCampo::Vigila(QWidget* campo)
{
    campo->installEventFilter(this);
}

bool SalidaDeCampo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Going to the menu bar is not yet leaving: the field is remembered and FocoCambiado
        // decides when the bar loses the focus.
        if (razon == Qt::MenuBarFocusReason)
            campoAntesDeLaBarra_ = static_cast<QWidget*>(objeto);
        else if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            alSalir_(static_cast<QWidget*>(objeto));
    }
    // The event is never consumed, so the field still handles its own loss of focus.
    return false;
}

void SalidaDeCampo::FocoCambiado(QWidget* antes, QWidget* ahora)
{
    if (antes != ventana_->menuBar() || !campoAntesDeLaBarra_)
        return;
    // The pointer is cleared before the callback, so one visit to the bar reports the field at
    // most once, even if the callback moves the focus. Being a QPointer, it is null if the field
    // was destroyed meanwhile.
    QWidget* campo = campoAntesDeLaBarra_;
    campoAntesDeLaBarra_ = nullptr;
    if (ahora && ahora != campo && ahora->window() == ventana_)
        alSalir_(campo);
}
