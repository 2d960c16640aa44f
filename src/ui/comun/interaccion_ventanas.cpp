/*
 * Keeps the installed dialog implementation in a non-owning pointer and supplies default behaviour
 * for two dialogs. PonInteraccionVentanas must run before DialogosVentanas, which otherwise
 * throws.
 */
#include "ui/comun/interaccion_ventanas.h"

#include <filesystem>
#include <stdexcept>

namespace {
InteraccionVentanas* actual = nullptr;
}

std::optional<std::string>
InteraccionVentanas::DialogoGuardarConExtension(const std::string& filtro,
                                                const std::string& extension)
{
    auto ruta = DialogoGuardar(filtro);
    // The extension comes without its dot: "informe" with "pdf" becomes "informe.pdf", while
    // "informe.txt" stays as it is. A cancelled dialog stays empty.
    if (ruta && !extension.empty() && std::filesystem::path(*ruta).extension().empty())
        *ruta += "." + extension;
    return ruta;
}

bool InteraccionVentanas::DialogoCampos(const std::string&, std::vector<CampoFormulario>&)
{
    return true;
}

InteraccionVentanas& DialogosVentanas()
{
    if (!actual)
        throw std::logic_error("No hay ninguna interacción de las ventanas instalada");
    return *actual;
}

void PonInteraccionVentanas(InteraccionVentanas* interaccion)
{
    actual = interaccion;
}
