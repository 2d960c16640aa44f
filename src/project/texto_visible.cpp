/*
 * Rewrites UTF-8 text so that control characters and malformed bytes show as escapes, and measures
 * UTF-8 sequences. TextoVisible handles ASCII itself and asks LargoUtf8 about every other byte; a
 * 0 from it means one byte is escaped and the scan resumes at the next. CaracteresUtf8 does no
 * validation: it counts the bytes that are not continuations.
 */
#include "project/texto_visible.h"

#include <cstdio>

namespace {

void Escape(std::string& r, const char* formato, unsigned valor)
{
    char s[8];
    std::snprintf(s, sizeof s, formato, valor);
    r += s;
}

} // namespace

// Reads byte i unchecked, so i must be below t.size().
std::size_t LargoUtf8(std::string_view t, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned c = b(i);
    std::size_t n = 0;
    unsigned minimo = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        minimo = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        minimo = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        minimo = 0x10000;
    } else {
        return 0;
    }
    if (i + n > t.size())
        return 0;
    // Keeps the payload bits of the lead byte: for C3 A9, 0xC3 & 0x1F is 3, and adding 0x29 below
    // gives U+00E9.
    unsigned cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 minimum for three bytes.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::string TextoVisible(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                Escape(r, "\\x%02x", c);
            else if (c == '\\')
                r += "\\\\";
            else
                r += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t n = LargoUtf8(texto, i);
        if (n == 0) {
            Escape(r, "\\x%02x", c);
            ++i;
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(texto[i + 1]) < 0xA0) {
            // After C2 the second byte equals the code point: C2 85 is U+0085.
            Escape(r, "\\u%04x", static_cast<unsigned char>(texto[i + 1]));
            i += 2;
        } else {
            r.append(texto.substr(i, n));
            i += n;
        }
    }
    return r;
}

std::size_t CaracteresUtf8(std::string_view texto)
{
    std::size_t n = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}
