#pragma once
// Base de las ventanas modales del programa (diálogos, memoria, tablas, gráfico,
// presentación y «Acerca de...»).
//
// La primera vez que se muestra, la ventana se centra en la pantalla y prepara
// su contenido (AlMostrarse). Lo que hace al mostrarse corre dentro de Protegido
// (ventanas.h), como las reacciones de sus controles: un error de coma flotante
// sale en la caja de error estándar en lugar de escapar al bucle de eventos.

#include "ui/comun/ventanas.h"

#include <QDialog>

// Marco de las ventanas de tamaño fijo: título, menú del sistema y cerrar, sin
// cambiar de tamaño, minimizar ni maximizar.
inline constexpr Qt::WindowFlags MarcoFijo = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

class VentanaModal : public QDialog {
    Q_OBJECT
public:
    explicit VentanaModal(QWidget* padre = nullptr, Qt::WindowFlags banderas = Qt::WindowFlags());

protected:
    // Lo que la ventana hace la primera vez que se muestra, ya centrada; corre
    // dentro de Protegido.
    virtual void AlMostrarse() {}
};
