/*
 * Adds the two menu commands and runs them on the record held by the window's model. The PDF
 * command goes through the identification form, the save dialog, the calculation and the writing,
 * in that order, and leaves with nothing at the first step that is cancelled or fails. The actions
 * are not kept in variables: they are found again by object name.
 */
#include "ui/main/ordenes_graficos.h"

#include "project/datos_calculo.h"
#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"
#include "project/ruta_propuesta.h"
#include "ui/comun/contexto_ayuda.h"
#include "ui/main/modelo_principal.h"
#include "ui/main/ventana_principal.h"
#include "ui/memoria/anejo_tramos.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/memoria_pdf.h"
#include "ui/results/grafico_cargas.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QMenu>

void EjecutaGraficoCargas(TForm1& ventana)
{
    // The dialog lives on the stack and exec blocks until it closes, so it is destroyed on return
    // although the window is its parent.
    TGraficoCargas grafico(ventana.Modelo().Registro(), &ventana);
    const std::vector<std::string> obra = ventana.Modelo().LineasTexto(AreaTexto::Obra);
    // front() on an empty vector is undefined, hence the empty string when there are no lines.
    grafico.PonObra(obra.empty() ? std::string() : obra.front());
    grafico.exec();
}

std::optional<DocumentoMemoria> PideDocumentoMemoria()
{
    DocumentoMemoria documento = DocumentoGuardado();
    // Today's date replaces the remembered one before the form opens, and the user can still edit
    // it there.
    documento.fecha = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    std::vector<CampoFormulario> campos;
    const std::vector<std::string> valores = CamposDocumento(documento);
    // Names and values are paired by position, and DocumentoDeCampos gets the values back in the
    // same order. A new field must take the same place in all of these lists.
    for (std::size_t i = 0; i < valores.size(); ++i)
        campos.push_back({NombresCamposDocumento()[i], valores[i]});
    if (!DialogosVentanas().DialogoCampos(TituloDocumentoMemoria, campos))
        return std::nullopt;
    std::vector<std::string> escritos;
    for (const CampoFormulario& c : campos)
        escritos.push_back(c.valor);
    documento = DocumentoDeCampos(escritos);
    // Stored before any path is chosen, so cancelling the save dialog afterwards does not lose
    // what was typed.
    GuardaDocumento(documento);
    return documento;
}

std::optional<std::string> EjecutaMemoriaPdf(TForm1& ventana)
{
    const std::optional<DocumentoMemoria> documento = PideDocumentoMemoria();
    if (!documento)
        return std::nullopt;
    DatosCalculo& d = ventana.Modelo().Registro();
    DialogosVentanas().ProponRuta(RutaPropuesta(d.NombreFichero, "-memoria.pdf"));
    std::optional<std::string> ruta =
        DialogosVentanas().DialogoGuardarConExtension(FiltroMemoriaPdf, ExtensionMemoriaPdf);
    if (!ruta || ruta->empty())
        return std::nullopt;
    // Only a name with no suffix at all is completed: "obra" becomes "obra.pdf", while "obra.v2"
    // already has the suffix "v2" and stays as it is.
    if (QFileInfo(QString::fromStdString(*ruta)).suffix().isEmpty())
        *ruta += std::string(".") + ExtensionMemoriaPdf;
    std::optional<std::string> fallo;
    // A floating-point error in the calculation arrives as an exception, a writing failure as a
    // returned text; both are reported and end with no path.
    try {
        // Con tramos en la ventana del cálculo por tramos, su anejo.
        fallo = EscribeMemoriaPdf(
            ConAnejoTramosSesion(CalculaMemoria(d, ventana.Modelo().TextosMemoria(),
                                                QDate::currentDate(), *documento),
                                 d),
            QString::fromStdString(*ruta));
    } catch (const ErrorComaFlotante& e) {
        Dialogos().ErrorEstandar(e.what());
        return std::nullopt;
    }
    if (fallo) {
        Mensaje(TextoFalloMemoriaPdf + *ruta + ": " + *fallo, TituloAtencion, MensajeOk);
        return std::nullopt;
    }
    DialogosVentanas().OfreceAbrirPdf(*ruta);
    return ruta;
}

void ConectaGraficos(TForm1& ventana)
{
    ventana.Clculos1->addSeparator();
    QAction* grafico = ventana.Clculos1->addAction("&Gráfico de cargas");
    // OpcionGraficoCargas searches for this same name, so the two strings must change together;
    // the same holds for "MemoriaPdf1".
    grafico->setObjectName("GraficoCargas1");
    PonContextoAyuda(grafico, ContextoAyudaGrafico);
    QObject::connect(grafico, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaGraficoCargas(ventana); });
    QAction* memoria = ventana.Clculos1->addAction("Memoria en &PDF...");
    memoria->setObjectName("MemoriaPdf1");
    PonContextoAyuda(memoria, ContextoAyudaMemoriaPdf);
    QObject::connect(memoria, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaMemoriaPdf(ventana); });
}

QAction* OpcionGraficoCargas(const TForm1& ventana)
{
    return ventana.findChild<QAction*>("GraficoCargas1");
}

QAction* OpcionMemoriaPdf(const TForm1& ventana)
{
    return ventana.findChild<QAction*>("MemoriaPdf1");
}
