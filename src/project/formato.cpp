#include "project/formato.h"
#include "project/formato_interno.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

std::string RedondeaDecimalGeneral(long double x, int decimales)
{
    const bool negativo = x < 0.0L;
    std::string cifras; // cifras significativas
    int exponente = 0;  // valor = 0.cifras · 10^(exponente)
    if (x != 0.0L) {
        // 18 cifras significativas, forma "d.ddddddddddddddddde±XX", sin depender de la
        // configuración regional.
        char buf[64];
        const auto fin = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x),
                                       std::chars_format::scientific, 17)
                             .ptr;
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
            entera +=
                i < static_cast<int>(cifras.size()) ? cifras[static_cast<std::size_t>(i)] : '0';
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

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t Potencia10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

constexpr int CifrasSignificativas = 18;
constexpr int MaximoDecimalesRapido = 17;
constexpr int MaximoBitsFraccion = 124; // fracción·10 cabe en 128 bits

// Número de cifras decimales de v > 0.
int CuentaCifras(std::uint64_t v)
{
    int n = 1;
    while (n < 20 && v >= Potencia10[n])
        ++n;
    return n;
}

// Fracción binaria exacta F/2^bits (F < 2^bits, bits ≤ 124) de la que se sacan
// las cifras decimales de una en una o por grupos: multiplicar por 10^k deja
// las k cifras siguientes en la parte entera.
class Fraccion {
public:
    Fraccion(u128 f, int bits) : f_(f), bits_(bits) {}

    // Cuántas cifras se pueden sacar de una vez sin salirse de 128 bits (10^k ≤ 2^(128-bits)).
    int MaximoGrupo() const
    {
        const int k = (128 - bits_) * 301 / 1000; // log10(2) > 0.301
        return k < 19 ? k : 19;
    }

    // Saca las k cifras siguientes (k ≤ MaximoGrupo()).
    std::uint64_t Saca(int k)
    {
        const u128 t = f_ * Potencia10[k];
        f_ = bits_ == 0 ? 0 : t & ((u128{1} << bits_) - 1);
        return static_cast<std::uint64_t>(t >> bits_);
    }

    // Lo que queda comparado con la mitad de la última cifra sacada: <0, 0 o >0.
    int ComparaMitad() const
    {
        if (bits_ == 0)
            return -1;
        const u128 mitad = u128{1} << (bits_ - 1);
        return f_ < mitad ? -1 : f_ > mitad ? 1 : 0;
    }

    bool Nula() const { return f_ == 0; }

private:
    u128 f_;
    int bits_;
};

// Escribe v en decimal hacia atrás desde fin, con al menos `minimo` cifras.
char* EscribeHaciaAtras(char* fin, std::uint64_t v, int minimo)
{
    int n = 0;
    while (v != 0 || n < minimo) {
        *--fin = static_cast<char>('0' + v % 10);
        v /= 10;
        ++n;
    }
    return fin;
}

// Vía exacta en aritmética entera para |x| = M·2^q con la parte entera por
// debajo de 2^64 y la fracción de 124 bits como mucho (de 2^-61 a 2^64, más o
// menos), que son los valores que se muestran. Da el mismo texto que la vía
// general: las 18 cifras significativas correctamente redondeadas (el empate
// exacto al par) y luego el redondeo a la mitad hacia arriba en los decimales.
// Devuelve false si el valor o los decimales caen fuera de la vía.
bool RedondeaDecimalRapido(long double x, int decimales, std::string& texto)
{
    if (decimales < 0 || decimales > MaximoDecimalesRapido)
        return false;
    std::uint64_t mantisa = 0;
    std::uint16_t signoExponente = 0;
    std::memcpy(&mantisa, &x, sizeof mantisa);
    std::memcpy(&signoExponente, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof signoExponente);
    const int exponente = signoExponente & 0x7FFF;

    std::uint64_t d = 0; // |x| ≈ d·10^p con 18 cifras en d (o 10^18; d = 0 si x = 0)
    int p = 0;
    bool negativo = false;
    if (exponente != 0 || mantisa != 0) {
        if ((mantisa >> 63) == 0 || exponente == 0x7FFF)
            return false; // subnormal, codificación no admitida, infinito o NaN
        const int q = exponente - 16383 - 63;
        if (q > 0 || q < -MaximoBitsFraccion)
            return false;
        negativo = (signoExponente & 0x8000) != 0;
        const int bits = -q;
        const std::uint64_t entera = bits >= 64 ? 0 : mantisa >> bits;
        Fraccion fraccion(
            bits >= 64 ? u128{mantisa} : u128{mantisa & ((std::uint64_t{1} << bits) - 1)}, bits);

        int faltan = 0;      // cifras significativas que quedan por sacar de la fracción
        int comparacion = 0; // lo que sigue a las 18 cifras frente a media unidad de la última
        bool hecho = false;
        if (entera != 0) {
            const int n = CuentaCifras(entera);
            if (n >= CifrasSignificativas) {
                // Las 18 cifras salen de la parte entera; la fracción solo decide empates.
                const int sobran = n - CifrasSignificativas;
                p = sobran;
                d = entera / Potencia10[sobran];
                if (sobran == 0) {
                    comparacion = fraccion.ComparaMitad();
                } else {
                    const std::uint64_t resto = entera % Potencia10[sobran];
                    const std::uint64_t mitad = 5 * Potencia10[sobran - 1];
                    comparacion = resto < mitad ? -1 : resto > mitad ? 1 : fraccion.Nula() ? 0 : 1;
                }
                hecho = true;
            } else {
                d = entera;
                faltan = CifrasSignificativas - n;
                p = -faltan;
            }
        } else {
            // Ceros tras el punto hasta la primera cifra significativa.
            int sacadas = 0;
            for (;;) {
                const int k = std::min(fraccion.MaximoGrupo(), CifrasSignificativas);
                const std::uint64_t v = fraccion.Saca(k);
                sacadas += k;
                if (v != 0) {
                    d = v;
                    faltan = CifrasSignificativas - CuentaCifras(v);
                    p = -(sacadas + faltan);
                    break;
                }
            }
        }
        if (!hecho) {
            while (faltan > 0) {
                const int k = std::min(faltan, fraccion.MaximoGrupo());
                d = d * Potencia10[k] + fraccion.Saca(k);
                faltan -= k;
            }
            comparacion = fraccion.ComparaMitad();
        }
        // Con 18 nueves d llega a 10^18: es el mismo valor y lo que sigue vale igual.
        if (comparacion > 0 || (comparacion == 0 && (d & 1) != 0))
            ++d;
    }

    // Redondeo de d·10^p en el último decimal, a la mitad hacia arriba sobre las 18 cifras.
    const int escala = p + decimales; // n = d·10^escala en unidades del último decimal
    u128 n = 0;
    if (escala >= 0) {
        n = d;
        for (int e = escala; e > 0;) {
            const int k = std::min(e, 19);
            n *= Potencia10[k];
            e -= k;
        }
    } else if (-escala <= CifrasSignificativas) {
        const int quita = -escala;
        n = d / Potencia10[quita];
        if ((d / Potencia10[quita - 1]) % 10 >= 5)
            ++n;
    }

    char buf[64];
    char* const fin = buf + sizeof buf;
    char* c = fin;
    const std::uint64_t unidad = Potencia10[decimales];
    u128 enteros = 0;
    std::uint64_t decimalesValor = 0;
    if ((n >> 64) == 0) {
        const auto n64 = static_cast<std::uint64_t>(n);
        enteros = n64 / unidad;
        decimalesValor = n64 % unidad;
    } else {
        enteros = n / unidad;
        decimalesValor = static_cast<std::uint64_t>(n % unidad);
    }
    if (decimales > 0) {
        c = EscribeHaciaAtras(c, decimalesValor, decimales);
        *--c = '.';
    }
    if ((enteros >> 64) == 0) {
        c = EscribeHaciaAtras(c, static_cast<std::uint64_t>(enteros), 1);
    } else {
        c = EscribeHaciaAtras(c, static_cast<std::uint64_t>(enteros % Potencia10[19]), 19);
        c = EscribeHaciaAtras(c, static_cast<std::uint64_t>(enteros / Potencia10[19]), 1);
    }
    if (negativo)
        *--c = '-';
    texto.assign(c, fin);
    return true;
}

} // namespace

std::string RedondeaDecimal(long double x, int decimales)
{
    std::string texto;
    if (RedondeaDecimalRapido(x, decimales, texto))
        return texto;
    return RedondeaDecimalGeneral(x, decimales);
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
    bool menos = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        menos = texto[i] == '-';
        ++i;
    }
    // Las cifras se toman del texto, sin copiarlas una a una.
    const auto cifras = [&] {
        const std::size_t desde = i;
        while (i < n && EsCifra(texto[i]))
            ++i;
        return texto.substr(desde, i - desde);
    };
    const std::string_view entera = cifras();
    std::string_view fraccion;
    bool mantisa = !entera.empty();
    if (i < n && texto[i] == '.') {
        ++i;
        mantisa = true;
        fraccion = cifras();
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
    std::string canonico;
    canonico.reserve(entera.size() + fraccion.size() + 16);
    if (menos)
        canonico += '-';
    canonico += entera.empty() ? "0" : entera;
    canonico += '.';
    canonico += fraccion.empty() ? "0" : fraccion;
    canonico += 'e';
    canonico += std::to_string(exponente);
    // strtold_l con la configuración "C", que es lo que hace from_chars con un
    // long double, sin crearla ni ponerla en cada número.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const int errnoAnterior = errno;
    errno = 0;
    long double v = strtold_l(canonico.c_str(), nullptr, c);
    const bool fueraDeRango = errno == ERANGE;
    errno = errnoAnterior;
    if (fueraDeRango) {
        // Fuera incluso de la precisión extendida: demasiado grande o demasiado pequeño.
        const auto primera = entera.find_first_not_of('0');
        long orden = exponente;
        if (primera != std::string_view::npos)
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

std::string ComaComoPunto(std::string texto)
{
    for (char& c : texto)
        if (c == ',')
            c = '.';
    return texto;
}
