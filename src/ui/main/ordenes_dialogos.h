#pragma once
// Une los botones "Obtener" y "Predefinidos" de la ventana principal a los
// diálogos auxiliares, que escriben en los campos de esa ventana.

#include "ui/dialogs/campos_principales.h"

class TForm1;

// Los campos de la ventana principal: cada escritura es un setText del campo,
// que ejecuta su manejador cuando el texto cambia.
class CamposDeTForm1 : public CamposPrincipales {
public:
    explicit CamposDeTForm1(TForm1& ventana) : ventana_(ventana) {}
    void PonTexto(CampoPrincipal campo, const std::string& texto) override;

private:
    TForm1& ventana_;
};

// "Obtener" abre el diálogo de ancho de zanja; "Predefinidos" el de factor de
// apoyo que corresponde a la instalación. Modales, creados en cada apertura.
void ConectaDialogos(TForm1& ventana);
