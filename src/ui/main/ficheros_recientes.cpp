/*
 * Keeps the recent files as one string list in the program settings. Adding and removing read the
 * stored list, edit that copy and write it back, with nothing cached between calls.
 */
#include "ui/main/ficheros_recientes.h"

#include "ui/comun/ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

const char* const Clave = "recientes/ficheros";

QStringList Lista()
{
    return AjustesPrograma().value(Clave).toStringList();
}

void Guarda(const QStringList& lista)
{
    AjustesPrograma().setValue(Clave, lista);
    AjustesPrograma().sync();
}

// Relative paths resolve against the current directory and "." and ".." are folded, so different
// spellings compare equal as text.
QString Absoluta(const std::string& ruta)
{
    return QDir::cleanPath(QFileInfo(QString::fromStdString(ruta)).absoluteFilePath());
}

} // namespace

std::vector<std::string> FicherosRecientes()
{
    std::vector<std::string> r;
    for (const QString& f : Lista())
        if (!f.isEmpty() && r.size() < MaximoRecientes)
            r.push_back(f.toStdString());
    return r;
}

void AnadeReciente(const std::string& ruta)
{
    const QString absoluta = Absoluta(ruta);
    QStringList lista = Lista();
    // Removing first moves a known file to the front instead of repeating it.
    lista.removeAll(absoluta);
    lista.prepend(absoluta);
    while (lista.size() > MaximoRecientes)
        lista.removeLast();
    Guarda(lista);
}

void QuitaReciente(const std::string& ruta)
{
    QStringList lista = Lista();
    // Both spellings are removed, and the settings are written only if something went.
    if (lista.removeAll(QString::fromStdString(ruta)) + lista.removeAll(Absoluta(ruta)) > 0)
        Guarda(lista);
}

std::string TextoReciente(int numero, const std::string& ruta)
{
    // Number 2 with "a&b" gives "&2 a&&b".
    std::string texto = "&" + std::to_string(numero) + " ";
    for (const char c : ruta) {
        texto += c;
        if (c == '&')
            texto += '&';
    }
    return texto;
}
