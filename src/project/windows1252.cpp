#include "project/windows1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Los caracteres de 0x80 a 0x9F.
constexpr char16_t Altos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

constexpr char32_t Caracter(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Altos[byte - 0x80] : byte;
}

// El UTF-8 de cada byte, hecho una vez: de uno a tres bytes.
struct Utf8 {
    unsigned char largo;
    char bytes[3];
};

constexpr std::array<Utf8, 256> TablaUtf8 = [] {
    std::array<Utf8, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) {
        const char32_t c = Caracter(static_cast<unsigned char>(b));
        if (c < 0x80)
            t[b] = {1, {static_cast<char>(c), 0, 0}};
        else if (c < 0x800)
            t[b] = {2,
                    {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}};
        else // todos los de la página caben en tres bytes
            t[b] = {3,
                    {static_cast<char>(0xE0 | (c >> 12)),
                     static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))}};
    }
    return t;
}();

} // namespace

char32_t CaracterWindows1252(unsigned char byte)
{
    return Caracter(byte);
}

void Windows1252AUtf8(std::string_view bytes, std::string& destino)
{
    destino.clear();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Lo ASCII, que es casi todo, va tal cual: se busca de ocho en ocho bytes.
        std::size_t j = i;
        for (std::uint64_t ocho = 0; j + 8 <= n; j += 8) {
            std::memcpy(&ocho, bytes.data() + j, 8);
            if (ocho & 0x8080808080808080u)
                break;
        }
        while (j < n && static_cast<unsigned char>(bytes[j]) < 0x80)
            ++j;
        destino.append(bytes.data() + i, j - i);
        if (j == n)
            break;
        const Utf8& u = TablaUtf8[static_cast<unsigned char>(bytes[j])];
        destino.append(u.bytes, u.largo);
        i = j + 1;
    }
}

std::string Windows1252AUtf8(std::string_view bytes)
{
    std::string r;
    Windows1252AUtf8(bytes, r);
    return r;
}
