// Arranque del programa: título de la aplicación y fichero de ayuda, ventana
// principal, ventana de presentación y bucle de eventos hasta que se cierra la
// ventana principal.
#include "app/aplicacion.h"
#include "app/interaccion_qt.h"
#include "app/primera.h"
#include "app/visor_ayuda.h"
#include "project/interaccion.h"
#include "ui/main/ventana_principal.h"

int main(int argc, char** argv)
{
    Aplicacion app(argc, argv);
    InteraccionQt interaccion;
    PonInteraccion(&interaccion);

    NombraAplicacion();
    PonFicheroAyuda("tesk.hlp");

    int codigo = 0;
    {
        TForm1 ventana;
        auto* primera = new TPrimera(&ventana); // se destruye después de "Continuar"
        ventana.PonPresentacion(primera);
        ventana.show();
        codigo = app.exec();
    }
    PonInteraccion(nullptr);
    return codigo;
}
