#pragma once
// Diálogo "Factores de apoyo en terraplén": las clases de apoyo A a D con sus
// medidas para el tubo del registro, la relación de proyección n y el factor
// de apoyo de las clases A, B y C.

#include "engine/apoyo_terraplen.h"
#include "project/datos_calculo.h"
#include "ui/dialogs/campos_principales.h"
#include "ui/dialogs/clases_terraplen.h"

#include "ui/comun/ventana_modal.h"

#include <array>

namespace dialogos {
class FlechasArribaAbajo;
}
class QLabel;
class QLineEdit;
class QPushButton;

class TClasesTerra : public VentanaModal {
    Q_OBJECT
public:
    TClasesTerra(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre = nullptr,
                 FuncionFactorApoyo factor = FactorApoyoTerraplen);

    QPushButton* BotonA;
    QPushButton* BotonB;
    QPushButton* BotonC;
    QPushButton* BotonD;
    QLabel* LFa_A;
    QLabel* LFa_B;
    QLabel* LFa_C;
    QLineEdit* Edit_n;
    dialogos::FlechasArribaAbajo* SpinButton1;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    // Las trece etiquetas de medida, en el orden de CotasTerraplen.
    std::array<QLabel*, 13> Cotas{};

    // Recalcula y muestra todas las medidas, los botones y los factores.
    void PintaMedidas();

protected:
    void AlMostrarse() override;

private:
    QWidget* CreaMarco(QWidget* panel, const QRect& r, char clase, const QString& dibujo);
    void CotaEn(QWidget* marco, std::size_t indice, int x, int y, bool centrada = false);
    void AlCambiarN(const QString& texto);
    void Flecha(bool arriba);
    void Elige(int clase);

    DatosCalculo& d_;
    CamposPrincipales& campos_;
    FuncionFactorApoyo factor_;
};
