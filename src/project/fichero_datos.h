#pragma once
// Fichero de datos: el registro de cálculo y las tres áreas de texto de la
// ventana principal guardados como texto Windows-1252, una línea de etiqueta
// seguida de las líneas de su valor.

#include "project/datos_calculo.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Las 46 líneas de etiqueta, en UTF-8. El código de una etiqueta es su número,
// de 1 a 46: Etiquetas()[codigo - 1].
inline constexpr int NumeroEtiquetas = 46;
const std::array<std::string, NumeroEtiquetas>& Etiquetas();
// La línea de etiqueta del código dado (1 a 46).
const std::string& Etiqueta(int codigo);

// Código de la etiqueta igual, carácter por carácter, a la línea entera; 0 si
// ninguna lo es.
int BuscaEtiqueta(std::string_view linea);

// Áreas de texto de la ventana principal, en el orden de sus etiquetas (1, 2, 3).
enum class AreaTexto { Obra = 0, Seccion = 1, Cliente = 2 };

// Lo que el fichero de datos necesita de la ventana principal. Las líneas van
// en UTF-8 y sin fin de línea.
class VentanaFichero : public VentanaDatos {
public:
    // Todas las líneas del área; ninguna si está vacía.
    virtual std::vector<std::string> LineasTexto(AreaTexto area) const = 0;
    // Vacía un área.
    virtual void VaciaTexto(AreaTexto area) = 0;
    // Añade una línea al final del área. Como todo cambio de un área de texto,
    // pone Modificado a true.
    virtual void AnadeLinea(AreaTexto area, const std::string& linea) = 0;
    // Sustituye todas las líneas del área (para devolverle un contenido anterior).
    virtual void PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas) = 0;
    // Lleva las tres áreas a su primera línea.
    virtual void SubeTextosAlPrincipio() = 0;
    // Muestra el registro entero; los campos cuyo texto cambia ejecutan su
    // manejador. Si un número no cabe al mostrarse, deja lo mostrado como estaba
    // y lanza ErrorComaFlotante.
    virtual void PintaVariables() = 0;
};

enum class ResultadoFichero {
    Correcto,  // guardado o leído entero
    Fallido,   // no se pudo abrir, crear o escribir, formato incorrecto o desbordamiento
    Cancelado, // el usuario paró la lectura en un diálogo de error, o no quiso guardar
};

// Mayor fichero que se lee, en bytes: uno de datos ocupa unos pocos KiB. Uno
// mayor se rechaza como uno que no se puede abrir.
inline constexpr long long TamanoMaximoFicheroDatos = 4LL * 1024 * 1024;

// Comienzo de la pregunta (título TituloAtencion, OK y Cancel) antes de guardar
// unas áreas de texto con caracteres que Windows-1252 no tiene; detrás van esos
// caracteres, separados por blancos.
inline constexpr const char* PreguntaCaracteresAjenos =
    "Las áreas de texto tienen caracteres que el fichero de datos no admite; se guardarán como "
    "\"?\":";

// Escribe el fichero en ruta. Si las áreas de texto tienen caracteres que
// Windows-1252 no tiene, antes pregunta una vez con PreguntaCaracteresAjenos;
// con Cancel no escribe nada y devuelve Cancelado. El fichero se escribe al lado
// y se pone en su sitio solo cuando está completo, así que un fallo deja entero
// el anterior; solo cuando la carpeta no deja crear ficheros y el existente se
// puede escribir, se escribe en su sitio (EscribeFicheroEntero). Bien hecho:
// Modificado := false, NombreFichero := ruta y el título de un fichero guardado.
// Si falla: la caja de error estándar con el texto del sistema, y Modificado,
// NombreFichero y el título quedan como estaban.
ResultadoFichero GuardaDatos(DatosCalculo& d, VentanaFichero& ventana, const std::string& ruta);

// Recibe cada error de una lectura en lugar del diálogo de error: la línea
// (desde 1) de la etiqueta del paso (0 si el fichero no se pudo abrir), el texto
// del error y si solo cabe parar. Devuelve ResultadoOk para seguir o
// ResultadoCancelar para parar; cuando solo cabe parar, la respuesta no cuenta.
using ManejadorErrorLectura =
    std::function<int(int linea, const std::string& texto, bool soloCancelar)>;

// Origen de las líneas de una lectura.
class FuenteLineas {
public:
    virtual ~FuenteLineas() = default;
    // No quedan líneas.
    virtual bool Fin() = 0;
    // Lee la línea siguiente (UTF-8, sin fin de línea); false si no se pudo leer.
    virtual bool Lee(std::string& linea) = 0;
    // Libera el origen; la lectura lo llama al llegar al final.
    virtual void Cierra() {}
};

// Lee el fichero de ruta en el registro y las áreas de texto. El fichero se lee
// entero antes de tratar sus líneas, hasta su final real también en una tubería
// o un dispositivo; uno de más de TamanoMaximoFicheroDatos da "Error abriendo
// archivo: pasa de 4 MiB" y no cambia nada. Las líneas largas se cortan a sus 255
// primeros caracteres. Bien leído: las
// áreas suben a su primera línea, PintaVariables, Modificado := false,
// NombreFichero := ruta y el título de un fichero abierto. Cada paso con error
// pregunta si seguir (OK) o parar (Cancel); al parar, y también cuando un número
// se sale del rango de Real48 ("Floating point overflow", que siempre para), el
// registro, las áreas de texto, Modificado, NombreFichero y el título vuelven a
// como estaban antes de abrir; lo mismo si un número no cabe al mostrar el
// registro leído (PintaVariables). Sin manejador los errores van a los diálogos de
// Dialogos(): DialogoError para los de lectura, ErrorEstandar para el
// desbordamiento.
ResultadoFichero LeeDatos(DatosCalculo& d, VentanaFichero& ventana, const std::string& ruta,
                          const ManejadorErrorLectura& manejador = {});

// La misma lectura de la entrada estándar, hasta su final; nombre es lo que
// queda en NombreFichero y en el título.
ResultadoFichero LeeDatosEntradaEstandar(DatosCalculo& d, VentanaFichero& ventana,
                                         const std::string& nombre,
                                         const ManejadorErrorLectura& manejador = {});

// La misma lectura sobre un origen ya abierto (desde el paso de la cabecera);
// ruta es el nombre que quedará en NombreFichero y en el título.
ResultadoFichero LeeDatos(DatosCalculo& d, VentanaFichero& ventana, FuenteLineas& fuente,
                          const std::string& ruta, const ManejadorErrorLectura& manejador = {});
