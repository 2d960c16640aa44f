#pragma once
// Cajas de mensaje y de error sin persona del uso por lotes: contesta Sí u OK a
// toda pregunta (la de la regla del menor valor incluida) y anota lo que se
// habría mostrado. Se instala al crearse y se retira al destruirse. Los
// diálogos de las ventanas, en el uso por lotes con ventanas, los contesta
// InteraccionLoteVentanas (interaccion_lote_ventanas.h).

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

    // Saca lo anotado desde la última vez: los textos de las cajas de Mensaje,
    // y los de las cajas de error estándar y de error.
    std::vector<std::string> SacaMensajes();
    std::vector<std::string> SacaErroresGraves();

private:
    std::vector<std::string> mensajes_;
    std::vector<std::string> erroresGraves_;
};
