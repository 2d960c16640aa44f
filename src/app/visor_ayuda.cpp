/*
 * Shows one HTML help document from the program's resources and moves through it by anchors. The
 * file name is shared state for the whole program, and the resource path and the URL are both
 * derived from it. The constructor checks that the resource exists and loads it, so the name must
 * be set before a viewer is created. From then on, moving to a context just changes the source's
 * fragment.
 */
#include "app/visor_ayuda.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Returns a reference so that PonFicheroAyuda can assign through it.
QString& NombreFichero()
{
    static QString nombre = QStringLiteral("tesk.hlp");
    return nombre;
}

QString RutaRecurso()
{
    return QStringLiteral(":/ayuda/") + NombreFichero();
}

QUrl Direccion(const QString& ancla = QString())
{
    // "qrc" plus ":/ayuda/tesk.hlp" gives "qrc:/ayuda/tesk.hlp"; context 128 adds "#ctx128".
    QUrl url(QStringLiteral("qrc") + RutaRecurso());
    if (!ancla.isEmpty())
        url.setFragment(ancla);
    return url;
}

} // namespace

QString AnclaContexto(int contexto)
{
    return QStringLiteral("ctx%1").arg(contexto);
}

void PonFicheroAyuda(const QString& nombre)
{
    NombreFichero() = nombre;
}

QString FicheroAyuda()
{
    return NombreFichero();
}

TVisorAyuda::TVisorAyuda(QWidget* padre) : QDialog(padre)
{
    setWindowTitle("Ayuda");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(760, 600);

    BIndice = new QPushButton("&Índice", this);
    BAtras = new QPushButton("<< A&trás", this);
    BAdelante = new QPushButton("A&delante >>", this);
    BCerrar = new QPushButton("&Cerrar", this);
    Texto = new QTextBrowser(this);
    Texto->setOpenExternalLinks(false);
    Texto->setOpenLinks(true);

    auto* botones = new QHBoxLayout;
    botones->addWidget(BIndice);
    botones->addWidget(BAtras);
    botones->addWidget(BAdelante);
    botones->addStretch();
    botones->addWidget(BCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(6, 6, 6, 6);
    capa->addLayout(botones);
    capa->addWidget(Texto);

    // There is no history yet, and the signals connected below report only later changes.
    BAtras->setEnabled(false);
    BAdelante->setEnabled(false);
    connect(Texto, &QTextBrowser::backwardAvailable, BAtras, &QWidget::setEnabled);
    connect(Texto, &QTextBrowser::forwardAvailable, BAdelante, &QWidget::setEnabled);
    connect(BAtras, &QPushButton::clicked, Texto, &QTextBrowser::backward);
    connect(BAdelante, &QPushButton::clicked, Texto, &QTextBrowser::forward);
    connect(BIndice, &QPushButton::clicked, this, [this] { AbreContexto(0); });
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);

    cargado_ = QFile::exists(RutaRecurso());
    if (cargado_)
        Texto->setSource(Direccion(), QTextDocument::HtmlResource);
    else
        Texto->setHtml("<p>No se encuentra el fichero de ayuda «" +
                       NombreFichero().toHtmlEscaped() + "».</p>");
}

void TVisorAyuda::AbreContexto(int contexto)
{
    // Keeps the not-found message on screen, which setSource would replace.
    if (!cargado_)
        return;
    Texto->setSource(Direccion(AnclaContexto(contexto)), QTextDocument::HtmlResource);
}

void MuestraVisorAyuda(int contexto, QWidget* dueno)
{
    TVisorAyuda visor(dueno);
    // Has to come before exec, which does not return until the viewer is closed.
    visor.AbreContexto(contexto);
    visor.exec();
}
