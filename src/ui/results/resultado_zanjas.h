#pragma once
// Tabla de resultados en zanja y zanja terraplenada: carga de cálculo y clase
// mínima para los once apoyos (filas) y los seis rellenos (columnas). Las
// celdas se llaman L011 a L116. Pulsar el icono de un apoyo abre el panel de
// zoom con su dibujo ampliado y sus medidas.

#include "ui/results/ventana_resultados.h"

class ImagenVectorial;
class QLabel;
class QPushButton;

class TResultadoZanjas : public VentanaResultados {
    Q_OBJECT
public:
    explicit TResultadoZanjas(DatosCalculo& d, QWidget* padre = nullptr);

    // Panel de zoom y su contenido.
    QWidget* Panel1 = nullptr;
    ImagenVectorial* ImagenPanel = nullptr;
    QLabel* LRelleno = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* LBase = nullptr;
    QLabel* LSuelo = nullptr;
    QLabel* LRoca = nullptr;
    QPushButton* OKButton = nullptr;

    void FormShow() override;
    void Zoom(int fila) override;

private:
    void CreaEncabezadosFilas();
    void CreaPanelZoom();
};
