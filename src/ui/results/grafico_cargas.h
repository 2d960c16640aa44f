#pragma once
// Ventana "Gráfico de cargas": los dos gráficos de cargas de la instalación
// del registro (ui/results/graficos_carga.h), calculados al mostrarse sobre una
// copia del registro. "Imprimir" la saca en una página como las demás
// ventanas; "Cancelar" y Escape la cierran.

#include "engine/curvas_carga.h"
#include "project/datos_calculo.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/comun/ventana_modal.h"
#include "ui/printing/impresion.h"
#include "ui/results/graficos_carga.h"

#include <optional>

class QLabel;
class QPushButton;

// Un gráfico como dibujo vectorial con marca de impresión: se dibuja igual en
// pantalla y en papel. En pantalla se compone a su tamaño (al agrandar la
// ventana crece el área de trazado, no la letra) y dice la altura que hay
// bajo el puntero.
class DibujoGrafico : public ImagenVectorial {
    Q_OBJECT
public:
    explicit DibujoGrafico(QWidget* padre = nullptr);
    void PonGrafico(const ContenidoGrafico& contenido);
    const ContenidoGrafico& Grafico() const { return contenido_; }
    void Dibuja(QPainter& pintor, const QRectF& destino) const override;
    // La altura de relleno (m) del punto del control, si está sobre el área
    // de trazado tal como se dibujó la última vez.
    std::optional<double> AlturaEn(const QPointF& punto) const;

signals:
    void PunteroEn(double hr);
    void PunteroFuera();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    ContenidoGrafico contenido_;
    ZonaTrazado zona_;
};

// Tema de la ayuda de la ventana (F1 en cualquier parte de ella y "&Ayuda").
inline constexpr int ContextoAyudaGrafico = 24;

class TGraficoCargas : public VentanaModal, public VentanaIdentificada {
    Q_OBJECT
public:
    explicit TGraficoCargas(const DatosCalculo& datos, QWidget* padre = nullptr);

    // Calcula las curvas y pone los gráficos; se ejecuta al mostrarse la ventana.
    void FormShow();
    const CurvasCarga& Curvas() const { return curvas_; }

    // Primera línea del texto de la obra, para la cabecera de la página impresa.
    void PonObra(const std::string& primeraLinea) { obra_ = primeraLinea; }
    IdentificacionPagina Identificacion() const override;

    void BImprimirClick();
    void BAbortarClick();

    // Los valores de las curvas en la altura bajo el puntero (TextoValoresAltura).
    void MuestraValores(double hr, bool cargas);

    QLabel* LTitulo;
    QLabel* LInstalacion;
    DibujoGrafico* GraficoCarga;
    DibujoGrafico* GraficoCargasTubo;
    QLabel* LValores;
    QPushButton* BImprimir;
    QPushButton* BAbortar;
    QPushButton* CancelBtn; // "Cerrar"
    QPushButton* HelpBtn;   // "&Ayuda": el tema ContextoAyudaGrafico, como F1 en la ventana

protected:
    void AlMostrarse() override { FormShow(); }

private:
    const DatosCalculo& datos_;
    CurvasCarga curvas_;
    std::string obra_;
};

// Línea de la instalación de la ventana: tipo, relleno y factor de apoyo.
std::string LineaInstalacionGrafico(const DatosCalculo& d);
