#include "app/escritor_json.h"

#include "project/texto_visible.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

namespace {

// Potencias de 10 que caben en 64 bits.
constexpr std::uint64_t Potencia10[] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};

// printf("%.17g", x) del cero y de los valores normales de 1e-4 a 1e17 (los números de
// las memorias y las tablas), con aritmética entera exacta: x = M·2^E y las 17
// cifras son M·2^E·10^k redondeado al entero más próximo (el empate exacto, al
// par), con x·10^k entre 10^16 y 10^17. Devuelve nullptr fuera de esa vía.
char* Cifras17(char* p, double x)
{
    using u128 = unsigned __int128;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    if ((bits << 1) == 0) { // cero, también -0
        if (bits != 0)
            *p++ = '-';
        *p++ = '0';
        return p;
    }
    const int exponenteBinario = static_cast<int>((bits >> 52) & 0x7FF);
    if (exponenteBinario == 0 || exponenteBinario == 0x7FF)
        return nullptr; // subnormal, infinito o NaN
    std::uint64_t M = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int E = exponenteBinario - 1075;
    const int ceros = std::countr_zero(M);
    M >>= ceros;
    E += ceros;
    // floor(log10(2^e2)) con e2 = floor(log2 x): el exponente decimal X es ese o uno más.
    const int e2 = E + 63 - std::countl_zero(M);
    int X = (e2 * 78913) >> 18;
    if (X < -5 || X > 16)
        return nullptr;
    const int s = E < 0 ? -E : 0; // x = num / 2^s
    if (s > 66)
        return nullptr;
    const auto Exacto = [&](int k) { // x·10^k·2^s, exacto (k de 0 a 22)
        u128 n = M;
        if (E > 0)
            n <<= E;
        while (k > 19) {
            n *= Potencia10[19];
            k -= 19;
        }
        return n * Potencia10[k];
    };
    u128 num = Exacto(16 - X);
    if (num >= (u128{Potencia10[17]} << s)) { // X era uno más
        if (++X > 16)
            return nullptr;
        num = Exacto(16 - X);
    }
    if (X < -4)
        return nullptr; // %g lo escribiría con exponente
    std::uint64_t q = static_cast<std::uint64_t>(num >> s);
    if (s > 0) {
        const u128 resto = num & ((u128{1} << s) - 1);
        const u128 mitad = u128{1} << (s - 1);
        if (resto > mitad || (resto == mitad && (q & 1) != 0))
            ++q;
    }
    if (q == Potencia10[17]) { // el redondeo sube una cifra
        q = Potencia10[16];
        ++X;
        if (X > 16)
            return nullptr;
    }
    // Las 17 cifras: 9 de la parte alta y 8 de la baja, de dos en dos en 32 bits.
    char cifras[18];
    static constexpr char ParesDeCifras[] = "00010203040506070809101112131415161718192021222324"
                                            "25262728293031323334353637383940414243444546474849"
                                            "50515253545556575859606162636465666768697071727374"
                                            "75767778798081828384858687888990919293949596979899";
    const auto Pares = [](char* fin, std::uint32_t v, int pares) {
        for (int i = 0; i < pares; ++i) {
            fin -= 2;
            std::memcpy(fin, ParesDeCifras + 2 * (v % 100), 2);
            v /= 100;
        }
        return v;
    };
    const auto alta = static_cast<std::uint32_t>(q / Potencia10[8]);
    Pares(cifras + 17, static_cast<std::uint32_t>(q % Potencia10[8]), 4);
    cifras[0] = static_cast<char>('0' + Pares(cifras + 9, alta, 4));
    int ultima = 16; // última cifra que no es un cero final de la parte decimal
    while (ultima > X && ultima > 0 && cifras[ultima] == '0')
        --ultima;
    if ((bits >> 63) != 0)
        *p++ = '-';
    const auto Copia = [&p, &cifras](int desde, int hasta) { // cifras[desde..hasta]
        const auto n = static_cast<std::size_t>(hasta - desde + 1);
        std::memcpy(p, cifras + desde, n);
        p += n;
    };
    if (X >= 0) {
        Copia(0, X);
        if (ultima > X) {
            *p++ = '.';
            Copia(X + 1, ultima);
        }
    } else {
        const auto inicio = static_cast<std::size_t>(1 - X); // "0." y los ceros tras el punto
        std::memcpy(p, "0.0000", inicio);
        p += inicio;
        Copia(0, ultima);
    }
    return p;
}

} // namespace

void EscritorJson::Numero(long double x)
{
    AntesDeValor();
    // Como printf("%.17g"), que es lo que da to_chars con esa precisión, sin
    // pasar por printf; los valores de siempre, por la vía entera.
    char cifras[40];
    const double v = static_cast<double>(x);
    char* fin = Cifras17(cifras, v);
    if (!fin)
        fin = std::to_chars(cifras, cifras + sizeof cifras, v, std::chars_format::general, 17).ptr;
    texto_.append(cifras, fin);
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

namespace {

// Coma, salto y sangría de hasta 32 niveles, para sacarlos de una vez.
constexpr char ComaYSangria[] =
    ",\n                                                                ";
constexpr std::size_t SangriaMaxima = sizeof ComaYSangria - 3;

} // namespace

void EscritorJson::Separa()
{
    Nivel& n = niveles_.back();
    const bool coma = n.elementos++ > 0;
    const std::size_t blancos = 2 * niveles_.size();
    if (blancos <= SangriaMaxima) {
        texto_.append(ComaYSangria + (coma ? 0 : 1), blancos + (coma ? 2 : 1));
        return;
    }
    if (coma)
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
    const std::size_t blancos = 2 * niveles_.size();
    if (blancos <= SangriaMaxima) {
        texto_.append(ComaYSangria + 1, blancos + 1);
    } else {
        texto_ += '\n';
        texto_.append(blancos, ' ');
    }
}

namespace {

// Los bytes que van tal cual en un texto JSON: los ASCII visibles salvo las
// comillas y la barra inversa.
constexpr auto TalCual = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x7f; ++c)
        t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return t;
}();

} // namespace

void EscritorJson::Cadena(const std::string& s)
{
    texto_ += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Lo que va tal cual, de una vez.
        const std::size_t desde = i;
        while (i < s.size() && TalCual[static_cast<unsigned char>(s[i])])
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
