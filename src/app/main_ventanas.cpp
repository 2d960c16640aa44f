// calculo-tubos-ventanas: el programa con sus ventanas, que calculo-tubos
// (main.cpp) ejecuta en su lugar para todo lo que las necesita. Sin argumentos:
// título de la aplicación y fichero de ayuda, ventana principal, ventana de
// presentación y bucle de eventos hasta que se cierra la ventana principal; con
// un fichero de datos como único argumento, además lo abre tras la presentación
// (app/arranque.h). Con opciones: el uso por lotes (app/lote.h), sin pantalla y
// sin mostrar ninguna ventana.
#include "app/aplicacion.h"
#include "app/arranque.h"
#include "app/interaccion_qt.h"
#include "app/linea_ordenes.h"
#include "app/lote.h"
#include "app/primera.h"
#include "app/programa.h"
#include "app/registro_programa.h"
#include "app/visor_ayuda.h"
#include "project/interaccion.h"
#include "ui/main/ventana_principal.h"

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    if (PideLineaOrdenes(argc, argv)) {
        PreparaLineaOrdenes();
        return EjecutaLineaOrdenes(argc, argv, std::cout, std::cerr);
    }

    // El fichero dado, por sus bytes, antes de que la aplicación lea los argumentos.
    const std::optional<std::string> fichero =
        argc == 2 ? std::optional<std::string>(argv[1]) : std::nullopt;
    Aplicacion app(argc, argv);
    InteraccionQt interaccion;
    PonInteraccion(&interaccion);
    PonInteraccionVentanas(&interaccion);

    NombraAplicacion();
    PonFicheroAyuda("tesk.hlp");

    int codigo = 0;
    {
        TForm1 ventana(Datos());
        ConectaPrograma(ventana);
        auto* primera = new TPrimera(&ventana); // se destruye después de "Continuar"
        ventana.PonPresentacion(primera);
        if (fichero)
            AbreTrasPresentacion(ventana, *primera, *fichero);
        ventana.show();
        codigo = app.exec();
    }
    PonInteraccionVentanas(nullptr);
    PonInteraccion(nullptr);
    return codigo;
}
