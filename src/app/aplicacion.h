#pragma once
// Aplicación del programa: ninguna excepción atraviesa el bucle de eventos.

#include <QApplication>

class Aplicacion : public QApplication {
    Q_OBJECT
public:
    Aplicacion(int& argc, char** argv);
    // Entrega el evento; una excepción que escape de un manejador se muestra en
    // la caja de error estándar y el evento se da por no atendido.
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Nombre del programa para el sistema (título de la aplicación, entrada de
// escritorio e icono), sin tocar el nombre que Qt añadiría a los títulos.
void NombraAplicacion();

// Instala la traducción al español de los textos propios de Qt.
void TraduceQt(QCoreApplication& aplicacion);
