// Lectura de un CSV de hoja de cálculo (LeeTablaCsv) con bytes cualesquiera:
// ninguna excepción sale, las filas van en orden de línea, sus campos son UTF-8
// válido (un texto que no lo es se lee como Windows-1252) y una tabla escrita
// con EscribeTablaCsv se lee de vuelta con los mismos campos.
#include "project/tabla_csv.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Qt quita un BOM del principio al convertir: con una letra delante no hay principio.
bool Utf8Valido(const std::string& s)
{
    const std::string t = "x" + s;
    return QString::fromStdString(t).toStdString() == t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    const TablaCsv t = LeeTablaCsv(bytes);
    int linea = 0;
    std::vector<std::vector<std::string>> campos;
    for (const FilaCsv& f : t.filas) {
        if (f.linea < linea || f.linea < 1)
            std::abort();
        linea = f.linea;
        for (const std::string& c : f.campos)
            if (!Utf8Valido(c))
                std::abort();
        campos.push_back(f.campos);
    }
    if (t.error)
        return 0;
    // De vuelta: lo escrito se lee igual (salvo las filas que no tienen nada).
    const TablaCsv otra = LeeTablaCsv(EscribeTablaCsv(campos));
    if (otra.error || otra.filas.size() != t.filas.size())
        std::abort();
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (otra.filas[i].campos != campos[i])
            std::abort();
    return 0;
}
