#pragma once
// Órdenes del menú "&Archivo" de la ventana principal: abrir, guardar, guardar
// como, limpiar los datos y especificar la impresora. Trabajan sobre el registro
// y lo que el fichero de datos necesita de la ventana; toda pregunta y todo
// diálogo pasan por Dialogos() y DialogosVentanas().

#include "project/datos_calculo.h"
#include "project/fichero_datos.h"

#include <optional>
#include <string>

// Filtro de los diálogos de abrir y de guardar, y extensión que el de abrir
// añade a un nombre escrito sin ella (el de guardar no añade ninguna).
inline constexpr const char* FiltroFicheroDatos = "Datos almacenados|*.txt|Cualquier archivo|*.*";
inline constexpr const char* ExtensionFicheroDatos = "DTS";

// Preguntas de las órdenes (título TituloAtencion, botones OK y Cancel). Los
// blancos del final y la falta de "?" de cierre son así.
inline constexpr const char* PreguntaAbrir = "¿Sobreescribir con nuevos datos ";
inline constexpr const char* PreguntaSobreescribir = "¿Desea sobreescribir con datos modificados? ";
inline constexpr const char* PreguntaLimpiar = "¿Seguro que quiere borrar todos los datos?";

// "A&brir fich. datos": con Modificado, PreguntaAbrir primero (Cancel no hace
// nada); después el diálogo de abrir y, con una ruta confirmada, LeeDatos.
// Devuelve el resultado de LeeDatos, o nada si no se llegó a leer.
std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana);
// La misma orden con la ruta ya elegida, sin el diálogo de abrir (el fichero
// dado al arrancar el programa).
std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana,
                                                 const std::string& ruta);

// Los recientes: cada fichero que estas órdenes leen o guardan enteros pasa a
// ser el primero de FicherosRecientes (ficheros_recientes.h). Los diálogos de
// abrir y de guardar como empiezan en la carpeta del fichero de datos abierto
// (o en la última usada) y el de guardar como propone su nombre.

// Opción de un reciente del menú: si el fichero ya no existe, lo dice
// (AvisoRecienteNoExiste) y lo quita de la lista; si existe, lo abre como
// AbreFicheroDatos con la ruta.
std::optional<ResultadoFichero> AbreReciente(DatosCalculo& d, VentanaFichero& ventana,
                                             const std::string& ruta);

// "&Guardar datos": sin NombreFichero, el diálogo de guardar y GuardaDatos en la
// ruta confirmada. Con NombreFichero, solo si Modificado: PreguntaSobreescribir
// y, con OK, GuardaDatos en NombreFichero. Sin modificar no hace nada.
// Devuelve el resultado de GuardaDatos, o nada si no se llegó a guardar.
std::optional<ResultadoFichero> GuardaFicheroDatos(DatosCalculo& d, VentanaFichero& ventana);

// "Guardar c&omo": el diálogo de guardar y GuardaDatos en la ruta confirmada,
// sin pregunta.
std::optional<ResultadoFichero> GuardaFicheroDatosComo(DatosCalculo& d, VentanaFichero& ventana);

// Pregunta de "Salir" y de la caja de cierre con cambios sin guardar (título
// TituloAtencion, botones MensajeGuardarNoGuardarCancelar).
inline constexpr const char* PreguntaSalir =
    "Los datos del cálculo tienen cambios sin guardar. ¿Guardarlos antes de salir?";

// Pregunta de salir con tramos de la ventana del cálculo por tramos sin guardar
// (mismo título y botones).
inline constexpr const char* PreguntaSalirTramos =
    "Los tramos del cálculo por tramos tienen cambios sin guardar. ¿Guardarlos antes de salir?";

// Antes de cerrar la ventana principal: sin Modificado, sí sin preguntar. Con
// Modificado, PreguntaSalir: "No guardar" deja salir, "Cancelar" no; "Guardar"
// corre "&Guardar datos" ("Guardar c&omo" si aún no hay fichero) y deja salir
// solo si el fichero quedó guardado (un diálogo cancelado o un fallo no).
// Después, con los tramos de la sesión sin guardar (TramosSinGuardar),
// PreguntaSalirTramos igual, con "Guardar tramos..." (GuardaTramos).
bool PuedeSalir(DatosCalculo& d, VentanaFichero& ventana);

// "&Limpiar Datos": con Modificado, PreguntaLimpiar primero (Cancel no hace
// nada); después ValoresIniciales y PintaVariables, que puede volver a poner
// Modificado. Devuelve si se limpió.
bool LimpiaDatos(DatosCalculo& d, VentanaFichero& ventana);

// "&Especificar impresora": el diálogo de impresora sobre ImpresoraCompartida(),
// la que usa después la impresión. Devuelve false si el usuario lo cancela.
bool EspecificaImpresora();
