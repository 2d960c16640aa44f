// Textos que se escriben en un terminal: los caracteres de control, a la vista.
#include "project/texto_visible.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextoVisible, ControlesYBytesSueltosEscapadosElRestoTalCual)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::string> casos[] = {
        {"Error en qs       Carga ñandú € ´ ω 😀", "Error en qs       Carga ñandú € ´ ω 😀"},
        {"\x1b[2J\x1b]0;título\x07", "\\x1b[2J\\x1b]0;título\\x07"},
        {"uno\rdos\nNUL\0fin"s, "uno\\x0ddos\\x0aNUL\\x00fin"},
        {"tab\tdel\x7f", "tab\\x09del\\x7f"},
        {"C1 \xc2\x9b"
         "31m y \xc2\x85",
         "C1 \\u009b31m y \\u0085"},
        {"\xc2\xa0 no es de control", "\xc2\xa0 no es de control"},
        {"suelto \x9b y cortado \xc3", "suelto \\x9b y cortado \\xc3"},
        {"largo \xc0\xaf y \xed\xa0\x80", "largo \\xc0\\xaf y \\xed\\xa0\\x80"},
        {"C:\\x1b", "C:\\\\x1b"},
    };
    for (const auto& [texto, visible] : casos)
        EXPECT_EQ(TextoVisible(texto), visible) << texto;
}
