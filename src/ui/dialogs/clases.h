#pragma once
// Diálogo "Factor de apoyo en zanja y zanja terraplenada": los once apoyos
// predefinidos en tres páginas, cada uno con su dibujo, sus medidas y el botón
// de su factor de apoyo.

#include "project/datos_calculo.h"
#include "ui/dialogs/apoyo_zanja.h"
#include "ui/dialogs/campos_principales.h"

#include "ui/comun/ventana_modal.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

class TClases : public VentanaModal {
    Q_OBJECT
public:
    TClases(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre = nullptr);

    QTabWidget* TabbedNotebook1;
    // Alturas De/2 (t11, t12, t21), De/4 (t13, t14), De/6 (t15, t16, t23, T25).
    QLabel* t11 = nullptr;
    QLabel* t12 = nullptr;
    QLabel* t21 = nullptr;
    QLabel* t13 = nullptr;
    QLabel* t14 = nullptr;
    QLabel* t15 = nullptr;
    QLabel* t16 = nullptr;
    QLabel* t23 = nullptr;
    QLabel* T25 = nullptr;
    // Recubrimiento calculado de los casos 13, 11 y 12.
    QLabel* T31 = nullptr;
    QLabel* t22 = nullptr;
    QLabel* t24 = nullptr;
    QLabel* LSuelo;
    QLabel* LRoca;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Botón del apoyo de código 3 a 13.
    QPushButton* BotonApoyo(std::uint8_t codigo) const;

protected:
    void AlMostrarse() override;

private:
    QWidget* CreaCaso(QWidget* padre, const CasoApoyoZanja& caso, int x, int y);

    DatosCalculo& d_;
    CamposPrincipales& campos_;
    std::array<QPushButton*, 11> botones_{};
};
