/*
 * Derives the proposed names from the path text alone, without consulting the disk.
 */
#include "project/ruta_propuesta.h"

#include <filesystem>

std::string RutaPropuesta(const std::string& ficheroDatos, const std::string& sufijo)
{
    if (ficheroDatos.empty())
        return {};
    std::filesystem::path ruta(ficheroDatos);
    // Only the last extension goes: "a.b.txt" with ".pdf" gives "a.b.pdf".
    const std::string base = ruta.stem().string();
    return (ruta.parent_path() / (base + sufijo)).string();
}

std::string CarpetaPropuesta(const std::string& ficheroDatos)
{
    if (ficheroDatos.empty())
        return {};
    const std::string carpeta = std::filesystem::path(ficheroDatos).parent_path().string();
    // A bare "obra.txt" has no parent folder and gives "./".
    return carpeta.empty() ? std::string("./") : carpeta + "/";
}
