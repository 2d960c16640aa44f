#include "ui/main/ordenes_dialogos.h"

#include "ui/dialogs/abre_dialogos.h"
#include "ui/main/ventana_principal.h"

#include <QLineEdit>
#include <QPushButton>

void CamposDeTForm1::PonTexto(CampoPrincipal campo, const std::string& texto)
{
    QLineEdit* destino = nullptr;
    switch (campo) {
    case CampoPrincipal::AnchoZanja: destino = ventana_.EditB; break;
    case CampoPrincipal::FactorApoyo: destino = ventana_.EFap; break;
    case CampoPrincipal::AlturaRelleno: destino = ventana_.EditHr; break;
    case CampoPrincipal::AlturaBaseTerraplen: destino = ventana_.EditH2r; break;
    case CampoPrincipal::AlturaSobreBase: destino = ventana_.EditH1r; break;
    }
    destino->setText(QString::fromStdString(texto));
}

void ConectaDialogos(TForm1& ventana)
{
    TForm1* v = &ventana;
    QObject::connect(ventana.Button1, &QPushButton::clicked, v, [v] {
        CamposDeTForm1 campos(*v);
        AbreAnchoZanja(campos, v);
    });
    QObject::connect(ventana.Button2, &QPushButton::clicked, v, [v] {
        CamposDeTForm1 campos(*v);
        AbreFactorApoyo(campos, v);
    });
}
