/*
 * Each file command first settles its question, then gets a path, and only then calls LeeDatos or
 * GuardaDatos. A command stopped on the way returns nothing, so a caller can tell it from a read
 * or write that ran and failed. Results pass through Recuerda, which puts a file in the recent
 * list only when the outcome is Correcto. PuedeSalir reuses the save command and so inherits its
 * questions.
 */
#include "ui/main/ordenes_archivo.h"

#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/ruta_propuesta.h"
#include "ui/main/ficheros_recientes.h"
#include "ui/printing/impresion.h"
#include "ui/results/tabla_tramos.h"

#include <QFileInfo>

#include <string>

namespace {

// Only ResultadoOk counts as consent; whatever else the message returns stops the command.
bool Confirma(const char* pregunta)
{
    return Mensaje(pregunta, TituloAtencion, MensajeOkCancelar) == ResultadoOk;
}

// Una ruta vacía cuenta como un diálogo cancelado.
std::optional<std::string> Confirmada(std::optional<std::string> ruta)
{
    if (ruta && ruta->empty())
        return std::nullopt;
    return ruta;
}

// Un fichero leído o guardado entero pasa a ser el primero de los recientes.
ResultadoFichero Recuerda(ResultadoFichero r, const std::string& ruta)
{
    if (r == ResultadoFichero::Correcto)
        AnadeReciente(ruta);
    return r;
}

// La pregunta de guardar antes de salir y su respuesta: si se puede salir.
template <typename Guarda>
bool PreguntaGuardar(const char* pregunta, Guarda guarda)
{
    // guarda runs only on "Guardar", and its result decides; an answer outside the two cases keeps
    // the program open.
    switch (Mensaje(pregunta, TituloAtencion, MensajeGuardarNoGuardarCancelar)) {
    case ResultadoNo: return true;
    case ResultadoSi: return guarda();
    default: return false;
    }
}

} // namespace

std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana)
{
    if (d.Modificado && !Confirma(PreguntaAbrir))
        return std::nullopt;
    DialogosVentanas().ProponRuta(CarpetaPropuesta(d.NombreFichero));
    const auto ruta =
        Confirmada(DialogosVentanas().DialogoAbrir(FiltroFicheroDatos, ExtensionFicheroDatos));
    if (!ruta)
        return std::nullopt;
    return Recuerda(LeeDatos(d, ventana, *ruta), *ruta);
}

std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana,
                                                 const std::string& ruta)
{
    if (d.Modificado && !Confirma(PreguntaAbrir))
        return std::nullopt;
    return Recuerda(LeeDatos(d, ventana, ruta), ruta);
}

std::optional<ResultadoFichero> AbreReciente(DatosCalculo& d, VentanaFichero& ventana,
                                             const std::string& ruta)
{
    // isFile is also false for a folder, so a path that now names a directory is dropped from the
    // list too.
    if (!QFileInfo(QString::fromStdString(ruta)).isFile()) {
        Mensaje(AvisoRecienteNoExiste + ruta + AvisoRecienteFin, TituloAtencion, MensajeOk);
        QuitaReciente(ruta);
        return std::nullopt;
    }
    return AbreFicheroDatos(d, ventana, ruta);
}

std::optional<ResultadoFichero> GuardaFicheroDatos(DatosCalculo& d, VentanaFichero& ventana)
{
    if (d.NombreFichero.empty())
        return GuardaFicheroDatosComo(d, ventana);
    if (!d.Modificado || !Confirma(PreguntaSobreescribir))
        return std::nullopt;
    const std::string ruta = d.NombreFichero; // GuardaDatos vuelve a escribirlo
    return Recuerda(GuardaDatos(d, ventana, ruta), ruta);
}

std::optional<ResultadoFichero> GuardaFicheroDatosComo(DatosCalculo& d, VentanaFichero& ventana)
{
    DialogosVentanas().ProponRuta(d.NombreFichero);
    const auto ruta = Confirmada(DialogosVentanas().DialogoGuardar(FiltroFicheroDatos));
    if (!ruta)
        return std::nullopt;
    return Recuerda(GuardaDatos(d, ventana, *ruta), *ruta);
}

bool PuedeSalir(DatosCalculo& d, VentanaFichero& ventana)
{
    // With a file name already set, "Guardar" leads on to PreguntaSobreescribir. Cancelling there
    // returns nothing, which never equals Correcto, so the window stays open.
    if (d.Modificado && !PreguntaGuardar(PreguntaSalir, [&] {
            return GuardaFicheroDatos(d, ventana) == ResultadoFichero::Correcto;
        }))
        return false;
    // Reached only once the calculation data are settled. With no unsaved tramos the || stops at
    // its first half and no second question appears.
    return !TramosSinGuardar(TramosSesion()) ||
           PreguntaGuardar(PreguntaSalirTramos, [] { return GuardaTramos(TramosSesion()); });
}

bool LimpiaDatos(DatosCalculo& d, VentanaFichero& ventana)
{
    if (d.Modificado && !Confirma(PreguntaLimpiar))
        return false;
    ValoresIniciales(d, &ventana);
    ventana.PintaVariables();
    return true;
}

bool EspecificaImpresora()
{
    return DialogosVentanas().ConfiguraImpresora(ImpresoraCompartida());
}
