#include "app/lote_ventanas.h"

#include "app/aplicacion.h"
#include "app/argumentos_bytes.h"
#include "app/interaccion_lote_ventanas.h"
#include "app/lote.h"
#include "app/pdf_lote.h"
#include "engine/tabla_diametros.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/report/calculos.h"
#include "ui/results/resultado_diametros.h"
#include "ui/results/ventana_resultados.h"

#include <vector>

namespace {

class InformeVentana : public InformeLote {
public:
    InformeVentana(const TextosVentanaPrincipal& textos, DatosCalculo& d) : ventana_(textos, d)
    {
        MuestraSinPantalla(ventana_);
    }
    ContenidoInforme Contenido() const override { return ventana_.Contenido(); }
    std::optional<std::string> Imprime(const QString& pdf) override
    {
        return ImprimePdf(ventana_, pdf);
    }

private:
    TCalculos ventana_;
};

std::unique_ptr<InformeLote> Informe(const TextosVentanaPrincipal& textos, DatosCalculo& d)
{
    return std::make_unique<InformeVentana>(textos, d);
}

std::optional<std::string> Tabla(DatosCalculo& d, const std::string& obra, const QString& pdf)
{
    return ImprimePdf(*TablaSinPantalla(d, obra), pdf);
}

} // namespace

std::optional<std::string> TablaDiametrosLote(const DatosCalculo& d, const std::string& obra,
                                              const std::optional<QString>& pdf,
                                              TablaDiametros& tabla)
{
    if (!pdf) {
        tabla = CalculaTablaDiametros(d);
        return std::nullopt;
    }
    TResultadoDiametros ventana(d);
    ventana.PonObra(obra);
    MuestraSinPantalla(ventana);
    const auto hojas = ventana.PaginasImpresion();
    std::vector<QWidget*> paginas;
    for (const auto& hoja : hojas)
        paginas.push_back(hoja.get());
    if (auto fallo = ImprimePdf(paginas, *pdf, OrientacionImpresion(*hojas.front())))
        return fallo;
    tabla = ventana.Tabla();
    return std::nullopt;
}

const VentanasLote& VentanasDelPrograma()
{
    static const VentanasLote ventanas{Informe,
                                       Tabla,
                                       TablaDiametrosLote,
                                       MemoriaLote,
                                       MiembrosMemoriaJson,
                                       EjecutaTramosLote,
                                       TramosDeFicheroLote,
                                       AnejoTramos};
    return ventanas;
}

int EjecutaLineaOrdenes(const QStringList& argumentos, std::ostream& salida, std::ostream& errores)
{
    // Ningún diálogo de las ventanas espera a una persona.
    InteraccionLoteVentanas dialogos;
    return EjecutaLineaOrdenesCon(argumentos, salida, errores, &VentanasDelPrograma());
}

int EjecutaLineaOrdenes(int argc, char** argv, std::ostream& salida, std::ostream& errores)
{
    const QStringList argumentos = ArgumentosDeBytes(argc, argv);
    // La aplicación no ve los argumentos: no toma ninguno por suyo.
    int uno = 1;
    char* programa[] = {argv[0], nullptr};
    if (PideVentanas(argumentos)) {
        Aplicacion app(uno, programa);
        return EjecutaLineaOrdenes(argumentos, salida, errores);
    }
    QCoreApplication app(uno, programa);
    return EjecutaLineaOrdenes(argumentos, salida, errores);
}
