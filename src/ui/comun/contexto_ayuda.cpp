/*
 * Stores help context numbers as a dynamic property on Qt objects and finds the one that applies
 * to a receiver. Menus and menu bars are resolved through their actions, other widgets by climbing
 * their parents.
 */
#include "ui/comun/contexto_ayuda.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* Propiedad = "contextoAyuda";

} // namespace

void PonContextoAyuda(QObject* elemento, int contexto)
{
    elemento->setProperty(Propiedad, contexto);
}

std::optional<int> ContextoPropio(const QObject* elemento)
{
    const QVariant v = elemento->property(Propiedad);
    // An unset property gives an invalid QVariant, which keeps "no context" distinct from a stored
    // context 0.
    if (!v.isValid())
        return std::nullopt;
    return v.toInt();
}

namespace {

std::optional<int> ContextoDeAccion(const QAction* accion)
{
    return accion ? ContextoPropio(accion) : std::nullopt;
}

} // namespace

std::optional<int> ContextoAyuda(const QObject* receptor)
{
    if (const auto* menu = qobject_cast<const QMenu*>(receptor)) {
        if (auto c = ContextoDeAccion(menu->activeAction()))
            return c;
        // Reached when no option is highlighted or the highlighted one has no context of its own.
        return ContextoDeAccion(menu->menuAction());
    }
    // A bar without an active title falls through to the widget search below.
    if (const auto* barra = qobject_cast<const QMenuBar*>(receptor))
        if (barra->activeAction())
            return ContextoDeAccion(barra->activeAction());
    // A null receiver gets this far because qobject_cast returns null for it.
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
