/*
 * Moves a window so that its frame, not just its contents, is centred; with no screen it stays
 * where it is.
 */
#include "app/centrado.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraEnPantalla(QWidget& ventana)
{
    const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    QRect marco = ventana.frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana.move(marco.topLeft());
}
