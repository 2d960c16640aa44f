#include "ui/comun/ventanas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentraEnPantalla(QWidget& ventana)
{
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    QRect marco = ventana.frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana.move(marco.topLeft());
}

QFont FuenteArial(int pixeles, bool negrita, bool subrayada)
{
    QFont f("Arial");
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}
