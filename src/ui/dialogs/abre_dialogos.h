#pragma once
// Órdenes "Obtener" y "Predefinidos" de la ventana principal. Cada diálogo se
// crea al abrirse, se muestra modal sobre el registro dado y se destruye al
// cerrarse.

#include "ui/dialogs/campos_principales.h"

struct DatosCalculo;
class QWidget;

// "Obtener": el diálogo de ancho de zanja.
void AbreAnchoZanja(DatosCalculo& d, CamposPrincipales& campos, QWidget* dueno);

// "Predefinidos": el diálogo de factores de apoyo en terraplén para una
// instalación en terraplén; el de zanja y zanja terraplenada para las demás.
void AbreFactorApoyo(DatosCalculo& d, CamposPrincipales& campos, QWidget* dueno);
