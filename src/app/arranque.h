#pragma once
// Fichero de datos dado al arrancar el programa de escritorio
// ("calculo-tubos obra.txt", como lo llama la entrada del menú de aplicaciones).

#include <string>

class QDialog;
class TForm1;

// Cuando se cierre la presentación, la ventana principal abre el fichero como
// "A&brir fich. datos" con esa ruta ya elegida en su diálogo: las mismas
// preguntas y los mismos diálogos de error. La ruta se hace absoluta, como la
// que da el diálogo de abrir; sus bytes quedan como se dieron, sean o no UTF-8.
void AbreTrasPresentacion(TForm1& ventana, QDialog& presentacion, const std::string& ruta);
