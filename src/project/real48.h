#pragma once
// Real de 6 bytes en el que se guarda toda magnitud del registro de cálculo.
//
// Los cálculos se hacen en precisión extendida (long double, 80 bits) y el
// resultado se redondea a Real48 al guardarlo: la fracción a 39 bits, a la
// mitad alejándose de cero; una magnitud menor que 2^-128 se guarda como 0 y
// una mayor que el mayor Real48 es un error de desbordamiento. Los umbrales se
// comparan siempre con el valor guardado, ensanchado a precisión extendida.

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

// Error de coma flotante propio del sistema. Las ventanas lo convierten en la
// caja de error estándar de la aplicación con el texto de what().
class ErrorComaFlotante : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Un valor más allá del rango de Real48 no se puede guardar.
class ErrorDesbordamiento : public ErrorComaFlotante {
public:
    ErrorDesbordamiento() : ErrorComaFlotante("Floating point overflow") {}
};

// Un valor que no es un número (resultado de 0/0, por ejemplo) no se puede guardar.
class ErrorOperacionNoValida : public ErrorComaFlotante {
public:
    ErrorOperacionNoValida() : ErrorComaFlotante("Invalid floating point operation") {}
};

class Real48 {
public:
    // Mayor valor representable: (2 - 2^-39) · 2^126.
    static long double maximo();
    // Menor valor positivo representable: 2^-128.
    static long double minimo();
    // Redondea un valor extendido a Real48; lanza ErrorDesbordamiento o
    // ErrorOperacionNoValida cuando no cabe.
    static long double redondea(long double x)
    {
        long double r = 0.0L;
        if (!redondea(x, r))
            noCabe(x);
        return r;
    }
    // Lo mismo sin excepción: false, y r sin tocar, cuando no cabe. Se guarda
    // cada resultado de cada cálculo: el caso de siempre (un valor normal lejos
    // de los extremos, sin acarreo al redondear) va en línea.
    static bool redondea(long double x, long double& r)
    {
        std::uint64_t mantisa = 0;
        std::uint16_t signoExponente = 0;
        std::memcpy(&mantisa, &x, sizeof mantisa);
        std::memcpy(&signoExponente, reinterpret_cast<const unsigned char*>(&x) + 8,
                    sizeof signoExponente);
        const unsigned exponente = signoExponente & 0x7FFFu;
        const std::uint64_t sumada = mantisa + (std::uint64_t{1} << 23);
        if (exponente >= SesgoExtendido - 128 && exponente <= SesgoExtendido + 126 &&
            (mantisa >> 63) != 0 && sumada > mantisa) {
            mantisa = sumada & ~((std::uint64_t{1} << 24) - 1);
            unsigned char bytes[sizeof(long double)] = {};
            std::memcpy(bytes, &mantisa, sizeof mantisa);
            std::memcpy(bytes + 8, &signoExponente, sizeof signoExponente);
            std::memcpy(&r, bytes, sizeof r);
            return true;
        }
        return redondeaGeneral(x, r);
    }

    constexpr Real48() = default;
    // Una copia es la de los bytes del valor: copiar un long double por la
    // pila del coprocesador cuesta varias veces más, y el registro (37
    // Real48) se copia en cada celda de las tablas y en cada sonda.
    Real48(const Real48& otro) noexcept { std::memcpy(&valor_, &otro.valor_, sizeof valor_); }
    Real48& operator=(const Real48& otro) noexcept
    {
        std::memcpy(&valor_, &otro.valor_, sizeof valor_);
        return *this;
    }
    // Toda asignación pasa por el redondeo: no hay forma de guardar un valor sin redondear.
    Real48(long double x) : valor_(redondea(x)) {} // NOLINT: conversión implícita buscada
    Real48(double x) : Real48(static_cast<long double>(x)) {}
    Real48(int x) : Real48(static_cast<long double>(x)) {}

    // El valor guardado, ensanchado a precisión extendida.
    constexpr operator long double() const { return valor_; }
    constexpr long double valor() const { return valor_; }

    // Los 6 bytes en el orden de almacenamiento: exponente (sesgo 129), fracción
    // de 39 bits del byte menos significativo al más, signo en el bit alto del byte 5.
    std::array<std::uint8_t, 6> bytes() const;
    static Real48 desdeBytes(const std::array<std::uint8_t, 6>& b);

    // Guarda x redondeado y devuelve true; si no cabe, false y el valor queda.
    bool guardaSiCabe(long double x) { return redondea(x, valor_); }

    Real48& operator+=(long double x) { return *this = valor_ + x; }
    Real48& operator-=(long double x) { return *this = valor_ - x; }
    Real48& operator*=(long double x) { return *this = valor_ * x; }
    Real48& operator/=(long double x) { return *this = valor_ / x; }

private:
    static constexpr unsigned SesgoExtendido = 16383;
    static bool redondeaGeneral(long double x, long double& r);
    [[noreturn]] static void noCabe(long double x);

    long double valor_ = 0.0L;
};
