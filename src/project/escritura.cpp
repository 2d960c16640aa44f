#include "project/escritura.h"
#include "project/escritura_interna.h"
#include "project/texto_visible.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string TextoError(int error)
{
    return qt_error_string(error).toStdString();
}

// La carpeta del fichero no deja crear otro a su lado (con los permisos
// efectivos del proceso, los que cuentan al crear).
bool CarpetaCerrada(const QString& nombre)
{
    const QByteArray carpeta = QFile::encodeName(QFileInfo(nombre).absolutePath());
    return faccessat(AT_FDCWD, carpeta.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Todo el texto al principio del descriptor; el errno del fallo, o 0.
int EscribeEn(int fd, std::string_view texto, EscrituraEnPosicion escribe)
{
    std::size_t escrito = 0;
    while (escrito < texto.size()) {
        const ssize_t n = escribe(fd, texto.data() + escrito, texto.size() - escrito,
                                  static_cast<off_t>(escrito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        escrito += static_cast<std::size_t>(n);
    }
    return 0;
}

// El fichero entero del descriptor; false si no se pudo leer.
bool LeeTodo(int fd, std::string& contenido)
{
    struct stat s {};
    if (fstat(fd, &s) != 0)
        return false;
    contenido.assign(static_cast<std::size_t>(s.st_size), '\0');
    std::size_t leido = 0;
    while (leido < contenido.size()) {
        const ssize_t n = pread(fd, contenido.data() + leido, contenido.size() - leido,
                                static_cast<off_t>(leido));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        leido += static_cast<std::size_t>(n);
    }
    return true;
}

// El dueño y el grupo del fichero que se sustituye pasan al nuevo, si el
// sistema lo deja (root, o un grupo del usuario); si no, el nuevo es del usuario.
void ConservaDueno(const QSaveFile& nuevo, const QString& nombre)
{
    struct stat s {};
    if (stat(QFile::encodeName(nombre).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return;
    const int fd = nuevo.handle();
    struct stat propio {};
    if (fd < 0 || fstat(fd, &propio) != 0 ||
        (propio.st_uid == s.st_uid && propio.st_gid == s.st_gid))
        return;
    if (fchown(fd, s.st_uid, s.st_gid) != 0 && fchown(fd, propio.st_uid, s.st_gid) != 0)
        return;
    // Cambiar de dueño quita los bits de setuid y setgid: los permisos, como eran.
    fchmod(fd, s.st_mode & 07777);
}

// true si el nombre es UTF-8 válido, lo único que un QString guarda sin cambiarlo.
bool NombreUtf8(std::string_view nombre)
{
    for (std::size_t i = 0; i < nombre.size();) {
        const std::size_t n = LargoUtf8(nombre, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// Un fichero que no existe, creado por los bytes de su nombre; si falla, no queda.
std::optional<std::string> EscribeNuevo(const std::string& ruta, std::string_view contenido)
{
    const int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return TextoError(errno);
    int error = EscribeEn(fd, contenido, ::pwrite);
    if (!error && fdatasync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    if (error)
        unlink(ruta.c_str());
    return error ? std::optional<std::string>(TextoError(error)) : std::nullopt;
}

} // namespace

std::optional<std::string> EscribeEnSitio(const std::string& ruta, std::string_view contenido,
                                          EscrituraEnPosicion escribe)
{
    const int fd = open(ruta.c_str(), O_RDWR | O_CLOEXEC); // los bytes del nombre
    if (fd < 0)
        return TextoError(errno);
    std::string anterior;
    int error = LeeTodo(fd, anterior) ? 0 : (errno ? errno : EIO);
    const auto nuevo = static_cast<off_t>(contenido.size());
    const auto viejo = static_cast<off_t>(anterior.size());
    if (!error && nuevo > viejo) {
        error = posix_fallocate(fd, 0, nuevo);
        if (error) {
            // Lo que se llegara a reservar sobra; el contenido no se ha tocado.
            [[maybe_unused]] const int r = ftruncate(fd, viejo);
            close(fd);
            return TextoError(error);
        }
    }
    if (!error) {
        error = EscribeEn(fd, contenido, escribe);
        if (!error && nuevo < viejo && ftruncate(fd, nuevo) != 0)
            error = errno;
        if (!error && fdatasync(fd) != 0)
            error = errno;
        if (error) {
            // Lo anterior, en el sitio que ya ocupaba.
            if (EscribeEn(fd, anterior, escribe) == 0 && ftruncate(fd, viejo) == 0)
                fdatasync(fd);
        }
    }
    if (close(fd) != 0 && !error)
        error = errno;
    return error ? std::optional<std::string>(TextoError(error)) : std::nullopt;
}

std::optional<std::string> EscribeFicheroEntero(const std::string& ruta, std::string_view contenido,
                                                CarpetaSinPermiso sinPermiso)
{
    // Un nombre que no es UTF-8 (un fichero abierto desde la línea de órdenes)
    // cambiaría al pasar por un QString y se escribiría otro fichero: se
    // escribe por sus bytes, en su sitio si existe y nuevo si no.
    if (!NombreUtf8(ruta)) {
        struct stat s {};
        if (stat(ruta.c_str(), &s) == 0)
            return EscribeEnSitio(ruta, contenido);
        return EscribeNuevo(ruta, contenido);
    }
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
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Solo cuando lo que falla es el permiso de la carpeta, y el fichero existe.
        if (sinPermiso == CarpetaSinPermiso::EscribeEnSitio && QFileInfo(nombre).isFile() &&
            CarpetaCerrada(nombre))
            return EscribeEnSitio(ruta, contenido);
        return Texto(fichero);
    }
    ConservaDueno(fichero, nombre);
    if (!EscribeTodo(fichero, contenido))
        return Texto(fichero); // el destructor descarta lo escrito
    if (!fichero.commit())
        return Texto(fichero);
    return std::nullopt;
}
