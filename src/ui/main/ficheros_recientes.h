#pragma once
// Lista de los ficheros de datos abiertos o guardados hace poco, el más
// reciente primero, guardada en los ajustes del programa (ui/comun/ajustes.h)
// para la siguiente vez que arranque.

#include <string>
#include <vector>

inline constexpr int MaximoRecientes = 8;

// Aviso (título TituloAtencion, OK) al elegir un reciente que ya no existe;
// detrás va la ruta y AvisoRecienteFin.
inline constexpr const char* AvisoRecienteNoExiste = "El fichero ";
inline constexpr const char* AvisoRecienteFin = " ya no existe; se quita de la lista.";

std::vector<std::string> FicherosRecientes();
// Pone la ruta (absoluta) la primera, sin repetirla, y deja MaximoRecientes.
void AnadeReciente(const std::string& ruta);
void QuitaReciente(const std::string& ruta);

// Texto de la opción del menú del reciente número `numero` (desde 1): "&1 ruta",
// con los "&" de la ruta doblados para que se vean.
std::string TextoReciente(int numero, const std::string& ruta);
