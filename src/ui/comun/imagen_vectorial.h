#pragma once
// Control de dibujo vectorial: muestra un SVG (de un recurso, de unos bytes o de
// un QSvgRenderer compartido) en su caja. Tiene un tamaño propio pw × ph en
// píxeles de pantalla (el del dibujo, salvo que se fije otro) y una marca de
// impresión: solo los dibujos marcados salen en la página impresa, siempre con
// sus propias proporciones (ver ui/printing/impresion.h).

#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

// Dibuja el SVG estirado al rectángulo. Los textos del dibujo toman su letra
// solo del dibujo: la del pintor (la de lo último que pintó, quizá en negrita)
// no les llega.
void DibujaSvg(QPainter& pintor, QSvgRenderer& dibujo, const QRectF& destino);

class ImagenVectorial : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool marcaImpresion READ MarcaImpresion WRITE PonMarcaImpresion)

public:
    // Cómo ocupa el dibujo la caja del control en pantalla.
    enum class Ajuste {
        Estirada,     // estirado a toda la caja (por defecto)
        Proporcional, // lo mayor que cabe con sus proporciones, desde la esquina superior izquierda
        TamanoPropio, // a su tamaño propio desde la esquina superior izquierda, recortado
    };

    explicit ImagenVectorial(QWidget* padre = nullptr);
    // Atajo: carga el recurso dado (p. ej. ":/imagenes/informe/IZanja.svg").
    explicit ImagenVectorial(const QString& recurso, QWidget* padre = nullptr);
    ~ImagenVectorial() override;

    // Carga un SVG de un recurso o fichero; el tamaño propio pasa a ser el del
    // dibujo. Devuelve false (y queda vacío) si no se puede leer.
    bool PonRecurso(const QString& ruta);
    bool PonSvg(const QByteArray& svg);
    // Usa un dibujo ya cargado, compartido con quien lo dio.
    void PonDibujo(std::shared_ptr<QSvgRenderer> dibujo);
    // Toma el dibujo y el tamaño propio de otro control (p. ej. copiar el croquis
    // elegido en `Image1`). No copia el ajuste ni la marca de impresión.
    void CopiaImagen(const ImagenVectorial& origen);
    void Vacia();
    bool TieneDibujo() const;
    std::shared_ptr<QSvgRenderer> Dibujo() const { return dibujo_; }

    // Tamaño propio pw × ph en píxeles de pantalla.
    QSize TamanoPropio() const { return tamanoPropio_; }
    void PonTamanoPropio(const QSize& tamano);

    Ajuste AjusteImagen() const { return ajuste_; }
    void PonAjuste(Ajuste ajuste);

    bool MarcaImpresion() const { return marcaImpresion_; }
    void PonMarcaImpresion(bool marca) { marcaImpresion_ = marca; }

    // Dibuja el dibujo estirado al rectángulo dado; sirve a la pantalla y a la
    // impresora. Una subclase puede dibujar otra cosa (un dibujo que dependa de
    // valores) redefiniéndolo.
    virtual void Dibuja(QPainter& pintor, const QRectF& destino) const;

    QSize sizeHint() const override;

signals:
    // Pulsación con el botón izquierdo dentro del control (los iconos de zoom).
    void Pulsada();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::shared_ptr<QSvgRenderer> dibujo_;
    QSize tamanoPropio_;
    Ajuste ajuste_ = Ajuste::Estirada;
    bool marcaImpresion_ = false;
    bool pulsando_ = false;
};
