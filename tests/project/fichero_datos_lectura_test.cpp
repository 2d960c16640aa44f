// Lectura del fichero de datos: formato de las líneas, errores, cancelación.
#include "comun/entrada_prueba.h"
#include "fichero_prueba.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <tuple>

namespace {

// Valor tal como queda guardado en el registro.
long double R(long double x)
{
    // A field keeps its number rounded to Real48, so the 0.6 read from a file is not equal to the
    // long double 0.6L; the expected value has to go through the same rounding. Numbers that are
    // exact in binary, such as 2.25 or 1.5, are compared directly.
    return Real48(x);
}

const std::string& E(int codigo)
{
    return Etiqueta(codigo);
}

// Un registro y unas áreas de texto ya cargados, para ver qué cambia una lectura.
void EstadoPrevio(DatosCalculo& d, VentanaFicheroPrueba& v)
{
    // Di is 0.3 here and has other values in the files read, so a kept value can be told from one
    // that was read. The title and the list of window calls are not touched: a test that looks at
    // the calls after several rounds has to clear the list itself.
    d.Di = 0.3L;
    d.hr = 1.5L;
    d.TipoInstalacion = Zanja;
    d.TipoRelleno = ArcillaOrdinaria;
    d.TipoApoyo = 7;
    d.TaludUsado = false;
    d.TaludHorizontal = 1;
    d.ValorA = "a previo";
    d.NombreFichero = "/previo.txt";
    d.Modificado = false;
    v.Texto(AreaTexto::Obra) = {"obra previa", "segunda"};
    v.Texto(AreaTexto::Seccion) = {"sección previa"};
}

// Origen de líneas que falla al leer una línea dada (desde 1).
struct FuenteConFallo : FuenteLineas {
    std::vector<std::string> lineas;
    // With 0 no line fails, because siguiente is already 1 at the first comparison.
    std::size_t fallo = 0;
    std::size_t siguiente = 0;
    bool cerrada = false;
    bool Fin() override { return siguiente >= lineas.size(); }
    bool Lee(std::string& linea) override
    {
        // The position advances before the comparison, so the failed line is used up. With fallo
        // 3, the third call returns false without touching linea and the fourth gives lineas[3].
        // Lee has to be called only while Fin is false, as the index is not checked.
        if (++siguiente == fallo)
            return false;
        linea = lineas[siguiente - 1];
        return true;
    }
    void Cierra() override { cerrada = true; }
};

} // namespace

TEST_F(FicheroDatos, FinesDeLineaLfYUltimaLineaSinFin)
{
    const std::vector<std::string> lineas = {E(33),    E(1),  "obra",       E(15),
                                             "   0.6", E(39), "texto final"};
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    // Contenido ends every line in CR LF here, the last one included, so cutting two bytes leaves
    // the last value with no line end.
    const std::string crlf = Contenido(lineas);
    const Caso casos[] = {
        {"CR LF", crlf},
        {"LF", Contenido(lineas, "\n")},
        {"última sin fin", crlf.substr(0, crlf.size() - 2)},
        {"mezcla", Contenido({E(33), E(1)}, "\n") + Contenido({"obra", E(15), "   0.6"}) +
                       Contenido({E(39), "texto final"}, "\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The record is cleared for each case but the window is not. Finding a single "obra" from
        // the second case on also shows that a block replaces the text of its area instead of
        // adding to it.
        d = DatosCalculo{};
        const std::string ruta = carpeta / "datos.txt";
        EscribeBytes(ruta, c.bytes);
        EXPECT_EQ(LeeDatos(d, ventana, ruta), ResultadoFichero::Correcto);
        EXPECT_EQ(ventana.Texto(AreaTexto::Obra), std::vector<std::string>{"obra"});
        EXPECT_EQ(d.Di, R(0.6L));
        EXPECT_EQ(d.ValorA, "texto final");
    }
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// A label that comes last takes an empty value. For a number that is an error, and after OK the
// field becomes 0 instead of keeping its 0.5; for a text it is a valid empty value and nothing is
// asked.
TEST_F(FicheroDatos, ValorQueFaltaAlFinalSeLeeVacio)
{
    d.Di = 0.5L;
    d.ValorA = "antes";
    dialogos.respuestas = {ResultadoOk};
    EXPECT_EQ(Lee({E(33), E(39), "x", E(15)}), ResultadoFichero::Correcto);
    EXPECT_EQ(d.Di, 0.0L);
    EXPECT_EQ(TextosErrores(), std::vector<std::string>{"Valor numérico no válido en " + E(15)});

    dialogos.llamadas.clear();
    EXPECT_EQ(Lee({E(33), E(15), "   1", E(39)}), ResultadoFichero::Correcto);
    EXPECT_EQ(d.ValorA, "");
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(FicheroDatos, NoSeAbreOFormatoIncorrectoNoCambiaNada)
{
    EstadoPrevio(d, ventana);
    const DatosCalculo antes = d;
    const auto textos = ventana.textos;
    std::filesystem::create_directory(carpeta / "carpeta");
    struct Caso {
        std::string ruta;
        std::optional<std::string> bytes;
        const char* texto;
    };
    // The label 33 has to be the whole first line: a trailing space, another label before it or a
    // byte order mark give a wrong format. The cases without bytes write nothing, since one path
    // must not exist and the other is a directory.
    const Caso casos[] = {
        {carpeta / "no_existe.txt", std::nullopt, "Error abriendo archivo"},
        {carpeta / "carpeta", std::nullopt, "Error abriendo archivo"},
        {carpeta / "vacio.txt", "", "Formato incorrecto"},
        {carpeta / "blanco.txt", Contenido({E(33) + " ", E(15), "   1"}), "Formato incorrecto"},
        {carpeta / "otra.txt", Contenido({E(1), E(33), E(15), "   1"}), "Formato incorrecto"},
        {carpeta / "bom.txt", "\xEF\xBB\xBF" + Contenido({E(33)}), "Formato incorrecto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        if (c.bytes)
            EscribeBytes(c.ruta, *c.bytes);
        dialogos.llamadas.clear();
        dialogos.respuestas = {ResultadoCancelar};
        EXPECT_EQ(LeeDatos(d, ventana, c.ruta), ResultadoFichero::Fallido);
        ASSERT_EQ(dialogos.llamadas.size(), 1u);
        EXPECT_EQ(dialogos.llamadas[0].tipo, "DialogoError");
        EXPECT_EQ(dialogos.llamadas[0].texto, c.texto);
        EXPECT_EQ(dialogos.llamadas[0].botones, 1); // solo Cancel
        EXPECT_EQ(d, antes);
        EXPECT_EQ(ventana.textos, textos);
        // No call reached the window, so nothing was emptied or painted before the header was
        // accepted.
        EXPECT_TRUE(ventana.orden.empty());
    }
}

// After OK the reading goes on with the next line, so one pass over the file collects all six
// errors in file order and still loads the good values between and after them.
TEST_F(FicheroDatos, CadaErrorDePasoPreguntaYOkSigue)
{
    EstadoPrevio(d, ventana);
    dialogos.respuestaPorDefecto = ResultadoOk;
    // clang-format off
    const auto r = Lee({
        E(33),
        "una línea cualquiera", // no es etiqueta
        E(15), "   0.8",
        "", // línea en blanco
        E(6), "Arcilla plastica", // "á" no es "a"
        E(22), "12,5",
        E(37), "catorce",
        E(24), "",
        E(5), "terraplen",
        E(23), "   2.25",
    });
    // clang-format on
    EXPECT_EQ(r, ResultadoFichero::Correcto);
    // A line that is not a label is quoted itself, which for the blank one leaves nothing after
    // "Error en ". A bad value is reported by its label, and numbers have a text of their own.
    const std::vector<std::string> esperados = {
        "Error en una línea cualquiera",
        "Error en ",
        "Error en " + E(6),
        "Valor numérico no válido en " + E(22),
        "Valor numérico no válido en " + E(37),
        "Valor numérico no válido en " + E(24),
    };
    EXPECT_EQ(TextosErrores(), esperados);
    for (const auto& l : dialogos.llamadas) {
        EXPECT_EQ(l.tipo, "DialogoError");
        EXPECT_EQ(l.botones, 0); // OK y Cancel
    }
    EXPECT_EQ(d.Di, R(0.8L));
    EXPECT_EQ(d.TipoRelleno, ArcillaOrdinaria); // no encontrado: conserva su valor
    EXPECT_EQ(d.hr, 0.0L);                      // número no válido: 0
    EXPECT_EQ(d.TipoApoyo, 0);
    EXPECT_EQ(d.h2r, 0.0L);
    EXPECT_EQ(d.TipoInstalacion, Terraplen);
    EXPECT_EQ(d.h1r, 2.25L);
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(ventana.titulo,
              "Cálculo mecánico de tubos UNE 127 010 [" + carpeta / "datos.txt" + "]");
}

// The whole text has to match an option: "Zanja" gives Zanja and not ZanjaTerraplenada, and a
// trailing space is enough for it not to be found.
TEST_F(FicheroDatos, SelectoresSinDistinguirMayusculasDeAaZ)
{
    struct Caso {
        int etiqueta;
        const char* texto;
        std::optional<int> indice; // nullopt: no se encuentra
    };
    const Caso casos[] = {
        {5, "ZANJA terraplenada", ZanjaTerraplenada},
        {5, "Zanja", Zanja},
        {5, "ZANJA ", std::nullopt},
        {4, "SUELO NATURAL (asentable)", SueloNatural},
        {4, "roca o suelo rígido (no asentable)", Roca},
        {4, "Roca o suelo RÍGIDO (no asentable)", std::nullopt}, // "Í" no es "í"
        {6, "mat.gran.sin cohesión (zahorras)", Zahorras},
        {6, "Arcilla plastica", std::nullopt},
        {6, "Definido por Usuario", DefinidoPorUsuario},
        {7, "EJE SIMPLE DE 70 KN (7 T.)", Eje70},
        {7, "ninguna", Ninguna},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The 9 marks the four selectors before each reading, so a text that is not found can be
        // seen to leave its selector alone; value_or(9) below relies on the same number.
        d.TipoBase = d.TipoInstalacion = d.TipoRelleno = d.TipoTrafico = 9;
        dialogos.llamadas.clear();
        dialogos.respuestas = {ResultadoOk};
        EXPECT_EQ(Lee({E(33), E(c.etiqueta), c.texto}), ResultadoFichero::Correcto);
        const std::uint8_t campo = c.etiqueta == 4   ? d.TipoBase
                                   : c.etiqueta == 5 ? d.TipoInstalacion
                                   : c.etiqueta == 6 ? d.TipoRelleno
                                                     : d.TipoTrafico;
        EXPECT_EQ(campo, c.indice.value_or(9));
        if (c.indice) {
            EXPECT_TRUE(dialogos.llamadas.empty());
        } else {
            EXPECT_EQ(TextosErrores(), std::vector<std::string>{"Error en " + E(c.etiqueta)});
        }
    }
}

// What is stored is the remainder modulo 256: 270 - 256 = 14, and -1 + 256 = 255. Going out of
// range is not an error, so no dialog is expected. Leading spaces and a plus sign are accepted.
TEST_F(FicheroDatos, TipoDeApoyoModulo256)
{
    const std::pair<const char*, int> casos[] = {
        {"   14", 14}, {"   270", 14}, {"256", 0}, {"   -1", 255}, {"+3", 3}};
    for (const auto& [texto, tipo] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(Lee({E(33), E(37), texto}), ResultadoFichero::Correcto);
        EXPECT_EQ(d.TipoApoyo, tipo);
    }
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// A text block has neither a length nor an end mark: it runs until a line equal to a label, and
// that line is then handled as the next label. Here 3 closes the obra and 15 closes the cliente.
TEST_F(FicheroDatos, BloqueDeTextoTerminaEnLaSiguienteEtiqueta)
{
    EstadoPrevio(d, ventana);
    ventana.Texto(AreaTexto::Cliente) = {"cliente previo"};
    // Una línea de la obra igual a la etiqueta del cliente corta la obra ahí.
    EXPECT_EQ(Lee({E(33), E(1), "primera", E(3), "del cliente", E(15), "   0.6", E(2)}),
              ResultadoFichero::Correcto);
    EXPECT_EQ(ventana.Texto(AreaTexto::Obra), std::vector<std::string>{"primera"});
    EXPECT_EQ(ventana.Texto(AreaTexto::Cliente), std::vector<std::string>{"del cliente"});
    EXPECT_EQ(d.Di, R(0.6L));
    // La etiqueta de la sección, última línea del fichero, también se trata.
    EXPECT_TRUE(ventana.Texto(AreaTexto::Seccion).empty());
    EXPECT_TRUE(dialogos.llamadas.empty());

    // Guardada y leída: la línea que coincide con una etiqueta se lee como etiqueta.
    ventana.Texto(AreaTexto::Obra) = {"antes", E(9), "después"};
    ASSERT_EQ(GuardaDatos(d, ventana, carpeta / "eti.txt"), ResultadoFichero::Correcto);
    dialogos.respuestas = {ResultadoOk};
    EXPECT_EQ(LeeDatos(d, ventana, carpeta / "eti.txt"), ResultadoFichero::Correcto);
    EXPECT_EQ(ventana.Texto(AreaTexto::Obra), std::vector<std::string>{"antes"});
    // "después" fue el valor de la etiqueta 9; la 2 de después se leyó como etiqueta.
    EXPECT_EQ(TextosErrores(), std::vector<std::string>{"Valor numérico no válido en " + E(9)});
}

// Each label takes the line after it, whatever the order. A second 33 and the 43 use up their
// value without storing it or giving an error; otherwise that value would be read as a label and
// reported.
TEST_F(FicheroDatos, ParejasEnCualquierOrdenRepetidasYSinCampo)
{
    EstadoPrevio(d, ventana);
    d.TaludUsado = true;
    // clang-format off
    EXPECT_EQ(Lee({
                  E(33),
                  E(41), "   7.5", // texto de informe aunque parezca un número
                  E(33), "   se consume",
                  E(43), "   3",
                  E(15), "   0.5",
                  E(15), "   0.6", // la última gana
                  E(44), "   2",
              }),
              ResultadoFichero::Correcto);
    // clang-format on
    EXPECT_EQ(d.ValorC, "   7.5");
    EXPECT_EQ(d.Di, R(0.6L));
    EXPECT_EQ(d.TaludHorizontal, 2.0L);
    EXPECT_EQ(d.hr, 1.5L); // sin línea: conserva su valor
    EXPECT_EQ(d.ValorA, "a previo");
    EXPECT_TRUE(d.TaludUsado);
    EXPECT_EQ(ventana.Texto(AreaTexto::Obra), (std::vector<std::string>{"obra previa", "segunda"}));

    // Sin el bloque del talud TaludUsado no cambia; con cualquiera de sus líneas pasa a true.
    d.TaludUsado = false;
    EXPECT_EQ(Lee({E(33), E(15), "   1"}), ResultadoFichero::Correcto);
    EXPECT_FALSE(d.TaludUsado);
    dialogos.respuestas = {ResultadoOk};
    // A value that is not a number still counts as a line of the slope block: after OK, TaludUsado
    // is true and ResguardoLateral is 0.
    EXPECT_EQ(Lee({E(33), E(46), "x"}), ResultadoFichero::Correcto);
    EXPECT_TRUE(d.TaludUsado);
    EXPECT_EQ(d.ResguardoLateral, 0.0L);
    // The queued OK was used up, which shows that the bad value did ask.
    EXPECT_TRUE(dialogos.respuestas.empty());
}

TEST_F(FicheroDatos, LineaDeMasDe255CaracteresSeCorta)
{
    // The limit counts characters, not bytes: 250 + 5 = 255 characters, although "ñandú" takes 7
    // bytes in UTF-8 and the kept text 257. The same cut applies to a value and to a line of a
    // text block.
    const std::string larga = std::string(250, 'r') + "ñandú" + "resto que se pierde";
    EXPECT_EQ(Lee({E(33), E(39), larga, E(3), larga}), ResultadoFichero::Correcto);
    EXPECT_EQ(d.ValorA, std::string(250, 'r') + "ñandú");
    EXPECT_EQ(ventana.Texto(AreaTexto::Cliente),
              std::vector<std::string>{std::string(250, 'r') + "ñandú"});
}

TEST_F(FicheroDatos, CancelarDevuelveElEstadoDeAntesDeAbrir)
{
    // Both values of the flag are tried because Modificado has to come back as it was, not simply
    // end up false.
    for (const bool modificado : {false, true}) {
        SCOPED_TRACE(modificado);
        EstadoPrevio(d, ventana);
        d.Modificado = modificado;
        // EstadoPrevio does not clear the calls, and those of the earlier round would spoil the
        // counts at the end.
        ventana.orden.clear();
        const DatosCalculo antes = d;
        const auto textos = ventana.textos;
        dialogos.llamadas.clear();
        // OK goes to "sobra" and Cancel to "abc". By then the obra, the sección, Di,
        // TipoInstalacion, the slope fields and ValorA have already had lines in the file, so all
        // of them have to be restored; label 23 is not reached.
        dialogos.respuestas = {ResultadoOk, ResultadoCancelar};
        // clang-format off
        const auto r = Lee({
            E(33), E(1), "obra nueva", "más obra", E(2), E(15), "   0.8",
            E(5), "ZANJA TERRAPLENADA",
            E(46), "   0.4", // TaludUsado y ResguardoLateral
            "sobra",          // OK
            E(39), "valor nuevo",
            E(22), "abc",     // Cancel
            E(23), "   3",
        });
        // clang-format on
        EXPECT_EQ(r, ResultadoFichero::Cancelado);
        EXPECT_EQ(TextosErrores(), (std::vector<std::string>{
                                       "Error en sobra", "Valor numérico no válido en " + E(22)}));
        EXPECT_EQ(d, antes);
        EXPECT_EQ(ventana.textos, textos);
        EXPECT_EQ(ventana.titulo, "Título anterior");
        // Emptying or refilling the texts may leave calls in the list, but the variables are
        // painted and the title is set only when the reading ends well.
        EXPECT_EQ(std::count(ventana.orden.begin(), ventana.orden.end(), "PintaVariables"), 0);
        EXPECT_EQ(std::count(ventana.orden.begin(), ventana.orden.end(), "PonTitulo"), 0);
    }
}

// A Real48 reaches about 1.7e38, so 2e40 does not fit. Unlike a text that is not a number, this
// cannot be skipped with OK: the result is Fallido and everything loaded up to there is undone.
TEST_F(FicheroDatos, DesbordamientoTerminaConLaCajaEstandarYDevuelveTodo)
{
    // 44 belongs to the slope block, whose lines turn TaludUsado on, so that flag has to come back
    // to false as well.
    for (const int codigo : {22, 44, 38}) {
        SCOPED_TRACE(codigo);
        EstadoPrevio(d, ventana);
        const DatosCalculo antes = d;
        const auto textos = ventana.textos;
        dialogos.llamadas.clear();
        // The single answer is for "sobra"; the overflow box is a different call and is given
        // none.
        dialogos.respuestas = {ResultadoOk};
        const auto r = Lee({E(33), E(2), "sección nueva", E(15), "   0.8", "sobra", E(codigo),
                            "   2e40", E(23), "   3"});
        EXPECT_EQ(r, ResultadoFichero::Fallido);
        ASSERT_EQ(dialogos.llamadas.size(), 2u);
        EXPECT_EQ(dialogos.llamadas[0].texto, "Error en sobra");
        EXPECT_EQ(dialogos.llamadas[1].tipo, "ErrorEstandar");
        EXPECT_EQ(dialogos.llamadas[1].texto, "Floating point overflow");
        EXPECT_EQ(d, antes);
        EXPECT_EQ(ventana.textos, textos);
        EXPECT_EQ(ventana.titulo, "Título anterior");
    }
}

// With a handler no dialog is opened: each error goes to it with a line number counted from 1, and
// its return value decides whether the reading goes on.
TEST_F(FicheroDatos, ManejadorRecibeCadaErrorConLaLineaDeSuEtiqueta)
{
    EstadoPrevio(d, ventana);
    const DatosCalculo antes = d;
    std::vector<std::tuple<int, std::string, bool>> errores;
    int respuesta = ResultadoOk;
    const ManejadorErrorLectura manejador = [&](int linea, const std::string& texto,
                                                bool soloCancelar) {
        // The same answer is returned even when soloCancelar is true. In the first reading the
        // overflow gets an OK and the result is still Fallido, so the answer does not count for
        // those errors.
        errores.emplace_back(linea, texto, soloCancelar);
        return respuesta;
    };
    // clang-format off
    const std::vector<std::string> lineas = {
        E(33),                    // 1
        E(1), "a",                // 2-3
        E(15), "   x",            // 4-5: la etiqueta 15 corta el bloque de la obra
        "basura",                 // 6
        "",                       // 7
        E(3), "c", E(6), "Nada",  // 8-11: la etiqueta 6 la lee el bloque del cliente
        E(22), "   1e39",         // 12-13
    };
    // clang-format on
    EXPECT_EQ(Lee(lineas, manejador), ResultadoFichero::Fallido);
    using T = std::tuple<int, std::string, bool>;
    EXPECT_EQ(errores, (std::vector<T>{
                           T{4, "Valor numérico no válido en " + E(15), false},
                           T{6, "Error en basura", false},
                           T{7, "Error en ", false},
                           T{10, "Error en " + E(6), false},
                           T{12, "Floating point overflow", true},
                       }));
    EXPECT_TRUE(dialogos.llamadas.empty());
    EXPECT_EQ(d, antes);

    // Cancel desde el manejador para la lectura y lo devuelve todo.
    errores.clear();
    respuesta = ResultadoCancelar;
    EXPECT_EQ(Lee(lineas, manejador), ResultadoFichero::Cancelado);
    EXPECT_EQ(errores.size(), 1u);
    EXPECT_EQ(d, antes);
    EXPECT_EQ(ventana.Texto(AreaTexto::Obra), (std::vector<std::string>{"obra previa", "segunda"}));

    // Los que solo permiten parar.
    errores.clear();
    EXPECT_EQ(LeeDatos(d, ventana, carpeta / "no_existe.txt", manejador),
              ResultadoFichero::Fallido);
    EXPECT_EQ(Lee({E(1)}, manejador), ResultadoFichero::Fallido);
    EXPECT_EQ(errores, (std::vector<T>{T{0, "Error abriendo archivo", true},
                                       T{1, "Formato incorrecto", true}}));
    EXPECT_TRUE(dialogos.llamadas.empty());
}

TEST_F(FicheroDatos, FalloAlLeerUnaLinea)
{
    struct Caso {
        const char* nombre;
        std::size_t fallo;
        std::vector<std::string> errores;
        ResultadoFichero resultado;
    };
    const std::vector<std::string> lineas = {E(33), E(1), "a", "b", E(15), "   0.6", E(22), "   2"};
    // A failed read uses up its line, and the following one is taken for a label. Failing at 3
    // ends the block, so "b" is reported; failing at 5 loses label 15, so its "   0.6" is reported
    // instead. Failing at 6 loses only a value, and the reading goes on with label 22 and no
    // second error. Without a header there is nothing to go on with.
    const Caso casos[] = {
        {"cabecera", 1, {"Formato incorrecto"}, ResultadoFichero::Fallido},
        {"en el bloque de texto",
         3,
         {"lectura del archivo", "Error en b"},
         ResultadoFichero::Correcto},
        {"etiqueta", 5, {"lectura del archivo", "Error en    0.6"}, ResultadoFichero::Correcto},
        {"valor", 6, {"lectura del archivo"}, ResultadoFichero::Correcto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        d = DatosCalculo{};
        FuenteConFallo fuente;
        fuente.lineas = lineas;
        fuente.fallo = c.fallo;
        dialogos.llamadas.clear();
        dialogos.respuestaPorDefecto = ResultadoOk;
        EXPECT_EQ(LeeDatos(d, ventana, fuente, "/memoria.txt"), c.resultado);
        EXPECT_EQ(TextosErrores(), c.errores);
        // The source has to be closed on every way out, also when the header fails.
        EXPECT_TRUE(fuente.cerrada);
        if (c.resultado == ResultadoFichero::Correcto) {
            EXPECT_EQ(d.hr, 2.0L); // la lectura siguió
            EXPECT_EQ(d.NombreFichero, "/memoria.txt");
        }
    }
}

// A label that closes a block is handled only if more lines follow it. This differs from a last
// label that comes after a value, which is handled: there a number takes an empty value and a text
// area is emptied.
TEST_F(FicheroDatos, EtiquetaQueCierraUnBloqueEnLaUltimaLineaNoSeTrata)
{
    EstadoPrevio(d, ventana);
    // La etiqueta del diámetro cierra la obra y es la última línea: el diámetro
    // queda como estaba (no pasa a 0 por falta de valor).
    EXPECT_EQ(Lee({E(33), E(1), "obra nueva", E(15)}), ResultadoFichero::Correcto);
    EXPECT_EQ(ventana.Texto(AreaTexto::Obra), std::vector<std::string>{"obra nueva"});
    EXPECT_EQ(d.Di, R(0.3L));
    // La de la sección cierra el cliente: la sección cargada no se vacía.
    EXPECT_EQ(Lee({E(33), E(3), "cliente", E(2)}), ResultadoFichero::Correcto);
    EXPECT_EQ(ventana.Texto(AreaTexto::Seccion), std::vector<std::string>{"sección previa"});
    EXPECT_TRUE(dialogos.llamadas.empty());
}

// Un fichero de datos completo, con una obra de muchas líneas: más que lo que
// cabe de una vez en una tubería.
std::string FicheroLargo(std::size_t lineasObra)
{
    // The two numeric values go after the long block, so finding them in the record shows that the
    // reading got to the end.
    std::vector<std::string> lineas = {E(33), E(1)};
    for (std::size_t i = 0; i < lineasObra; ++i)
        lineas.push_back("línea " + std::to_string(i) + " de la obra");
    // The values are wrapped in std::string because all the elements of the list need the same
    // type for the loop to deduce it.
    for (const std::string& l : {E(15), std::string("   0.6"), E(22), std::string("   2.5")})
        lineas.push_back(l);
    return Contenido(lineas);
}

TEST_F(FicheroDatos, TuberiasYEntradaEstandarSeLeenHastaSuFinal)
{
    const std::string bytes = FicheroLargo(5000);
    // The 5000 lines have some 23 bytes each, about 114000 in all, well over the 65536 that a
    // Linux pipe usually holds.
    ASSERT_GT(bytes.size(), 100000u);
    // It leaves the record and the texts empty for the next case, so it has to come after each
    // reading and nothing can be checked behind it.
    const auto comprueba = [&](ResultadoFichero r, const std::string& nombre) {
        EXPECT_EQ(r, ResultadoFichero::Correcto);
        EXPECT_EQ(ventana.Texto(AreaTexto::Obra).size(), 5000u);
        EXPECT_EQ(d.Di, R(0.6L));
        EXPECT_EQ(d.hr, 2.5L);
        EXPECT_EQ(d.NombreFichero, nombre);
        EXPECT_TRUE(dialogos.llamadas.empty());
        d = DatosCalculo{};
        ventana.VaciaTextos();
    };
    {
        SCOPED_TRACE("FIFO");
        const std::string fifo = carpeta / "fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Opening a FIFO to write waits for a reader, and a write larger than the pipe waits until
        // it is drained. In a single thread the test would hang before reaching LeeDatos.
        std::thread escritor([&] { EscribeBytes(fifo, bytes); });
        const ResultadoFichero r = LeeDatos(d, ventana, fifo);
        // The thread uses fifo and bytes by reference and has to end before they go away;
        // destroying a std::thread that was not joined ends the program.
        escritor.join();
        comprueba(r, fifo);
    }
    {
        SCOPED_TRACE("entrada estándar");
        EntradaEstandarDe entrada(bytes);
        // The name passed is the one kept in NombreFichero, here a plain "-".
        comprueba(LeeDatosEntradaEstandar(d, ventana, "-"), "-");
    }
    {
        SCOPED_TRACE("/dev/stdin");
        EntradaEstandarDe entrada(bytes);
        comprueba(LeeDatos(d, ventana, "/dev/stdin"), "/dev/stdin");
    }
}

TEST_F(FicheroDatos, FicheroDemasiadoGrandeNoSeLeeYNoCambiaNada)
{
    EstadoPrevio(d, ventana);
    const DatosCalculo antes = d;
    const auto textos = ventana.textos;
    const std::string grande = carpeta / "grande.txt";
    // The start is a valid header with a diameter, so the rejection comes from the size and not
    // from the format, and a Di of 0.9 would show that something had been loaded.
    EscribeBytes(grande, Contenido({E(33), E(15), "   0.9"}));
    // One byte over the limit is the smallest size that has to be rejected.
    std::filesystem::resize_file(grande, TamanoMaximoFicheroDatos + 1);
    // The 200 bytes left free are room for the two labels, which keeps the file just under the
    // limit.
    const std::string justo = carpeta / "justo.txt";
    // Una sola línea de valor de casi 4 MiB: se corta a 255 caracteres.
    EscribeBytes(justo,
                 Contenido({E(33), E(39)}) + std::string(TamanoMaximoFicheroDatos - 200, 'v'));

    std::vector<std::string> rutas = {grande};
    if (std::filesystem::exists("/dev/zero"))
        rutas.push_back("/dev/zero"); // sin final: se corta en el límite
    // /dev/zero has no length to look at beforehand, so the limit also has to hold while the bytes
    // are being read.
    for (const std::string& ruta : rutas) {
        SCOPED_TRACE(ruta);
        dialogos.llamadas.clear();
        dialogos.respuestas = {ResultadoCancelar};
        EXPECT_EQ(LeeDatos(d, ventana, ruta), ResultadoFichero::Fallido);
        ASSERT_EQ(dialogos.llamadas.size(), 1u);
        EXPECT_EQ(dialogos.llamadas[0].texto, "Error abriendo archivo: pasa de 4 MiB");
        EXPECT_EQ(dialogos.llamadas[0].botones, 1); // solo Cancel
        EXPECT_EQ(d, antes);
        EXPECT_EQ(ventana.textos, textos);
    }
    dialogos.llamadas.clear();
    EXPECT_EQ(LeeDatos(d, ventana, justo), ResultadoFichero::Correcto);
    EXPECT_EQ(d.ValorA, std::string(255, 'v'));
    EXPECT_TRUE(dialogos.llamadas.empty());
}
