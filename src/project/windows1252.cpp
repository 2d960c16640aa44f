#include "project/windows1252.h"

namespace {

// Los caracteres de 0x80 a 0x9F.
constexpr char16_t Altos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

char32_t CaracterWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Altos[byte - 0x80] : byte;
}

std::string Windows1252AUtf8(std::string_view bytes)
{
    std::string r;
    r.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const char32_t c = CaracterWindows1252(static_cast<unsigned char>(b));
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else { // todos los de la página caben en tres bytes
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}
