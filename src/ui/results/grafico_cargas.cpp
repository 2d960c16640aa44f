#include "ui/results/grafico_cargas.h"

#include "project/formato.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/printing/impresion.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int AnchoVentana = 700;
constexpr int AltoVentana = 700;
const QSize TamanoGrafico(684, 305);

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, const QString& dibujo,
                   const QRect& caja)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    if (!dibujo.isEmpty()) {
        b->setIcon(QIcon(dibujo));
        b->setIconSize(QSize(16, 16));
    }
    b->setGeometry(caja);
    b->setAutoDefault(false);
    return b;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QRect& caja, const QFont& fuente)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    l->setFont(fuente);
    l->setGeometry(caja);
    return l;
}

} // namespace

std::string LineaInstalacionGrafico(const DatosCalculo& d)
{
    static const char* const instalaciones[3] = {"Instalación en zanja", "Instalación en terraplén",
                                                 "Instalación en zanja terraplenada"};
    std::string linea =
        d.TipoInstalacion <= ZanjaTerraplenada ? instalaciones[d.TipoInstalacion] : "";
    if (d.TipoRelleno <= DefinidoPorUsuario)
        linea += std::string("; relleno: ") + TextosRelleno[d.TipoRelleno];
    linea += "; Di = " + FormatoReal(d.Di * 1000.0L) + " mm";
    if (d.TipoInstalacion == Terraplen && d.TipoApoyo <= 2)
        linea += std::string("; apoyo de clase ") + static_cast<char>('A' + d.TipoApoyo) +
                 " (el factor de apoyo sigue a hr)";
    else
        linea += "; Fap = " + FormatoReal(d.Fap);
    return linea;
}

DibujoGrafico::DibujoGrafico(QWidget* padre) : ImagenVectorial(padre)
{
    PonMarcaImpresion(true);
}

void DibujoGrafico::PonGrafico(const ContenidoGrafico& contenido)
{
    contenido_ = contenido;
    update();
}

void DibujoGrafico::Dibuja(QPainter& pintor, const QRectF& destino) const
{
    DibujaGrafico(pintor, destino, contenido_, QSizeF(TamanoPropio()));
}

void DibujoGrafico::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    Dibuja(pintor, QRectF(rect()));
}

TGraficoCargas::TGraficoCargas(const DatosCalculo& datos, QWidget* padre)
    : VentanaModal(padre, MarcoFijo), datos_(datos)
{
    setObjectName("GraficoCargas");
    setWindowTitle("Gráfico de cargas");
    setFixedSize(AnchoVentana, AltoVentana);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    LTitulo = Etiqueta(this, "LTitulo", QRect(8, 6, 500, 20), FuenteArial(16, true));
    LTitulo->setText("Gráfico de cargas");
    LInstalacion = Etiqueta(this, "LInstalacion", QRect(8, 28, 684, 16), FuenteArial(12));
    GraficoCarga = new DibujoGrafico(this);
    GraficoCarga->setObjectName("GraficoCarga");
    GraficoCarga->setGeometry(QRect(QPoint(8, 48), TamanoGrafico));
    GraficoCarga->PonTamanoPropio(TamanoGrafico);
    GraficoCargasTubo = new DibujoGrafico(this);
    GraficoCargasTubo->setObjectName("GraficoCargasTubo");
    GraficoCargasTubo->setGeometry(QRect(QPoint(8, 356), TamanoGrafico));
    GraficoCargasTubo->PonTamanoPropio(TamanoGrafico);

    const QString impresora = ":/imagenes/botones/Impresora.svg";
    BImprimir = Boton(this, "BImprimir", "Imprimir", impresora, QRect(520, 668, 81, 25));
    BAbortar = Boton(this, "BAbortar", "Parar...", impresora, QRect(520, 668, 81, 25));
    QPalette rojo = BAbortar->palette();
    rojo.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(rojo);
    BAbortar->hide();
    CancelBtn = Boton(this, "CancelBtn", "Cancelar", ":/imagenes/botones/Cancelar.svg",
                      QRect(609, 668, 81, 25));
    connect(BImprimir, &QPushButton::clicked, this, &TGraficoCargas::BImprimirClick);
    connect(BAbortar, &QPushButton::clicked, this, &TGraficoCargas::BAbortarClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TGraficoCargas::FormShow()
{
    curvas_ = CalculaCurvasCarga(datos_);
    LInstalacion->setText(QString::fromStdString(LineaInstalacionGrafico(datos_)));
    GraficoCarga->PonGrafico(GraficoCargaCalculo(curvas_));
    GraficoCargasTubo->PonGrafico(GraficoCargas(curvas_));
}

IdentificacionPagina TGraficoCargas::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(datos_, obra_, false);
    id.documento = QString::fromUtf8("Gráficos de cargas");
    return id;
}

void TGraficoCargas::BImprimirClick()
{
    BImprimir->hide();
    BAbortar->show();
    ImprimeCopias(*this);
    BAbortar->hide();
    BImprimir->show();
}

void TGraficoCargas::BAbortarClick()
{
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
