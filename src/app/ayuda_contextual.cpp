#include "app/ayuda_contextual.h"

#include "project/interaccion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* Propiedad = "contextoAyuda";

std::optional<int> ContextoDeAccion(const QAction* accion)
{
    return accion ? ContextoPropio(accion) : std::nullopt;
}

class FiltroAyuda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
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
                qApp, [c] { Dialogos().MuestraAyuda(c); }, Qt::QueuedConnection);
        }
        return true;
    }
};

} // namespace

void PonContextoAyuda(QObject* elemento, int contexto)
{
    elemento->setProperty(Propiedad, contexto);
}

std::optional<int> ContextoPropio(const QObject* elemento)
{
    const QVariant v = elemento->property(Propiedad);
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

std::optional<int> ContextoAyuda(const QObject* receptor)
{
    if (const auto* menu = qobject_cast<const QMenu*>(receptor)) {
        if (auto c = ContextoDeAccion(menu->activeAction()))
            return c;
        return ContextoDeAccion(menu->menuAction());
    }
    if (const auto* barra = qobject_cast<const QMenuBar*>(receptor))
        if (barra->activeAction())
            return ContextoDeAccion(barra->activeAction());
    if (!receptor || !receptor->isWidgetType())
        return std::nullopt;
    for (auto* w = static_cast<const QWidget*>(receptor); w; w = w->parentWidget()) {
        if (auto c = ContextoPropio(w))
            return c;
        // La búsqueda no sale de la ventana del control; una lista desplegable
        // es una ventana emergente que pertenece a su control.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            break;
    }
    return std::nullopt;
}

void InstalaAyudaContextual()
{
    static QPointer<FiltroAyuda> filtro;
    if (filtro || !qApp)
        return;
    filtro = new FiltroAyuda(qApp);
    qApp->installEventFilter(filtro);
}
