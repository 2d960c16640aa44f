#include "app/aplicacion.h"

#include "app/interaccion_qt.h"
#include "project/interaccion.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <exception>
#include <utility>

namespace {

// Textos de la ventana de propiedades de la impresora que la traducción de Qt
// al español no trae. Esa ventana se crea de nuevo cada vez que se abre, así que
// sus textos se traducen al crearse, como los demás de Qt.
class TextosQueFaltan : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        static const std::pair<const char*, const char*> textos[] = {
            {"Advanced", "Avanzado"},
            {"There are conflicts in some options. Please fix them.",
             "Hay opciones incompatibles entre sí. Corríjalas."},
        };
        if (!contexto || !texto || std::strncmp(contexto, "QPrint", 6) != 0)
            return {};
        for (const auto& [ingles, espanol] : textos)
            if (std::strcmp(texto, ingles) == 0)
                return QString::fromUtf8(espanol);
        return {};
    }
};

} // namespace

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
    // Instalado después, se consulta antes que la traducción de Qt.
    QCoreApplication::installTranslator(new TextosQueFaltan(&aplicacion));
    FicherosEnEspanolEnLosDialogosDeQt(aplicacion);
}
