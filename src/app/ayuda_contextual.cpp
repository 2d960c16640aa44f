/*
 * An event filter on the whole application turns F1 into a request for the help topic of the
 * widget that gets the key. The topic is shown from a queued call, after open menus have been
 * closed.
 */
#include "app/ayuda_contextual.h"
#include "ui/comun/contexto_ayuda.h"

#include "ui/comun/interaccion_ventanas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

class FiltroAyuda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Qt delivers a key press to the window object before the widget, and the filter sees
        // both; skipping non-widgets avoids handling one press twice.
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier ||
            !objeto->isWidgetType())
            return false;
        const std::optional<int> contexto = ContextoAyuda(objeto);
        if (contexto) {
            // Los menús se cierran antes de que aparezca el visor.
            while (QWidget* emergente = QApplication::activePopupWidget())
                if (!emergente->close())
                    break;
            const int c = *contexto;
            QMetaObject::invokeMethod(
                qApp, [c] { DialogosVentanas().MuestraAyuda(c); }, Qt::QueuedConnection);
        }
        // F1 is consumed even without a context, so it does not propagate to parent widgets.
        return true;
    }
};

} // namespace

void InstalaAyudaContextual()
{
    static QPointer<FiltroAyuda> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroAyuda(qApp);
    qApp->installEventFilter(filtro);
}
