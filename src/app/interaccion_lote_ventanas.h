#pragma once
// Diálogos de las ventanas sin persona, en el uso por lotes con ventanas: no
// elige ningún fichero, no imprime en ninguna impresora, no muestra la ayuda y
// acepta los formularios como vienen. Se instala al crearse y se retira al
// destruirse.

#include "ui/comun/interaccion_ventanas.h"

class InteraccionLoteVentanas : public InteraccionVentanas {
public:
    InteraccionLoteVentanas();
    ~InteraccionLoteVentanas() override;
    InteraccionLoteVentanas(const InteraccionLoteVentanas&) = delete;
    InteraccionLoteVentanas& operator=(const InteraccionLoteVentanas&) = delete;

    std::optional<std::string> DialogoAbrir(const std::string&, const std::string&) override;
    std::optional<std::string> DialogoGuardar(const std::string&) override;
    bool DialogoImprimir(QPrinter&) override;
    bool ConfiguraImpresora(QPrinter&) override;
    void MuestraAyuda(int) override;
};
