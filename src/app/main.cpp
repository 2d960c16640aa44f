// Arranque del programa.
#include "app/interaccion_qt.h"
#include "project/interaccion.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TituloAplicacion);
    InteraccionQt interaccion;
    PonInteraccion(&interaccion);
    QMainWindow ventana;
    ventana.setWindowTitle("Cálculo mecánico de tubos según UNE 127 010 [ ]");
    ventana.resize(640, 480);
    ventana.show();
    const int codigo = app.exec();
    PonInteraccion(nullptr);
    return codigo;
}
