#include "app/lote.h"

#include "app/argumentos_lote.h"
#include "app/interaccion_lote.h"
#include "app/json_lote.h"
#include "app/lote_diametros.h"
#include "app/lote_ventanas.h"
#include "app/registro_programa.h"
#include "app/salidas_lote.h"
#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "project/texto_visible.h"
#include "ui/main/modelo_principal.h"
#include "ui/report/contenido_informe.h"
#include "ui/results/textos_resultados.h"
#include "engine/tabla_diametros.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <optional>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* NombrePrograma = "calculo-tubos";
constexpr const char* TextoFalloSalidaLote = "no se pudo escribir la salida estándar";
constexpr const char* TextoEntradaLeida =
    "Error abriendo archivo: la entrada estándar solo se puede leer una vez";

// "ORIGEN:LÍNEA: texto", o "ORIGEN: texto" sin línea, con los caracteres de
// control a la vista: una línea dañada no gobierna el terminal.
void EscribeError(std::ostream& errores, const std::string& origen, int linea,
                  const std::string& texto)
{
    std::string mensaje = origen + ':';
    if (linea > 0)
        mensaje += std::to_string(linea) + ':';
    errores << TextoVisible(mensaje + ' ' + texto) << '\n';
    errores.flush();
}

// Tras escribir todo en la salida: una salida que no se pudo escribir entera
// (disco lleno) no es un resultado.
int Terminada(std::ostream& salida, std::ostream& errores, int estado)
{
    salida.flush();
    if (!salida) {
        errores << NombrePrograma << ": " << TextoFalloSalidaLote << '\n';
        return EstadoLoteFallido;
    }
    return estado;
}

// Lo que sale de un fichero: su estado y, si se leyó y se calculó, el
// contenido de la memoria, de la tabla o de la tabla por diámetros, con el
// registro que lo dio.
struct SalidaFichero {
    int estado = EstadoLoteFallido;
    std::optional<ContenidoInforme> informe;
    std::optional<ContenidoTablaResultados> tabla;
    std::optional<TablaDiametros> diametros;
    std::unique_ptr<MemoriaCompletaLote> memoria;
    DatosCalculo datos;
};

// Los miembros del objeto JSON de un fichero calculado.
void MiembrosJson(EscritorJson& j, const SalidaFichero& f)
{
    if (f.memoria)
        f.memoria->Miembros(j);
    else if (f.informe)
        MiembrosInformeJson(j, *f.informe, f.datos);
    else if (f.tabla)
        MiembrosTablaJson(j, *f.tabla);
    else if (f.diametros)
        MiembrosTablaDiametrosJson(j, *f.diametros);
}

// Un fichero, leído y calculado como en un programa recién arrancado.
class Lote {
public:
    Lote(const PeticionLote& p, const std::string& fichero, std::ostream& errores,
         const VentanasLote* ventanas)
        : p_(p), errores_(errores), fichero_(fichero), ventanas_(ventanas)
    {
    }

    SalidaFichero Ejecuta()
    {
        // El registro como al arrancar el programa y la ventana principal como
        // al crearse, en su modelo, sin controles: los mismos para cada
        // fichero, así que se hacen una vez y se copian.
        static const auto arranque = [this] {
            DatosCalculo& d = Datos();
            d = DatosCalculo{};
            auto a = std::make_unique<std::pair<DatosCalculo, ModeloPrincipal>>(d, d);
            ValoresIniciales(d, &a->second);
            a->second.PintaVariables();
            ValoresIniciales(d, &a->second);
            a->first = d;
            interaccion_.SacaMensajes();
            interaccion_.SacaErroresGraves();
            return a;
        }();
        DatosCalculo& d = Datos();
        d = arranque->first;
        ModeloPrincipal ventana(arranque->second);

        SalidaFichero salida;
        if (!Lee(ventana))
            return salida;
        if (p_.memoria) {
            ResultadoMemoriaLote memoria =
                ventanas_->memoria(d, ventana.TextosMemoria(), p_, errores_);
            erroresLectura_ += memoria.erroresLectura;
            if (memoria.fallo)
                Escribe(memoria.falloEnPdf ? *p_.pdf : fichero_, 0, *memoria.fallo);
            if (memoria.fallo || !memoria.memoria)
                return salida;
            salida.memoria = std::move(memoria.memoria);
        } else if (p_.informe) {
            salida.informe = Informe(ventana.TextosMemoria());
            if (!salida.informe)
                return salida;
        } else if (p_.diametros) {
            const auto obra = ventana.LineasTexto(AreaTexto::Obra);
            TablaDiametros tabla;
            if (!p_.pdf)
                tabla = CalculaTablaDiametros(d);
            else if (!Impreso(ventanas_->diametros(d, obra.empty() ? std::string() : obra.front(),
                                                   *p_.pdf, tabla)))
                return salida;
            salida.diametros = std::move(tabla);
        } else {
            const auto obra = ventana.LineasTexto(AreaTexto::Obra);
            if (p_.pdf &&
                !Impreso(ventanas_->tabla(d, obra.empty() ? std::string() : obra.front(), *p_.pdf)))
                return salida;
            salida.tabla = ContenidoResultados(d);
        }
        salida.datos = d;
        salida.estado = erroresLectura_ > 0 ? EstadoLoteConErrores : EstadoLoteCorrecto;
        return salida;
    }

private:
    // LeeDatos con un manejador que escribe cada error y sigue. false si el
    // fichero no se leyó.
    bool Lee(VentanaFichero& ventana)
    {
        const ManejadorErrorLectura manejador = [this](int linea, const std::string& texto, bool) {
            Escribe(fichero_, linea, texto);
            ++erroresLectura_;
            return ResultadoOk;
        };
        const ResultadoFichero r =
            fichero_ == "-" ? LeeDatosEntradaEstandar(Datos(), ventana, fichero_, manejador)
                            : LeeDatos(Datos(), ventana, fichero_, manejador);
        // Lo que un manejador de la ventana habría mostrado también es un error
        // de la lectura.
        for (const std::string& m : interaccion_.SacaMensajes()) {
            Escribe(fichero_, 0, m);
            ++erroresLectura_;
        }
        return !Falla(fichero_) && r == ResultadoFichero::Correcto;
    }

    // La memoria calculada como al mostrarse su ventana; con PDF, la ventana
    // misma, sin pantalla, impresa. Nada si el cálculo o la impresión fallan.
    std::optional<ContenidoInforme> Informe(const TextosVentanaPrincipal& textos)
    {
        ContenidoInforme contenido;
        if (p_.pdf) {
            const auto informe = ventanas_->informe(textos, Datos());
            interaccion_.SacaMensajes(); // su pregunta queda en el contenido
            if (Falla(fichero_) || !Impreso(informe->Imprime(*p_.pdf)))
                return std::nullopt;
            return informe->Contenido();
        }
        try {
            contenido = CalculaInforme(Datos(), textos,
                                       [](const std::string& texto, const std::string& titulo,
                                          int botones) { return Mensaje(texto, titulo, botones); });
        } catch (const ErrorComaFlotante& e) {
            Dialogos().ErrorEstandar(e.what());
        }
        interaccion_.SacaMensajes();
        if (Falla(fichero_))
            return std::nullopt;
        return contenido;
    }

    // Tras imprimir el PDF (o sin PDF que imprimir): si no se pudo, escribe el porqué.
    bool Impreso(const std::optional<std::string>& fallo)
    {
        auto mensajes = interaccion_.SacaMensajes();
        if (!fallo)
            return true;
        // Un PDF que no se pudo escribir dice por qué en lugar del aviso de la impresora.
        if (!fallo->empty())
            mensajes = {*fallo};
        else if (mensajes.empty())
            mensajes = {ventanas_->textoFalloImpresora};
        for (const std::string& m : mensajes)
            Escribe(*p_.pdf, 0, m);
        return false;
    }

    // Escribe los errores graves anotados; true si había alguno.
    bool Falla(const std::string& origen)
    {
        const auto errores = interaccion_.SacaErroresGraves();
        for (const std::string& e : errores)
            Escribe(origen, 0, e);
        return !errores.empty();
    }

    void Escribe(const std::string& origen, int linea, const std::string& texto)
    {
        EscribeError(errores_, origen, linea, texto);
    }

    const PeticionLote& p_;
    std::ostream& errores_;
    const std::string fichero_;
    const VentanasLote* ventanas_;
    InteraccionLote interaccion_;
    int erroresLectura_ = 0;
};

// Cada fichero por su orden. Con uno solo, su objeto (nada si falla); con
// varios, una lista con el objeto de cada uno, que lleva delante "fichero" y
// "estado", y que sale en cuanto está: la memoria no crece con el número de
// ficheros. El estado de salida es el mayor de los de los ficheros.
int Ejecuta(const PeticionLote& p, std::ostream& salida, std::ostream& errores,
            const VentanasLote* ventanas)
{
    EscritorJson j;
    const auto saca = [&] {
        salida << j.Resultado();
        j.Vacia();
    };
    int estado = EstadoLoteCorrecto;
    const bool varios = p.ficheros.size() > 1;
    bool entradaLeida = false;
    if (varios)
        j.AbreLista();
    for (const std::string& fichero : p.ficheros) {
        SalidaFichero f;
        // La entrada estándar se lee hasta su final: un segundo "-" ya no tiene nada.
        if (fichero == "-" && entradaLeida)
            EscribeError(errores, "-", 0, TextoEntradaLeida);
        else
            f = Lote(p, fichero, errores, ventanas).Ejecuta();
        entradaLeida = entradaLeida || fichero == "-";
        estado = std::max(estado, f.estado);
        if (!varios && f.estado == EstadoLoteFallido)
            return estado;
        j.AbreObjeto();
        if (varios) {
            j.Clave("fichero");
            j.Texto(fichero);
            j.Clave("estado");
            j.Entero(f.estado);
        }
        MiembrosJson(j, f);
        j.CierraObjeto();
        saca();
    }
    if (varios)
        j.CierraLista();
    saca();
    salida << '\n';
    return Terminada(salida, errores, estado);
}

} // namespace

bool PideLineaOrdenes(int argc, char** argv)
{
    // Un único argumento que no es una opción es el fichero que abre el
    // programa de escritorio.
    return argc > 2 || (argc == 2 && argv[1][0] == '-');
}

std::vector<std::string> ArgumentosLote(int argc, char** argv)
{
    return {argv, argv + argc};
}

bool PideVentanas(const std::vector<std::string>& argumentos)
{
    PeticionLote p;
    return PideTramosLote(argumentos) ||
           (!LeeArgumentosLote(argumentos, p) && (p.pdf || p.memoria));
}

int EjecutaLineaOrdenesSinVentanas(int argc, char** argv, std::ostream& salida,
                                   std::ostream& errores)
{
    // Sin Qt: nada de lo que hace lo necesita, y cargar sus bibliotecas cuesta
    // más que el cálculo.
    return EjecutaLineaOrdenesCon(ArgumentosLote(argc, argv), salida, errores, nullptr);
}

int EjecutaLineaOrdenesCon(const std::vector<std::string>& argumentos, std::ostream& salida,
                           std::ostream& errores, const VentanasLote* ventanas)
{
    if (PideTramosLote(argumentos)) { // con las ventanas (PideVentanas): imprime y exporta
        if (ventanas)
            return ventanas->tramos(argumentos, salida, errores);
        errores << NombrePrograma << ": " << TextoSinVentanas << '\n';
        return EstadoLoteFallido;
    }
    PeticionLote p;
    std::optional<std::string> uso = LeeArgumentosLote(
        argumentos.empty() ? std::vector<std::string>{NombrePrograma} : argumentos, p);
    if (!uso && !p.ayuda && !p.version)
        uso = CompruebaSalidasLote(p);
    if (uso) {
        errores << NombrePrograma << ": " << TextoVisible(*uso) << '\n'
                << "Pruebe «" << NombrePrograma << " --help» para ver el uso.\n";
        return EstadoLoteUsoIncorrecto;
    }
    if (p.ayuda) {
        salida << TextoAyudaLote;
        return Terminada(salida, errores, EstadoLoteCorrecto);
    }
    if (p.version) {
        salida << TextoVersion << '\n';
        return Terminada(salida, errores, EstadoLoteCorrecto);
    }
    if (!ventanas && (p.pdf || p.memoria)) {
        errores << NombrePrograma << ": " << TextoSinVentanas << '\n';
        return EstadoLoteFallido;
    }
    try {
        return Ejecuta(p, salida, errores, ventanas);
    } catch (const std::exception& e) {
        errores << NombrePrograma << ": " << TextoVisible(e.what()) << '\n';
        return EstadoLoteFallido;
    }
}
