#include "app/visor_ayuda.h"

#include <QDialog>
#include <QFile>
#include <QString>
#include <QTextBrowser>
#include <QVBoxLayout>

QString AnclaContexto(int contexto)
{
    return QStringLiteral("ctx%1").arg(contexto);
}

void MuestraVisorAyuda(int contexto, QWidget* dueno)
{
    QDialog visor(dueno);
    visor.setWindowTitle("Ayuda");
    visor.resize(720, 560);
    auto* texto = new QTextBrowser(&visor);
    texto->setOpenExternalLinks(false);
    QFile fichero(":/ayuda/tesk.hlp");
    if (fichero.open(QIODevice::ReadOnly))
        texto->setHtml(QString::fromUtf8(fichero.readAll()));
    auto* capa = new QVBoxLayout(&visor);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(texto);
    texto->scrollToAnchor(AnclaContexto(contexto));
    visor.exec();
}
