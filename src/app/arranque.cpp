#include "app/arranque.h"

#include "app/argumentos_bytes.h"

#include "project/datos_calculo.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ventana_principal.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include <climits>

#include <unistd.h>

namespace {

// La ruta absoluta, como la da el diálogo de abrir. Un nombre que no es UTF-8
// no cabe en un QString: se le antepone la carpeta actual byte a byte.
std::string RutaAbsoluta(const std::string& ruta)
{
    if (BytesArgumento(QString::fromStdString(ruta)) == ruta)
        return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(ruta)).absoluteFilePath())
            .toStdString();
    if (ruta.starts_with('/'))
        return ruta;
    char actual[PATH_MAX];
    return getcwd(actual, sizeof actual) ? std::string(actual) + '/' + ruta : ruta;
}

} // namespace

void AbreTrasPresentacion(TForm1& ventana, QDialog& presentacion, const std::string& ruta)
{
    const std::string absoluta = RutaAbsoluta(ruta);
    // En cola: la presentación ya ha salido de su bucle modal cuando se abre.
    QObject::connect(
        &presentacion, &QDialog::finished, &ventana,
        [&ventana, absoluta] {
            AbreFicheroDatos(ventana.Modelo().Registro(), ventana.Modelo(), absoluta);
        },
        Qt::QueuedConnection);
}
