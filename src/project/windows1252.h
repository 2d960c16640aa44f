#pragma once
// Windows-1252, la página de códigos del fichero de datos, leída sin
// bibliotecas: cada byte es un carácter. De 0x80 a 0x9F la página pone sus
// letras y signos (€, comillas, Š, Ž...) y deja como los controles C1 de
// Unicode los cinco bytes que no usa (0x81, 0x8D, 0x8F, 0x90 y 0x9D), como
// QStringDecoder("windows-1252"), con el que se escribe el fichero; el resto
// es Latin-1.

#include <string>
#include <string_view>

// El carácter del byte.
char32_t CaracterWindows1252(unsigned char byte);

// Los bytes, en UTF-8.
std::string Windows1252AUtf8(std::string_view bytes);
// Lo mismo en destino, que pierde lo que tenía (y aprovecha su memoria).
void Windows1252AUtf8(std::string_view bytes, std::string& destino);
