#pragma once
// Marco: la forma rectangular de las ventanas (el recuadro de la columna de
// cotas, del cuadro de parámetros y de la clase en la memoria; las rayas de un
// píxel bajo los encabezados de las tablas). En pantalla y en papel es un
// rectángulo de contorno negro y fondo blanco que ocupa la caja del control;
// los textos que deben verse encima se crean después de él.

#include <QWidget>

class Marco : public QWidget {
    Q_OBJECT

public:
    explicit Marco(QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
