#include "ui/memoria/memoria_pdf.h"

#include "engine/resultados.h"
#include "project/interaccion.h"
#include "ui/comun/imagen_vectorial.h"
#include "ui/printing/identificacion_pagina.h"
#include "ui/printing/pdf_seguro.h"
#include "ui/results/graficos_carga.h"
#include "ui/comun/conversiones.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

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

// Letra de los textos corridos y de las tablas de la memoria.
const QFont& LetraTexto()
{
    static const QFont f = Letra(9.5);
    return f;
}

// Raya para escribir a mano lo que no se ha dado.
const char* const RayaEnBlanco = "____________________";

// Una celda de una tabla de la memoria.
struct Celda {
    QString texto;
    QColor fondo = QColor(); // inválido: sin fondo
    bool negrita = false;
    Qt::Alignment alineacion = Qt::AlignLeft;
};
using FilaTabla = std::vector<Celda>;

// Una entrada del índice: el título de un apartado y su página.
struct EntradaIndice {
    QString titulo;
    int pagina = 0;
};

// Coloca los bloques de la memoria de arriba abajo, pasa de página cuando no
// caben y pone en cada página su cabecera y su pie. Sin pintor solo mide: así
// se sabe cuántas páginas salen, y dónde empieza cada apartado, antes de
// dibujar la primera. Los párrafos largos siguen en la página siguiente línea
// a línea; una fila de tabla, un dibujo con su pie y un título con lo que le
// sigue no se parten.
class Compositor {
public:
    // Con `soloPagina` (desde 1) dibuja solo esa página y no pasa de página en
    // el dispositivo: quien lo llama da una página nueva para cada una.
    Compositor(QPainter* pintor, QPagedPaintDevice& dispositivo, const IdentificacionPagina& id,
               int paginas, std::vector<EntradaIndice> indice, int soloPagina = 0)
        : pintor_(pintor), d_(dispositivo), id_(id), indiceConocido_(std::move(indice)),
          solo_(soloPagina)
    {
        id_.paginas = paginas;
        pagina_ = QRect(0, 0, d_.width(), d_.height());
        contenido_ =
            QRect(Mm(20), Mm(22), d_.width() - Mm(20) - Mm(15), d_.height() - Mm(22) - Mm(18));
        EmpiezaPagina();
    }

    int Paginas() const { return id_.pagina; }
    const std::vector<EntradaIndice>& Indice() const { return indice_; }
    const std::vector<EntradaIndice>& IndiceConocido() const { return indiceConocido_; }
    int Ancho() const { return contenido_.width(); }
    int Mm(double mm) const { return static_cast<int>(mm * d_.logicalDpiX() / 25.4 + 0.5); }

    void NuevaPagina()
    {
        if (pintor_ && solo_ == 0)
            d_.newPage();
        ++id_.pagina;
        EmpiezaPagina();
    }

    // Página nueva solo si la que está en curso ya lleva más de `fraccion` de su alto.
    void NuevaPaginaSiLlena(double fraccion)
    {
        if (y_ - contenido_.top() > fraccion * contenido_.height())
            NuevaPagina();
        else
            Espacio(4);
    }

    // Un bloque de alto h: a la página siguiente si no cabe en lo que queda
    // (salvo al principio de una página, donde no cabría en ninguna).
    void Reserva(int h)
    {
        if (y_ > contenido_.top() && y_ + h > contenido_.bottom())
            NuevaPagina();
    }

    void Espacio(double mm) { y_ = std::min(y_ + Mm(mm), contenido_.bottom()); }

    void Titulo(const QString& texto)
    {
        Parrafo(texto, Letra(15, true));
        Espacio(1.5);
    }

    // Título de apartado, en el índice si `enIndice`: va con al menos
    // `siguiente` mm de lo que le sigue.
    void Seccion(const QString& texto, double siguiente = 25, bool enIndice = true)
    {
        const QFont f = Letra(11.5, true);
        Espacio(3);
        Reserva(Alto(texto, f, Ancho()) + Mm(siguiente));
        if (enIndice)
            indice_.push_back({texto, id_.pagina});
        Parrafo(texto, f);
        if (p_) {
            p_->setPen(QPen(QColor(90, 90, 90), Mm(0.2)));
            p_->drawLine(contenido_.left(), y_, contenido_.right(), y_);
        }
        Espacio(1.5);
    }

    // Un texto partido en líneas a lo ancho (a partir de la sangría en mm),
    // con sus saltos de línea; cada línea que no cabe pasa a la página siguiente.
    void Parrafo(const QString& texto, const QFont& f = LetraTexto(), double sangria = 0)
    {
        const int x = contenido_.left() + Mm(sangria);
        const int w = contenido_.right() - x;
        QString t = texto;
        t.replace('\n', QChar::LineSeparator);
        QTextLayout disposicion(t, f, &d_);
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        disposicion.setTextOption(opcion);
        disposicion.beginLayout();
        qreal alto = 0;
        for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
            l.setLineWidth(w);
            l.setPosition(QPointF(0, alto));
            alto += l.height();
        }
        disposicion.endLayout();
        if (p_) {
            p_->setFont(f);
            p_->setPen(Qt::black);
        }
        for (int i = 0; i < disposicion.lineCount(); ++i) {
            const QTextLine l = disposicion.lineAt(i);
            const int h = static_cast<int>(std::ceil(l.height()));
            Reserva(h);
            if (p_)
                l.draw(p_, QPointF(x, y_ - l.y()));
            y_ += h;
        }
    }

    // Un texto con su etiqueta en negrita a la izquierda, que sigue de página
    // en página como un párrafo.
    void ParrafoConEtiqueta(const QString& etiqueta, const QString& texto, double columna = 38)
    {
        const QFont negrita = Letra(9.5, true);
        Reserva(Alto(etiqueta, negrita, Mm(columna)));
        if (p_) {
            p_->setFont(negrita);
            p_->setPen(Qt::black);
            p_->drawText(QRect(contenido_.left(), y_, Mm(columna - 2), Mm(20)),
                         Qt::AlignLeft | Qt::AlignTop, etiqueta);
        }
        Parrafo(texto.isEmpty() ? QString(" ") : texto, LetraTexto(), columna);
        Espacio(0.8);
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
            int h = AltoFila(filas[i], anchos, f, margen);
            // Los encabezados van con la primera fila.
            if (encabezado && i == 0 && filas.size() > 1)
                h += AltoFila(filas[1], anchos, f, margen);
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
    // (como mucho el ancho de la página), con sus proporciones, y su pie debajo
    // en la misma página.
    void Svg(const QString& recurso, double escala, bool centrado, const QString& pie = {})
    {
        QSvgRenderer svg(recurso);
        if (!svg.isValid())
            return;
        const QSizeF propio = svg.defaultSize();
        const int w = std::min(Mm(escala * propio.width()), Ancho());
        const int h = static_cast<int>(w * propio.height() / propio.width());
        const QFont letraPie = Letra(7.5, false, true);
        const int hPie = pie.isEmpty() ? 0 : Alto(pie, letraPie, Ancho()) + Mm(1);
        Reserva(h + hPie);
        const int x = centrado ? contenido_.left() + (Ancho() - w) / 2 : contenido_.left();
        if (p_)
            DibujaSvg(*p_, svg, QRectF(x, y_, w, h));
        y_ += h;
        if (!pie.isEmpty()) {
            Espacio(1);
            if (p_) {
                p_->setFont(letraPie);
                p_->setPen(Qt::black);
                p_->drawText(QRect(contenido_.left(), y_, Ancho(), hPie),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, pie);
            }
            y_ += hPie;
        }
    }

private:
    // Alto del texto partido en líneas al ancho dado: por las palabras y, una
    // palabra más ancha que la caja (un nombre de fichero largo), por donde haga falta.
    int Alto(const QString& texto, const QFont& f, int ancho) const
    {
        const QFontMetricsF m(f, &d_);
        if (texto.isEmpty())
            return static_cast<int>(m.height());
        QString t = texto;
        t.replace('\n', QChar::LineSeparator);
        QTextLayout disposicion(t, f, &d_);
        disposicion.setTextOption(Partido(Qt::AlignLeft));
        disposicion.beginLayout();
        qreal alto = 0;
        for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
            l.setLineWidth(ancho);
            alto += l.height();
        }
        disposicion.endLayout();
        return static_cast<int>(std::ceil(alto)) + 1;
    }

    static QTextOption Partido(Qt::Alignment alineacion)
    {
        QTextOption o(alineacion);
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return o;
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
                p_->drawText(QRectF(caja.adjusted(margen, margen, -margen, -margen)), fila[c].texto,
                             Partido(Qt::AlignVCenter | fila[c].alineacion));
                x += anchos[c];
            }
        }
        y_ += h;
    }

    void EmpiezaPagina()
    {
        y_ = contenido_.top();
        p_ = solo_ == 0 || id_.pagina == solo_ ? pintor_ : nullptr;
        if (p_)
            DibujaIdentificacion(*p_, pagina_, contenido_, id_);
    }

    QPainter* pintor_;
    QPainter* p_ = nullptr; // el pintor en las páginas que se dibujan
    QPagedPaintDevice& d_;
    IdentificacionPagina id_;
    QRect pagina_;
    QRect contenido_;
    int y_ = 0;
    std::vector<EntradaIndice> indice_;
    std::vector<EntradaIndice> indiceConocido_;
    int solo_ = 0;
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

// Un dato del documento, o la raya para escribirlo a mano.
Celda DatoOFirma(const std::string& s)
{
    return Texto(s.empty() ? RayaEnBlanco : s);
}

// Títulos numerados de los apartados de la memoria, en su orden.
const QStringList& TitulosApartados()
{
    static const QStringList t = {"1. Hipótesis y referencias",
                                  "2. Datos de cálculo",
                                  "3. Esquema de la instalación y geometría del apoyo",
                                  "4. Cargas sobre el tubo",
                                  "5. Clase mínima exigible",
                                  "6. Avisos",
                                  "7. Tabla de clases de la instalación",
                                  "8. Gráficos de cargas",
                                  "9. Clases por diámetro y altura de relleno"};
    return t;
}

QString TituloAnexo(std::size_t i, const ApartadoMemoria& a)
{
    return QString::number(TitulosApartados().size() + 1 + static_cast<int>(i)) + ". " +
           Q(a.titulo);
}

// La primera página: la identificación del documento, el resumen y el índice,
// y después los textos de la obra, que pueden seguir en las páginas siguientes.
void Portada(Compositor& k, const ContenidoMemoria& m)
{
    k.Titulo("Memoria de cálculo mecánico de tubos de hormigón armado");
    k.Parrafo("Cálculo según la norma UNE 127 010", Letra(10));
    k.Seccion("Identificación", 25, false);
    const DocumentoMemoria& doc = m.documento;
    const std::vector<FilaTabla> id = {
        {Texto("Código del documento", true), DatoOFirma(doc.codigo), Texto("Revisión", true),
         DatoOFirma(doc.revision)},
        {Texto("Autor", true), DatoOFirma(doc.autor), Texto("Revisado por", true),
         DatoOFirma(doc.revisor)},
        {Texto("Firma del autor", true), Texto("\n\n"), Texto("Firma del revisor", true),
         Texto("\n\n")},
        {Texto("Fecha", true), Texto(m.fecha), Texto("Fichero de datos", true), Texto(m.fichero)},
        {Texto("Programa", true), Celda{Q(TituloAplicacion) + ", " + Q(TextoVersion)}, Texto(""),
         Texto("")},
    };
    k.Tabla({1, 1.6, 1, 1.6}, id, LetraTexto(), false);

    k.Seccion("Resumen", 30, false);
    std::vector<FilaTabla> resumen;
    for (const FilaMemoria& f : m.resumen)
        resumen.push_back({Texto(f.concepto, true), Texto(f.valor)});
    k.Tabla({1.3, 3}, resumen, LetraTexto(), false);

    k.Seccion("Índice", 30, false);
    std::vector<QString> titulos(TitulosApartados().begin(), TitulosApartados().end());
    for (std::size_t i = 0; i < m.anexos.size(); ++i)
        titulos.push_back(TituloAnexo(i, m.anexos[i]));
    for (const QString& t : titulos) {
        int pagina = 0;
        for (const EntradaIndice& e : k.IndiceConocido())
            if (e.titulo == t)
                pagina = e.pagina;
        k.LineaConValor(t, pagina ? QString::number(pagina) : QString("  "), LetraTexto());
    }

    k.Seccion("Datos de la obra", 15, false);
    k.ParrafoConEtiqueta("Obra", Lineas(m.obra));
    k.ParrafoConEtiqueta("Sección tipo", Lineas(m.seccion));
    k.ParrafoConEtiqueta("Cliente", Lineas(m.cliente));
}

void Hipotesis(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[0]);
    for (const std::string& h : m.hipotesis) {
        k.Parrafo(Q(h));
        k.Espacio(1.2);
    }
}

void Datos(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[1]);
    std::vector<FilaTabla> datos = {{Texto("Concepto"), Texto("Valor"), Texto("Unidad")}};
    for (const FilaMemoria& f : m.datos)
        datos.push_back({Texto(f.concepto), Texto(f.valor), Texto(f.unidad)});
    k.Tabla({2.3, 1.6, 0.5}, datos, Letra(9), true);
}

void Esquema(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[2], 60);
    k.Svg(":/imagenes/informe/" + Q(m.informe.Esquema) + ".svg", 0.42, true,
          "Esquema de la instalación (no representa proporciones reales)");
    k.Espacio(2);
    std::vector<FilaTabla> filas = {
        {Texto("Geometría del apoyo"), Texto("Valor"), Texto("Unidad")}};
    for (const FilaMemoria& f : m.geometria)
        filas.push_back({Texto(f.concepto), Texto(f.valor), Texto(f.unidad)});
    k.Tabla({2.3, 1.6, 0.5}, filas, Letra(9), true);
}

void Cargas(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[3], 40);
    if (m.mensaje) {
        k.Parrafo("Aviso del cálculo: " + Q(*m.mensaje), Letra(9.5, true));
        k.Espacio(2);
    }
    k.Parrafo("Carga del relleno según la teoría de Marston (la fórmula que rige):",
              Letra(9.5, true));
    k.Svg(":/imagenes/informe/" + Q(m.formula) + ".svg", 0.42, false);
    k.Espacio(2);
    for (const CargaMemoria& c : m.cargas) {
        k.Espacio(1.5);
        // Una carga corta va entera en una página; una larga, con sus primeras líneas.
        const double alto = 4.6 * static_cast<double>(c.lineas.size() + 2);
        k.Reserva(k.Mm(alto < 70 ? alto : 18));
        k.LineaConValor(Q(c.concepto), {}, Letra(10, true));
        // Las líneas que acaban en «:» encabezan una de las dos cargas de la
        // regla de la menor.
        for (const std::string& l : c.lineas)
            k.Parrafo(Q(l), l.ends_with(':') ? Letra(9.5, false, true) : LetraTexto(), 4);
        k.LineaConValor({}, Q(c.concepto) + " = " + Q(m.valido ? c.resultado : "sin resultado"),
                        Letra(10, true));
    }
}

void Clase(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[4], 20);
    k.LineaConValor(Q(m.clase), Q(m.validez), Letra(12, true));
    for (const std::string& l : m.decisionClase)
        k.Parrafo(Q(l));
    if (m.regla) {
        k.Espacio(2);
        k.Parrafo(Q(*m.regla));
    }
}

void Avisos(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[5], 10);
    if (m.avisos.empty())
        k.Parrafo("El cálculo y los datos no dan ningún aviso.");
    for (const std::string& a : m.avisos)
        k.Parrafo("• " + Q(a));
}

void TablaClases(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[6], 60);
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
    for (const std::string& n : m.notasTabla)
        k.Parrafo(Q(n), Letra(8.5));

    k.Espacio(3);
    k.Parrafo("Leyenda de colores", Letra(9.5, true));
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

// Ancho, en píxeles de la ventana de los gráficos, con que se dibuja cada
// gráfico a todo el ancho de la página: así sus rótulos más pequeños salen a
// más de 7 puntos.
constexpr double AnchoGrafico = 640;

void Graficos(Compositor& k, const ContenidoMemoria& m)
{
    k.Seccion(TitulosApartados()[7], 130);
    k.Parrafo("Cargas de la instalación para alturas de relleno de 0.1 en 0.1 m, con los demás "
              "datos de la memoria. En terraplén con una clase de apoyo el factor de apoyo sigue "
              "a la altura de relleno.");
    k.Espacio(3);
    const auto grafico = [](const ContenidoGrafico& g) {
        return [&g](QPainter& p, const QRectF& r) {
            DibujaGrafico(p, r, g, QSizeF(AnchoGrafico, AnchoGrafico * r.height() / r.width()));
        };
    };
    k.Dibujo(112, grafico(m.graficoCarga));
    k.Espacio(5);
    k.Dibujo(112, grafico(m.graficoCargas));
}

void Diametros(Compositor& k, const ContenidoMemoria& m)
{
    const TablaDiametros& t = m.diametros;
    k.Seccion(TitulosApartados()[8], 60);
    if (t.alturas.empty() || t.diametros.empty()) {
        k.Parrafo("La altura de relleno del tubo queda fuera de lo que calcula la tabla.");
        return;
    }
    k.Parrafo(
        "Carga de cálculo en kN/m² y clase mínima de cada tubo del catálogo (con su espesor "
        "mínimo) para cada altura de relleno, con la instalación, el relleno, la base, el apoyo "
        "y las cargas de la memoria" +
        QString(t.terraplen
                    ? "."
                    : "; en zanja, con la anchura que propone el diálogo de anchura de zanja."));
    // En tres partes de columnas para que quepa en el ancho de la página a 7 puntos.
    const std::size_t n = t.diametros.size();
    const std::size_t parte = (n + 2) / 3;
    for (std::size_t desde = 0; desde < n; desde += parte) {
        const std::size_t hasta = std::min(n, desde + parte);
        std::vector<FilaTabla> filas(1);
        filas[0].push_back(Texto("hr (m)"));
        for (std::size_t c = desde; c < hasta; ++c) {
            QStringList cabecera;
            for (const std::string& l : EncabezadoColumna(t, c))
                cabecera << Q(l);
            filas[0].push_back({cabecera.join('\n'), QColor(), true, Qt::AlignHCenter});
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
        k.Tabla(proporciones, filas, Letra(7), true);
    }
    k.Espacio(2);
    k.Parrafo("En negrita, el tubo y la altura de relleno de los datos cuando están en la tabla. "
              "Colores como en la tabla de clases de la instalación.",
              Letra(8, false, true));
}

void Anexos(Compositor& k, const ContenidoMemoria& m)
{
    for (std::size_t i = 0; i < m.anexos.size(); ++i) {
        const ApartadoMemoria& a = m.anexos[i];
        k.Seccion(TituloAnexo(i, a));
        for (const BloqueMemoria& b : a.bloques) {
            if (b.filas.empty()) {
                k.Parrafo(Q(b.texto));
                continue;
            }
            std::vector<FilaTabla> filas;
            for (const auto& f : b.filas) {
                FilaTabla fila;
                for (const std::string& c : f)
                    fila.push_back(Texto(c));
                filas.push_back(std::move(fila));
            }
            std::vector<double> anchos = b.anchos;
            anchos.resize(b.filas.front().size(), 1);
            k.Tabla(anchos, filas, Letra(8), true);
        }
    }
}

void Compone(Compositor& k, const ContenidoMemoria& m)
{
    Portada(k, m);
    k.NuevaPaginaSiLlena(0.5);
    Hipotesis(k, m);
    Datos(k, m);
    Esquema(k, m);
    Cargas(k, m);
    Clase(k, m);
    Avisos(k, m);
    TablaClases(k, m);
    Graficos(k, m);
    Diametros(k, m);
    Anexos(k, m);
}

constexpr int ResolucionMemoria = 300;

void PreparaPagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

} // namespace

MetadatosPdf MetadatosDe(const ContenidoMemoria& m)
{
    const QString obra =
        m.obra.empty() ? QString() : QString::fromStdString(m.obra.front()).trimmed();
    MetadatosPdf md = MetadatosDocumento(obra, QString::fromUtf8("memoria de cálculo"));
    if (obra.isEmpty())
        md.titulo = QString::fromUtf8(TituloMemoriaPdf);
    if (!m.documento.autor.empty())
        md.autor = QString::fromStdString(m.documento.autor);
    if (!m.documento.codigo.empty())
        md.palabrasClave += ", " + QString::fromStdString(m.documento.codigo);
    md.pdfA = true;
    return md;
}

int ComponeMemoria(QPainter& pintor, QPagedPaintDevice& dispositivo,
                   const ContenidoMemoria& memoria)
{
    Compositor cuenta(nullptr, dispositivo, memoria.identificacion, 0, {});
    Compone(cuenta, memoria);
    Compositor k(&pintor, dispositivo, memoria.identificacion, cuenta.Paginas(), cuenta.Indice());
    Compone(k, memoria);
    return k.Paginas();
}

namespace {

// Un dispositivo de PDF que no escribe nada, con la página de la memoria, para medir.
struct DispositivoDeMedida {
    QBuffer nada;
    QPdfWriter pdf{&nada};
    DispositivoDeMedida()
    {
        nada.open(QIODevice::WriteOnly);
        pdf.setResolution(ResolucionMemoria);
        PreparaPagina(pdf);
    }
};

} // namespace

int PaginasMemoria(const ContenidoMemoria& memoria)
{
    DispositivoDeMedida medida;
    Compositor cuenta(nullptr, medida.pdf, memoria.identificacion, 0, {});
    Compone(cuenta, memoria);
    return cuenta.Paginas();
}

std::optional<std::string> EscribeMemoriaPdf(const ContenidoMemoria& memoria, const QString& ruta,
                                             int* paginas)
{
    // Primero se mide: cuántas páginas y dónde empieza cada apartado.
    DispositivoDeMedida medida;
    Compositor cuenta(nullptr, medida.pdf, memoria.identificacion, 0, {});
    Compone(cuenta, memoria);
    const int n = cuenta.Paginas();
    QPrinter impresora(QPrinter::ScreenResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    impresora.setResolution(ResolucionMemoria);
    PreparaPagina(impresora);
    const auto fallo =
        EscribePdfSeguro(impresora, MetadatosDe(memoria), n, [&](QPainter& pintor, int pagina) {
            auto* dispositivo = dynamic_cast<QPagedPaintDevice*>(pintor.device());
            if (!dispositivo)
                return;
            Compositor k(&pintor, *dispositivo, memoria.identificacion, n, cuenta.Indice(),
                         pagina + 1);
            Compone(k, memoria);
        });
    if (!fallo && paginas)
        *paginas = n;
    return fallo;
}
