/*
 * Converts the document's identification between its struct and a flat list of five texts, and
 * keeps that list in the user's settings. Loading goes from settings to list to struct, and saving
 * runs the other way. Names, keys, struct members and both conversions are matched by position
 * alone, so they must change together.
 */
#include "ui/memoria/documento_memoria.h"

#include "ui/comun/ajustes.h"

#include <QSettings>
#include <QString>

namespace {

// Clave de la configuración de cada campo, en el orden de NombresCamposDocumento.
const char* const Claves[] = {"memoria/autor", "memoria/revisor", "", "memoria/revision",
                              "memoria/codigo"};

std::string SinBlancos(const std::string& s)
{
    return QString::fromStdString(s).trimmed().toStdString();
}

} // namespace

const std::vector<std::string>& NombresCamposDocumento()
{
    static const std::vector<std::string> nombres = {"Autor", "Revisado por", "Fecha", "Revisión",
                                                     "Código del documento"};
    return nombres;
}

std::vector<std::string> CamposDocumento(const DocumentoMemoria& d)
{
    return {d.autor, d.revisor, d.fecha, d.revision, d.codigo};
}

DocumentoMemoria DocumentoDeCampos(const std::vector<std::string>& campos)
{
    std::vector<std::string> c = campos;
    // Pads a short list with empty texts and cuts a long one, so c[0] to c[4] exist: two fields
    // given leave the last three empty.
    c.resize(NombresCamposDocumento().size());
    for (std::string& s : c)
        s = SinBlancos(s);
    return {c[0], c[1], c[2], c[3], c[4]};
}

DocumentoMemoria DocumentoGuardado()
{
    QSettings& ajustes = AjustesPrograma();
    std::vector<std::string> campos;
    for (const char* clave : Claves)
        campos.push_back(*clave ? ajustes.value(clave).toString().toStdString() : std::string());
    return DocumentoDeCampos(campos);
}

void GuardaDocumento(const DocumentoMemoria& d)
{
    QSettings& ajustes = AjustesPrograma();
    const std::vector<std::string> campos = CamposDocumento(d);
    // Blanks are stored as given and trimmed on loading; an empty field overwrites its previous
    // value.
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (*Claves[i])
            ajustes.setValue(Claves[i], QString::fromStdString(campos[i]));
}
