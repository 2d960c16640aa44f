#include "project/escritura.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

// Escribe todo sin búfer, de modo que cada fallo se ve en write() y no se
// pierde al cerrar. false si una escritura falla.
bool EscribeTodo(QFileDevice& fichero, std::string_view contenido)
{
    qint64 escrito = 0;
    const auto total = static_cast<qint64>(contenido.size());
    while (escrito < total) {
        // Una escritura corta no marca error; la siguiente da el motivo.
        const qint64 n = fichero.write(contenido.data() + escrito, total - escrito);
        if (n <= 0)
            return false;
        escrito += n;
    }
    return true;
}

std::string Texto(const QFileDevice& fichero)
{
    return fichero.errorString().toStdString();
}

// Un dispositivo o una tubería: no hay fichero que sustituir.
bool EsEspecial(const QFileInfo& info)
{
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

std::optional<std::string> EscribeFicheroEntero(const std::string& ruta, std::string_view contenido,
                                                CarpetaSinPermiso sinPermiso)
{
    const QString nombre = QString::fromStdString(ruta);
    if (EsEspecial(QFileInfo(nombre))) {
        QFile destino(nombre);
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !EscribeTodo(destino, contenido))
            return Texto(destino);
        destino.close();
        if (destino.error() != QFileDevice::NoError)
            return Texto(destino);
        return std::nullopt;
    }

    QSaveFile fichero(nombre);
    // Qt solo escribe en el sitio cuando lo que falla es el permiso de la carpeta.
    fichero.setDirectWriteFallback(sinPermiso == CarpetaSinPermiso::EscribeEnSitio);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Texto(fichero);
    if (!EscribeTodo(fichero, contenido))
        return Texto(fichero); // el destructor descarta lo escrito
    if (!fichero.commit())
        return Texto(fichero);
    return std::nullopt;
}
