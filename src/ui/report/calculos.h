#pragma once
// Memoria de cálculo de una instalación: una ventana blanca de tamaño fijo
// compuesta como una página impresa. El contenido lo calcula CalculaInforme
// (contenido_informe.h) cada vez que se muestra; la ventana solo lo coloca.

#include "project/datos_calculo.h"
#include "ui/printing/impresion.h"
#include "ui/comun/ventana_modal.h"
#include "ui/report/contenido_informe.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ImagenVectorial;
class Marco;

// Las etiquetas hijas directas de la ventana con los nombres dados. Falta una:
// std::logic_error con su nombre (la memoria no puede dejar una línea en blanco).
std::map<std::string, QLabel*> EtiquetasPorNombre(QWidget& ventana,
                                                  const std::vector<std::string>& nombres);

class TCalculos : public VentanaModal, public VentanaIdentificada {
    Q_OBJECT
public:
    // Memoria sobre el registro dado con los textos de la ventana principal.
    explicit TCalculos(const TextosVentanaPrincipal& textos, DatosCalculo& datos,
                       QWidget* padre = nullptr);
    ~TCalculos() override;

    // Calcula el contenido (mensaje del cálculo incluido, por Mensaje) y lo pone
    // en los controles. Se ejecuta al mostrarse la ventana.
    void FormShow();
    // Contenido de la última vez que se mostró.
    const ContenidoInforme& Contenido() const { return contenido_; }

    // Cabecera y pie de la página impresa.
    IdentificacionPagina Identificacion() const override;

    // "Imprimir": oculta el botón, muestra "Parar...", imprime y los vuelve a cambiar.
    void BImprimirClick();
    // "Parar...": detiene la impresión en curso.
    void BAbortarClick();

    // Controles con nombre, en el orden de creación.
    QLabel* LVersion;
    QPlainTextEdit* DObra;
    QPlainTextEdit* DSeccion;
    QPlainTextEdit* DCLiente;
    QLabel* LInstalacion;
    ImagenVectorial* Image1;
    QLabel* LRelleno;
    QLabel* LBase;
    Marco* FrameCotas;
    QLabel* Lh1r;
    QLabel* Lh2r;
    QLabel* LDde;
    QLabel* LDdi;
    QLabel* LDEs;
    QLabel* LDhr;
    QLabel* LDh1r;
    QLabel* LDH2r;
    QLabel* LDa;
    QLabel* LDb;
    QLabel* LDc;
    QLabel* LDC2;
    QLabel* Lc1;
    QLabel* LTalud;
    QLabel* LResguardo;
    ImagenVectorial* FormulaCargaRelleno;
    Marco* FrameParametros;
    QLabel* LDFap;
    QLabel* LDgamma;
    QLabel* LDLambda;
    QLabel* LDH0_1;
    QLabel* LDH0;
    QLabel* LDQ1;
    QLabel* LTrafico;
    QLabel* LDQ2;
    QLabel* LPuntual;
    QLabel* LDQ3;
    QLabel* LSup;
    QLabel* LDQ4;
    QLabel* LDQtotal;
    QLabel* LDCarga;
    Marco* FrameClase;
    QLabel* LDres;
    QLabel* LDhrMax;
    QPushButton* BImprimir;
    QPushButton* BAbortar;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

protected:
    void AlMostrarse() override;

private:
    void CreaControles();
    void PonContenido();

    TextosVentanaPrincipal textos_;
    DatosCalculo& datos_;
    ContenidoInforme contenido_;
    // Las etiquetas de NombresEtiquetasInforme, por su nombre.
    std::map<std::string, QLabel*> etiquetas_;
};
