#pragma once
// Punto único por el que pasa toda interacción modal con el usuario: cajas de
// mensaje, cajas de error, diálogos de ficheros, de impresión y el visor de
// ayuda. El programa instala la implementación de Qt; las pruebas instalan una
// que contesta sin persona.

#include <optional>
#include <string>
#include <vector>

class QPrinter;

// Juegos de botones de Mensaje.
inline constexpr int MensajeOk = 0;
inline constexpr int MensajeOkCancelar = 1;
inline constexpr int MensajeSiNo = 4;
// Pregunta de guardar antes de salir: "Guardar" (ResultadoSi), "No guardar"
// (ResultadoNo) y "Cancelar" (ResultadoCancelar, también al cerrar la caja).
inline constexpr int MensajeGuardarNoGuardarCancelar = 3;

// Resultados de Mensaje y de los diálogos de error.
inline constexpr int ResultadoOk = 1;
inline constexpr int ResultadoCancelar = 2;
inline constexpr int ResultadoSi = 6;
inline constexpr int ResultadoNo = 7;

// Títulos de las cajas de mensaje.
inline constexpr const char* TituloAtencion = "¡¡ Atención !!";
inline constexpr const char* TituloAviso = "Aviso";
inline constexpr const char* TituloAtencionCalculo = "¡ Atención !";
inline constexpr const char* TituloAtencionImpresora = "Atención";

// Título de la aplicación (tarea del sistema, caja de error estándar).
inline constexpr const char* TituloAplicacion = "Cálculo Mecánico Tubos UNE 127 010";
inline constexpr const char* TextoVersion = "Versión 1.7";

// Un campo de texto de una línea de un formulario: su etiqueta y su valor.
struct CampoFormulario {
    std::string etiqueta;
    std::string valor;
};

class Interaccion {
public:
    virtual ~Interaccion() = default;

    // Caja modal sin icono con el texto, el título y los botones dados; devuelve
    // el código del botón pulsado.
    virtual int Mensaje(const std::string& texto, const std::string& titulo, int botones) = 0;

    // Caja de error estándar de la aplicación: icono de stop, título de la
    // aplicación y un botón OK (p. ej. "Floating point overflow").
    virtual void ErrorEstandar(const std::string& texto) = 0;

    // Diálogo de error de la lectura de ficheros: icono de error, título "Error";
    // con soloCancelar un único botón Cancel, si no OK y Cancel. Devuelve
    // ResultadoOk o ResultadoCancelar.
    virtual int DialogoError(const std::string& texto, bool soloCancelar) = 0;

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

// La interacción en uso. Sin ninguna instalada lanza std::logic_error.
Interaccion& Dialogos();
// Instala la interacción (nullptr la retira). No toma posesión.
void PonInteraccion(Interaccion* interaccion);

// Atajo de Dialogos().Mensaje.
int Mensaje(const std::string& texto, const std::string& titulo, int botones);

// Pregunta de OfreceAbrirPdf: este texto, la ruta del fichero y PreguntaAbrirPdfFin.
inline constexpr const char* PreguntaAbrirPdf = "Se ha escrito el PDF ";
inline constexpr const char* PreguntaAbrirPdfFin = ". ¿Abrirlo ahora?";
