#pragma once
// Lectura de un PDF con `pdftotext -bbox-layout`: páginas, líneas y palabras con
// su caja en puntos, para comprobar lo que de verdad sale en el papel.

#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>
#include <vector>

struct PalabraPdf {
    QString texto;
    QRectF caja;
};

struct LineaPdf {
    QRectF caja;
    std::vector<PalabraPdf> palabras;
    // Las palabras separadas por un blanco.
    QString Texto() const
    {
        QStringList t;
        for (const auto& p : palabras)
            t << p.texto;
        return t.join(' ');
    }
};

struct PaginaPdf {
    QSizeF tamano;
    std::vector<LineaPdf> lineas;

    std::vector<PalabraPdf> Palabras() const
    {
        std::vector<PalabraPdf> r;
        for (const auto& l : lineas)
            r.insert(r.end(), l.palabras.begin(), l.palabras.end());
        return r;
    }
    // Primera línea cuyo texto contiene `texto`, o nullptr.
    const LineaPdf* Linea(const QString& texto) const
    {
        for (const auto& l : lineas)
            if (l.Texto().contains(texto))
                return &l;
        return nullptr;
    }
    // Todas las palabras del renglón de la primera línea que es `texto` (las que tienen el centro a
    // su altura, de izquierda a derecha; las columnas de una tabla son líneas distintas), o vacío.
    QString Renglon(const QString& texto) const
    {
        for (const auto& l : lineas) {
            if (l.Texto() != texto)
                continue;
            std::vector<PalabraPdf> r;
            for (const PalabraPdf& p : Palabras())
                if (p.caja.center().y() >= l.caja.top() && p.caja.center().y() <= l.caja.bottom())
                    r.push_back(p);
            std::sort(r.begin(), r.end(),
                      [](auto& a, auto& b) { return a.caja.left() < b.caja.left(); });
            QStringList t;
            for (const auto& p : r)
                t << p.texto;
            return t.join(' ');
        }
        return {};
    }
    // Texto de todas las líneas, una por renglón.
    QString Texto() const
    {
        QStringList t;
        for (const auto& l : lineas)
            t << l.Texto();
        return t.join('\n');
    }
};

// Páginas del PDF; vacío si pdftotext falla.
inline std::vector<PaginaPdf> LeePdf(const QString& fichero)
{
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", "-bbox-layout", fichero, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    std::vector<PaginaPdf> paginas;
    QXmlStreamReader xml(p.readAllStandardOutput());
    auto caja = [&xml] {
        const auto a = xml.attributes();
        const double x0 = a.value("xMin").toDouble(), y0 = a.value("yMin").toDouble();
        return QRectF(QPointF(x0, y0),
                      QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            paginas.push_back({QSizeF(xml.attributes().value("width").toDouble(),
                                      xml.attributes().value("height").toDouble()),
                               {}});
        } else if (xml.name() == u"line" && !paginas.empty()) {
            paginas.back().lineas.push_back({caja(), {}});
        } else if (xml.name() == u"word" && !paginas.empty() && !paginas.back().lineas.empty()) {
            const QRectF c = caja();
            paginas.back().lineas.back().palabras.push_back({xml.readElementText(), c});
        }
    }
    return paginas;
}

// Parejas de palabras de la página cuyas cajas se montan más de `tolerancia`
// puntos en los dos sentidos, como "«una»  «otra»" por pareja.
inline std::vector<std::string> PalabrasMontadas(const PaginaPdf& pagina, double tolerancia = 0.3)
{
    const auto palabras = pagina.Palabras();
    std::vector<std::string> r;
    for (std::size_t i = 0; i < palabras.size(); ++i)
        for (std::size_t j = i + 1; j < palabras.size(); ++j) {
            const QRectF c = palabras[i].caja.intersected(palabras[j].caja);
            if (c.width() > tolerancia && c.height() > tolerancia)
                r.push_back("«" + palabras[i].texto.toStdString() + "»  «" +
                            palabras[j].texto.toStdString() + "»");
        }
    return r;
}
