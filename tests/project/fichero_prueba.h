#pragma once
// Ventana principal de pruebas para el fichero de datos, y utilidades de ficheros.

#include "comun/mensajes_prueba.h"
#include "project/fichero_datos.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(ResultadoFichero r, std::ostream* os)
{
    *os << (r == ResultadoFichero::Correcto  ? "Correcto"
            : r == ResultadoFichero::Fallido ? "Fallido"
                                             : "Cancelado");
}

// Modela las áreas de texto de la ventana real: todo cambio de su contenido
// pone Modificado, y PintaVariables también (los manejadores de los campos).
struct VentanaFicheroPrueba : VentanaFichero {
    explicit VentanaFicheroPrueba(DatosCalculo& datos) : d(datos) {}

    DatosCalculo& d;
    std::array<std::vector<std::string>, 3> textos;
    std::string titulo = "Título anterior";
    std::vector<std::string> orden; // llamadas que cambian la pantalla, en orden

    std::vector<std::string>& Texto(AreaTexto area)
    {
        return textos[static_cast<std::size_t>(area)];
    }

    std::vector<std::string> LineasTexto(AreaTexto area) const override
    {
        return textos[static_cast<std::size_t>(area)];
    }
    void VaciaTexto(AreaTexto area) override
    {
        orden.push_back("VaciaTexto");
        if (!Texto(area).empty()) {
            Texto(area).clear();
            d.Modificado = true;
        }
    }
    void AnadeLinea(AreaTexto area, const std::string& linea) override
    {
        Texto(area).push_back(linea);
        d.Modificado = true;
    }
    void PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas) override
    {
        orden.push_back("PonLineasTexto");
        if (Texto(area) != lineas) {
            Texto(area) = lineas;
            d.Modificado = true;
        }
    }
    void SubeTextosAlPrincipio() override { orden.push_back("SubeTextosAlPrincipio"); }
    void PintaVariables() override
    {
        orden.push_back("PintaVariables");
        d.Modificado = true;
    }
    void VaciaTextos() override
    {
        for (auto& t : textos)
            t.clear();
    }
    void PonTitulo(const std::string& t) override
    {
        orden.push_back("PonTitulo");
        titulo = t;
    }
};

// Carpeta temporal propia de una prueba, borrada al terminar.
class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "fichero_datos_XXXXXX").string();
        if (!mkdtemp(plantilla.data()))
            throw std::runtime_error("mkdtemp");
        ruta_ = plantilla;
    }
    ~CarpetaTemporal()
    {
        std::error_code e;
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all, e);
        std::filesystem::remove_all(ruta_, e);
    }
    std::string operator/(const std::string& nombre) const { return (ruta_ / nombre).string(); }
    const std::filesystem::path& ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

inline std::string LeeBytes(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeBytes(const std::string& ruta, const std::string& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f << bytes;
}

// UTF-8 a bytes Windows-1252 para los caracteres hasta U+00FF, donde las dos
// páginas coinciden (lo que usan las pruebas).
inline std::string Cp1252(const std::string& utf8)
{
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            r += static_cast<char>(((c & 0x1F) << 6) |
                                   (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            ADD_FAILURE() << "carácter fuera de Latin-1 en " << utf8;
        }
    }
    return r;
}

// Contenido de un fichero de datos con las líneas dadas (UTF-8).
inline std::string Contenido(const std::vector<std::string>& lineas,
                             const std::string& fin = "\r\n")
{
    std::string r;
    for (const auto& l : lineas)
        r += Cp1252(l) + fin;
    return r;
}

// Las líneas de un fichero (bytes tal cual), comprobando que todas acaban en CR LF.
inline std::vector<std::string> LineasFichero(const std::string& ruta)
{
    const std::string bytes = LeeBytes(ruta);
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const auto fin = bytes.find("\r\n", inicio);
        if (fin == std::string::npos) {
            ADD_FAILURE() << "última línea sin CR LF";
            break;
        }
        const std::string linea = bytes.substr(inicio, fin - inicio);
        EXPECT_EQ(linea.find_first_of("\r\n"), std::string::npos) << linea;
        lineas.push_back(linea);
        inicio = fin + 2;
    }
    return lineas;
}

// Pareja de registro y ventana de pruebas, con la interacción que contesta.
class FicheroDatos : public ::testing::Test {
protected:
    DatosCalculo d;
    VentanaFicheroPrueba ventana{d};
    MensajesPrueba dialogos;
    CarpetaTemporal carpeta;

    // Escribe el fichero con las líneas dadas y lo lee.
    ResultadoFichero Lee(const std::vector<std::string>& lineas,
                         const ManejadorErrorLectura& m = {})
    {
        const std::string ruta = carpeta / "datos.txt";
        EscribeBytes(ruta, Contenido(lineas));
        return LeeDatos(d, ventana, ruta, m);
    }

    std::vector<std::string> TextosErrores() const
    {
        std::vector<std::string> r;
        for (const auto& l : dialogos.De("DialogoError"))
            r.push_back(l.texto);
        return r;
    }
};
