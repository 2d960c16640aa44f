#pragma once
// Cajas de mensaje y de error de pruebas: contestan de una cola preparada y
// anotan cada llamada. Para las pruebas del registro y del motor; las de las
// ventanas usan InteraccionPrueba (interaccion_prueba.h), que contesta además
// los diálogos de las ventanas.

#include "project/interaccion.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct LlamadaInteraccion {
    std::string tipo;        // "Mensaje", "ErrorEstandar", "DialogoError", "DialogoAbrir", ...
    std::string texto;       // texto mostrado (o filtro de los diálogos de fichero)
    std::string titulo;      // título (o extensión por defecto)
    int botones = 0;         // juego de botones; en DialogoError 1 si solo hay Cancelar
    int contexto = -1;       // MuestraAyuda
    std::string propuesta{}; // diálogos de fichero: la ruta propuesta (ProponRuta) o vacía
};

class MensajesPrueba : public Interaccion {
public:
    std::vector<LlamadaInteraccion> llamadas;
    std::deque<int> respuestas; // para Mensaje y DialogoError
    // Respuesta cuando la cola está vacía; std::nullopt hace fallar la prueba.
    std::optional<int> respuestaPorDefecto;

    MensajesPrueba() { PonInteraccion(this); }
    ~MensajesPrueba() override { PonInteraccion(nullptr); }
    MensajesPrueba(const MensajesPrueba&) = delete;
    MensajesPrueba& operator=(const MensajesPrueba&) = delete;

    int Mensaje(const std::string& texto, const std::string& titulo, int botones) override
    {
        llamadas.push_back({"Mensaje", texto, titulo, botones});
        return Siguiente();
    }
    void ErrorEstandar(const std::string& texto) override
    {
        llamadas.push_back({"ErrorEstandar", texto, TituloAplicacion, MensajeOk});
    }
    int DialogoError(const std::string& texto, bool soloCancelar) override
    {
        llamadas.push_back({"DialogoError", texto, "Error", soloCancelar ? 1 : 0});
        return Siguiente();
    }

    // Llamadas de un tipo, en orden.
    std::vector<LlamadaInteraccion> De(const std::string& tipo) const
    {
        std::vector<LlamadaInteraccion> r;
        for (const auto& l : llamadas)
            if (l.tipo == tipo)
                r.push_back(l);
        return r;
    }

private:
    int Siguiente()
    {
        if (respuestas.empty()) {
            if (respuestaPorDefecto)
                return *respuestaPorDefecto;
            throw std::logic_error("MensajesPrueba: no hay respuesta preparada para " +
                                   llamadas.back().tipo + ": " + llamadas.back().texto);
        }
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};
