#pragma once
// Caja "Acerca de...": quién ha desarrollado el programa y su versión. Se crea
// cada vez que se abre y se destruye al cerrarse.

#include "ui/comun/ventana_modal.h"

class QLabel;
class QPushButton;

class TAcercaDe : public VentanaModal {
    Q_OBJECT
public:
    explicit TAcercaDe(QWidget* padre = nullptr);

    QLabel* LNombre;
    QLabel* LVersion;
    QPushButton* BSalir; // "Salir"
};

// Créditos que muestra la caja, en su orden: nombre, dos líneas de lugar,
// teléfono y fax.
extern const char* const CreditosDesarrollo[5];
