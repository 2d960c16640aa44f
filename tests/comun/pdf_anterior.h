#pragma once
// Un PDF bueno ya escrito, que una impresión en fichero que falla no debe tocar.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Escribe en ruta un PDF pequeño y devuelve sus bytes (vacíos si no se pudo).
inline QByteArray PonPdfAnterior(const QString& ruta)
{
    const QByteArray anterior = "%PDF-1.4\n% el PDF bueno de antes\n%%EOF\n";
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(anterior) != anterior.size())
        return {};
    return anterior;
}

// Lo que hay en la carpeta, ocultos incluidos: un fichero a medio escribir no debe quedar.
inline QStringList NombresEn(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
