#pragma once
// Evaluación de las cuentas tal como se escriben en la memoria, para rehacerlas
// en las pruebas con los números impresos: números, nombres de magnitudes (con
// letras griegas y apóstrofos: λμ', h''r), · / + − y -, ^ y los exponentes ² y
// ⁵, √(…), mín(a, b), paréntesis, e (la base de los logaritmos naturales) y π.
// Independiente del programa: no usa nada suyo.

#include <QString>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

class ExpresionPrueba {
public:
    // El valor de la expresión; nada si no se puede leer (un nombre sin valor,
    // un carácter que no es de una cuenta, algo que sobra al final).
    static std::optional<long double> Evalua(const QString& texto,
                                             const std::map<QString, long double>& valores = {})
    {
        ExpresionPrueba e(texto, valores);
        try {
            const long double v = e.Suma();
            e.Blancos();
            if (e.i_ != e.t_.size())
                return std::nullopt;
            return v;
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
    }

    // Decimales de un número escrito ("0.751981" tiene 6, "2" ninguno).
    static int Decimales(const QString& numero)
    {
        const qsizetype punto = numero.indexOf('.');
        return punto < 0 ? 0 : static_cast<int>(numero.size() - punto - 1);
    }

private:
    ExpresionPrueba(const QString& t, const std::map<QString, long double>& v) : t_(t), valores_(v)
    {
    }

    void Blancos()
    {
        while (i_ < t_.size() && t_[i_].isSpace())
            ++i_;
    }
    bool Toma(QChar c)
    {
        Blancos();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    [[noreturn]] static void Falla() { throw std::runtime_error("expresión"); }

    long double Suma()
    {
        long double v = Producto();
        for (;;) {
            if (Toma('+'))
                v += Producto();
            else if (Toma(QChar(0x2212)) || Toma('-'))
                v -= Producto();
            else
                return v;
        }
    }
    long double Producto()
    {
        long double v = Signo();
        for (;;) {
            if (Toma(QChar(0x00B7)))
                v *= Signo();
            else if (Toma('/'))
                v /= Signo();
            else
                return v;
        }
    }
    long double Signo()
    {
        if (Toma(QChar(0x2212)) || Toma('-'))
            return -Signo();
        return Potencia();
    }
    long double Potencia()
    {
        long double v = Primario();
        for (;;) {
            if (Toma(QChar(0x00B2)))
                v = v * v;
            else if (Toma(QChar(0x2075)))
                v = std::pow(v, 5.0L);
            else if (Toma('^'))
                v = std::pow(v, Signo());
            else
                return v;
        }
    }
    long double Primario()
    {
        Blancos();
        if (i_ >= t_.size())
            Falla();
        if (Toma('(')) {
            const long double v = Suma();
            if (!Toma(')'))
                Falla();
            return v;
        }
        if (Toma(QChar(0x221A))) {
            if (!Toma('('))
                Falla();
            const long double v = Suma();
            if (!Toma(')'))
                Falla();
            return std::sqrt(v);
        }
        const QChar c = t_[i_];
        if (c.isDigit()) {
            const qsizetype desde = i_;
            while (i_ < t_.size() && (t_[i_].isDigit() || t_[i_] == '.'))
                ++i_;
            return t_.mid(desde, i_ - desde).toDouble();
        }
        if (c.isLetter()) {
            const qsizetype desde = i_;
            while (i_ < t_.size() && (t_[i_].isLetter() || t_[i_] == '\''))
                ++i_;
            const QString nombre = t_.mid(desde, i_ - desde);
            if (nombre == QString::fromUtf8("mín")) {
                if (!Toma('('))
                    Falla();
                const long double a = Suma();
                if (!Toma(','))
                    Falla();
                const long double b = Suma();
                if (!Toma(')'))
                    Falla();
                return std::min(a, b);
            }
            if (const auto it = valores_.find(nombre); it != valores_.end())
                return it->second;
            if (nombre == "e")
                return std::exp(1.0L);
            if (nombre == QString::fromUtf8("π"))
                return 3.141592L;
            Falla();
        }
        Falla();
    }

    QString t_;
    qsizetype i_ = 0;
    const std::map<QString, long double>& valores_;
};
