#include "app/interaccion_qt.h"

#include "app/visor_ayuda.h"
#include "ui/comun/ajustes.h"
#include "ui/comun/ventanas.h"
#include "ui/comun/conversiones.h"

#include <QApplication>
#include <QLabel>
#include <QGroupBox>
#include <QFileIconProvider>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QLineEdit>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace {

QWidget* Dueno()
{
    return QApplication::activeWindow();
}

// Textos de los botones en español aunque falte la traducción de Qt.
void TextosBotones(QMessageBox& caja)
{
    const std::pair<QMessageBox::StandardButton, const char*> textos[] = {
        {QMessageBox::Ok, "&Aceptar"},   {QMessageBox::Cancel, "&Cancelar"},
        {QMessageBox::Yes, "&Sí"},       {QMessageBox::No, "&No"},
        {QMessageBox::Save, "&Guardar"}, {QMessageBox::Discard, "&No guardar"}};
    for (const auto& [boton, texto] : textos)
        if (QAbstractButton* b = caja.button(boton))
            b->setText(QString::fromUtf8(texto));
}

// Tipo de cada fichero en la columna "Tipo" del diálogo de ficheros, en español.
class TiposFicheros : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QString::fromUtf8("Unidad");
        if (info.isDir())
            return QString::fromUtf8("Carpeta");
        if (info.suffix().isEmpty())
            return QString::fromUtf8("Fichero");
        return QString::fromUtf8("Fichero ") + info.suffix();
    }
};

// Fechas de la columna "Última modificación" en español, sea cual sea la
// configuración regional del sistema.
class FechasEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (papel == Qt::DisplayRole && indice.column() == 3)
            if (const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::Spanish, QLocale::Spain)
                    .toString(ficheros->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, papel);
    }
};

// Tipos y fechas de un diálogo de ficheros propio de Qt en español.
void TiposYFechasEnEspanol(QFileDialog& dialogo)
{
    static TiposFicheros tipos;
    dialogo.setProperty("tiposYFechasEnEspanol", true);
    dialogo.setIconProvider(&tipos);
    dialogo.setProxyModel(new FechasEnEspanol(&dialogo));
}

// Los diálogos de ficheros que abre Qt por su cuenta (el del fichero de salida
// del diálogo de impresión) toman al mostrarse los tipos y las fechas en español.
class FicherosDeQtEnEspanol : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto);
                dialogo && !dialogo->property("tiposYFechasEnEspanol").toBool())
                TiposYFechasEnEspanol(*dialogo);
        return false;
    }
};

// Diálogo de ficheros propio de Qt (el mismo en todos los escritorios) con sus
// rótulos en español.
void TextosFicheros(QFileDialog& dialogo, const char* aceptar)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    TiposYFechasEnEspanol(dialogo);
    dialogo.setLabelText(QFileDialog::LookIn, QString::fromUtf8("Buscar en:"));
    dialogo.setLabelText(QFileDialog::FileName, QString::fromUtf8("&Nombre:"));
    dialogo.setLabelText(QFileDialog::FileType, QString::fromUtf8("Tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, QString::fromUtf8(aceptar));
    dialogo.setLabelText(QFileDialog::Reject, QString::fromUtf8("&Cancelar"));
}

// Textos del diálogo de impresión de Qt que su traducción al español no tiene.
void TextosImpresion(QWidget& dialogo)
{
    static const std::pair<const char*, const char*> textos[] = {
        {"Pages", "Páginas"},
        {"Double Sided Printing", "Impresión a doble cara"},
        {"Off", "No"},
        {"Long side binding", "Encuadernado por el lado largo"},
        {"Short side binding", "Encuadernado por el lado corto"},
        {"Color Mode", "Color"},
        {"Color", "Color"},
        {"Grayscale", "Escala de grises"},
        {"Current Page", "Página actual"},
        {"Selection", "Selección"},
    };
    auto espanol = [](const QString& t) -> std::optional<QString> {
        QString sin = t;
        sin.remove(QLatin1Char('&'));
        for (const auto& [ingles, traduccion] : textos)
            if (sin == QLatin1String(ingles))
                return QString::fromUtf8(traduccion);
        return std::nullopt;
    };
    for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        if (const auto t = espanol(b->text()))
            b->setText(*t);
    for (QLabel* l : dialogo.findChildren<QLabel*>())
        if (const auto t = espanol(l->text()))
            l->setText(*t);
    for (QGroupBox* g : dialogo.findChildren<QGroupBox*>())
        if (const auto t = espanol(g->title()))
            g->setTitle(*t);
    for (QComboBox* c : dialogo.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            if (const auto t = espanol(c->itemText(i)))
                c->setItemText(i, *t);
}

} // namespace

void FicherosEnEspanolEnLosDialogosDeQt(QCoreApplication& aplicacion)
{
    static const QString nombre = QStringLiteral("FicherosDeQtEnEspanol");
    if (aplicacion.findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly))
        return;
    auto* filtro = new FicherosDeQtEnEspanol(&aplicacion);
    filtro->setObjectName(nombre);
    aplicacion.installEventFilter(filtro);
}

QString FiltroQt(const std::string& filtro)
{
    const QStringList partes = Q(filtro).split('|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + " (" + partes[i + 1] + ")";
    return filtros.join(";;");
}

int InteraccionQt::Mensaje(const std::string& texto, const std::string& titulo, int botones)
{
    // Un valor y su unidad no se separan al partir el texto en líneas.
    QMessageBox caja(QMessageBox::NoIcon, Q(titulo), UneValorYUnidad(Q(texto)),
                     QMessageBox::NoButton, Dueno());
    switch (botones) {
    case MensajeOkCancelar: caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MensajeSiNo: caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MensajeGuardarNoGuardarCancelar:
        caja.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        caja.setDefaultButton(QMessageBox::Save);
        caja.setEscapeButton(QMessageBox::Cancel);
        break;
    default: caja.setStandardButtons(QMessageBox::Ok); break;
    }
    TextosBotones(caja);
    const int r = caja.exec();
    if (r == QMessageBox::Yes || r == QMessageBox::Save)
        return ResultadoSi;
    if (r == QMessageBox::No || r == QMessageBox::Discard)
        return ResultadoNo;
    if (r == QMessageBox::Ok)
        return ResultadoOk;
    if (r == QMessageBox::Cancel)
        return ResultadoCancelar;
    // Cerrada con Escape o con la caja de cierre: el botón que renuncia.
    if (botones == MensajeSiNo)
        return ResultadoNo;
    return botones == MensajeOkCancelar || botones == MensajeGuardarNoGuardarCancelar
               ? ResultadoCancelar
               : ResultadoOk;
}

void InteraccionQt::ErrorEstandar(const std::string& texto)
{
    QMessageBox caja(QMessageBox::Critical, Q(TituloAplicacion), Q(texto), QMessageBox::Ok,
                     Dueno());
    TextosBotones(caja);
    caja.exec();
}

int InteraccionQt::DialogoError(const std::string& texto, bool soloCancelar)
{
    QMessageBox caja(QMessageBox::Critical, "Error", Q(texto), QMessageBox::NoButton, Dueno());
    if (soloCancelar)
        caja.setStandardButtons(QMessageBox::Cancel);
    else
        caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    TextosBotones(caja);
    return caja.exec() == QMessageBox::Ok ? ResultadoOk : ResultadoCancelar;
}

std::optional<std::string> InteraccionQt::DialogoAbrir(const std::string& filtro,
                                                       const std::string& extensionDefecto)
{
    QFileDialog dialogo(Dueno());
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    TextosFicheros(dialogo, "&Abrir");
    dialogo.setFileMode(QFileDialog::AnyFile); // se puede escribir un nombre que no existe
    dialogo.setNameFilter(FiltroQt(filtro));
    dialogo.setDefaultSuffix(Q(extensionDefecto));
    Propone(dialogo);
    return Elegido(dialogo);
}

std::optional<std::string> InteraccionQt::DialogoGuardar(const std::string& filtro)
{
    return DialogoGuardarConExtension(filtro, "");
}

std::optional<std::string> InteraccionQt::DialogoGuardarConExtension(const std::string& filtro,
                                                                     const std::string& extension)
{
    QFileDialog dialogo(Dueno());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    TextosFicheros(dialogo, "&Guardar");
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(FiltroQt(filtro));
    // El diálogo añade la extensión antes de pedir confirmación para sustituir un
    // fichero existente (opción por defecto de Qt).
    dialogo.setDefaultSuffix(Q(extension));
    Propone(dialogo);
    return Elegido(dialogo);
}

namespace {
const char* const ClaveCarpeta = "dialogos/carpeta";
}

void InteraccionQt::ProponRuta(const std::string& ruta)
{
    propuesta_ = ruta;
}

void InteraccionQt::Propone(QFileDialog& dialogo)
{
    const QString propuesta = Q(std::exchange(propuesta_, std::string()));
    const QString ultima = AjustesPrograma().value(ClaveCarpeta).toString();
    if (propuesta.isEmpty()) {
        if (!ultima.isEmpty() && QDir(ultima).exists())
            dialogo.setDirectory(ultima);
        return;
    }
    const QFileInfo info(propuesta);
    const QString carpeta = propuesta.endsWith('/') ? propuesta : info.absolutePath();
    if (QDir(carpeta).exists())
        dialogo.setDirectory(carpeta);
    else if (!ultima.isEmpty() && QDir(ultima).exists())
        dialogo.setDirectory(ultima);
    if (!propuesta.endsWith('/'))
        dialogo.selectFile(info.fileName());
}

std::optional<std::string> InteraccionQt::Elegido(QFileDialog& dialogo)
{
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    const QString fichero = dialogo.selectedFiles().front();
    AjustesPrograma().setValue(ClaveCarpeta, QFileInfo(fichero).absolutePath());
    return QDir::toNativeSeparators(fichero).toStdString();
}

bool InteraccionQt::OfreceAbrirPdf(const std::string& ruta)
{
    if (Mensaje(PreguntaAbrirPdf + ruta + PreguntaAbrirPdfFin, TituloAplicacion, MensajeSiNo) !=
        ResultadoSi)
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(ruta)));
}

bool InteraccionQt::DialogoCampos(const std::string& titulo, std::vector<CampoFormulario>& campos)
{
    QDialog dialogo(Dueno(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialogo.setWindowTitle(Q(titulo));
    auto* forma = new QFormLayout(&dialogo);
    std::vector<QLineEdit*> editores;
    for (const CampoFormulario& c : campos) {
        auto* editor = new QLineEdit(Q(c.valor), &dialogo);
        editor->setMinimumWidth(260);
        forma->addRow(Q(c.etiqueta + ":"), editor);
        editores.push_back(editor);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botones->button(QDialogButtonBox::Ok)->setText("Aceptar");
    botones->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    forma->addRow(botones);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    for (std::size_t i = 0; i < campos.size(); ++i)
        campos[i].valor = editores[i]->text().toStdString();
    return true;
}

bool InteraccionQt::DialogoImprimir(QPrinter& impresora)
{
    QPrintDialog dialogo(&impresora, Dueno());
    // Sin intervalo de páginas, sin imprimir la selección y sin imprimir a un
    // fichero. La excepción es una impresora que ya escribe a un fichero porque
    // así se eligió con "&Especificar impresora": quitar la opción aquí la
    // borraría, y la impresora elegida allí es la que se usa al imprimir.
    // (El diálogo de Qt no tiene botón de ayuda; sin impresoras instaladas su
    // lista sale vacía y el trabajo acaba en el aviso de impresora que no responde.)
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, !impresora.outputFileName().isEmpty());
    TextosImpresion(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

bool InteraccionQt::HayImpresoras()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool InteraccionQt::ConfiguraImpresora(QPrinter& impresora)
{
    QPrintDialog dialogo(&impresora, Dueno());
    dialogo.setWindowTitle("Especificar impresora");
    // Aquí solo se elige la impresora: el botón que confirma no imprime.
    for (QDialogButtonBox* botones : dialogo.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = botones->button(QDialogButtonBox::Ok))
            ok->setText(QString::fromUtf8("&Aceptar"));
    TextosImpresion(dialogo);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialogo.exec() == QDialog::Accepted;
}

void InteraccionQt::MuestraAyuda(int contexto)
{
    MuestraVisorAyuda(contexto, Dueno());
}
