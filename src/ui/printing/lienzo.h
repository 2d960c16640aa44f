#pragma once
// Lienzo de la página impresa: lo que la impresión de una ventana necesita del
// dispositivo (fijar la fuente de impresora, medir textos con ella y dibujar
// rectángulos, textos y dibujos vectoriales). La página se compone primero como
// una lista de operaciones (`Pagina`) y luego se saca de una vez a la impresora;
// las pruebas pueden registrar lo que se dibuja con un lienzo propio.

#include "ui/printing/geometria_impresion.h"
#include "ui/printing/identificacion_pagina.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class ImagenVectorial;
class QPainter;
class QPaintDevice;

class Lienzo {
public:
    virtual ~Lienzo() = default;
    // Fuente de impresora para los textos siguientes (tamaño en píxeles de impresora).
    virtual void PonFuente(const QFont& fuente) = 0;
    // La fuente en uso.
    virtual QFont Fuente() const = 0;
    // Dispositivo cuyas métricas se usan (para la resolución); puede ser nullptr.
    virtual const QPaintDevice* Dispositivo() const = 0;
    // Ancho y alto de un texto con la fuente en uso.
    virtual QSize MedidaTexto(const QString& texto) const = 0;
    // Rectángulo L, T, R, B de contorno negro y fondo blanco.
    virtual void Rectangulo(const Caja& caja) = 0;
    // Texto en negro con su esquina superior izquierda en x, y.
    virtual void Texto(int x, int y, const QString& texto) = 0;
    // Dibujo vectorial estirado al rectángulo dado.
    virtual void Imagen(const QRect& destino, ImagenVectorial& imagen) = 0;
};

struct OperacionPagina {
    enum class Tipo { Rectangulo, Texto, Imagen };
    Tipo tipo = Tipo::Texto;
    Caja caja;                        // Rectangulo
    QFont fuente;                     // Texto
    QPoint punto;                     // Texto: esquina superior izquierda
    QString texto;                    // Texto
    QRect destino;                    // Imagen
    QPointer<ImagenVectorial> imagen; // Imagen; si el control desaparece no se dibuja
};

struct Pagina {
    std::vector<OperacionPagina> operaciones;
    int grosorLinea = 1; // grosor del contorno de los rectángulos, en píxeles de impresora
    // Cabecera y pie de la página, en los márgenes que rodean la ventana.
    std::optional<IdentificacionPagina> identificacion;
    QRect area;    // área imprimible (0, 0, PW, PH)
    QRect ventana; // lo que ocupa la ventana en la página
};

// Lienzo que compone una `Pagina`, midiendo los textos con las métricas de un
// dispositivo (la impresora elegida; no hace falta que esté imprimiendo).
class LienzoPagina : public Lienzo {
public:
    explicit LienzoPagina(const QPaintDevice* dispositivoMedidas);
    void PonFuente(const QFont& fuente) override;
    QFont Fuente() const override { return fuente_; }
    const QPaintDevice* Dispositivo() const override { return dispositivo_; }
    QSize MedidaTexto(const QString& texto) const override;
    void Rectangulo(const Caja& caja) override;
    void Texto(int x, int y, const QString& texto) override;
    void Imagen(const QRect& destino, ImagenVectorial& imagen) override;

    Pagina& PaginaCompuesta() { return pagina_; }

private:
    const QPaintDevice* dispositivo_;
    QFont fuente_;
    Pagina pagina_;
};

// Dibuja la página con un pintor ya activo sobre la impresora.
void SacaPagina(QPainter& pintor, const Pagina& pagina);
