#include "app/aplicacion.h"

#include "project/interaccion.h"

#include <QIcon>

#include <exception>

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        try {
            Dialogos().ErrorEstandar(e.what());
        } catch (...) {
        }
    } catch (...) {
    }
    return false;
}

void NombraAplicacion()
{
    QApplication::setApplicationName(QString::fromUtf8(TituloAplicacion));
    QApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName("calculo-tubos");
    QApplication::setWindowIcon(QIcon(":/imagenes/marca/Icono.svg"));
}
