#include "app/aplicacion.h"

#include "project/interaccion.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    TraduceQt(*this);
}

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

void TraduceQt(QCoreApplication& aplicacion)
{
    // Los diálogos propios de Qt (ficheros, impresión, botones estándar) en español.
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
    else
        delete traductor;
}
