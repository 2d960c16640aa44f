#pragma once
// Une los botones "Obtener" y "Predefinidos" de la ventana principal a los
// diálogos auxiliares, que escriben en los campos de esa ventana.

class CamposPrincipales;
class QPushButton;
class QWidget;

// "Obtener" abre el diálogo de ancho de zanja; "Predefinidos" el de factor de
// apoyo que corresponde a la instalación. Modales sobre el dueño, creados en
// cada apertura; escriben en los campos dados.
void ConectaDialogos(QPushButton& obtener, QPushButton& predefinidos, CamposPrincipales& campos,
                     QWidget* dueno);
