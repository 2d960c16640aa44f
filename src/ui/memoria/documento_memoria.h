#pragma once
// Identificación del documento de la memoria: quién lo firma y cuál es. Lo que
// no se da sale en la memoria como una raya en blanco para escribirlo a mano.
// El programa de escritorio recuerda lo último que se dio de una vez a otra.

#include <string>
#include <vector>

struct DocumentoMemoria {
    std::string autor;
    std::string revisor;
    std::string fecha; // vacía: la fecha del día en que se escribe
    std::string revision;
    std::string codigo;
    friend bool operator==(const DocumentoMemoria&, const DocumentoMemoria&) = default;
};

// Nombres de los campos, en el orden del diálogo: "Autor", "Revisado por",
// "Fecha", "Revisión", "Código del documento".
const std::vector<std::string>& NombresCamposDocumento();

// Los campos en ese orden, y el documento de unos campos en ese orden (los que
// falten quedan vacíos; los blancos de los extremos se quitan).
std::vector<std::string> CamposDocumento(const DocumentoMemoria& d);
DocumentoMemoria DocumentoDeCampos(const std::vector<std::string>& campos);

// Lo último que se dio en el programa de escritorio (la configuración del
// usuario), y guardarlo. La fecha no se guarda: cada memoria lleva la suya.
DocumentoMemoria DocumentoGuardado();
void GuardaDocumento(const DocumentoMemoria& d);
