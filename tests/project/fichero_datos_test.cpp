// Etiquetas, escritura del fichero de datos e ida y vuelta.
#include "comun/fixtures.h"
#include "comun/limite_tamano.h"
#include "comun/sin_privilegios.h"
#include "fichero_prueba.h"

#include "project/escritura_interna.h"
#include "project/formato.h"
#include "project/texto_visible.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Fixture(const std::string& nombre)
{
    return RutaFixture("project/datos/" + nombre);
}

} // namespace

// Walks the label table and checks four things for each code: the width in characters, the run of
// trailing underscores, the nine-character symbol field, and that BuscaEtiqueta maps the text back
// to the same code. That last check also shows the labels are distinct, since two equal texts
// could not both return their own code.
TEST(Etiquetas, CampoDeSimboloSubrayadosYLongitud)
{
    struct Caso {
        const char* simbolo; // nullptr: sin campo de símbolo
        std::size_t subrayados;
        // Counted in UTF-8 characters, not bytes, so an accented letter adds one.
        std::size_t largo;
    };
    // clang-format off
    const Caso casos[NumeroEtiquetas] = {
        {nullptr, 72, 77},     {nullptr, 64, 77},     {nullptr, 69, 77},   {nullptr, 64, 77},
        {nullptr, 57, 77},     {nullptr, 61, 77},     {nullptr, 61, 77},   {"b", 16, 77},
        {"C", 51, 77},         {"Ct", 32, 77},        {"Cz", 36, 77},      {"Czt", 23, 77},
        {"c", 49, 77},         {"De", 30, 77},        {"Di", 30, 77},      {"Es", 40, 77},
        {"Fap", 52, 77},       {"fck", 0, 77},        {"\"fi\"", 2, 77},   {"\"gamma\"", 11, 77},
        {"ho", 0, 80},         {"hr", 14, 77},        {"h1r", 0, 76},      {"h2r", 0, 78},
        {"\"lambda\"", 45, 77}, {"\"mi\"", 22, 77},   {"\"mi1\"", 0, 78},  {"\"pi\"", 39, 77},
        {"qm", 0, 78},         {"qr", 8, 77},         {"qs", 11, 77},      {"qtotal", 0, 77},
        {nullptr, 0, 63},      {"\"fi1\"", 2, 78},    {"D", 2, 78},        {"qp", 28, 78},
        {"Tipo", 35, 78},      {"n", 12, 78},         {"Valor A", 52, 78}, {"Valor B", 52, 78},
        {"Valor C", 52, 78},   {"Valor C´", 44, 78},  {"qc", 21, 78},      {nullptr, 46, 78},
        {nullptr, 48, 78},     {nullptr, 38, 78},
    };
    // clang-format on
    for (int codigo = 1; codigo <= NumeroEtiquetas; ++codigo) {
        SCOPED_TRACE(codigo);
        // Codes start at 1 and the table at 0, so the order of the rows is the numbering itself:
        // "fi" in quotes is the nineteenth row and must stay code 19.
        const Caso& c = casos[codigo - 1];
        const std::string& e = Etiqueta(codigo);
        EXPECT_EQ(CaracteresUtf8(e), c.largo) << e;
        // An underscore takes one byte, so byte positions give the right count even with accented
        // text before it. A label with no trailing underscores leaves fin on its last byte and the
        // count is 0.
        const auto fin = e.find_last_not_of('_');
        EXPECT_EQ(e.size() - 1 - fin, c.subrayados) << e;
        if (c.simbolo) {
            std::string campo = c.simbolo;
            // The padding is worked out in characters. "Valor C´" has 8 characters in 9 bytes, so
            // it gets one blank and the field ends up 10 bytes long; counting bytes would add
            // none. A symbol longer than 9 characters would make the unsigned subtraction wrap
            // round.
            campo.append(9 - CaracteresUtf8(campo), ' ');
            EXPECT_EQ(e.substr(0, campo.size()), campo) << e;
            // The description has to start right after the field, so a field one blank too wide
            // fails here.
            EXPECT_NE(e[campo.size()], ' ') << e;
        } else {
            EXPECT_NE(e[0], ' ') << e;
        }
        EXPECT_EQ(BuscaEtiqueta(e), codigo);
    }
    // A few labels are pinned letter by letter, because the table above checks only their shape
    // and BuscaEtiqueta accepts nothing but the exact line.
    EXPECT_EQ(Etiqueta(19),
              "\"fi\"     Ángulo de rozamiento interno del relleno, en grados sexagesimales.__");
    EXPECT_EQ(Etiqueta(42), "Valor C´ Segundo valor C calculado" + std::string(44, '_'));
    EXPECT_EQ(Etiqueta(33), "Cálculo mecánico de tubos de hormigón armado según UNE 127.010.");
    EXPECT_EQ(Etiqueta(44), "Componente horizontal del talud " + std::string(46, '_'));
    EXPECT_EQ(Etiqueta(36),
              "qp       Carga aplicada puntualente, en toneladas." + std::string(28, '_'));
}

// Code 0 means that the line is not a label. The lookup neither trims blanks nor ignores case, so
// a line of user text that merely resembles a label is not taken for one.
TEST(BuscaEtiqueta, SoloLaLineaEnteraYTalCual)
{
    const std::string obra = Etiqueta(1);
    EXPECT_EQ(BuscaEtiqueta(obra), 1);
    EXPECT_EQ(BuscaEtiqueta(Etiqueta(43)), 43);
    // Near misses: the empty line, a blank after or before, the last character cut off, the first
    // word in capitals, the first word alone, and the heading with a blank added.
    for (const std::string& linea :
         {std::string(), obra + " ", " " + obra, obra.substr(0, obra.size() - 1),
          std::string("OBRA:") + obra.substr(5), std::string("Obra:"), Etiqueta(33) + " "})
        EXPECT_EQ(BuscaEtiqueta(linea), 0) << linea;
}

// Registro pequeño del fichero de referencia registro_pequeno.txt.
static void RegistroPequeno(DatosCalculo& d, VentanaFicheroPrueba& v)
{
    // The "ω" does not exist in Windows-1252, so saving this record raises a question. Tests that
    // use it must either queue an answer or replace this text.
    v.Texto(AreaTexto::Obra) = {"Colector de pluviales, tramo 2", "Tubo Ø 600 — fase ω (1.200 €)"};
    v.Texto(AreaTexto::Cliente) = {"Ayuntamiento"};
    d.TipoBase = SueloNatural;
    // With Terraplen the file carries the line for n, which the other installation types tested
    // here leave out.
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = 1;
    // More than three decimals on purpose: the round trip expects 0.712 back.
    d.n = 0.71234L;
    d.TipoRelleno = Zahorras;
    d.TipoTrafico = Eje130;
    d.De = 0.75L;
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.Fap = 1.9L;
    d.fck = 40;
    d.fi = -2.5L;
    d.gamma = 20;
    d.hr = 2.5L;
    d.h1r = 0.5L;
    d.qs = 0.15L;
    d.qtotal = 2500;
    d.ValorA = "a = 0.15 m";
    d.ValorC = "12.5";
    d.ValorC2 = "C´ = 0.2 m";
    // Needed for the three talud lines, labels 44 to 46, to be written.
    d.TaludUsado = true;
    d.TaludHorizontal = 1;
    d.TaludVertical = 5;
    d.ResguardoLateral = 0.3L;
    // Starts as modified so that a test can tell a save that clears the flag from one that leaves
    // it alone.
    d.Modificado = true;
}

// Compares a whole save byte by byte with a reference file, so a change in label order, number
// format, encoding or line endings shows up here. It also checks what a successful save changes in
// the record and the window.
TEST_F(FicheroDatos, GuardaLosBytesDelFicheroDeReferencia)
{
    RegistroPequeno(d, ventana);
    const std::string ruta = carpeta / "guardado.txt";
    // Earlier contents that must be gone entirely after the save.
    EscribeBytes(ruta, "contenido anterior\r\n");
    dialogos.respuestas = {ResultadoOk}; // la "ω" se escribirá "?"

    EXPECT_EQ(GuardaDatos(d, ventana, ruta), ResultadoFichero::Correcto);

    const std::string esperado = LeeBytes(Fixture("registro_pequeno.txt"));
    // LeeBytes returns an empty string for a file it cannot open, so this stops the test at the
    // real cause instead of at a confusing comparison.
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(LeeBytes(ruta), esperado);
    EXPECT_EQ(dialogos.llamadas.size(), 1u);
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(d.NombreFichero, ruta);
    // The title set by a save contains "según"; the one set by a read, checked in
    // IdaYVueltaConTresDecimales, does not.
    EXPECT_EQ(ventana.titulo, "Cálculo mecánico de tubos según UNE 127 010 [" + ruta + "]");
}

// The line for n depends on the installation type and the talud lines on TaludUsado, each on its
// own. The second case proves it: talud lines without n.
TEST_F(FicheroDatos, NYTaludSoloCuandoTocan)
{
    struct Caso {
        std::uint8_t instalacion;
        bool taludUsado;
    };
    for (const Caso c :
         {Caso{Zanja, false}, Caso{ZanjaTerraplenada, true}, Caso{Terraplen, false}}) {
        SCOPED_TRACE(int(c.instalacion));
        d.TipoInstalacion = c.instalacion;
        d.TaludUsado = c.taludUsado;
        const std::string ruta = carpeta / "datos.txt";
        ASSERT_EQ(GuardaDatos(d, ventana, ruta), ResultadoFichero::Correcto);
        const auto lineas = LineasFichero(ruta);
        const auto tiene = [&](int codigo) {
            // The file holds Windows-1252 bytes and Etiqueta returns UTF-8, so the label has to be
            // converted or those with accents would not be found.
            return std::find(lineas.begin(), lineas.end(), Cp1252(Etiqueta(codigo))) !=
                   lineas.end();
        };
        EXPECT_EQ(tiene(38), c.instalacion == Terraplen);
        for (int codigo : {44, 45, 46})
            EXPECT_EQ(tiene(codigo), c.taludUsado);
        EXPECT_FALSE(tiene(43));
        // Áreas vacías: las etiquetas 1, 2, 3 y 4 seguidas.
        ASSERT_GE(lineas.size(), 5u);
        for (int codigo = 1; codigo <= 4; ++codigo)
            EXPECT_EQ(lineas[static_cast<std::size_t>(codigo)], Cp1252(Etiqueta(codigo)));
        EXPECT_EQ(lineas[8], Cp1252(Etiqueta(37))); // tras la etiqueta 5 y su valor
        // The blanks in front of the number are part of the format and are compared too.
        EXPECT_EQ(lineas[9], "   0");
    }
}

TEST_F(FicheroDatos, LineasLargasSeCortanYLoAjenoAWindows1252EsInterrogacion)
{
    // 200 "a", un blanco y 100 "b": se corta detrás del blanco.
    const std::string conBlanco = std::string(200, 'a') + " " + std::string(100, 'b');
    // 600 caracteres sin blancos: trozos de 255, 255 y 90.
    const std::string sinBlanco = std::string(600, 'x');
    // 255 exactos: no se corta.
    const std::string justa = std::string(254, 'c') + "é";
    // The third line has 255 characters but 256 bytes in UTF-8, so it stays whole only if the
    // limit is measured in characters. In the fourth, the emoji takes four bytes and still must
    // give a single question mark.
    ventana.Texto(AreaTexto::Seccion) = {conBlanco, sinBlanco, justa, "€ ω 😀 ñ"};
    const std::string ruta = carpeta / "datos.txt";
    // The "ω" and the emoji raise the question; without OK there would be no file to look at.
    dialogos.respuestas = {ResultadoOk};
    ASSERT_EQ(GuardaDatos(d, ventana, ruta), ResultadoFichero::Correcto);

    const auto lineas = LineasFichero(ruta);
    const auto seccion = std::find(lineas.begin(), lineas.end(), Cp1252(Etiqueta(2)));
    ASSERT_NE(seccion, lineas.end());
    const std::vector<std::string> esperadas = {std::string(200, 'a') + " ",
                                                std::string(100, 'b'),
                                                std::string(255, 'x'),
                                                std::string(255, 'x'),
                                                std::string(90, 'x'),
                                                Cp1252(justa),
                                                "\x80 ? ? \xf1",
                                                Cp1252(Etiqueta(3))};
    // The slice runs on to label 3, so one piece too many or too few in the section also breaks
    // the comparison.
    EXPECT_EQ(
        std::vector<std::string>(seccion + 1, seccion + 1 + static_cast<long>(esperadas.size())),
        esperadas);
}

// Saves a record, reads it into another that already holds different data, and compares all of it.
// Numbers come back rounded to three decimals, fields with no line in the file keep what they had,
// and long text lines come back in pieces.
TEST_F(FicheroDatos, IdaYVueltaConTresDecimales)
{
    RegistroPequeno(d, ventana);
    d.TipoInstalacion = Terraplen;
    d.TipoApoyo = 12;
    // Un valor distinto en cada campo del fichero, varios con más de tres decimales.
    d.b = 1.25L;
    d.C = 0.1L;
    d.Ct = 1.2345678L;
    d.Cz = 2.5L;
    d.Czt = 3.75L;
    d.c = 0.05L;
    d.mi = 0.4L;
    d.mi1 = 0.3L;
    d.pi = 0.7L;
    d.lambda = 0.33L;
    d.ho = 1.18L;
    d.h2r = 0.25L;
    d.qm = 12.0006L;
    d.qp = 3;
    d.D = 1.5L;
    d.qr = 45.6789L;
    d.fi1 = 30;
    d.fi = -12.3456L;
    d.qtotal = 1e6L / 3;
    d.ResguardoLateral = 0.3333L;
    // 300 characters, over the limit of 255: the cut falls after the blank and leaves pieces of
    // 151 and 149. Reading does not join them again.
    const std::string linea300 = std::string(150, 'o') + " " + std::string(149, 'p');
    // The empty second line must survive as a line of its own and not be dropped or taken for the
    // end of the area.
    ventana.Texto(AreaTexto::Obra) = {"uno", "", "línea con € y ω", linea300};
    ventana.Texto(AreaTexto::Seccion) = {"Sección 3-3´"};
    ventana.Texto(AreaTexto::Cliente) = {};
    const std::string ruta = carpeta / "ida.txt";
    dialogos.respuestas = {ResultadoOk};
    ASSERT_EQ(GuardaDatos(d, ventana, ruta), ResultadoFichero::Correcto);
    // Forgets the question asked by the save, so the check after the read sees only dialogs raised
    // by the read.
    dialogos.llamadas.clear();

    DatosCalculo e;
    e.LambdaMi = 9; // sin línea en el fichero: se conserva
    e.TextoClase = "Clase 90";
    e.TipoRelleno = ArenaArcillosa;
    VentanaFicheroPrueba otra(e);
    // The saved client area is empty, so reading has to clear this text and not just add lines to
    // it.
    otra.Texto(AreaTexto::Cliente) = {"se vacía"};
    ASSERT_EQ(LeeDatos(e, otra, ruta), ResultadoFichero::Correcto);
    EXPECT_TRUE(dialogos.llamadas.empty());

    // Starts from the saved record and overrides only what the trip changes: 1.2345678 becomes
    // 1.235, 12.0006 becomes 12.001 and a third of a million becomes 333333.333. Fields not listed
    // must come back equal.
    DatosCalculo esperado = d;
    esperado.n = 0.712L;
    esperado.Ct = 1.235L;
    esperado.qm = 12.001L;
    esperado.qr = 45.679L;
    esperado.fi = -12.346L;
    esperado.qtotal = 333333.333L;
    esperado.ResguardoLateral = 0.333L;
    esperado.LambdaMi = 9;
    esperado.TextoClase = "Clase 90";
    // The test window sets Modificado whenever its text changes and again in PintaVariables, so
    // the read has to clear the flag after painting; clearing it earlier would leave it true.
    esperado.Modificado = false;
    esperado.NombreFichero = ruta;
    EXPECT_EQ(e, esperado);

    EXPECT_EQ(otra.Texto(AreaTexto::Obra),
              (std::vector<std::string>{"uno", "", "línea con € y ?", std::string(150, 'o') + " ",
                                        std::string(149, 'p')}));
    EXPECT_EQ(otra.Texto(AreaTexto::Seccion), std::vector<std::string>{"Sección 3-3´"});
    EXPECT_TRUE(otra.Texto(AreaTexto::Cliente).empty());
    EXPECT_EQ(otra.titulo, "Cálculo mecánico de tubos UNE 127 010 [" + ruta + "]");
    // Las áreas suben antes de mostrar el registro; el título, al final.
    const std::vector<std::string> finales(otra.orden.end() - 3, otra.orden.end());
    EXPECT_EQ(finales,
              (std::vector<std::string>{"SubeTextosAlPrincipio", "PintaVariables", "PonTitulo"}));
}

// Four ways for a save to fail, all with the same outcome: one error dialog, the record and title
// untouched, the earlier file intact and no stray file in the folder.
TEST_F(FicheroDatos, GuardadoFallidoNoCambiaNadaYDejaElFicheroAnterior)
{
    RegistroPequeno(d, ventana);
    ventana.Texto(AreaTexto::Obra) = {"Colector de pluviales"}; // sin nada que preguntar
    // A marker value: a failed save that stored its path would overwrite it.
    d.NombreFichero = "/antes.txt";
    const std::string viejo = "el fichero anterior\r\n";

    struct Caso {
        const char* nombre;
        std::string ruta;
        const char* texto; // nullptr: cualquier texto no vacío del sistema
    };
    const std::string existente = carpeta / "existente.txt";
    const std::string soloLectura = carpeta / "solo_lectura.txt";
    std::filesystem::create_directory(carpeta / "carpeta");
    const Caso casos[] = {
        {"disco lleno a medio escribir", existente, "File too large"},
        {"carpeta que no existe", carpeta / "no/existe.txt", "No such file or directory"},
        {"el destino es una carpeta", carpeta / "carpeta", nullptr},
        {"fichero de solo lectura", soloLectura, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Root is not stopped by the read-only mode, so the case is skipped before its file is
        // created.
        if (c.ruta == soloLectura) {
            if (geteuid() == 0) {
                std::cout
                    << "[   AVISO  ] como root un fichero de solo lectura se puede sustituir\n";
                continue;
            }
            EscribeBytes(soloLectura, viejo);
            std::filesystem::permissions(soloLectura, std::filesystem::perms::owner_read);
        }
        // Written again in each round, so the check at the end of the loop has a known content to
        // compare with whichever destination was tried.
        EscribeBytes(existente, viejo);
        dialogos.llamadas.clear();
        ResultadoFichero r;
        if (c.ruta == existente) {
            // Going past a file size limit gives the system error "File too large", which plays
            // the part of a disk that fills up during the write. The block holds only the save, so
            // the limit is not in place while the test prepares its files.
            LimiteTamano limite(100); // el fichero completo ocupa bastante más
            r = GuardaDatos(d, ventana, c.ruta);
        } else {
            r = GuardaDatos(d, ventana, c.ruta);
        }
        EXPECT_EQ(r, ResultadoFichero::Fallido);
        const auto errores = dialogos.De("ErrorEstandar");
        // Must be an assertion that stops the test, because errores[0] is read just below.
        ASSERT_EQ(errores.size(), 1u);
        EXPECT_EQ(dialogos.llamadas.size(), 1u);
        if (c.texto) {
            EXPECT_EQ(errores[0].texto, c.texto);
        }
        EXPECT_FALSE(errores[0].texto.empty());
        EXPECT_TRUE(d.Modificado);
        EXPECT_EQ(d.NombreFichero, "/antes.txt");
        // The initial title of the test window, so PonTitulo has not been called.
        EXPECT_EQ(ventana.titulo, "Título anterior");
        EXPECT_EQ(LeeBytes(existente), viejo);
    }
    // Ningún fichero a medias junto al destino.
    std::vector<std::string> nombres;
    for (const auto& f : std::filesystem::directory_iterator(carpeta.ruta()))
        nombres.push_back(f.path().filename().string());
    // Directory iteration has no guaranteed order, so the names are sorted before comparing.
    std::sort(nombres.begin(), nombres.end());
    std::vector<std::string> esperados = {"carpeta", "existente.txt"};
    // As root that case was skipped and its file does not exist.
    if (geteuid() != 0)
        esperados.push_back("solo_lectura.txt");
    EXPECT_EQ(nombres, esperados);
}

// Checks which characters the question names and what each answer does. Cancel leaves file, name
// and flag as they were; OK saves with question marks in their place.
TEST_F(FicheroDatos, CaracteresAjenosAWindows1252SePreguntanUnaVez)
{
    const std::string ruta = carpeta / "datos.txt";
    const std::string viejo = "el fichero anterior\r\n";
    struct Caso {
        const char* nombre;
        std::vector<std::string> obra, cliente;
        std::optional<std::string> nombrados; // nullopt: no hay pregunta
    };
    // 22 letras griegas: se nombran las 20 primeras.
    const std::vector<std::string> griegas = {"α", "β", "γ", "δ", "ε", "ζ", "η", "θ",
                                              "ι", "κ", "λ", "μ", "ν", "ξ", "ο", "π",
                                              "ρ", "ς", "σ", "τ", "υ", "φ"};
    // muchos is the text to save, with the 22 letters run together; veinte is the list expected in
    // the question, each letter after a blank and an ellipsis for the two left over.
    std::string muchos, veinte;
    for (std::size_t i = 0; i < griegas.size(); ++i) {
        muchos += griegas[i];
        if (i < 20)
            veinte += " " + griegas[i];
    }
    veinte += " …";
    // In the second case the order is that of first appearance across both areas: "ω" and the
    // emoji are named once although they return later, and "€" is not named because Windows-1252
    // has it.
    const Caso casos[] = {
        {"todo cabe", {"Tubo Ø 600 (1.200 €) «ñ» ´"}, {"Cliente"}, std::nullopt},
        {"cada uno una vez y en orden", {"ω y 😀", "otra ω"}, {"€ λ 😀"}, " ω 😀 λ"},
        {"invisibles por su número", {"a\u200bb"}, {}, " U+200B"},
        {"veinte como mucho", {muchos}, {}, veinte},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ventana.Texto(AreaTexto::Obra) = c.obra;
        ventana.Texto(AreaTexto::Cliente) = c.cliente;
        // Both answers start from the same state, restored at the top of each round, so the result
        // of one does not leak into the other.
        for (const int respuesta : {ResultadoCancelar, ResultadoOk}) {
            EscribeBytes(ruta, viejo);
            d.Modificado = true;
            d.NombreFichero = "/antes.txt";
            dialogos.llamadas.clear();
            dialogos.respuestas = {respuesta};
            const ResultadoFichero r = GuardaDatos(d, ventana, ruta);
            if (!c.nombrados) {
                EXPECT_EQ(r, ResultadoFichero::Correcto);
                EXPECT_TRUE(dialogos.llamadas.empty());
                // Without a question the answer plays no part, so a second round would repeat the
                // first.
                break;
            }
            ASSERT_EQ(dialogos.llamadas.size(), 1u);
            EXPECT_EQ(dialogos.llamadas[0].texto, PreguntaCaracteresAjenos + *c.nombrados);
            EXPECT_EQ(dialogos.llamadas[0].titulo, TituloAtencion);
            EXPECT_EQ(dialogos.llamadas[0].botones, MensajeOkCancelar);
            if (respuesta == ResultadoCancelar) {
                EXPECT_EQ(r, ResultadoFichero::Cancelado);
                EXPECT_EQ(LeeBytes(ruta), viejo);
                EXPECT_TRUE(d.Modificado);
                EXPECT_EQ(d.NombreFichero, "/antes.txt");
            } else {
                EXPECT_EQ(r, ResultadoFichero::Correcto);
                EXPECT_NE(LeeBytes(ruta).find('?'), std::string::npos);
            }
        }
    }
    // The longest list is 20 pairs of blank and letter plus a blank and the ellipsis, 42
    // characters, which leaves at most 213 for the fixed part of the question.
    EXPECT_LE(CaracteresUtf8(PreguntaCaracteresAjenos + veinte), 255u);
}

// A folder without write permission refuses new entries, but a file already in it can still be
// opened for writing. The save must then write into the existing file, while a new name fails.
TEST_F(FicheroDatos, CarpetaQueNoDejaCrearFicherosSeGuardaEnElSitio)
{
    const std::string existente = carpeta / "cerrada/datos.txt";
    const std::string nuevo = carpeta / "cerrada/nuevo.txt";
    std::filesystem::create_directory(carpeta / "cerrada");
    EscribeBytes(existente, "el fichero anterior\r\n");
    std::filesystem::permissions(carpeta / "cerrada", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    {
        SinPrivilegios sinRoot; // también como root la carpeta no deja crear nada
        EXPECT_EQ(GuardaDatos(d, ventana, existente), ResultadoFichero::Correcto);
        EXPECT_EQ(GuardaDatos(d, ventana, nuevo), ResultadoFichero::Fallido);
    }
    EXPECT_EQ(LineasFichero(existente).at(0), Cp1252(Etiqueta(33)));
    // The second save failed, so the name is still that of the first.
    EXPECT_EQ(d.NombreFichero, existente);
    const auto errores = dialogos.De("ErrorEstandar");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "Permission denied");
    EXPECT_FALSE(std::filesystem::exists(nuevo));
    std::vector<std::string> nombres;
    for (const auto& f : std::filesystem::directory_iterator(carpeta / "cerrada"))
        nombres.push_back(f.path().filename().string());
    // No temporary file may remain beside the destination either.
    EXPECT_EQ(nombres, std::vector<std::string>{"datos.txt"});
}

// Un fichero abierto por un nombre que no es UTF-8 se guarda en ese mismo
// fichero, y uno nuevo con un nombre así se crea con esos bytes: ningún otro
// fichero con el nombre cambiado.
TEST_F(FicheroDatos, NombreQueNoEsUtf8SeGuardaPorSusBytes)
{
    std::filesystem::create_directory(carpeta / "nombres");
    // The byte E9 followed by a dot is not valid UTF-8, so converting the path to text and back
    // would lose or change it.
    const std::string existente = carpeta / "nombres/obra\xE9.txt"; // "obraé.txt" en Latin-1
    const std::string nuevo = carpeta / "nombres/nueva\xFF.txt";
    EscribeBytes(existente, "el fichero anterior\r\n");
    EXPECT_EQ(GuardaDatos(d, ventana, existente), ResultadoFichero::Correcto);
    EXPECT_EQ(GuardaDatos(d, ventana, nuevo), ResultadoFichero::Correcto);
    EXPECT_EQ(LineasFichero(existente).at(0), Cp1252(Etiqueta(33)));
    // The same record saved twice gives the same bytes, whatever the name of the file.
    EXPECT_EQ(LeeBytes(nuevo), LeeBytes(existente));
    EXPECT_EQ(d.NombreFichero, nuevo);
    std::vector<std::string> nombres;
    for (const auto& f : std::filesystem::directory_iterator(carpeta / "nombres"))
        nombres.push_back(f.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"nueva\xFF.txt", "obra\xE9.txt"}));
    // Una carpeta que no existe: falla, se dice, y no queda nada.
    EXPECT_EQ(GuardaDatos(d, ventana, carpeta / "no\xE9/x.txt"), ResultadoFichero::Fallido);
    EXPECT_EQ(dialogos.De("ErrorEstandar").at(0).texto, "No such file or directory");
}

// En el sitio, un contenido nuevo que no cabe (disco lleno, aquí un límite de
// tamaño) no toca el fichero anterior: el sitio se reserva antes de escribir.
TEST_F(FicheroDatos, GuardadoEnElSitioQueNoCabeDejaElFicheroAnterior)
{
    RegistroPequeno(d, ventana);
    ventana.Texto(AreaTexto::Obra) = {"Colector de pluviales"}; // sin nada que preguntar
    std::filesystem::create_directory(carpeta / "cerrada");
    const std::string existente = carpeta / "cerrada/datos.txt";
    std::string anterior;
    // Stops at 46 lines and 910 bytes: ten lines of 19 bytes and 36 of 20. That is below the limit
    // of 1024 set later, so the old content fits under it and only the new one does not.
    for (int i = 0; anterior.size() < 900; ++i)
        anterior += "línea anterior " + std::to_string(i) + "\r\n";
    EscribeBytes(existente, anterior);
    // Closing the folder to new files is what forces the save to write in place.
    std::filesystem::permissions(carpeta / "cerrada", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    {
        SinPrivilegios sinRoot;
        LimiteTamano limite(1024); // el fichero completo ocupa bastante más
        EXPECT_EQ(GuardaDatos(d, ventana, existente), ResultadoFichero::Fallido);
    }
    std::filesystem::permissions(carpeta / "cerrada", std::filesystem::perms::owner_all);
    EXPECT_EQ(LeeBytes(existente), anterior);
    const auto errores = dialogos.De("ErrorEstandar");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "File too large");
    EXPECT_TRUE(d.Modificado);

    // Un contenido más corto que el anterior lo sustituye entero, sin restos:
    // los mismos bytes que un guardado normal.
    const std::string referencia = carpeta / "referencia.txt";
    // Saved in the open folder, by the normal way, to have the bytes that the save in place must
    // match.
    EXPECT_EQ(GuardaDatos(d, ventana, referencia), ResultadoFichero::Correcto);
    // Three times the length of the new content, so a save that did not shorten the file would
    // leave a tail of "x".
    EscribeBytes(existente, std::string(3 * LeeBytes(referencia).size(), 'x'));
    std::filesystem::permissions(carpeta / "cerrada", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    {
        SinPrivilegios sinRoot;
        EXPECT_EQ(GuardaDatos(d, ventana, existente), ResultadoFichero::Correcto);
    }
    std::filesystem::permissions(carpeta / "cerrada", std::filesystem::perms::owner_all);
    EXPECT_EQ(LeeBytes(existente), LeeBytes(referencia));
}

namespace {

// Escribe la primera vez la mitad de lo pedido y falla la segunda con el disco
// lleno; las demás escriben de verdad (las que devuelven lo anterior). Con
// falla en 0, ninguna falla.
int llamadas = 0;
// Number of the call that fails; the one before it writes only half. With 2, the first call is
// short, the second fails and from the third on they write normally. The counter is global, so a
// test must set llamadas to 0 before arming it.
int fallaEn = 0;
// Has the same parameters and result as pwrite, so that EscribeEnSitio can take it as its write
// function.
ssize_t FallaAMitad(int fd, const void* datos, size_t n, off_t posicion)
{
    ++llamadas;
    // A short write is not an error: it returns the bytes written, 1500 of 3000, and the caller
    // has to ask again for the rest. That second request is the one that fails, with the file
    // already half changed.
    if (fallaEn > 0 && llamadas == fallaEn - 1)
        return pwrite(fd, datos, n / 2, posicion);
    if (llamadas == fallaEn) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(fd, datos, n, posicion);
}

} // namespace

// Una escritura que falla a mitad, ya reservado el sitio: el contenido anterior
// vuelve entero, más largo o más corto que el nuevo.
TEST_F(FicheroDatos, EscrituraEnElSitioQueFallaAMitadDevuelveElContenidoAnterior)
{
    const std::string ruta = carpeta / "datos.txt";
    const std::string nuevo(3000, 'n');
    // The new content has 3000 bytes and 1500 reach the file before the failure. With 100 bytes
    // before, restoring also means cutting the file back; with 9000, putting back the part
    // overwritten.
    for (const std::size_t largo : {std::size_t{100}, std::size_t{9000}}) {
        SCOPED_TRACE(largo);
        const std::string anterior(largo, 'a');
        EscribeBytes(ruta, anterior);
        llamadas = 0;
        fallaEn = 2;
        EXPECT_EQ(EscribeEnSitio(ruta, nuevo, FallaAMitad), "No space left on device");
        EXPECT_GT(llamadas, 2); // lo anterior vuelve por escrito
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of equal letters.
        EXPECT_TRUE(LeeBytes(ruta) == anterior);
        fallaEn = 0;
        // With no failure armed the same function completes the write; nullopt means success, and
        // a string carries the system's error text.
        EXPECT_EQ(EscribeEnSitio(ruta, nuevo, FallaAMitad), std::nullopt);
        EXPECT_TRUE(LeeBytes(ruta) == nuevo);
    }
}

// Root guarda el fichero de otro usuario: sigue siendo de ese usuario y su grupo.
TEST_F(FicheroDatos, GuardarConservaElDuenoYElGrupo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "solo root puede dar un fichero a otro usuario";
    const std::string ruta = carpeta / "ajeno.txt";
    EscribeBytes(ruta, "el fichero anterior\r\n");
    // Plain numbers, which need not belong to accounts on the machine; they differ from each other
    // so that swapping owner and group would be noticed.
    ASSERT_EQ(chown(ruta.c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(ruta.c_str(), 0640), 0);
    EXPECT_EQ(GuardaDatos(d, ventana, ruta), ResultadoFichero::Correcto);
    struct stat s {};
    ASSERT_EQ(stat(ruta.c_str(), &s), 0);
    EXPECT_EQ(s.st_uid, 4321u);
    EXPECT_EQ(s.st_gid, 8765u);
    // The mask drops the file type bits and keeps the permissions together with the setuid, setgid
    // and sticky bits.
    EXPECT_EQ(s.st_mode & 07777, 0640u);
    EXPECT_EQ(LineasFichero(ruta).at(0), Cp1252(Etiqueta(33)));
}

// Replacing the destination by renaming a new file over it would turn a device into a regular
// file. /dev/full fails writes with "No space left on device" and /dev/null accepts them, so both
// outcomes are tried, and each must still be a character device afterwards.
TEST_F(FicheroDatos, UnDispositivoSeEscribeSinSustituirlo)
{
    if (!std::filesystem::is_character_file("/dev/full"))
        GTEST_SKIP() << "sin /dev/full";
    d.NombreFichero = "/antes.txt";
    d.Modificado = true;
    EXPECT_EQ(GuardaDatos(d, ventana, "/dev/full"), ResultadoFichero::Fallido);
    const auto errores = dialogos.De("ErrorEstandar");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].texto, "No space left on device");
    EXPECT_EQ(d.NombreFichero, "/antes.txt");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    EXPECT_EQ(GuardaDatos(d, ventana, "/dev/null"), ResultadoFichero::Correcto);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}
