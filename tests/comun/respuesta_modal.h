#pragma once
// Contestación de la ventana modal que abre lo que una prueba ejecuta después.
//
// El reloj es del objeto: al salir de su bloque se para, de modo que una
// respuesta que no llega a darse es un fallo de la prueba que la esperaba y no
// se ejecuta en la siguiente (con referencias a variables que ya no existen).
//
//     RespuestaModal respuesta([&](QWidget* modal) { ...; dialogo->reject(); });
//     ventana.Orden->trigger(); // abre la ventana modal y vuelve al cerrarse
//     EXPECT_...
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class RespuestaModal {
public:
    // `respuesta` se ejecuta una vez, con la ventana modal activa, en cuanto
    // aparece una; si en `esperaMs` no aparece ninguna, es un fallo.
    explicit RespuestaModal(std::function<void(QWidget*)> respuesta, int esperaMs = 2000)
        : respuesta_(std::move(respuesta)), intentos_(esperaMs / Intervalo)
    {
        reloj_.setInterval(Intervalo);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Comprueba(); });
        reloj_.start();
    }

    ~RespuestaModal()
    {
        reloj_.stop();
        if (!dada_ && !agotada_)
            ADD_FAILURE() << "no se ha abierto ninguna ventana modal que contestar";
    }

    RespuestaModal(const RespuestaModal&) = delete;
    RespuestaModal& operator=(const RespuestaModal&) = delete;

    // true cuando la respuesta ya se ha dado.
    bool Dada() const { return dada_; }

private:
    static constexpr int Intervalo = 5; // ms

    void Comprueba()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (--intentos_ > 0)
                return;
            reloj_.stop();
            agotada_ = true;
            ADD_FAILURE() << "no se ha abierto ninguna ventana modal que contestar";
            return;
        }
        reloj_.stop();
        dada_ = true;
        respuesta_(modal);
    }

    std::function<void(QWidget*)> respuesta_;
    int intentos_;
    QTimer reloj_;
    bool dada_ = false;
    bool agotada_ = false;
};
