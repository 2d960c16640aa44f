#pragma once
// Piezas comunes de las ventanas del programa: colocación y fuente.

#include <QFont>

class QWidget;

// Pone la ventana, con su marco, en el centro de la zona útil de su pantalla.
void CentraEnPantalla(QWidget& ventana);

// Arial (Liberation Sans donde no la hay) del tamaño dado en píxeles.
QFont FuenteArial(int pixeles, bool negrita = false, bool subrayada = false);
