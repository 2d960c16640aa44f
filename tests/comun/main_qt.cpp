// Punto de entrada de las pruebas de ventanas: una QApplication fuera de
// pantalla, con los ajustes del programa en un fichero temporal propio de esta
// ejecución (ni los del usuario ni los de otra ejecución a la vez).
#include "ui/comun/ajustes.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    QSettings ajustes(carpeta.filePath("ajustes.ini"), QSettings::IniFormat);
    PonAjustesPrograma(&ajustes);
    // La configuración del usuario (lo que el programa recuerda) en la carpeta
    // de pruebas, no en la de verdad.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    PonAjustesPrograma(nullptr);
    return r;
}
