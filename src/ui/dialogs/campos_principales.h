#pragma once
// Campos de la ventana principal en los que escriben los diálogos auxiliares.
//
// Los diálogos no guardan por sí mismos lo que la ventana principal muestra:
// escriben el texto en el campo y el manejador de cambio del campo lo lee, lo
// guarda en el registro (reducido a los tres decimales mostrados) y lo propaga.
// Escribir el texto que el campo ya muestra no ejecuta nada.

#include <string>

enum class CampoPrincipal {
    AnchoZanja,          // EditB: b
    FactorApoyo,         // EFap: Fap
    AlturaRelleno,       // EditHr: hr
    AlturaBaseTerraplen, // EditH2r: h''r
    AlturaSobreBase      // EditH1r: h'r
};

class CamposPrincipales {
public:
    virtual ~CamposPrincipales() = default;
    // Escribe el texto en el campo; su manejador corre si el texto cambia.
    virtual void PonTexto(CampoPrincipal campo, const std::string& texto) = 0;
};
