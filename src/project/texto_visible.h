#pragma once
// Textos UTF-8: su número de caracteres, y cómo mandarlos a un terminal sin que lo gobiernen.

#include <string>
#include <string_view>

// El texto UTF-8 con cada carácter de control a la vista: los de U+0000 a
// U+001F y U+007F como \xHH (ESC es \x1b, CR \x0d), los de U+0080 a U+009F como
// \u0080 a \u009f, cada byte que no forma UTF-8 válido como \xHH y la barra
// inversa como \\, para que nada de lo escrito se confunda con un escape. El
// resto, letras acentuadas incluidas, queda tal cual.
std::string TextoVisible(std::string_view texto);

// Largo en bytes de la secuencia UTF-8 válida que empieza en el byte i del texto
// (1 a 4); 0 si ahí no empieza ninguna (byte suelto, secuencia cortada o larga
// de más, suplente).
std::size_t LargoUtf8(std::string_view texto, std::size_t i);

// Número de caracteres de un texto UTF-8 (los bytes que no son de continuación).
std::size_t CaracteresUtf8(std::string_view texto);
