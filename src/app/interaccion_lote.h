#pragma once
// Interacción sin persona del uso por lotes: contesta Sí u OK a toda pregunta
// (la de la regla del menor valor incluida), no elige ficheros ni impresoras y
// anota lo que se habría mostrado. Se instala al crearse y se retira al
// destruirse.

#include "project/interaccion.h"

#include <string>
#include <vector>

class InteraccionLote : public Interaccion {
public:
    InteraccionLote();
    ~InteraccionLote() override;
    InteraccionLote(const InteraccionLote&) = delete;
    InteraccionLote& operator=(const InteraccionLote&) = delete;

    int Mensaje(const std::string& texto, const std::string& titulo, int botones) override;
    void ErrorEstandar(const std::string& texto) override;
    int DialogoError(const std::string& texto, bool soloCancelar) override;
    std::optional<std::string> DialogoAbrir(const std::string&, const std::string&) override;
    std::optional<std::string> DialogoGuardar(const std::string&) override;
    bool DialogoImprimir(QPrinter&) override;
    bool ConfiguraImpresora(QPrinter&) override;
    void MuestraAyuda(int) override;

    // Saca lo anotado desde la última vez: los textos de las cajas de Mensaje,
    // y los de las cajas de error estándar y de error.
    std::vector<std::string> SacaMensajes();
    std::vector<std::string> SacaErroresGraves();

private:
    std::vector<std::string> mensajes_;
    std::vector<std::string> erroresGraves_;
};
