#include "app/arranque.h"

#include "project/datos_calculo.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ventana_principal.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

void AbreTrasPresentacion(TForm1& ventana, QDialog& presentacion, const QString& ruta)
{
    const std::string absoluta =
        QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()).toStdString();
    // En cola: la presentación ya ha salido de su bucle modal cuando se abre.
    QObject::connect(
        &presentacion, &QDialog::finished, &ventana,
        [&ventana, absoluta] { AbreFicheroDatos(Datos(), ventana.Modelo(), absoluta); },
        Qt::QueuedConnection);
}
