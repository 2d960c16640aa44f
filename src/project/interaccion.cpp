#include "project/interaccion.h"

#include <filesystem>
#include <stdexcept>

namespace {
Interaccion* actual = nullptr;
}

std::optional<std::string> Interaccion::DialogoGuardarConExtension(const std::string& filtro,
                                                                   const std::string& extension)
{
    auto ruta = DialogoGuardar(filtro);
    if (ruta && !extension.empty() && std::filesystem::path(*ruta).extension().empty())
        *ruta += "." + extension;
    return ruta;
}

bool Interaccion::DialogoCampos(const std::string&, std::vector<CampoFormulario>&)
{
    return true;
}

Interaccion& Dialogos()
{
    if (!actual)
        throw std::logic_error("No hay ninguna interacción instalada");
    return *actual;
}

void PonInteraccion(Interaccion* interaccion)
{
    actual = interaccion;
}

int Mensaje(const std::string& texto, const std::string& titulo, int botones)
{
    return Dialogos().Mensaje(texto, titulo, botones);
}
