#include "app/escritor_json.h"

#include "project/texto_visible.h"

#include <charconv>
#include <cstdio>

void EscritorJson::Clave(const std::string& clave)
{
    Separa();
    Cadena(clave);
    texto_ += ": ";
    trasClave_ = true;
}

void EscritorJson::Texto(const std::string& s)
{
    AntesDeValor();
    Cadena(s);
}

void EscritorJson::Numero(long double x)
{
    AntesDeValor();
    // Como printf("%.17g"), que es lo que da to_chars con esa precisión, sin
    // pasar por printf.
    char cifras[40];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, static_cast<double>(x),
                                   std::chars_format::general, 17);
    texto_.append(cifras, fin.ptr);
}

void EscritorJson::Entero(int n)
{
    AntesDeValor();
    texto_ += std::to_string(n);
}

void EscritorJson::Logico(bool b)
{
    AntesDeValor();
    texto_ += b ? "true" : "false";
}

void EscritorJson::Nulo()
{
    AntesDeValor();
    texto_ += "null";
}

void EscritorJson::Lineas(const std::vector<std::string>& lineas)
{
    AbreLista();
    for (const auto& l : lineas)
        Texto(l);
    CierraLista();
}

void EscritorJson::Abre(char c, bool objeto)
{
    AntesDeValor();
    texto_ += c;
    niveles_.push_back({objeto});
}

void EscritorJson::Cierra(char c)
{
    const bool vacio = niveles_.back().elementos == 0;
    niveles_.pop_back();
    if (!vacio)
        NuevaLinea();
    texto_ += c;
}

void EscritorJson::Separa()
{
    Nivel& n = niveles_.back();
    if (n.elementos++ > 0)
        texto_ += ',';
    NuevaLinea();
}

void EscritorJson::AntesDeValor()
{
    if (trasClave_)
        trasClave_ = false;
    else if (!niveles_.empty())
        Separa();
}

void EscritorJson::NuevaLinea()
{
    texto_ += '\n';
    texto_.append(2 * niveles_.size(), ' ');
}

void EscritorJson::Cadena(const std::string& s)
{
    texto_ += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Lo que va tal cual, de una vez.
        const std::size_t desde = i;
        while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x20 &&
               static_cast<unsigned char>(s[i]) < 0x7f && s[i] != '"' && s[i] != '\\')
            ++i;
        texto_.append(s, desde, i - desde);
        if (i == s.size())
            break;
        const auto c = static_cast<unsigned char>(s[i]);
        // Los de control C1 (U+0080 a U+009F, en UTF-8 C2 80 a C2 9F) también
        // van escapados, como en la salida de errores.
        if (c == 0xc2 && i + 1 < s.size()) {
            const auto siguiente = static_cast<unsigned char>(s[i + 1]);
            if (siguiente >= 0x80 && siguiente <= 0x9f) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", siguiente);
                texto_ += u;
                ++i;
                continue;
            }
        }
        switch (c) {
        case '"': texto_ += "\\\""; break;
        case '\\': texto_ += "\\\\"; break;
        case '\n': texto_ += "\\n"; break;
        case '\r': texto_ += "\\r"; break;
        case '\t': texto_ += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                texto_ += u;
            } else if (const std::size_t n = LargoUtf8(s, i); n == 0) {
                // Un byte que no es UTF-8 (un nombre de fichero dado así), como el
                // suplente U+DC80 + byte: quien lo lea con "surrogateescape" tiene
                // los bytes dados.
                char u[8];
                std::snprintf(u, sizeof u, "\\udc%02x", c);
                texto_ += u;
            } else {
                texto_.append(s, i, n); // UTF-8 tal cual
                i += n - 1;
            }
        }
    }
    texto_ += '"';
}
