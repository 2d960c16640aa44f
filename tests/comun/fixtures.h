#pragma once
// Carpeta de los ficheros de datos de las pruebas (la carpeta tests/ de las
// fuentes): la que da TUBOS_FIXTURES, que pone ctest, o, al lanzar el ejecutable
// de pruebas a mano desde cualquier carpeta, la de las fuentes con que se
// compiló (TUBOS_FUENTES_PRUEBAS, de tests/CMakeLists.txt).
#include <cstdlib>
#include <string>

inline std::string CarpetaFixtures()
{
    const char* raiz = std::getenv("TUBOS_FIXTURES");
    return raiz && *raiz ? std::string(raiz) : std::string(TUBOS_FUENTES_PRUEBAS);
}

// Ruta de un fichero dentro de esa carpeta, p. ej. "app/datos/zanja.txt".
inline std::string RutaFixture(const std::string& relativa)
{
    return CarpetaFixtures() + '/' + relativa;
}
