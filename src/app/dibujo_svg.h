#pragma once
// Dibujo vectorial (SVG) ocupando el rectángulo del control. Si el fichero no
// existe el control queda vacío.

#include <QString>
#include <QWidget>

class QSvgRenderer;

class DibujoSvg : public QWidget {
    Q_OBJECT
public:
    // Con mantenProporcion el dibujo se escala sin deformarse y se centra; sin
    // ella se estira hasta llenar el control.
    explicit DibujoSvg(const QString& ruta, QWidget* padre = nullptr, bool mantenProporcion = true);

    bool valido() const;
    QString ruta() const { return ruta_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString ruta_;
    QSvgRenderer* dibujo_;
    bool mantenProporcion_;
};
