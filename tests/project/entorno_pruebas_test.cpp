// Lo que ctest da a cada prueba: la carpeta de trabajo de su carpeta de pruebas
// y las dos variables de entorno, la plataforma fuera de pantalla y la carpeta
// de los ficheros de datos.
#include "comun/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(EntornoPruebas, CtestPoneLasDosVariables)
{
    // Lanzada a mano desde otra carpeta no hay nada que comprobar: los ficheros
    // se buscan en la carpeta de las fuentes.
    namespace fs = std::filesystem;
    if (!fs::equivalent(fs::current_path(), TUBOS_CARPETA_PRUEBA)) {
        EXPECT_TRUE(fs::is_directory(RutaFixture("project/datos")));
        GTEST_SKIP() << "fuera de ctest";
    }
    const auto variable = [](const char* nombre) {
        const char* valor = std::getenv(nombre);
        return valor ? std::string(valor) : std::string("(sin poner)");
    };
    EXPECT_EQ(variable("QT_QPA_PLATFORM"), "offscreen");
    const std::string fixtures = variable("TUBOS_FIXTURES");
    EXPECT_TRUE(fs::exists(fixtures) && fs::equivalent(fixtures, TUBOS_FUENTES_PRUEBAS))
        << fixtures;
}
