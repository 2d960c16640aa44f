#include "project/formato.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

std::string RedondeaDecimal(long double x, int decimales)
{
    const bool negativo = x < 0.0L;
    std::string cifras;  // cifras significativas
    int exponente = 0;   // valor = 0.cifras · 10^(exponente)
    if (x != 0.0L) {
        // 18 cifras significativas, forma "d.ddddddddddddddddde±XX", sin depender de la
        // configuración regional.
        char buf[64];
        const auto fin = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x),
                                       std::chars_format::scientific, 17).ptr;
        *fin = '\0';
        const char* p = buf;
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                cifras += *p;
        exponente = std::atoi(p + 1) + 1;
    } else {
        cifras = "0";
        exponente = 1;
    }
    // Parte entera y parte decimal en cifras.
    std::string entera;
    std::string fraccion;
    if (exponente > 0) {
        for (int i = 0; i < exponente; ++i)
            entera += i < static_cast<int>(cifras.size()) ? cifras[static_cast<std::size_t>(i)] : '0';
        if (exponente < static_cast<int>(cifras.size()))
            fraccion = cifras.substr(static_cast<std::size_t>(exponente));
    } else {
        entera = "0";
        fraccion = std::string(static_cast<std::size_t>(-exponente), '0') + cifras;
    }
    const auto nd = static_cast<std::size_t>(decimales);
    bool sube = fraccion.size() > nd && fraccion[nd] >= '5';
    fraccion.resize(nd, '0');
    if (sube) {
        std::string todo = entera + fraccion;
        int i = static_cast<int>(todo.size()) - 1;
        for (; i >= 0; --i) {
            auto& c = todo[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        if (i < 0)
            todo.insert(todo.begin(), '1');
        entera = todo.substr(0, todo.size() - nd);
        fraccion = todo.substr(todo.size() - nd);
    }
    // Ceros a la izquierda de la parte entera.
    const auto primera = entera.find_first_not_of('0');
    entera = primera == std::string::npos ? "0" : entera.substr(primera);
    std::string texto = negativo ? "-" : "";
    texto += entera;
    if (nd > 0)
        texto += "." + fraccion;
    return texto;
}

std::string AlineaDerecha(const std::string& texto, std::size_t ancho)
{
    return texto.size() >= ancho ? texto : std::string(ancho - texto.size(), ' ') + texto;
}

std::string FormatoReal(Real48 x)
{
    std::string t = RedondeaDecimal(x, 3);
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

namespace {

bool EsCifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

LecturaReal LeeReal(std::string_view texto)
{
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ')
        ++i;
    std::string canonico;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-')
            canonico += '-';
        ++i;
    }
    std::string entera;
    std::string fraccion;
    bool mantisa = false;
    while (i < n && EsCifra(texto[i])) {
        entera += texto[i++];
        mantisa = true;
    }
    if (i < n && texto[i] == '.') {
        ++i;
        mantisa = true;
        while (i < n && EsCifra(texto[i]))
            fraccion += texto[i++];
    }
    if (!mantisa)
        return {};
    long exponente = 0;
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        bool negativo = false;
        if (i < n && (texto[i] == '+' || texto[i] == '-')) {
            negativo = texto[i] == '-';
            ++i;
        }
        if (i >= n || !EsCifra(texto[i]))
            return {};
        while (i < n && EsCifra(texto[i])) {
            if (exponente <= 100000)
                exponente = exponente * 10 + (texto[i] - '0');
            ++i;
        }
        if (exponente > 4998)
            return {};
        if (negativo)
            exponente = -exponente;
    }
    if (i != n)
        return {};
    canonico += (entera.empty() ? "0" : entera) + "." + (fraccion.empty() ? "0" : fraccion) + "e" +
                std::to_string(exponente);
    long double v = 0.0L;
    const auto res = std::from_chars(canonico.data(), canonico.data() + canonico.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Fuera incluso de la precisión extendida: demasiado grande o demasiado pequeño.
        const auto primera = entera.find_first_not_of('0');
        long orden = exponente;
        if (primera != std::string::npos)
            orden += static_cast<long>(entera.size() - primera);
        else
            orden -= static_cast<long>(fraccion.find_first_not_of('0'));
        if (orden > 0)
            throw ErrorDesbordamiento();
        v = 0.0L;
    }
    LecturaReal r;
    r.valor = v; // fuera del rango de Real48: ErrorDesbordamiento
    r.valido = true;
    return r;
}

LecturaEntero LeeEntero(std::string_view texto)
{
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i >= n)
        return {};
    long long v = 0;
    for (; i < n; ++i) {
        if (!EsCifra(texto[i]))
            return {};
        v = v * 10 + (texto[i] - '0');
        if (v > 2147483648LL)
            return {};
    }
    if (negativo)
        v = -v;
    if (v > 2147483647LL)
        return {};
    return {v, true};
}
