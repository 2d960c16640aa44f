#pragma once
// Prueba sobre la ventana principal de verdad, con una carpeta temporal para
// sus ficheros y la interacción de pruebas.

#include "comun/interaccion_prueba.h"
#include "ui/main/ventana_principal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class VentanaConCarpeta : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        Nueva();
    }

    // Una ventana recién creada sobre un registro nuevo, como el del arranque
    // del programa.
    void Nueva()
    {
        f.reset();
        d = DatosCalculo{};
        f = std::make_unique<TForm1>(d);
    }

    std::string Ruta(const char* nombre) const { return carpeta.filePath(nombre).toStdString(); }

    QTemporaryDir carpeta;
    InteraccionPrueba io;
    DatosCalculo d; // el de la ventana
    std::unique_ptr<TForm1> f;
};
