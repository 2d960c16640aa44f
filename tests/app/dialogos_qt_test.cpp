// Los diálogos de ficheros y de impresión de Qt, tal como los abre el programa,
// con todos sus textos en español.
#include "app/aplicacion.h"
#include "app/interaccion_qt.h"
#include "comun/respuesta_modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Textos a la vista del diálogo: rótulos, botones, marcos, pestañas, listas,
// encabezados de columna y celdas de las vistas.
QStringList TextosDe(QWidget& dialogo)
{
    QStringList t;
    for (auto* b : dialogo.findChildren<QAbstractButton*>())
        t << b->text();
    for (auto* l : dialogo.findChildren<QLabel*>())
        t << l->text();
    for (auto* g : dialogo.findChildren<QGroupBox*>())
        t << g->title();
    for (auto* p : dialogo.findChildren<QTabWidget*>())
        for (int i = 0; i < p->count(); ++i)
            t << p->tabText(i);
    for (auto* c : dialogo.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
    for (auto* v : dialogo.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        if (!m)
            continue;
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            t << m->headerData(c, Qt::Horizontal).toString();
            for (int f = 0; f < m->rowCount(v->rootIndex()); ++f)
                t << m->index(f, c, v->rootIndex()).data().toString();
        }
    }
    return t;
}

// Abre el diálogo con `abre`, anota sus textos (con "Opciones >>" desplegado) y
// lo cierra.
QStringList TextosDelDialogo(const std::function<void()>& abre, QString* aceptar = nullptr)
{
    QStringList textos;
    RespuestaModal respuesta([&](QWidget* w) {
        QTest::qWait(300); // el diálogo llena sus listas
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text().contains("Opciones"))
                b->click();
        QTest::qWait(300);
        textos = TextosDe(*w);
        if (aceptar)
            for (auto* caja : w->findChildren<QDialogButtonBox*>())
                if (auto* ok = caja->button(QDialogButtonBox::Ok))
                    *aceptar = ok->text();
        w->close();
    });
    abre();
    return textos;
}

// Abre el diálogo de impresión con `abre`, pulsa su botón "Propiedades", anota
// los textos de la ventana de propiedades y cierra las dos.
QStringList TextosDePropiedades(const std::function<void()>& abre)
{
    QStringList textos;
    QTimer::singleShot(300, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo)
            return;
        QTimer::singleShot(300, [&, dialogo] {
            if (QWidget* propiedades = QApplication::activeModalWidget();
                propiedades && propiedades != dialogo) {
                textos = TextosDe(*propiedades);
                propiedades->close();
            }
            dialogo->close();
        });
        for (auto* b : dialogo->findChildren<QPushButton*>())
            if (QString(b->text()).remove('&') == "Propiedades")
                b->click();
    });
    abre();
    return textos;
}

// Palabras inglesas de los diálogos de Qt.
const QRegularExpression
    Ingles(R"(\b(Pages|Double|Sided|Off|binding|Folder|File|Print|Options|Copies|Name|)"
           R"(Size|Type|Date Modified|Look in|Open|Save|Cancel|Properties|Collate|Reverse|)"
           R"(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec|Advanced|conflicts)\b)");

QStringList EnIngles(const QStringList& textos)
{
    QStringList r;
    for (const QString& t : textos)
        if (Ingles.match(QString(t).remove('&')).hasMatch())
            r << t;
    return r;
}

TEST(DialogosQt, FicherosEImpresionEnEspanol)
{
    TraduceQt(*QCoreApplication::instance());
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("obras");
    const QString antes = QDir::currentPath();
    QDir::setCurrent(dir.path());
    InteraccionQt io;
    QPrinter impresora;

    const QStringList abrir =
        TextosDelDialogo([&] { io.DialogoAbrir("Datos almacenados|*.txt", "DTS"); });
    EXPECT_TRUE(abrir.contains("Carpeta")) << abrir.join(" | ").toStdString();
    // La fecha de la carpeta, en la forma corta española (24/12/26 8:05).
    EXPECT_FALSE(abrir.filter(QRegularExpression(R"(^\d\d/\d\d/\d\d \d+:\d\d$)")).isEmpty())
        << abrir.join(" | ").toStdString();
    const QStringList guardar =
        TextosDelDialogo([&] { io.DialogoGuardarConExtension("Documento PDF|*.pdf", "pdf"); });
    const QStringList imprimir = TextosDelDialogo([&] { io.DialogoImprimir(impresora); });
    QString aceptar;
    const QStringList especificar =
        TextosDelDialogo([&] { io.ConfiguraImpresora(impresora); }, &aceptar);
    const QStringList propiedades = TextosDePropiedades([&] { io.ConfiguraImpresora(impresora); });
    // El diálogo de ficheros que abre el propio diálogo de impresión (botón "..."
    // del fichero de salida), como lo abre Qt.
    const QStringList salidaImpresion = TextosDelDialogo([&] {
        QFileDialog::getSaveFileName(nullptr, "Imprimir en un fichero", dir.filePath("x.pdf"));
    });
    EXPECT_TRUE(salidaImpresion.contains("Carpeta")) << salidaImpresion.join(" | ").toStdString();
    QDir::setCurrent(antes);

    for (const QStringList* t :
         {&abrir, &guardar, &imprimir, &especificar, &propiedades, &salidaImpresion}) {
        ASSERT_FALSE(t->isEmpty());
        EXPECT_TRUE(EnIngles(*t).isEmpty()) << EnIngles(*t).join(" | ").toStdString();
    }
    EXPECT_EQ(QString(aceptar).remove('&'), "Aceptar");
}

} // namespace

namespace {

// La caja de mensaje muestra el texto con cada valor unido a su unidad; el texto
// que se le pasa no cambia.
TEST(DialogosQt, MensajeNoSeparaUnValorDeSuUnidad)
{
    InteraccionQt io;
    QString mostrado;
    RespuestaModal respuesta([&](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        if (!caja) {
            ADD_FAILURE() << "no se abrió la caja de mensaje";
            modal->close();
            return;
        }
        mostrado = caja->text();
        caja->accept();
    });
    const std::string texto = "El espesor del tubo es inferior al mínimo de 75 mm.";
    io.Mensaje(texto, "Aviso", MensajeOk);
    EXPECT_EQ(mostrado, QString::fromStdString(texto).replace("75 mm.", QString("75") +
                                                                            QChar(0x00A0) + "mm."));
}

// La pregunta de guardar antes de salir: "Guardar", "No guardar" y "Cancelar",
// cada uno con su resultado; Escape es "Cancelar".
TEST(DialogosQt, PreguntaDeGuardarConSusTresBotones)
{
    InteraccionQt io;
    const std::pair<const char*, int> botones[] = {
        {"&Guardar", ResultadoSi}, {"&No guardar", ResultadoNo}, {"&Cancelar", ResultadoCancelar}};
    for (const auto& [texto, resultado] : botones) {
        QStringList textos;
        RespuestaModal respuesta([&](QWidget* modal) {
            for (auto* b : modal->findChildren<QAbstractButton*>())
                textos << b->text();
            for (auto* b : modal->findChildren<QAbstractButton*>())
                if (b->text() == QString::fromUtf8(texto)) {
                    b->click();
                    return;
                }
            modal->close();
        });
        EXPECT_EQ(io.Mensaje("¿Guardar?", TituloAtencion, MensajeGuardarNoGuardarCancelar),
                  resultado)
            << texto;
        textos.sort();
        EXPECT_EQ(textos, (QStringList{"&Cancelar", "&Guardar", "&No guardar"}));
    }
    RespuestaModal escape([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(io.Mensaje("¿Guardar?", TituloAtencion, MensajeGuardarNoGuardarCancelar),
              ResultadoCancelar);
}

// Un nombre escrito sin extensión en el diálogo de guardar recibe la extensión
// por defecto antes de la pregunta de sustituir: se pregunta por el fichero que
// de verdad se va a escribir, y el nombre devuelto es ese.
TEST(DialogosQt, GuardarPreguntaPorElFicheroConSuExtension)
{
    TraduceQt(*QCoreApplication::instance());
    QTemporaryDir dir;
    QFile anterior(dir.filePath("informe.pdf"));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.close();
    InteraccionQt io;
    QString pregunta;
    RespuestaModal respuesta([&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        if (!dialogo) {
            ADD_FAILURE() << "no se abrió el diálogo de guardar";
            modal->close();
            return;
        }
        dialogo->setDirectory(dir.path());
        dialogo->selectFile("informe");
        RespuestaModal sustituir([&](QWidget* caja) {
            if (auto* m = qobject_cast<QMessageBox*>(caja)) {
                pregunta = m->text();
                m->button(QMessageBox::Yes)->click();
            } else {
                caja->close();
            }
        });
        QMetaObject::invokeMethod(dialogo, "accept");
    });
    const auto ruta = io.DialogoGuardarConExtension("Documento PDF|*.pdf", "pdf");
    EXPECT_TRUE(pregunta.contains("informe.pdf")) << pregunta.toStdString();
    ASSERT_TRUE(ruta.has_value());
    EXPECT_EQ(*ruta, QDir::toNativeSeparators(dir.filePath("informe.pdf")).toStdString());
}

// El diálogo de guardar empieza en la carpeta de la ruta propuesta con su
// nombre; el siguiente, sin propuesta, en la última carpeta usada.
TEST(DialogosQt, RutaPropuestaYUltimaCarpeta)
{
    QTemporaryDir dir;
    InteraccionQt io;
    QString carpeta, nombre;
    const auto acepta = [&](QWidget* modal) {
        auto* dialogo = qobject_cast<QFileDialog*>(modal);
        if (!dialogo) {
            modal->close();
            return;
        }
        carpeta = dialogo->directory().absolutePath();
        if (auto* campo = dialogo->findChild<QLineEdit*>("fileNameEdit"))
            nombre = campo->text();
        dialogo->selectFile(dir.filePath("otra.pdf"));
        QMetaObject::invokeMethod(dialogo, "accept");
    };
    {
        RespuestaModal respuesta(acepta);
        io.ProponRuta(dir.filePath("obra-memoria.pdf").toStdString());
        ASSERT_TRUE(io.DialogoGuardarConExtension("Documento PDF|*.pdf", "pdf"));
    }
    EXPECT_EQ(carpeta, QDir(dir.path()).absolutePath());
    EXPECT_EQ(nombre, "obra-memoria.pdf");
    {
        RespuestaModal respuesta([&](QWidget* modal) {
            if (auto* dialogo = qobject_cast<QFileDialog*>(modal))
                carpeta = dialogo->directory().absolutePath();
            modal->close();
        });
        EXPECT_FALSE(io.DialogoAbrir("Datos|*.txt", "DTS"));
    }
    EXPECT_EQ(carpeta, QDir(dir.path()).absolutePath());
}

// Recibe las direcciones que el programa pide abrir al sistema.
class AbreDirecciones : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abiertas;
public slots:
    void Abre(const QUrl& url) { abiertas << url; }
};

// Tras escribir un PDF: la pregunta, y con "Sí" el PDF se pide abrir al sistema.
TEST(DialogosQt, OfreceAbrirElPdfEscrito)
{
    AbreDirecciones sistema;
    QDesktopServices::setUrlHandler("file", &sistema, "Abre");
    InteraccionQt io;
    for (const auto boton : {QMessageBox::No, QMessageBox::Yes}) {
        QString texto;
        RespuestaModal respuesta([&](QWidget* modal) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            if (!caja) {
                modal->close();
                return;
            }
            texto = caja->text();
            caja->button(boton)->click();
        });
        EXPECT_EQ(io.OfreceAbrirPdf("/tmp/obra.pdf"), boton == QMessageBox::Yes);
        EXPECT_EQ(texto.toStdString(),
                  std::string(PreguntaAbrirPdf) + "/tmp/obra.pdf" + PreguntaAbrirPdfFin);
    }
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(sistema.abiertas, QList<QUrl>{QUrl::fromLocalFile("/tmp/obra.pdf")});
}

} // namespace

TEST(DialogosQt, FormularioDeCamposEscritoTeclaATecla)
{
    InteraccionQt qt;
    std::vector<CampoFormulario> campos = {{"Autor", "Ana"}, {"Código del documento", ""}};
    {
        RespuestaModal respuesta([](QWidget* modal) {
            const QStringList t = TextosDe(*modal);
            EXPECT_TRUE(t.contains("Autor:")) << t.join('|').toStdString();
            EXPECT_TRUE(t.contains("Código del documento:"));
            EXPECT_TRUE(t.contains("Aceptar") && t.contains("Cancelar"));
            const auto editores = modal->findChildren<QLineEdit*>();
            ASSERT_EQ(editores.size(), 2);
            EXPECT_EQ(editores[0]->text(), "Ana");
            QTest::keyClicks(editores[0], " Gil");
            QTest::keyClicks(editores[1], "MC-07");
            for (auto* b : modal->findChildren<QPushButton*>())
                if (b->text() == "Aceptar")
                    b->click();
        });
        EXPECT_TRUE(qt.DialogoCampos("Identificación de la memoria", campos));
    }
    EXPECT_EQ(campos[0].valor, "Ana Gil");
    EXPECT_EQ(campos[1].valor, "MC-07");
    {
        RespuestaModal respuesta([](QWidget* modal) {
            QTest::keyClicks(modal->findChildren<QLineEdit*>()[1], "X");
            for (auto* b : modal->findChildren<QPushButton*>())
                if (b->text() == "Cancelar")
                    b->click();
        });
        EXPECT_FALSE(qt.DialogoCampos("Identificación de la memoria", campos));
    }
    EXPECT_EQ(campos[1].valor, "MC-07");
}

#include "dialogos_qt_test.moc"
