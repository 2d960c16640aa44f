#pragma once
// Fichero de datos dado al arrancar el programa de escritorio
// ("calculo-tubos obra.txt", como lo llama la entrada del menú de aplicaciones).

#include <QString>

class QDialog;
class TForm1;

// Cuando se cierre la presentación, la ventana principal abre el fichero como
// "A&brir fich. datos" con esa ruta ya elegida en su diálogo: las mismas
// preguntas y los mismos diálogos de error. La ruta se hace absoluta, como la
// que da el diálogo de abrir.
void AbreTrasPresentacion(TForm1& ventana, QDialog& presentacion, const QString& ruta);
