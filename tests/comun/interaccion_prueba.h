#pragma once
// Interacción de pruebas de las ventanas: contesta de una cola preparada las
// cajas de mensaje y de error (MensajesPrueba) y los diálogos de las ventanas,
// y anota cada llamada en el mismo orden. Se instala en los dos puntos.

#include "comun/mensajes_prueba.h"
#include "ui/comun/interaccion_ventanas.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class InteraccionPrueba : public MensajesPrueba, public InteraccionVentanas {
public:
    std::deque<std::optional<std::string>> ficheros; // para DialogoAbrir y DialogoGuardar
    std::deque<bool> impresion;                      // para DialogoImprimir y ConfiguraImpresora
    // Para DialogoCampos: los valores escritos, o nada para Cancelar; con la
    // cola vacía se acepta lo que viene. `formularios` anota lo que se mostró.
    std::deque<std::optional<std::vector<std::string>>> campos;
    std::vector<std::vector<CampoFormulario>> formularios;

    InteraccionPrueba() { PonInteraccionVentanas(this); }
    ~InteraccionPrueba() override { PonInteraccionVentanas(nullptr); }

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

private:
    std::string propuesta_;
    std::string Propuesta() { return std::exchange(propuesta_, std::string()); }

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
