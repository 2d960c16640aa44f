// Ancla de las medidas del uso por lotes (bench/lote.sh): un proceso de C++
// sin nada más que leer entero el fichero de datos dado y escribir su tamaño.
// Lo que cuesta arrancarlo es el suelo de cualquier programa que lea ese fichero.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 3;
    std::ifstream f(argv[1], std::ios::binary);
    const std::string datos{std::istreambuf_iterator<char>(f), {}};
    std::cout << datos.size() << '\n';
    return f.bad() ? 2 : 0;
}
