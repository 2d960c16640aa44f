/*
 * Connects the batch command line, which works with byte strings and plain function pointers, to
 * the windows that calculate and print. Each function in the table builds its window or content,
 * uses it without a screen and hands back a result or a failure text. The two EjecutaLineaOrdenes
 * overloads create the right application object, turn the arguments back into bytes and pass the
 * table on. PreparaLineaOrdenes has to run before them, while no application object exists yet.
 */
#include "app/lote_ventanas.h"

#include "app/aplicacion.h"
#include "app/argumentos_bytes.h"
#include "app/argumentos_lote.h"
#include "app/interaccion_lote_ventanas.h"
#include "app/linea_ordenes.h"
#include "app/lote.h"
#include "app/lote_memoria.h"
#include "app/lote_tramos.h"
#include "app/pdf_lote.h"
#include "engine/tabla_diametros.h"
#include "ui/memoria/anejo_tramos.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/documento_memoria.h"
#include "ui/printing/impresion.h"
#include "ui/report/calculos.h"
#include "ui/results/resultado_diametros.h"
#include "ui/results/ventana_resultados.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// The window is shown once, in the constructor, and lives as long as this object, so Contenido and
// Imprime work on the same calculated state.
class InformeVentana : public InformeLote {
public:
    InformeVentana(const TextosVentanaPrincipal& textos, DatosCalculo& d) : ventana_(textos, d)
    {
        MuestraSinPantalla(ventana_);
    }
    ContenidoInforme Contenido() const override { return ventana_.Contenido(); }
    std::optional<std::string> Imprime(const std::string& pdf) override
    {
        return ImprimePdf(ventana_, ArgumentoDeBytes(pdf));
    }

private:
    TCalculos ventana_;
};

std::unique_ptr<InformeLote> Informe(const TextosVentanaPrincipal& textos, DatosCalculo& d)
{
    return std::make_unique<InformeVentana>(textos, d);
}

// The table window is a temporary that lasts until the end of the full expression, so it is still
// alive while ImprimePdf uses it.
std::optional<std::string> Tabla(DatosCalculo& d, const std::string& obra, const std::string& pdf)
{
    return ImprimePdf(*TablaSinPantalla(d, obra), ArgumentoDeBytes(pdf));
}

// Las páginas de la tabla por diámetros impresas como las imprime "Imprimir"
// (en A4, en horizontal si la hoja de la primera es más ancha que alta); si no
// se pudo imprimir devuelve el fallo como ImprimePdf y deja la tabla sin tocar.
std::optional<std::string> Diametros(const DatosCalculo& d, const std::string& obra,
                                     const std::string& pdf, TablaDiametros& tabla)
{
    TResultadoDiametros ventana(d);
    ventana.PonObra(obra);
    MuestraSinPantalla(ventana);
    const auto hojas = ventana.PaginasImpresion();
    std::vector<QWidget*> paginas;
    // paginas only borrows the sheets; hojas owns them and must outlive the printing. At least one
    // sheet is needed, because the orientation is taken from the first.
    for (const auto& hoja : hojas)
        paginas.push_back(hoja.get());
    if (auto fallo =
            ImprimePdf(paginas, ArgumentoDeBytes(pdf), OrientacionImpresion(*hojas.front())))
        return fallo;
    tabla = ventana.Tabla();
    return std::nullopt;
}

// Owns the content, so its JSON can be written after the function that calculated it has returned.
class MemoriaCalculada : public MemoriaCompletaLote {
public:
    explicit MemoriaCalculada(ContenidoMemoria memoria) : memoria_(std::move(memoria)) {}
    void Miembros(EscritorJson& j) const override { MiembrosMemoriaJson(j, memoria_); }

private:
    ContenidoMemoria memoria_;
};

ResultadoMemoriaLote Memoria(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                             const PeticionLote& p, std::ostream& errores)
{
    ResultadoMemoriaLote r;
    std::vector<ApartadoMemoria> anexos;
    if (p.tramos) { // el cálculo por tramos como anejo (lote_tramos.h)
        const auto tramos = TramosDeFicheroLote(d, ArgumentoDeBytes(*p.tramos), errores);
        // Returns with neither memoria nor fallo, because the reason has already gone to errores
        // and a fallo would make it appear twice. Bad rows do not stop the work: they are only
        // counted in erroresLectura.
        if (!tramos)
            return r;
        r.erroresLectura = static_cast<int>(tramos->lectura.errores.size());
        anexos.push_back(AnejoTramos(*tramos));
    }
    std::optional<QString> pdf;
    if (p.pdf)
        pdf = ArgumentoDeBytes(*p.pdf);
    ContenidoMemoria memoria;
    if (const auto fallo = MemoriaLote(d, textos, pdf, memoria, DocumentoDeCampos(p.documento),
                                       std::move(anexos))) {
        r.fallo = fallo->texto;
        r.falloEnPdf = fallo->enPdf;
        return r;
    }
    r.memoria = std::make_unique<MemoriaCalculada>(std::move(memoria));
    return r;
}

int Tramos(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    QStringList a;
    for (const std::string& argumento : argumentos)
        a << ArgumentoDeBytes(argumento);
    return EjecutaTramosLote(a, salida, errores);
}

} // namespace

const VentanasLote& VentanasDelPrograma()
{
    // The members are filled by position, so this order must follow the declaration of
    // VentanasLote. Being static, the table outlives every reference handed out.
    static const VentanasLote ventanas{Informe, Tabla,  Diametros,
                                       Memoria, Tramos, TextoFalloImpresora};
    return ventanas;
}

void PreparaLineaOrdenes()
{
    // Qt reads this variable when the graphical application is created, so it must be set earlier.
    // A platform already chosen in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // La salida de errores es solo del programa: los avisos de Qt no salen.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    });
}

int EjecutaLineaOrdenes(const QStringList& argumentos, std::ostream& salida, std::ostream& errores)
{
    std::vector<std::string> bytes;
    for (const QString& a : argumentos)
        bytes.push_back(BytesArgumento(a));
    // Ningún diálogo de las ventanas espera a una persona.
    InteraccionLoteVentanas dialogos;
    return EjecutaLineaOrdenesCon(bytes, salida, errores, &VentanasDelPrograma());
}

int EjecutaLineaOrdenes(int argc, char** argv, std::ostream& salida, std::ostream& errores)
{
    const QStringList argumentos = ArgumentosDeBytes(argc, argv); // vuelven a sus bytes
    // La aplicación no ve los argumentos: no toma ninguno por suyo.
    int uno = 1;
    // Qt keeps references to the argument count and array, so both are declared before the
    // application and outlive it. The array ends in a null pointer, as argv does.
    char* programa[] = {argv[0], nullptr};
    // Widgets need the full application; other requests get a QCoreApplication, which loads no
    // graphics platform.
    if (PideVentanas(ArgumentosLote(argc, argv))) {
        Aplicacion app(uno, programa);
        return EjecutaLineaOrdenes(argumentos, salida, errores);
    }
    QCoreApplication app(uno, programa);
    return EjecutaLineaOrdenes(argumentos, salida, errores);
}
