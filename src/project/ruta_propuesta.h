#pragma once
// Nombres que proponen los diálogos de ficheros a partir del fichero de datos
// abierto: obra.txt → obra.pdf, obra-memoria.pdf.

#include <string>

// La ruta del fichero de datos con su extensión cambiada por `sufijo`
// ("/obras/obra.txt" y ".pdf" dan "/obras/obra.pdf"; "-memoria.pdf" da
// "/obras/obra-memoria.pdf"). Sin fichero de datos, vacía.
std::string RutaPropuesta(const std::string& ficheroDatos, const std::string& sufijo);

// La carpeta del fichero de datos, con "/" al final; sin fichero, vacía.
std::string CarpetaPropuesta(const std::string& ficheroDatos);
