// Nombres que proponen los diálogos de ficheros a partir del fichero de datos.
#include "project/ruta_propuesta.h"

#include <gtest/gtest.h>

TEST(RutaPropuesta, ExtensionCambiadaEnLaCarpetaDelFichero)
{
    struct Caso {
        const char *fichero, *sufijo, *ruta;
    };
    // Only the last extension is replaced, so "obra.v2.txt" keeps its ".v2". The suffix is joined
    // to the name as it comes, which allows "-memoria.pdf".
    const Caso casos[] = {
        {"/obras/obra.txt", ".pdf", "/obras/obra.pdf"},
        {"/obras/obra.txt", "-memoria.pdf", "/obras/obra-memoria.pdf"},
        {"/obras/obra.v2.txt", ".pdf", "/obras/obra.v2.pdf"},
        {"/obras/obra", ".pdf", "/obras/obra.pdf"},
        {"obra.txt", ".pdf", "obra.pdf"},
        {"", ".pdf", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RutaPropuesta(c.fichero, c.sufijo), c.ruta) << c.fichero << c.sufijo;
    EXPECT_EQ(CarpetaPropuesta("/obras/obra.txt"), "/obras/");
    // A bare name gives the current folder, while an empty path stays empty, so the two cases
    // remain distinct.
    EXPECT_EQ(CarpetaPropuesta("obra.txt"), "./");
    EXPECT_EQ(CarpetaPropuesta(""), "");
}
