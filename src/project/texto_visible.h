#pragma once
// Texto que se puede mandar a un terminal sin que lo gobierne.

#include <string>
#include <string_view>

// El texto UTF-8 con cada carácter de control a la vista: los de U+0000 a
// U+001F y U+007F como \xHH (ESC es \x1b, CR \x0d), los de U+0080 a U+009F como
// \u0080 a \u009f, cada byte que no forma UTF-8 válido como \xHH y la barra
// inversa como \\, para que nada de lo escrito se confunda con un escape. El
// resto, letras acentuadas incluidas, queda tal cual.
std::string TextoVisible(std::string_view texto);
