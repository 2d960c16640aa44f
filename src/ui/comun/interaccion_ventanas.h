#pragma once
// Punto único por el que pasan los diálogos modales de las ventanas: los de
// ficheros, el formulario de campos, los de impresión y de impresora y el visor
// de ayuda. Las cajas de mensaje y de error van por project/interaccion.h. El
// programa instala la implementación de Qt; el uso por lotes y las pruebas, una
// que contesta sin persona.

#include <optional>
#include <string>
#include <vector>

class QPrinter;

// Un campo de texto de una línea de un formulario: su etiqueta y su valor.
struct CampoFormulario {
    std::string etiqueta;
    std::string valor;
};

class InteraccionVentanas {
public:
    virtual ~InteraccionVentanas() = default;

    // Diálogos de fichero. El filtro va en la forma "Nombre|patrón|Nombre|patrón".
    // La extensión por defecto se añade a un nombre escrito sin extensión. El de
    // guardar pregunta antes de sustituir un fichero existente.
    virtual std::optional<std::string> DialogoAbrir(const std::string& filtro,
                                                    const std::string& extensionDefecto) = 0;
    virtual std::optional<std::string> DialogoGuardar(const std::string& filtro) = 0;
    // El de guardar con extensión por defecto: la añade antes de preguntar si se
    // sustituye un fichero, de modo que se pregunta por el que se va a escribir.
    // Sin otra cosa, la añade al nombre que devuelve DialogoGuardar.
    virtual std::optional<std::string> DialogoGuardarConExtension(const std::string& filtro,
                                                                  const std::string& extension);

    // Ruta que propone el siguiente diálogo de fichero: la carpeta en la que
    // empieza y, si no acaba en "/", el nombre que propone. Vacía, o sin
    // llamarla: la última carpeta usada. Vale solo para el diálogo siguiente.
    virtual void ProponRuta(const std::string&) {}

    // Tras escribir un PDF en la ruta: ofrece abrirlo (PreguntaAbrirPdf, la
    // ruta y PreguntaAbrirPdfFin; título TituloAplicacion, Sí y No) y, con Sí,
    // lo abre con el programa que el sistema tenga para él. Devuelve si lo abrió.
    virtual bool OfreceAbrirPdf(const std::string&) { return false; }
    // Formulario modal con el título dado, un campo de texto por cada uno de
    // `campos` (con su etiqueta y su valor de partida) y Aceptar y Cancelar.
    // Con Aceptar deja en `campos` lo escrito y devuelve true; con Cancelar los
    // deja como estaban y devuelve false. Sin otra cosa, acepta lo que viene.
    virtual bool DialogoCampos(const std::string& titulo, std::vector<CampoFormulario>& campos);

    // Diálogo de impresión (número de copias incluido) sobre la impresora dada;
    // devuelve false si el usuario cancela.
    virtual bool DialogoImprimir(QPrinter& impresora) = 0;
    // true si el sistema tiene alguna impresora instalada.
    virtual bool HayImpresoras() { return true; }
    // Diálogo de elección y configuración de impresora.
    virtual bool ConfiguraImpresora(QPrinter& impresora) = 0;

    // Abre el fichero de ayuda en el contexto dado.
    virtual void MuestraAyuda(int contexto) = 0;
};

// La interacción de las ventanas en uso. Sin ninguna instalada lanza
// std::logic_error.
InteraccionVentanas& DialogosVentanas();
// Instala la interacción de las ventanas (nullptr la retira). No toma posesión.
void PonInteraccionVentanas(InteraccionVentanas* interaccion);

// Pregunta de OfreceAbrirPdf: este texto, la ruta del fichero y PreguntaAbrirPdfFin.
inline constexpr const char* PreguntaAbrirPdf = "Se ha escrito el PDF ";
inline constexpr const char* PreguntaAbrirPdfFin = ". ¿Abrirlo ahora?";
