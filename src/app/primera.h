#pragma once
// Ventana de presentación: se muestra modal delante de la ventana principal la
// primera vez que esta aparece y se destruye después de "Continuar".

#include "ui/comun/ventana_modal.h"

class QLabel;
class QPushButton;

class TPrimera : public VentanaModal {
    Q_OBJECT
public:
    explicit TPrimera(QWidget* padre = nullptr);

    QLabel* LVersion;
    QLabel* LTitulo;
    QPushButton* BContinuar; // "Continuar"
};
