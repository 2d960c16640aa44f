#pragma once
// Interacción de pruebas: contesta de una cola preparada y anota cada llamada.

#include "project/interaccion.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct LlamadaInteraccion {
    std::string tipo;        // "Mensaje", "ErrorEstandar", "DialogoError", "DialogoAbrir", ...
    std::string texto;       // texto mostrado (o filtro de los diálogos de fichero)
    std::string titulo;      // título (o extensión por defecto)
    int botones = 0;         // juego de botones; en DialogoError 1 si solo hay Cancelar
    int contexto = -1;       // MuestraAyuda
    std::string propuesta{}; // diálogos de fichero: la ruta propuesta (ProponRuta) o vacía
};

class InteraccionPrueba : public Interaccion {
public:
    std::vector<LlamadaInteraccion> llamadas;
    std::deque<int> respuestas;                      // para Mensaje y DialogoError
    std::deque<std::optional<std::string>> ficheros; // para DialogoAbrir y DialogoGuardar
    std::deque<bool> impresion;                      // para DialogoImprimir y ConfiguraImpresora
    // Para DialogoCampos: los valores escritos, o nada para Cancelar; con la
    // cola vacía se acepta lo que viene. `formularios` anota lo que se mostró.
    std::deque<std::optional<std::vector<std::string>>> campos;
    std::vector<std::vector<CampoFormulario>> formularios;
    // Respuesta cuando la cola está vacía; std::nullopt hace fallar la prueba.
    std::optional<int> respuestaPorDefecto;

    InteraccionPrueba() { PonInteraccion(this); }
    ~InteraccionPrueba() override { PonInteraccion(nullptr); }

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
    std::optional<std::string> DialogoAbrir(const std::string& filtro,
                                            const std::string& extension) override
    {
        llamadas.push_back({"DialogoAbrir", filtro, extension, 0, -1, Propuesta()});
        return SiguienteFichero();
    }
    std::optional<std::string> DialogoGuardar(const std::string& filtro) override
    {
        llamadas.push_back({"DialogoGuardar", filtro, "", 0, -1, Propuesta()});
        return SiguienteFichero();
    }
    std::optional<std::string> DialogoGuardarConExtension(const std::string& filtro,
                                                          const std::string& extension) override
    {
        llamadas.push_back({"DialogoGuardar", filtro, extension, 0, -1, Propuesta()});
        return SiguienteFichero();
    }
    // La ruta propuesta queda en el diálogo de fichero siguiente.
    void ProponRuta(const std::string& ruta) override { propuesta_ = ruta; }
    // Los PDF escritos que se ofreció abrir, y si se abren.
    std::vector<std::string> pdfsOfrecidos;
    bool abrePdfs = false;
    bool OfreceAbrirPdf(const std::string& ruta) override
    {
        pdfsOfrecidos.push_back(ruta);
        return abrePdfs;
    }
    bool DialogoCampos(const std::string& titulo, std::vector<CampoFormulario>& c) override
    {
        llamadas.push_back({"DialogoCampos", "", titulo});
        formularios.push_back(c);
        if (campos.empty())
            return true;
        const auto r = campos.front();
        campos.pop_front();
        if (!r)
            return false;
        for (std::size_t i = 0; i < c.size() && i < r->size(); ++i)
            c[i].valor = (*r)[i];
        return true;
    }
    bool DialogoImprimir(QPrinter&) override
    {
        llamadas.push_back({"DialogoImprimir", "", ""});
        return SiguienteImpresion();
    }
    bool hayImpresoras = true;
    bool HayImpresoras() override
    {
        llamadas.push_back({"HayImpresoras", "", ""});
        return hayImpresoras;
    }
    bool ConfiguraImpresora(QPrinter&) override
    {
        llamadas.push_back({"ConfiguraImpresora", "", ""});
        return SiguienteImpresion();
    }
    void MuestraAyuda(int contexto) override
    {
        LlamadaInteraccion l{"MuestraAyuda", "", ""};
        l.contexto = contexto;
        llamadas.push_back(l);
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
    std::string propuesta_;
    std::string Propuesta() { return std::exchange(propuesta_, std::string()); }

    int Siguiente()
    {
        if (respuestas.empty()) {
            if (respuestaPorDefecto)
                return *respuestaPorDefecto;
            throw std::logic_error("InteraccionPrueba: no hay respuesta preparada para " +
                                   llamadas.back().tipo + ": " + llamadas.back().texto);
        }
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    std::optional<std::string> SiguienteFichero()
    {
        if (ficheros.empty())
            return std::nullopt;
        auto r = ficheros.front();
        ficheros.pop_front();
        return r;
    }
    bool SiguienteImpresion()
    {
        if (impresion.empty())
            return false;
        const bool r = impresion.front();
        impresion.pop_front();
        return r;
    }
};
