#pragma once
// Colocación de las ventanas del programa en el centro de la pantalla.

class QWidget;

// Pone la ventana, con su marco, en el centro de la zona útil de su pantalla.
void CentraEnPantalla(QWidget& ventana);
