#include "ui/printing/identificacion_pagina.h"

#include "project/formato.h"
#include "ui/comun/conversiones.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>

namespace {

// Nombre de la instalación como lo escribe la memoria.
QString NombreInstalacion(std::uint8_t tipo)
{
    switch (tipo) {
    case Terraplen: return QString::fromUtf8("Instalación en Terraplén");
    case ZanjaTerraplenada: return QString::fromUtf8("Instalación en Zanja Terraplenada");
    default: return QString::fromUtf8("Instalación en Zanja");
    }
}

// Blanco que no parte una línea entre un número y su unidad.
const QChar BlancoFijo(0x00A0);

// Separación entre los campos de una misma línea.
const QString Separacion = QStringLiteral("     ");

// Texto recortado con "…" al ancho dado (vacío si no cabe nada).
QString Acorta(const QFontMetrics& m, const QString& texto, int ancho, Qt::TextElideMode modo)
{
    if (ancho <= 0)
        return {};
    return m.elidedText(texto, modo, ancho);
}

struct Franjas {
    QFont fuente;
    int alto = 0;  // alto de una línea de texto
    int hueco = 0; // distancia entre la raya y el contenido, y entre raya y texto
};

// Fuente de 8 puntos a la resolución del dispositivo, menor si las franjas no
// dan para las líneas de la cabecera o para la del pie.
Franjas Medidas(const QPaintDevice& dispositivo, int altoCabecera, int altoPie, int lineasCabecera)
{
    Franjas f;
    int pixeles = std::max(1, dispositivo.logicalDpiY() * 8 / 72);
    for (;;) {
        f.fuente = QFont("Arial");
        f.fuente.setPixelSize(pixeles);
        const QFontMetrics m(f.fuente, &dispositivo);
        f.alto = m.height();
        f.hueco = std::max(1, f.alto / 2);
        const bool cabe = altoCabecera >= lineasCabecera * f.alto + 2 * f.hueco &&
                          altoPie >= f.alto + 2 * f.hueco;
        if (cabe || pixeles <= 1)
            return f;
        pixeles = pixeles * 9 / 10;
    }
}

} // namespace

QString IdentificacionPagina::TextoPagina() const
{
    QString t = QString::fromUtf8("Página %1").arg(pagina);
    if (paginas > 0)
        t += QStringLiteral(" de %1").arg(paginas);
    return t;
}

QString LineaTablaResultados(const DatosCalculo& d)
{
    const QString relleno =
        d.TipoRelleno < 6 ? QString::fromUtf8(TextosRelleno[d.TipoRelleno]) : QString();
    QStringList campos;
    campos << "Di=" + Q(FormatoReal(d.Di * 1000.0L)) + BlancoFijo + "mm";
    campos << "hr=" + Q(FormatoReal(d.hr)) + BlancoFijo + "m";
    campos << NombreInstalacion(d.TipoInstalacion);
    campos << "Relleno: " + relleno;
    return campos.join(Separacion);
}

IdentificacionPagina IdentificacionDe(const DatosCalculo& d, const std::string& primeraLineaObra,
                                      bool conLineaTabla, const QDate& fecha)
{
    IdentificacionPagina id;
    id.obra = Q(primeraLineaObra).trimmed();
    const QString ruta = Q(d.NombreFichero);
    id.fichero = ruta.isEmpty() ? QString::fromUtf8(TextoSinGuardar) : QFileInfo(ruta).fileName();
    id.fecha = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    if (conLineaTabla)
        id.tabla = LineaTablaResultados(d);
    return id;
}

void DibujaIdentificacion(QPainter& pintor, const QRect& pagina, const QRect& contenido,
                          const IdentificacionPagina& id)
{
    QPaintDevice* dispositivo = pintor.device();
    if (!dispositivo || contenido.width() <= 0)
        return;
    const int lineasCabecera = id.tabla.isEmpty() ? 1 : 2;
    const int altoCabecera = contenido.top() - pagina.top();
    const int altoPie = pagina.bottom() - contenido.bottom();
    const Franjas f = Medidas(*dispositivo, altoCabecera, altoPie, lineasCabecera);
    const QFontMetrics m(f.fuente, dispositivo);
    const int izquierda = contenido.left();
    const int ancho = contenido.width();

    pintor.save();
    pintor.setFont(f.fuente);
    pintor.setPen(QPen(Qt::black, std::max(1, dispositivo->logicalDpiY() / 150)));
    pintor.setBrush(Qt::NoBrush);

    auto linea = [&](int arriba, const QString& izq, const QString& centro, const QString& der) {
        const QRect r(izquierda, arriba, ancho, f.alto);
        const int anchoDer = m.horizontalAdvance(der);
        const int anchoCentro = m.horizontalAdvance(centro);
        const int espacio = m.horizontalAdvance(Separacion);
        // El centro se desplaza si se montaría con el texto de la derecha.
        int xCentro = izquierda + (ancho - anchoCentro) / 2;
        xCentro = std::min(xCentro, izquierda + ancho - anchoDer - espacio - anchoCentro);
        const int finIzq =
            centro.isEmpty() ? izquierda + ancho - anchoDer - espacio : xCentro - espacio;
        pintor.drawText(r, Qt::AlignRight | Qt::AlignVCenter, der);
        if (!centro.isEmpty() && xCentro >= izquierda)
            pintor.drawText(QRect(xCentro, arriba, anchoCentro, f.alto),
                            Qt::AlignLeft | Qt::AlignVCenter, centro);
        pintor.drawText(QRect(izquierda, arriba, std::max(0, finIzq - izquierda), f.alto),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        Acorta(m, izq, finIzq - izquierda, Qt::ElideRight));
    };

    // Cabecera: la raya a un hueco del contenido y las líneas encima.
    const int rayaCabecera = contenido.top() - f.hueco;
    int arriba = rayaCabecera - f.hueco / 2 - lineasCabecera * f.alto;
    const QString fichero = Acorta(m, id.fichero, ancho * 2 / 5, Qt::ElideMiddle);
    const QString derecha = fichero + Separacion + id.fecha;
    linea(arriba, id.obra, QString(), derecha);
    if (!id.tabla.isEmpty())
        linea(arriba + f.alto, Acorta(m, id.tabla, ancho, Qt::ElideRight), QString(), QString());
    pintor.drawLine(izquierda, rayaCabecera, izquierda + ancho - 1, rayaCabecera);

    // Pie: la raya a un hueco del contenido y la línea debajo.
    const int rayaPie = contenido.bottom() + f.hueco;
    pintor.drawLine(izquierda, rayaPie, izquierda + ancho - 1, rayaPie);
    linea(rayaPie + f.hueco / 2, id.pie, id.version, id.TextoPagina());
    pintor.restore();
}

QRect ContenidoEntreBordes(const QPaintDevice& dispositivo, const QRect& pagina,
                           const QRect& ventana, const IdentificacionPagina& id)
{
    const int lineasCabecera = id.tabla.isEmpty() ? 1 : 2;
    // Las franjas de 8 puntos sin reducir: la página entera les da sitio.
    const Franjas f = Medidas(dispositivo, pagina.height(), pagina.height(), lineasCabecera);
    const int cabecera = lineasCabecera * f.alto + 2 * f.hueco;
    const int pie = f.alto + 2 * f.hueco;
    return QRect(ventana.left(), pagina.top() + cabecera, ventana.width(),
                 std::max(0, pagina.height() - cabecera - pie));
}

int DibujaEncabezado(QPainter& pintor, const QRect& caja, const IdentificacionPagina& id)
{
    QPaintDevice* dispositivo = pintor.device();
    if (!dispositivo || caja.width() <= 0 || id.encabezado.isEmpty())
        return 0;
    // Título a 11 puntos y condiciones a 8; si no caben en el alto, todo menor
    // hasta 7 puntos las condiciones, y por debajo de eso se parten en más líneas.
    const int dpi = dispositivo->logicalDpiY();
    auto fuente = [dpi](double puntos, bool negrita) {
        QFont f("Arial");
        f.setPixelSize(std::max(1, static_cast<int>(dpi * puntos / 72)));
        f.setBold(negrita);
        return f;
    };
    auto alto = [&](double puntosTitulo, double puntos) {
        int total = 0;
        for (qsizetype i = 0; i < id.encabezado.size(); ++i) {
            const QFontMetrics m(fuente(i == 0 ? puntosTitulo : puntos, i == 0), dispositivo);
            total += m.boundingRect(QRect(0, 0, caja.width(), 100000), Qt::TextWordWrap,
                                    id.encabezado[i])
                         .height();
        }
        return total;
    };
    double titulo = 11, puntos = 8;
    while (puntos > 7 && alto(titulo, puntos) + dpi / 12 > caja.height()) {
        titulo -= 0.5;
        puntos -= 0.25;
    }
    pintor.save();
    pintor.setPen(Qt::black);
    int y = caja.top() + dpi / 24;
    for (qsizetype i = 0; i < id.encabezado.size(); ++i) {
        const QFont f = fuente(i == 0 ? titulo : puntos, i == 0);
        pintor.setFont(f);
        const QFontMetrics m(f, dispositivo);
        const QRect r = m.boundingRect(QRect(caja.left(), y, caja.width(), 100000),
                                       Qt::TextWordWrap, id.encabezado[i]);
        pintor.drawText(QRect(caja.left(), y, caja.width(), r.height()),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, id.encabezado[i]);
        y += r.height();
    }
    pintor.restore();
    return y - caja.top();
}
