#pragma once
// Interacción modal real, con las cajas y diálogos de Qt: las cajas de mensaje
// y de error (project/interaccion.h) y los diálogos de las ventanas
// (ui/comun/interaccion_ventanas.h). El programa la instala en los dos puntos.

#include "project/interaccion.h"
#include "ui/comun/interaccion_ventanas.h"

#include <QCoreApplication>
#include <QString>

class QFileDialog;

class InteraccionQt : public Interaccion, public InteraccionVentanas {
public:
    int Mensaje(const std::string& texto, const std::string& titulo, int botones) override;
    void ErrorEstandar(const std::string& texto) override;
    int DialogoError(const std::string& texto, bool soloCancelar) override;
    std::optional<std::string> DialogoAbrir(const std::string& filtro,
                                            const std::string& extensionDefecto) override;
    std::optional<std::string> DialogoGuardar(const std::string& filtro) override;
    std::optional<std::string> DialogoGuardarConExtension(const std::string& filtro,
                                                          const std::string& extension) override;
    bool DialogoCampos(const std::string& titulo, std::vector<CampoFormulario>& campos) override;
    bool DialogoImprimir(QPrinter& impresora) override;
    bool ConfiguraImpresora(QPrinter& impresora) override;
    bool HayImpresoras() override;
    void MuestraAyuda(int contexto) override;
    // La carpeta de la ruta propuesta (o, sin ella, la última carpeta usada en un
    // diálogo de ficheros, que se recuerda en los ajustes) y su nombre.
    void ProponRuta(const std::string& ruta) override;
    // Abre el PDF con QDesktopServices.
    bool OfreceAbrirPdf(const std::string& ruta) override;

private:
    // Pone en el diálogo la ruta propuesta y la olvida.
    void Propone(QFileDialog& dialogo);
    // Recuerda la carpeta del fichero elegido y devuelve su ruta.
    std::optional<std::string> Elegido(QFileDialog& dialogo);

    std::string propuesta_;
};

// Los diálogos de ficheros que Qt abre por su cuenta, con los tipos de fichero y
// las fechas en español como los del programa.
void FicherosEnEspanolEnLosDialogosDeQt(QCoreApplication& aplicacion);

// Convierte un filtro "Nombre|patrón|Nombre|patrón" a la forma de Qt
// "Nombre (patrón);;Nombre (patrón)".
QString FiltroQt(const std::string& filtro);
