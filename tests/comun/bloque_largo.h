#pragma once
// Un fichero de datos con un bloque de obra de muchas líneas: la cabecera, la
// etiqueta de la obra y las líneas "Línea 1", "Línea 2"... en Windows-1252.

#include "project/fichero_datos.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>

#include <string>
#include <vector>

inline std::vector<std::string> LineasBloqueLargo(int numero)
{
    std::vector<std::string> lineas;
    lineas.reserve(static_cast<std::size_t>(numero));
    for (int i = 1; i <= numero; ++i)
        lineas.push_back("Línea " + std::to_string(i));
    return lineas;
}

// Escribe el fichero en ruta; false si no se pudo.
inline bool EscribeBloqueLargo(const QString& ruta, const std::vector<std::string>& lineas)
{
    std::string texto = Etiqueta(33) + "\r\n" + Etiqueta(1) + "\r\n";
    for (const std::string& l : lineas)
        texto += l + "\r\n";
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador.encode(QString::fromStdString(texto));
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
