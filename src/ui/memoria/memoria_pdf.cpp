#include "ui/memoria/memoria_pdf.h"

#include "engine/resultados.h"
#include "project/interaccion.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/printing/pdf_seguro.h"
#include "ui/results/graficos_carga.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QColor Color(const ColorRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

QColor ColorHex(const std::string& hex)
{
    return QColor(Q(hex));
}

QFont Letra(double puntos, bool negrita = false, bool cursiva = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    return f;
}

// Una celda de una tabla de la memoria.
struct Celda {
    QString texto;
    QColor fondo = QColor(); // inválido: sin fondo
    bool negrita = false;
    Qt::Alignment alineacion = Qt::AlignLeft;
};
using FilaTabla = std::vector<Celda>;

// Coloca los bloques de la memoria de arriba abajo, pasa de página cuando no
// caben y pone en cada página su cabecera y su pie. Sin pintor solo mide: así
// se sabe cuántas páginas salen antes de dibujar la primera.
class Compositor {
public:
    Compositor(QPainter* pintor, QPagedPaintDevice& dispositivo, const IdentificacionPagina& id,
               int paginas)
        : p_(pintor), d_(dispositivo), id_(id)
    {
        id_.paginas = paginas;
        pagina_ = QRect(0, 0, d_.width(), d_.height());
        contenido_ =
            QRect(Mm(20), Mm(22), d_.width() - Mm(20) - Mm(15), d_.height() - Mm(22) - Mm(18));
        EmpiezaPagina();
    }

    int Paginas() const { return id_.pagina; }
    int Ancho() const { return contenido_.width(); }
    int Mm(double mm) const { return static_cast<int>(mm * d_.logicalDpiX() / 25.4 + 0.5); }

    void NuevaPagina()
    {
        if (p_)
            d_.newPage();
        ++id_.pagina;
        EmpiezaPagina();
    }

    // Un bloque de alto h: a la página siguiente si no cabe en lo que queda
    // (salvo al principio de una página, donde no cabría en ninguna).
    void Reserva(int h)
    {
        if (y_ > contenido_.top() && y_ + h > contenido_.bottom())
            NuevaPagina();
    }

    void Espacio(double mm) { y_ += Mm(mm); }

    void Titulo(const QString& texto)
    {
        Parrafo(texto, Letra(15, true));
        Espacio(1.5);
    }

    // Título de apartado: va con al menos `siguiente` mm de lo que le sigue.
    void Seccion(const QString& texto, double siguiente = 25)
    {
        const QFont f = Letra(11.5, true);
        Espacio(3);
        Reserva(Alto(texto, f, Ancho()) + Mm(siguiente));
        Parrafo(texto, f);
        if (p_) {
            p_->setPen(QPen(QColor(90, 90, 90), Mm(0.2)));
            p_->drawLine(contenido_.left(), y_, contenido_.right(), y_);
        }
        Espacio(1.5);
    }

    void Parrafo(const QString& texto, const QFont& f = Letra(9.5), double sangria = 0)
    {
        const int x = contenido_.left() + Mm(sangria);
        const int w = contenido_.right() - x;
        const int h = Alto(texto, f, w);
        Reserva(h);
        if (p_) {
            p_->setFont(f);
            p_->setPen(Qt::black);
            p_->drawText(QRect(x, y_, w, h), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         texto);
        }
        y_ += h;
    }

    // Una línea con un texto a la izquierda y otro a la derecha (un concepto y su valor).
    void LineaConValor(const QString& izquierda, const QString& derecha, const QFont& f)
    {
        const int w = Ancho();
        const int wd = static_cast<int>(QFontMetricsF(f, &d_).horizontalAdvance(derecha)) + Mm(2);
        const int h = std::max(Alto(izquierda, f, w - wd), Alto(derecha, f, wd));
        Reserva(h);
        if (p_) {
            p_->setFont(f);
            p_->setPen(Qt::black);
            p_->drawText(QRect(contenido_.left(), y_, w - wd, h), Qt::TextWordWrap | Qt::AlignTop,
                         izquierda);
            p_->drawText(QRect(contenido_.right() - wd, y_, wd, h), Qt::AlignRight | Qt::AlignTop,
                         derecha);
        }
        y_ += h;
    }

    // Tabla a todo el ancho con las columnas en las proporciones dadas; la
    // primera fila es la de encabezados si `encabezado`, y se repite al pasar de página.
    void Tabla(const std::vector<double>& proporciones, const std::vector<FilaTabla>& filas,
               const QFont& f, bool encabezado)
    {
        double suma = 0;
        for (double x : proporciones)
            suma += x;
        std::vector<int> anchos;
        for (double x : proporciones)
            anchos.push_back(static_cast<int>(Ancho() * x / suma));
        const int margen = Mm(1);
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const int h = AltoFila(filas[i], anchos, f, margen);
            if (y_ > contenido_.top() && y_ + h > contenido_.bottom()) {
                NuevaPagina();
                if (encabezado && i > 0)
                    DibujaFila(filas[0], anchos, f, margen, true);
            }
            DibujaFila(filas[i], anchos, f, margen, encabezado && i == 0);
        }
    }

    // Un dibujo de `alto` mm a todo el ancho, con `dibuja` sobre su rectángulo.
    template <typename Dibuja>
    void Dibujo(double alto, Dibuja dibuja)
    {
        const int h = Mm(alto);
        Reserva(h);
        if (p_)
            dibuja(*p_, QRectF(contenido_.left(), y_, Ancho(), h));
        y_ += h;
    }

    // Un dibujo SVG de recurso a `escala` mm por píxel de su tamaño propio
    // (como mucho el ancho de la página), con sus proporciones.
    void Svg(const QString& recurso, double escala, bool centrado)
    {
        QSvgRenderer svg(recurso);
        if (!svg.isValid())
            return;
        const QSizeF propio = svg.defaultSize();
        const int w = std::min(Mm(escala * propio.width()), Ancho());
        const int h = static_cast<int>(w * propio.height() / propio.width());
        Reserva(h);
        if (p_) {
            const int x = centrado ? contenido_.left() + (Ancho() - w) / 2 : contenido_.left();
            DibujaSvg(*p_, svg, QRectF(x, y_, w, h));
        }
        y_ += h;
    }

private:
    int Alto(const QString& texto, const QFont& f, int ancho) const
    {
        const QFontMetricsF m(f, &d_);
        if (texto.isEmpty())
            return static_cast<int>(m.height());
        return static_cast<int>(
            m.boundingRect(QRectF(0, 0, ancho, 1e7), Qt::TextWordWrap, texto).height() + 1);
    }

    int AltoFila(const FilaTabla& fila, const std::vector<int>& anchos, const QFont& f,
                 int margen) const
    {
        int h = 0;
        for (std::size_t c = 0; c < fila.size() && c < anchos.size(); ++c) {
            QFont fc = f;
            fc.setBold(fila[c].negrita);
            h = std::max(h, Alto(fila[c].texto, fc, anchos[c] - 2 * margen));
        }
        return h + 2 * margen;
    }

    void DibujaFila(const FilaTabla& fila, const std::vector<int>& anchos, const QFont& f,
                    int margen, bool encabezado)
    {
        const int h = AltoFila(fila, anchos, f, margen);
        if (p_) {
            int x = contenido_.left();
            for (std::size_t c = 0; c < fila.size() && c < anchos.size(); ++c) {
                const QRect caja(x, y_, anchos[c], h);
                QColor fondo = fila[c].fondo;
                if (!fondo.isValid() && encabezado)
                    fondo = QColor(225, 225, 225);
                p_->fillRect(caja, fondo.isValid() ? fondo : QColor(Qt::white));
                p_->setPen(QPen(QColor(110, 110, 110), Mm(0.15)));
                p_->setBrush(Qt::NoBrush);
                p_->drawRect(caja);
                QFont fc = f;
                fc.setBold(fila[c].negrita || encabezado);
                p_->setFont(fc);
                p_->setPen(Qt::black);
                p_->drawText(caja.adjusted(margen, margen, -margen, -margen),
                             Qt::TextWordWrap | Qt::AlignVCenter | fila[c].alineacion,
                             fila[c].texto);
                x += anchos[c];
            }
        }
        y_ += h;
    }

    void EmpiezaPagina()
    {
        y_ = contenido_.top();
        if (p_)
            DibujaIdentificacion(*p_, pagina_, contenido_, id_);
    }

    QPainter* p_;
    QPagedPaintDevice& d_;
    IdentificacionPagina id_;
    QRect pagina_;
    QRect contenido_;
    int y_ = 0;
};

Celda Texto(const std::string& s, bool negrita = false)
{
    return {Q(s), QColor(), negrita, Qt::AlignLeft};
}

QString Lineas(const std::vector<std::string>& lineas)
{
    QStringList l;
    for (const std::string& s : lineas)
        l << Q(s);
    return l.join('\n');
}

void PaginaIdentificacion(Compositor& k, const ContenidoMemoria& m)
{
    k.Titulo("Memoria de cálculo mecánico de tubos de hormigón armado");
    k.Parrafo("Cálculo según la norma UNE 127 010", Letra(10));
    k.Seccion("Identificación");
    const std::vector<FilaTabla> id = {
        {Texto("Obra", true), Celda{Lineas(m.obra)}},
        {Texto("Sección tipo", true), Celda{Lineas(m.seccion)}},
        {Texto("Cliente", true), Celda{Lineas(m.cliente)}},
        {Texto("Fichero de datos", true), Texto(m.fichero)},
        {Texto("Fecha", true), Texto(m.fecha)},
        {Texto("Programa", true), Celda{Q(TituloAplicacion) + ", " + Q(TextoVersion)}},
    };
    k.Tabla({1, 3.2}, id, Letra(9.5), false);

    k.Seccion("Datos de cálculo");
    std::vector<FilaTabla> datos = {{Texto("Concepto"), Texto("Valor"), Texto("Unidad")}};
    for (const FilaMemoria& f : m.datos)
        datos.push_back({Texto(f.concepto), Texto(f.valor), Texto(f.unidad)});
    k.Tabla({2.3, 1.6, 0.5}, datos, Letra(9), true);

    k.Seccion("Esquema de la instalación", 60);
    k.Svg(":/imagenes/informe/" + Q(m.informe.Esquema) + ".svg", 0.42, true);
    k.Parrafo("(Este croquis no representa proporciones reales)", Letra(7.5, false, true), 62);
}

void PaginaResultados(Compositor& k, const ContenidoMemoria& m)
{
    k.NuevaPagina();
    k.Titulo("Cargas sobre el tubo, carga de cálculo y clase");
    if (m.mensaje) {
        k.Parrafo("Aviso del cálculo: " + Q(*m.mensaje), Letra(9.5, true));
        k.Espacio(2);
    }
    k.Seccion("Carga del relleno según la teoría de Marston", 40);
    k.Svg(":/imagenes/informe/" + Q(m.formula) + ".svg", 0.42, false);
    k.Espacio(2);
    bool primera = true;
    for (const CargaMemoria& c : m.cargas) {
        if (!primera)
            k.Seccion(Q(c.concepto), 15);
        primera = false;
        for (const std::string& l : c.lineas)
            k.Parrafo(Q(l), Letra(9.5), 4);
        k.LineaConValor({}, Q(c.concepto) + " = " + Q(c.resultado), Letra(10, true));
    }
    k.Seccion("Clase mínima exigible", 20);
    k.LineaConValor(Q(m.clase), Q(m.validez), Letra(12, true));
    if (m.regla) {
        k.Espacio(2);
        k.Parrafo(Q(*m.regla));
    }
    k.Seccion("Avisos", 10);
    if (m.avisos.empty())
        k.Parrafo("Los datos no dan ningún aviso de espesor de pared ni de resguardo lateral.");
    for (const std::string& a : m.avisos)
        k.Parrafo("• " + Q(a));
}

void PaginaTabla(Compositor& k, const ContenidoMemoria& m)
{
    k.NuevaPagina();
    k.Titulo("Tabla de clases de la instalación");
    k.Parrafo(Q(m.tituloTabla) +
              ": carga de cálculo en kN/m² y clase mínima de cada combinación, con los "
              "demás datos de la memoria.");
    if (m.factorN)
        k.Parrafo(Q(*m.factorN));
    k.Espacio(2);
    std::vector<FilaTabla> filas(1);
    filas[0].push_back(Texto("Apoyo"));
    for (const std::string& c : m.columnasTabla)
        filas[0].push_back({Q(c), QColor(), true, Qt::AlignHCenter});
    for (std::size_t f = 0; f < m.celdasTabla.size(); ++f) {
        FilaTabla fila{Texto(f < m.filasTabla.size() ? m.filasTabla[f] : std::string())};
        for (const CeldaVisible& c : m.celdasTabla[f])
            fila.push_back({Q(c.texto).simplified(), ColorHex(c.color), false, Qt::AlignHCenter});
        filas.push_back(std::move(fila));
    }
    std::vector<double> proporciones{2.6};
    proporciones.resize(m.columnasTabla.size() + 1, 1);
    k.Tabla(proporciones, filas, Letra(8.5), true);

    k.Seccion("Leyenda de colores", 30);
    const std::vector<FilaTabla> leyenda = {
        {{"", Color(ColorClase60)},
         Texto("C 60: carga de cálculo hasta 60 kN/m² (también «error», cálculo no válido)")},
        {{"", Color(ColorClase90)}, Texto("C 90: más de 60 y hasta 90 kN/m²")},
        {{"", Color(ColorClase135)}, Texto("C 135: más de 90 y hasta 135 kN/m²")},
        {{"", Color(ColorClase180)}, Texto("C 180: más de 135 y hasta 180 kN/m²")},
        {{"", Color(ColorSinClase)}, Texto("Sin clase: más de 180 kN/m²")},
    };
    k.Tabla({0.35, 5}, leyenda, Letra(9), false);
}

void PaginaGraficos(Compositor& k, const ContenidoMemoria& m)
{
    k.NuevaPagina();
    k.Titulo("Gráficos de cargas");
    k.Parrafo("Cargas de la instalación para alturas de relleno de 0.1 en 0.1 m, con los demás "
              "datos de la memoria. En terraplén con una clase de apoyo el factor de apoyo sigue "
              "a la altura de relleno.");
    k.Espacio(3);
    const auto grafico = [](const ContenidoGrafico& g) {
        return [&g](QPainter& p, const QRectF& r) {
            DibujaGrafico(p, r, g, QSizeF(720, 720 * r.height() / r.width()));
        };
    };
    k.Dibujo(112, grafico(m.graficoCarga));
    k.Espacio(5);
    k.Dibujo(112, grafico(m.graficoCargas));
}

void PaginaDiametros(Compositor& k, const ContenidoMemoria& m)
{
    const TablaDiametros& t = m.diametros;
    if (t.alturas.empty() || t.diametros.empty())
        return;
    k.NuevaPagina();
    k.Titulo("Clases por diámetro y altura de relleno");
    k.Parrafo(
        "Carga de cálculo en kN/m² y clase mínima de cada tubo del catálogo (con su espesor "
        "mínimo) para cada altura de relleno, con la instalación, el relleno, la base, el apoyo "
        "y las cargas de la memoria" +
        QString(t.terraplen
                    ? "."
                    : "; en zanja, con la anchura que propone el diálogo de anchura de zanja."));
    // En dos mitades de columnas para que quepa en el ancho de la página.
    const std::size_t n = t.diametros.size();
    const std::size_t mitad = (n + 1) / 2;
    for (std::size_t desde = 0; desde < n; desde += mitad) {
        const std::size_t hasta = std::min(n, desde + mitad);
        std::vector<FilaTabla> filas(1);
        filas[0].push_back(Texto("hr (m)"));
        for (std::size_t c = desde; c < hasta; ++c) {
            QString cabecera = Q(TextoDiametro(t.diametros[c]));
            if (c < t.anchos.size() && t.anchos[c])
                cabecera += "\n" + Q(TextoAnchoColumna(*t.anchos[c]));
            filas[0].push_back({cabecera, QColor(), true, Qt::AlignHCenter});
        }
        for (std::size_t f = 0; f < t.alturas.size(); ++f) {
            const bool filaActual = t.filaActual && *t.filaActual == f;
            FilaTabla fila{{Q(TextoAltura(t.alturas[f])), QColor(), filaActual, Qt::AlignHCenter}};
            for (std::size_t c = desde; c < hasta; ++c) {
                const CeldaDiametro& celda = t.celdas[f][c];
                const bool actual = filaActual && t.columnaActual && *t.columnaActual == c;
                QString texto = Q(TextoCargaCelda(celda.carga));
                const QString clase = Q(TextoClaseCelda(celda.carga));
                if (!clase.isEmpty())
                    texto += " " + clase;
                fila.push_back({texto, Color(celda.color), actual, Qt::AlignHCenter});
            }
            filas.push_back(std::move(fila));
        }
        std::vector<double> proporciones{0.8};
        proporciones.resize(hasta - desde + 1, 1.35);
        k.Espacio(3);
        k.Tabla(proporciones, filas, Letra(6.5), true);
    }
    k.Espacio(2);
    k.Parrafo("En negrita, el tubo y la altura de relleno de los datos cuando están en la tabla. "
              "Colores como en la tabla de clases de la instalación.",
              Letra(8, false, true));
}

void Compone(Compositor& k, const ContenidoMemoria& m)
{
    PaginaIdentificacion(k, m);
    PaginaResultados(k, m);
    PaginaTabla(k, m);
    PaginaGraficos(k, m);
    PaginaDiametros(k, m);
}

void PreparaPagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

} // namespace

int ComponeMemoria(QPainter& pintor, QPagedPaintDevice& dispositivo,
                   const ContenidoMemoria& memoria)
{
    Compositor cuenta(nullptr, dispositivo, memoria.identificacion, 0);
    Compone(cuenta, memoria);
    Compositor k(&pintor, dispositivo, memoria.identificacion, cuenta.Paginas());
    Compone(k, memoria);
    return k.Paginas();
}

int PaginasMemoria(const ContenidoMemoria& memoria)
{
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&nada);
    pdf.setResolution(300);
    PreparaPagina(pdf);
    Compositor cuenta(nullptr, pdf, memoria.identificacion, 0);
    Compone(cuenta, memoria);
    return cuenta.Paginas();
}

std::optional<std::string> EscribeMemoriaPdf(const ContenidoMemoria& memoria, const QString& ruta)
{
    QPrinter impresora(QPrinter::ScreenResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    impresora.setResolution(300);
    impresora.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    impresora.setCreator(QString::fromUtf8(TituloAplicacion) + " " +
                         QString::fromUtf8(TextoVersion));
    return EscribePdfSeguro(
        impresora, QString::fromUtf8(TituloMemoriaPdf), [&memoria](QPainter& pintor) {
            auto* dispositivo = dynamic_cast<QPagedPaintDevice*>(pintor.device());
            if (dispositivo)
                ComponeMemoria(pintor, *dispositivo, memoria);
        });
}
