#include "ui/results/resultado_diametros.h"

#include "engine/resultados.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/comun/ventanas.h"
#include "ui/printing/identificacion_pagina.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Medidas de la hoja, en píxeles.
constexpr int Margen = 8;
constexpr int AnchoAlturas = 52; // columna de las alturas
constexpr int PasoColumnas = 60; // una columna y su separación de un píxel
constexpr int PasoFilas = 31;    // una fila y su separación
constexpr int AltoCelda = 30;
constexpr int AltoLinea = 15;   // cada línea de una celda o de un encabezado
constexpr int ArribaTabla = 72; // bajo el título y las dos líneas de condiciones

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QPushButton* Boton(QWidget* padre, const QString& texto, const char* nombre, const char* dibujo)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setIcon(QIcon(QString(":/imagenes/botones/%1.svg").arg(dibujo)));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* CampoAltura(QWidget* padre, long double valor, const char* nombre)
{
    auto* e = new QLineEdit(Q(FormatoReal(valor)), padre);
    e->setObjectName(nombre);
    e->setFixedWidth(56);
    return e;
}

// Una parte fija de la hoja dibujada sobre el desplazamiento: la hoja se pinta
// en ella a partir del origen dado.
class FranjaFija : public QWidget {
public:
    FranjaFija(QScrollArea& area, const char* nombre) : QWidget(&area), area_(area)
    {
        setObjectName(nombre);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // Se ve en `caja` (coordenadas del desplazamiento) con la hoja desde `origen`.
    void Pon(bool ver, const QRect& caja, const QPoint& origen)
    {
        origen_ = origen;
        setGeometry(caja);
        setVisible(ver && !caja.isEmpty());
        if (isVisible()) {
            raise();
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (QWidget* hoja = area_.widget())
            QPainter(this).drawPixmap(0, 0, hoja->grab(QRect(origen_, size())));
    }

private:
    QScrollArea& area_;
    QPoint origen_;
};

} // namespace

HojaDiametros::HojaDiametros(const TablaDiametros& tabla, const DatosCalculo& d,
                             const std::string& obra, QWidget* padre)
    : QWidget(padre), datos_(d), obra_(obra), columnas_(tabla.diametros.size())
{
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorHojaDiametros);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    const int ancho = Margen + AnchoAlturas + static_cast<int>(columnas_) * PasoColumnas + Margen;
    const int altoEncabezado = tabla.terraplen ? AltoLinea + 3 : 2 * AltoLinea + 3;
    const int arribaFilas = ArribaTabla + altoEncabezado + 2;
    const int filas = static_cast<int>(tabla.alturas.size());
    setFixedSize(ancho, arribaFilas + filas * PasoFilas + Margen);
    zonaEncabezados_ = QRect(0, ArribaTabla, ancho, arribaFilas - ArribaTabla);
    zonaAlturas_ = QRect(0, arribaFilas, Margen + AnchoAlturas, filas * PasoFilas + Margen);

    // En el orden en que salen en papel: nada se monta sobre otra cosa salvo los
    // textos de las celdas y de la altura marcada, creados después de su fondo.
    const int anchoTexto = ancho - 2 * Margen;
    Etiqueta("Clase mínima del tubo por diámetro y altura de relleno",
             QRect(Margen, Margen, anchoTexto, 18), FuenteArial(14, true), Qt::AlignLeft);
    const std::vector<std::string> condiciones = CondicionesTablaDiametros(d);
    for (std::size_t i = 0; i < condiciones.size(); ++i)
        Etiqueta(Q(condiciones[i]), QRect(Margen, 30 + static_cast<int>(i) * 17, anchoTexto, 16),
                 FuenteArial(12), Qt::AlignLeft);

    Etiqueta(
        "hr (m)",
        QRect(Margen, ArribaTabla + altoEncabezado - AltoLinea - 2, AnchoAlturas - 6, AltoLinea),
        FuenteArial(11, true), Qt::AlignRight);
    for (std::size_t c = 0; c < columnas_; ++c) {
        const int x = Margen + AnchoAlturas + static_cast<int>(c) * PasoColumnas;
        const bool actual = tabla.columnaActual == c;
        const QColor fondo = actual ? ColorMarcaDiametros : QColor();
        diametros_.push_back(Etiqueta(Q(TextoDiametro(tabla.diametros[c])),
                                      QRect(x, ArribaTabla, PasoColumnas - 1, AltoLinea + 2),
                                      FuenteArial(12, actual), Qt::AlignHCenter, fondo));
        if (const auto& b = tabla.anchos[c])
            anchos_.push_back(
                Etiqueta(Q(TextoAnchoColumna(*b)),
                         QRect(x, ArribaTabla + AltoLinea + 2, PasoColumnas - 1, AltoLinea),
                         FuenteArial(11, actual), Qt::AlignHCenter));
    }

    for (auto* v : {&fondos_, &cargas_, &clases_})
        v->reserve(static_cast<std::size_t>(filas) * columnas_);
    for (std::size_t f = 0; f < tabla.alturas.size(); ++f) {
        const int y = arribaFilas + static_cast<int>(f) * PasoFilas;
        const bool actual = tabla.filaActual == f;
        // En papel un texto empieza arriba en su caja: la de la altura tiene
        // el alto de su línea, en medio de la fila, y la marca va en su fondo.
        const QRect fila(Margen, y, AnchoAlturas - 4, AltoCelda);
        if (actual)
            Etiqueta(QString(), fila, FuenteArial(12), Qt::AlignLeft, ColorMarcaDiametros);
        alturas_.push_back(Etiqueta(Q(TextoAltura(tabla.alturas[f])),
                                    QRect(fila.x(), y + (AltoCelda - 17) / 2, fila.width(), 17),
                                    FuenteArial(12, actual), Qt::AlignCenter));
        for (std::size_t c = 0; c < columnas_; ++c) {
            const int x = Margen + AnchoAlturas + static_cast<int>(c) * PasoColumnas;
            const CeldaDiametro& celda = tabla.celdas[f][c];
            // El fondo de color (en papel, su recuadro) y encima la carga y la
            // clase, alineadas a la derecha algo dentro del recuadro.
            fondos_.push_back(Etiqueta(QString(), QRect(x, y, PasoColumnas - 1, AltoCelda),
                                       FuenteArial(11), Qt::AlignLeft,
                                       QColor(celda.color.r, celda.color.g, celda.color.b)));
            cargas_.push_back(Etiqueta(Q(TextoCargaCelda(celda.carga)),
                                       QRect(x, y + 1, PasoColumnas - 5, AltoLinea),
                                       FuenteArial(11), Qt::AlignRight | Qt::AlignVCenter));
            clases_.push_back(Etiqueta(Q(TextoClaseCelda(celda.carga)),
                                       QRect(x, y + AltoLinea, PasoColumnas - 5, AltoLinea),
                                       FuenteArial(11, true), Qt::AlignRight | Qt::AlignVCenter));
        }
    }
}

QLabel* HojaDiametros::Etiqueta(const QString& texto, const QRect& caja, const QFont& fuente,
                                Qt::Alignment alineacion, const QColor& fondo)
{
    auto* l = new QLabel(this);
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    l->setFont(fuente);
    l->setAlignment(alineacion);
    l->setGeometry(caja);
    if (fondo.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fondo);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    return l;
}

QLabel* HojaDiametros::DeCelda(const std::vector<QLabel*>& etiquetas, std::size_t fila,
                               std::size_t columna) const
{
    const std::size_t i = fila * columnas_ + columna;
    return columna < columnas_ && i < etiquetas.size() ? etiquetas[i] : nullptr;
}

QLabel* HojaDiametros::Fondo(std::size_t fila, std::size_t columna) const
{
    return DeCelda(fondos_, fila, columna);
}

QLabel* HojaDiametros::Carga(std::size_t fila, std::size_t columna) const
{
    return DeCelda(cargas_, fila, columna);
}

QLabel* HojaDiametros::Clase(std::size_t fila, std::size_t columna) const
{
    return DeCelda(clases_, fila, columna);
}

QLabel* HojaDiametros::Diametro(std::size_t columna) const
{
    return columna < diametros_.size() ? diametros_[columna] : nullptr;
}

QLabel* HojaDiametros::Ancho(std::size_t columna) const
{
    return columna < anchos_.size() ? anchos_[columna] : nullptr;
}

QLabel* HojaDiametros::Altura(std::size_t fila) const
{
    return fila < alturas_.size() ? alturas_[fila] : nullptr;
}

IdentificacionPagina HojaDiametros::Identificacion() const
{
    IdentificacionPagina id = IdentificacionDe(datos_, obra_, false);
    id.documento = QString::fromUtf8("Tabla por diámetros");
    return id;
}

std::vector<std::unique_ptr<HojaDiametros>>
HojasImpresion(const TablaDiametros& tabla, const DatosCalculo& d, const std::string& obra)
{
    std::vector<std::unique_ptr<HojaDiametros>> hojas;
    for (const TablaDiametros& parte : PartesTablaDiametros(tabla, FilasPorPaginaDiametros))
        hojas.push_back(std::make_unique<HojaDiametros>(parte, d, obra));
    return hojas;
}

QPageLayout::Orientation OrientacionImpresion(const QWidget& hoja)
{
    return hoja.width() > hoja.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TResultadoDiametros::TResultadoDiametros(const DatosCalculo& d, QWidget* padre)
    : VentanaModal(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      datos_(d)
{
    setWindowTitle(QString::fromUtf8("Tabla por diámetros"));
    setFont(FuenteArial(12));

    EditPrimera = CampoAltura(this, PrimeraAlturaDefecto, "EditPrimera");
    EditUltima = CampoAltura(this, UltimaAlturaDefecto, "EditUltima");
    EditPaso = CampoAltura(this, PasoAlturaDefecto, "EditPaso");
    BCalcular = new QPushButton("&Calcular", this);
    BCalcular->setObjectName("BCalcular");
    BCalcular->setDefault(true); // Intro en un campo recalcula

    auto* campos = new QHBoxLayout;
    campos->addWidget(new QLabel("Alturas de relleno (m):   primera", this));
    campos->addWidget(EditPrimera);
    campos->addSpacing(8);
    campos->addWidget(new QLabel(QString::fromUtf8("última"), this));
    campos->addWidget(EditUltima);
    campos->addSpacing(8);
    campos->addWidget(new QLabel("paso", this));
    campos->addWidget(EditPaso);
    campos->addSpacing(12);
    campos->addWidget(BCalcular);
    campos->addStretch();

    Desplazamiento = new QScrollArea(this);
    Desplazamiento->setObjectName("Desplazamiento");
    Desplazamiento->setWidgetResizable(false);
    EncabezadosFijos = new FranjaFija(*Desplazamiento, "EncabezadosFijos");
    AlturasFijas = new FranjaFija(*Desplazamiento, "AlturasFijas");
    EsquinaFija = new FranjaFija(*Desplazamiento, "EsquinaFija");
    Desplazamiento->viewport()->installEventFilter(this);
    for (QScrollBar* barra :
         {Desplazamiento->horizontalScrollBar(), Desplazamiento->verticalScrollBar()}) {
        connect(barra, &QScrollBar::valueChanged, this, &TResultadoDiametros::ColocaFijos);
        connect(barra, &QScrollBar::rangeChanged, this, &TResultadoDiametros::ColocaFijos);
    }

    BAbortar = Boton(this, "Parar...", "BAbortar", "Impresora");
    QPalette rojo = BAbortar->palette();
    rojo.setColor(QPalette::ButtonText, Qt::red);
    BAbortar->setPalette(rojo);
    BAbortar->hide();
    BImprimir = Boton(this, "Imprimir", "BImprimir", "Impresora");
    CancelBtn = Boton(this, "Cancelar", "CancelBtn", "Cancelar");

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BAbortar);
    botones->addWidget(BImprimir);
    botones->addWidget(CancelBtn);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addWidget(Desplazamiento, 1);
    todo->addLayout(botones);

    connect(BCalcular, &QPushButton::clicked, this, &TResultadoDiametros::BCalcularClick);
    connect(BImprimir, &QPushButton::clicked, this, &TResultadoDiametros::BImprimirClick);
    connect(BAbortar, &QPushButton::clicked, this, &TResultadoDiametros::BAbortarClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    tabla_ = CalculaTablaDiametros(datos_);
    MuestraTabla();

    // Tan grande como la hoja, sin pasar de la zona útil de la pantalla: lo que
    // no cabe se ve con las barras de desplazamiento.
    const QMargins m = todo->contentsMargins();
    const int borde = 2 * Desplazamiento->frameWidth();
    QSize deseado =
        hoja_->size() + QSize(m.left() + m.right() + borde,
                              m.top() + m.bottom() + borde + campos->sizeHint().height() +
                                  botones->sizeHint().height() + 2 * todo->spacing());
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // Fuera del marco y la barra de título; una barra de desplazamiento
        // quita sitio en la otra dirección.
        const QSize util = pantalla->availableGeometry().size() - QSize(16, 48);
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (deseado.height() > util.height())
            deseado.rwidth() += barra;
        if (deseado.width() > util.width())
            deseado.rheight() += barra;
        deseado = deseado.boundedTo(util);
    }
    resize(deseado.expandedTo(QSize(480, 320)));
}

void TResultadoDiametros::PonObra(const std::string& primeraLinea)
{
    obra_ = primeraLinea;
    MuestraTabla();
}

void TResultadoDiametros::MuestraTabla()
{
    hoja_ = new HojaDiametros(tabla_, datos_, obra_);
    hoja_->setObjectName("Hoja");
    Desplazamiento->setWidget(hoja_); // destruye la hoja anterior
    ColocaFijos();
}

void TResultadoDiametros::ColocaFijos()
{
    if (!hoja_ || !EsquinaFija)
        return;
    const QRect vista = Desplazamiento->viewport()->geometry();
    const int dx = Desplazamiento->horizontalScrollBar()->value();
    const int dy = Desplazamiento->verticalScrollBar()->value();
    const QRect encabezados = hoja_->ZonaEncabezados();
    const QRect alturas = hoja_->ZonaAlturas();
    // Cada copia aparece cuando su original ha salido de la vista por arriba o
    // por la izquierda.
    const bool arriba = dy > encabezados.top();
    const bool izquierda = dx > alturas.left();
    // La columna de las alturas empieza bajo los encabezados (fijos o no).
    const int alto = arriba ? encabezados.height() : 0;
    const int y0 = std::max(alturas.top() - dy, alto);
    static_cast<FranjaFija*>(EncabezadosFijos)
        ->Pon(arriba, QRect(vista.topLeft(), QSize(vista.width(), encabezados.height())),
              QPoint(dx, encabezados.top()));
    static_cast<FranjaFija*>(AlturasFijas)
        ->Pon(izquierda,
              QRect(vista.left(), vista.top() + y0, alturas.width(), vista.height() - y0),
              QPoint(alturas.left(), dy + y0));
    static_cast<FranjaFija*>(EsquinaFija)
        ->Pon(arriba && izquierda,
              QRect(vista.topLeft(), QSize(alturas.width(), encabezados.height())),
              QPoint(alturas.left(), encabezados.top()));
}

bool TResultadoDiametros::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Desplazamiento->viewport() && evento->type() == QEvent::Resize)
        ColocaFijos();
    return VentanaModal::eventFilter(objeto, evento);
}

bool TResultadoDiametros::BCalcularClick()
{
    const LecturaAlturas l =
        LeeAlturas(EditPrimera->text().toStdString(), EditUltima->text().toStdString(),
                   EditPaso->text().toStdString());
    if (l.error) {
        Mensaje(*l.error, TituloAtencion, MensajeOk);
        return false;
    }
    tabla_ = CalculaTablaDiametros(datos_, l.primera, l.ultima, l.paso);
    MuestraTabla();
    return true;
}

std::vector<std::unique_ptr<HojaDiametros>> TResultadoDiametros::PaginasImpresion() const
{
    return HojasImpresion(tabla_, datos_, obra_);
}

void TResultadoDiametros::BImprimirClick()
{
    const auto hojas = PaginasImpresion();
    std::vector<QWidget*> paginas;
    for (const auto& hoja : hojas)
        paginas.push_back(hoja.get());
    QPrinter& impresora = ImpresoraCompartida();
    const QPageLayout::Orientation antes = impresora.pageLayout().orientation();
    impresora.setPageOrientation(OrientacionImpresion(*hojas.front()));
    BImprimir->hide();
    BAbortar->show();
    ImprimeCopias(paginas);
    BAbortar->hide();
    BImprimir->show();
    impresora.setPageOrientation(antes);
}

void TResultadoDiametros::BAbortarClick()
{
    ParaImpresion();
    BAbortar->hide();
    BImprimir->show();
}
