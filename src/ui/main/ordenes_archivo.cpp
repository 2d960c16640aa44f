#include "ui/main/ordenes_archivo.h"

#include "project/interaccion.h"
#include "ui/printing/impresion.h"

#include <string>

namespace {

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

} // namespace

std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana)
{
    if (d.Modificado && !Confirma(PreguntaAbrir))
        return std::nullopt;
    const auto ruta =
        Confirmada(Dialogos().DialogoAbrir(FiltroFicheroDatos, ExtensionFicheroDatos));
    if (!ruta)
        return std::nullopt;
    return LeeDatos(d, ventana, *ruta);
}

std::optional<ResultadoFichero> AbreFicheroDatos(DatosCalculo& d, VentanaFichero& ventana,
                                                 const std::string& ruta)
{
    if (d.Modificado && !Confirma(PreguntaAbrir))
        return std::nullopt;
    return LeeDatos(d, ventana, ruta);
}

std::optional<ResultadoFichero> GuardaFicheroDatos(DatosCalculo& d, VentanaFichero& ventana)
{
    if (d.NombreFichero.empty())
        return GuardaFicheroDatosComo(d, ventana);
    if (!d.Modificado || !Confirma(PreguntaSobreescribir))
        return std::nullopt;
    const std::string ruta = d.NombreFichero; // GuardaDatos vuelve a escribirlo
    return GuardaDatos(d, ventana, ruta);
}

std::optional<ResultadoFichero> GuardaFicheroDatosComo(DatosCalculo& d, VentanaFichero& ventana)
{
    const auto ruta = Confirmada(Dialogos().DialogoGuardar(FiltroFicheroDatos));
    if (!ruta)
        return std::nullopt;
    return GuardaDatos(d, ventana, *ruta);
}

bool PuedeSalir(DatosCalculo& d, VentanaFichero& ventana)
{
    if (!d.Modificado)
        return true;
    switch (Mensaje(PreguntaSalir, TituloAtencion, MensajeGuardarNoGuardarCancelar)) {
    case ResultadoNo: return true;
    case ResultadoSi: return GuardaFicheroDatos(d, ventana) == ResultadoFichero::Correcto;
    default: return false;
    }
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
    return Dialogos().ConfiguraImpresora(ImpresoraCompartida());
}
