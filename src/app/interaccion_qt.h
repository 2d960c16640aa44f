#pragma once
// Interacción modal real, con las cajas y diálogos de Qt.

#include "project/interaccion.h"

#include <QCoreApplication>
#include <QString>

class InteraccionQt : public Interaccion {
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
};

// Los diálogos de ficheros que Qt abre por su cuenta, con los tipos de fichero y
// las fechas en español como los del programa.
void FicherosEnEspanolEnLosDialogosDeQt(QCoreApplication& aplicacion);

// Convierte un filtro "Nombre|patrón|Nombre|patrón" a la forma de Qt
// "Nombre (patrón);;Nombre (patrón)".
QString FiltroQt(const std::string& filtro);
