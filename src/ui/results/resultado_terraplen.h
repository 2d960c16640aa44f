#pragma once
// Tabla de resultados en terraplén: carga de cálculo y clase mínima para las
// clases de apoyo A, B y C (filas) y los seis rellenos (columnas), con el
// factor de proyección n para el que se calcularon. Las celdas se llaman L011
// a L036. Pulsar el icono de una clase abre el panel de zoom con su dibujo
// ampliado y sus medidas.

#include "ui/results/ventana_resultados.h"

class ImagenVectorial;
class QLabel;
class QPushButton;

class TResultadoTerraplen : public VentanaResultados {
    Q_OBJECT
public:
    explicit TResultadoTerraplen(DatosCalculo& d, QWidget* padre = nullptr);

    QLabel* LFactorN = nullptr;

    // Panel de zoom y su contenido.
    QWidget* Panel = nullptr;
    ImagenVectorial* ImagenPanel = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* L4 = nullptr;
    QPushButton* OKButton = nullptr;

    void FormShow() override;
    void Zoom(int fila) override;

private:
    void CreaPanelZoom();
};
