#pragma once
// Une los botones "Obtener" y "Predefinidos" de la ventana principal a los
// diálogos auxiliares, que escriben en los campos de esa ventana.

class CamposPrincipales;
struct DatosCalculo;
class QPushButton;
class QWidget;

// "Obtener" abre el diálogo de ancho de zanja; "Predefinidos" el de factor de
// apoyo que corresponde a la instalación. Modales sobre el dueño, creados en
// cada apertura, sobre el registro dado; escriben en los campos dados.
void ConectaDialogos(QPushButton& obtener, QPushButton& predefinidos, DatosCalculo& d,
                     CamposPrincipales& campos, QWidget* dueno);
