#pragma once
// Diálogo "Cálculo del ancho de zanja": anchura de la zanja en el plano de clave
// a partir del talud de las paredes, del resguardo lateral y de la cama bajo el
// tubo, para cimiento de suelo y de roca.

#include "project/datos_calculo.h"
#include "ui/dialogs/ancho_zanja.h"
#include "ui/dialogs/campos_principales.h"

#include "ui/comun/ventana_modal.h"

namespace dialogos {
class FlechasArribaAbajo;
}
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TFTalud : public VentanaModal {
    Q_OBJECT
public:
    // Al crearse da al resguardo lateral su valor por defecto si es 0.
    TFTalud(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre = nullptr);

    // Controles, con los nombres de la ventana.
    QLabel* Lde;
    QLineEdit* Edit1;
    dialogos::FlechasArribaAbajo* SpinButton1;
    QLineEdit* Edit2;
    dialogos::FlechasArribaAbajo* SpinButton2;
    QLineEdit* Edit3;
    QLabel* LC1;
    QLabel* Lb1;
    QLabel* LC2;
    QLabel* Lb2;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;

    // Componente vertical del talud con el que el diálogo calcula y dibuja.
    // Una componente que el registro trae fuera de los enteros 1 a 99 vale su
    // valor por defecto (H 1, V 5) hasta que el usuario la fija.
    int TaludV() const { return v_; }

    // Fija la componente a v (1 a 99): la guarda, la muestra, recalcula las
    // anchuras y redibuja el talud. Otro v no hace nada.
    void CambiaTalud(ComponenteTalud componente, int v);
    // Calcula las dos anchuras y las muestra.
    void CalculaAnchos();

protected:
    void AlMostrarse() override;
    void paintEvent(QPaintEvent* e) override;

private:
    void AlCambiarTalud(ComponenteTalud componente, const QString& texto);
    void RestauraTalud(ComponenteTalud componente);
    void AlCambiarResguardo(const QString& texto);
    void Paso(ComponenteTalud componente, int paso);
    void Selecciona(const Real48& ancho);
    QLineEdit* Campo(ComponenteTalud componente) const;
    int& Valor(ComponenteTalud componente);
    bool& Fijado(ComponenteTalud componente);
    Real48& Guardado(ComponenteTalud componente);

    DatosCalculo& d_;
    CamposPrincipales& campos_;
    int h_ = TaludHorizontalDefecto;
    int v_ = TaludVerticalDefecto;
    bool hFijado_ = false;
    bool vFijado_ = false;
    Real48 cSuelo_;
    Real48 cRoca_;
    Real48 bSuelo_;
    Real48 bRoca_;
};
