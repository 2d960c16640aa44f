/*
 * Prints windows to PDF without showing them on a screen. A window is first laid out by
 * MuestraSinPantalla, and both ImprimePdf overloads then share one printer setup, differing only
 * in whether they print a whole window or a list of pages.
 */
#include "app/pdf_lote.h"

#include "project/datos_calculo.h"
#include "ui/printing/impresion.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <functional>

// The attribute must be set before show(), which then runs the usual layout and show events
// without a visible window.
void MuestraSinPantalla(QWidget& ventana)
{
    ventana.setAttribute(Qt::WA_DontShowOnScreen);
    ventana.show();
}

std::unique_ptr<VentanaResultados> TablaSinPantalla(DatosCalculo& d, const std::string& obra)
{
    std::unique_ptr<VentanaResultados> tabla;
    // Any installation other than Terraplen gets the trench table.
    if (d.TipoInstalacion == Terraplen)
        tabla = std::make_unique<TResultadoTerraplen>(d);
    else
        tabla = std::make_unique<TResultadoZanjas>(d);
    tabla->PonObra(obra);
    MuestraSinPantalla(*tabla);
    // LZoom may be null; when present it is hidden so that it does not appear on the printed page.
    if (tabla->LZoom)
        tabla->LZoom->hide();
    return tabla;
}

namespace {

// El trabajo que da `imprime` sobre una impresora PDF A4 con esa orientación.
std::optional<std::string>
ImprimePdfCon(const QString& ruta, QPageLayout::Orientation orientacion,
              const std::function<ResultadoImpresion(SalidaImpresion&)>& imprime)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(orientacion);
    SalidaImpresora salida(impresora);
    if (imprime(salida) == ResultadoImpresion::Impresa)
        return std::nullopt;
    // Failure has two forms: a text with the file error, or an empty string when no reason is
    // known. Callers must therefore test the optional, not the text.
    if (salida.ErrorFichero())
        return TextoFalloPdfLote + *salida.ErrorFichero();
    return std::string();
}

} // namespace

std::optional<std::string> ImprimePdf(QWidget& ventana, const QString& ruta,
                                      QPageLayout::Orientation orientacion)
{
    return ImprimePdfCon(ruta, orientacion, [&ventana](SalidaImpresion& salida) {
        return ImprimeVentana(ventana, salida);
    });
}

std::optional<std::string> ImprimePdf(const std::vector<QWidget*>& paginas, const QString& ruta,
                                      QPageLayout::Orientation orientacion)
{
    return ImprimePdfCon(ruta, orientacion, [&paginas](SalidaImpresion& salida) {
        return ImprimePaginas(paginas, salida);
    });
}
