#include "app/escritor_json.h"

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
    char cifras[40];
    std::snprintf(cifras, sizeof cifras, "%.17g", static_cast<double>(x));
    texto_ += cifras;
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
        const char ch = s[i];
        const auto c = static_cast<unsigned char>(ch);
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
            } else {
                texto_ += ch; // UTF-8 tal cual
            }
        }
    }
    texto_ += '"';
}
