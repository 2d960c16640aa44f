// Presentación, "Acerca de...", visor de ayuda y órdenes de menú del programa.
#include "app/acerca_de.h"
#include "app/aplicacion.h"
#include "app/arranque.h"
#include "app/primera.h"
#include "app/programa.h"
#include "app/visor_ayuda.h"
#include "comun/fixtures.h"
#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/ventana_principal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Equal minimum and maximum sizes mean the window cannot be resized, so the 536 x 302 layout is
// the one the width check on LTitulo relies on.
TEST(Presentacion, TituloTamanoVersionYContinuar)
{
    TPrimera p;
    EXPECT_EQ(p.windowTitle(), "Cálculo mecánico de tubos UNE 127 010");
    EXPECT_EQ(p.size(), QSize(536, 302));
    EXPECT_EQ(p.minimumSize(), p.maximumSize());
    EXPECT_EQ(p.LVersion->text(), "Versión 1.7");
    EXPECT_EQ(p.BContinuar->text(), "Continuar");
    EXPECT_EQ(p.LTitulo->text(),
              "Cálculo Mecánico de Tubos de Hormigón Armado                  UNE 127.010");
    // "UNE 127.010" cabe en una línea de la columna del título.
    EXPECT_GE(p.LTitulo->width(), p.LTitulo->fontMetrics().horizontalAdvance("UNE 127.010"));
}

TEST(Presentacion, SeMuestraModalAlPrimerMostrarseLaVentanaYSeDestruyeTrasContinuar)
{
    InteraccionPrueba io;
    DatosCalculo registro;
    TForm1 f(registro);
    ConectaPrograma(f);
    // The QPointer turns null when the object is destroyed, which lets the test see the deletion
    // without owning the window or touching freed memory.
    QPointer<TPrimera> p = new TPrimera(&f);
    f.PonPresentacion(p);
    bool vista = false;
    RespuestaModal respuesta([&](QWidget* modal) {
        vista = modal == p.data();
        EXPECT_TRUE(p->isModal());
        QTest::mouseClick(p->BContinuar, Qt::LeftButton);
    });
    f.show();
    // Showing the form only starts the sequence, so events are pumped for at most 20 rounds and
    // the loop ends early once p is null. DeferredDelete events are sent by hand because
    // processEvents does not deliver them when no event loop is running; without that call a
    // deleteLater could stay pending.
    for (int i = 0; i < 20 && p; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(vista);
    EXPECT_TRUE(p.isNull());
    // Mostrarla otra vez no vuelve a abrir nada.
    f.hide();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AcercaDe, CadaAperturaEsUnaCajaNuevaConLaVersion)
{
    InteraccionPrueba io;
    DatosCalculo registro;
    TForm1 f(registro);
    ConectaPrograma(f);
    // The second round proves that the menu order can be repeated and that nothing from the first
    // box is left behind.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        bool vista = false;
        RespuestaModal respuesta([&](QWidget* modal) {
            // qobject_cast gives null for any other modal. The ASSERT then leaves only this
            // lambda, but vista is still false, so the check after the trigger fails too.
            auto* caja = qobject_cast<TAcercaDe*>(modal);
            ASSERT_NE(caja, nullptr);
            vista = true;
            EXPECT_EQ(caja->windowTitle(), "Acerca de...");
            EXPECT_EQ(caja->size(), QSize(301, 333));
            EXPECT_EQ(caja->LVersion->text(), "Versión 1.7");
            EXPECT_EQ(caja->BSalir->text(), "Salir");
            QTest::mouseClick(caja->BSalir, Qt::LeftButton);
        });
        // trigger() returns once the modal box has been answered, so vista can be read at once. No
        // deferred deletions are pumped here, therefore the box must already be gone from the
        // children of the form when the order ends.
        f.Acercade1->trigger();
        EXPECT_TRUE(vista);
        EXPECT_TRUE(f.findChildren<TAcercaDe*>().isEmpty());
    }
    // Sin personas ni organizaciones reales: créditos del propio programa.
    EXPECT_STREQ(CreditosDesarrollo[0], "Equipo de desarrollo de Cálculo de Tubos");
}

TEST(Menus, TextosAtajosYOrdenesConectadas)
{
    InteraccionPrueba io;
    DatosCalculo registro;
    TForm1 f(registro);
    ConectaPrograma(f);
    // One row per menu entry, with submenus represented by their menuAction(). An empty shortcut
    // string requires that the action has none, so adding a shortcut to one of those entries
    // breaks the test.
    const struct {
        QAction* accion;
        const char* texto;
        const char* atajo;
    } opciones[] = {
        {f.Archivo1->menuAction(), "&Archivo", ""},
        {f.Abrir, "A&brir fich. datos", "Ctrl+B"},
        {f.LimpiarDatos1, "&Limpiar Datos", "Ctrl+L"},
        {f.Guardar, "&Guardar datos", "Ctrl+G"},
        {f.Guardarcomo1, "Guardar c&omo", "Ctrl+O"},
        {f.Imprimir1, "&Especificar impresora", "Ctrl+E"},
        {f.Salir1, "Salir", "Alt+F4"},
        {f.Clculos1->menuAction(), "&Cálculos", ""},
        {f.Calculartodo, "Calcular &todo", "Ctrl+T"},
        {f.Calcular1, "Ca&lcular", "F9"},
        {f.MemoriadeClculo1, "&Memoria de Cálculo", "Ctrl+M"},
        {f.Interrogacion1->menuAction(), " &?", ""},
        {f.Acercade1, "Acerca de ...", ""},
        {f.Ayuda1, "Ayuda", ""},
    };
    for (const auto& o : opciones) {
        EXPECT_EQ(o.accion->text(), QString::fromUtf8(o.texto));
        EXPECT_EQ(o.accion->shortcut().toString(), o.atajo) << o.texto;
    }
    // The six orders listed between the two submenu rows plus two separators give 8.
    EXPECT_EQ(f.Archivo1->actions().size(), 8); // con los dos separadores

    f.Ayuda1->trigger();
    f.MemoriadeClculo1->trigger();
    // This must be an ASSERT because the next two lines index the list. They read io.llamadas
    // directly and not the filtered list, so the two help calls must also be the first calls
    // recorded: context 0 for the general help, 33 for the calculation report.
    ASSERT_EQ(io.De("MuestraAyuda").size(), 2u);
    EXPECT_EQ(io.llamadas[0].contexto, 0);
    EXPECT_EQ(io.llamadas[1].contexto, 33);

    // Salir con cambios sin guardar pregunta antes; "No guardar" cierra la ventana.
    f.show();
    registro.Modificado = true;
    // The answer has to be queued before the order is triggered, since the question is asked and
    // answered inside trigger().
    io.respuestas = {ResultadoNo};
    f.Salir1->trigger();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(io.De("Mensaje").size(), 1u);
    EXPECT_EQ(io.De("Mensaje")[0].botones, MensajeGuardarNoGuardarCancelar);
}

// Un campo que se queda para sí toda combinación de teclas, como hace un campo
// de una línea con Ctrl+E (ir al final) en algunas combinaciones de teclado del
// sistema.
class CampoQueSeQuedaLasTeclas : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut.
    // Accepting it claims the key for the field, so it arrives as an ordinary key press and the
    // menu shortcut does not fire by the usual route. Other events follow the normal QLineEdit
    // path.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
};

TEST(Menus, LosAtajosFuncionanConElFocoEnUnCampo)
{
    InteraccionPrueba io;
    io.impresion = {false};
    DatosCalculo registro;
    TForm1 f(registro);
    ConectaPrograma(f);
    f.show();
    f.activateWindow();
    // Keyboard focus depends on the window being active, so without this the key presses below
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Sharing the parent of EditHr puts the field inside the form, where the shortcuts must work,
    // and hands its ownership to that parent.
    auto* campo = new CampoQueSeQuedaLasTeclas(f.EditHr->parentWidget());
    // A child added to a parent that is already visible stays hidden until shown, and a hidden
    // widget cannot take the focus.
    campo->show();
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_E, Qt::ControlModifier); // "&Especificar impresora"
    QTest::keyClick(campo, Qt::Key_M, Qt::ControlModifier); // "&Memoria de Cálculo"
    // Exactly one call is required: zero would mean that the field swallowed the shortcut, two
    // that the order ran by two routes.
    EXPECT_EQ(io.De("ConfiguraImpresora").size(), 1u);
    ASSERT_EQ(io.De("MuestraAyuda").size(), 1u);
    EXPECT_EQ(io.De("MuestraAyuda")[0].contexto, 33);
    // Las demás teclas siguen siendo del campo.
    QTest::keyClicks(campo, "12");
    EXPECT_EQ(campo->text(), "12");
}

// Lo que pasa por la interacción al abrir un fichero, y cómo queda el registro.
struct Apertura {
    std::vector<std::tuple<std::string, std::string, int>> llamadas; // tipo, texto, botones
    std::string nombreFichero;
    QString titulo;
};

// DialogoAbrir is left out because only the menu route has to ask for a file. What remains can be
// compared directly between the menu and the start-up route.
Apertura Resultado(const InteraccionPrueba& io, const TForm1& f, const DatosCalculo& registro)
{
    Apertura a{{}, registro.NombreFichero, f.windowTitle()};
    for (const LlamadaInteraccion& l : io.llamadas)
        if (l.tipo != "DialogoAbrir")
            a.llamadas.emplace_back(l.tipo, l.texto, l.botones);
    return a;
}

// El programa arrancado con `ruta`: presentación, "Continuar" y la apertura.
Apertura AlArrancarCon(const std::string& ruta, std::deque<int> respuestas)
{
    InteraccionPrueba io;
    io.respuestas = std::move(respuestas);
    DatosCalculo registro;
    TForm1 f(registro);
    QPointer<TPrimera> p = new TPrimera(&f);
    f.PonPresentacion(p);
    // The opening is arranged before show(), because showing the form is what brings up the
    // presentation, and *p must still exist at this point.
    AbreTrasPresentacion(f, *p, ruta);
    bool antes = true;
    RespuestaModal respuesta([&](QWidget*) {
        // Nada se abre mientras la presentación está delante.
        antes = io.llamadas.empty();
        QTest::mouseClick(p->BContinuar, Qt::LeftButton);
    });
    f.show();
    // Abierto cuando algo ha pasado por la interacción o el fichero ha quedado leído.
    for (int i = 0; i < 400 && (p || (io.llamadas.empty() && registro.NombreFichero.empty())); ++i)
        QTest::qWait(5);
    EXPECT_TRUE(antes);
    // Answers left in the queue mean that fewer questions were asked than the case expects.
    EXPECT_TRUE(io.respuestas.empty()) << "no se han hecho todas las preguntas";
    return Resultado(io, f, registro);
}

// El mismo fichero elegido con "A&brir fich. datos" en un programa recién arrancado.
Apertura PorElMenu(const QString& ruta, std::deque<int> respuestas)
{
    InteraccionPrueba io;
    io.respuestas = std::move(respuestas);
    // This is the path that the simulated open dialog hands back, so the menu order runs without a
    // real dialog.
    io.ficheros = {ruta.toStdString()};
    DatosCalculo registro;
    TForm1 f(registro);
    f.show();
    f.Abrir->trigger();
    return Resultado(io, f, registro);
}

TEST(FicheroAlArrancar, SeAbreTrasLaPresentacionComoConLaOrdenAbrir)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile bueno(QString::fromStdString(RutaFixture("app/datos/zanja.txt")));
    ASSERT_TRUE(bueno.open(QIODevice::ReadOnly));
    QList<QByteArray> lineas = bueno.readAll().split('\n');
    // Joining with the same '\n' used to split restores the original bytes, including any '\r' at
    // the end of a line. The check inside is an EXPECT because ASSERT cannot be used in a function
    // that returns a value. The file is closed when f goes out of scope, before anyone reads it.
    const auto escribe = [&](const char* nombre, const QList<QByteArray>& l) {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(l.join('\n'));
        return f.fileName();
    };
    // The good copy must be written before the insertion below, which changes the same list.
    const QString correcto = escribe("obra.txt", lineas);
    lineas.insert(12, "\r"); // una línea en blanco entre dos pares: "Error en "
    const QString danado = escribe("dañado.txt", lineas);

    // Each row gives the path, the queued answers and the calls expected as type, text and
    // buttons. The damaged file appears twice because accepting and cancelling the error may leave
    // a different name and title, which the loop compares between both routes.
    const struct {
        QString ruta;
        std::deque<int> respuestas;
        std::vector<std::tuple<std::string, std::string, int>> llamadas;
    } casos[] = {
        {correcto, {}, {}},
        {danado, {ResultadoOk}, {{"DialogoError", "Error en ", 0}}},
        {danado, {ResultadoCancelar}, {{"DialogoError", "Error en ", 0}}},
        {dir.filePath("no-existe.txt"),
         {ResultadoCancelar},
         {{"DialogoError", "Error abriendo archivo", 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString() + " " + std::to_string(c.respuestas.size()));
        // The menu run is the reference: its calls are checked against the table, then the
        // start-up run must match its calls, file name and title. Both receive their own copy of
        // the answers.
        const Apertura menu = PorElMenu(c.ruta, c.respuestas);
        EXPECT_EQ(menu.llamadas, c.llamadas);
        const Apertura arranque = AlArrancarCon(c.ruta.toStdString(), c.respuestas);
        EXPECT_EQ(arranque.llamadas, menu.llamadas);
        EXPECT_EQ(arranque.nombreFichero, menu.nombreFichero);
        EXPECT_EQ(arranque.titulo, menu.titulo);
    }

    // Una ruta relativa se abre desde la carpeta actual y queda absoluta, como
    // la que da el diálogo de abrir.
    const QString actual = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const Apertura relativa = AlArrancarCon("obra.txt", {});
    // The current directory belongs to the whole process, so it is restored right after the run;
    // otherwise later tests would start in a temporary folder that is deleted at the end of this
    // one.
    QDir::setCurrent(actual);
    EXPECT_TRUE(relativa.llamadas.empty());
    EXPECT_EQ(relativa.nombreFichero, QDir::toNativeSeparators(correcto).toStdString());
    EXPECT_TRUE(relativa.titulo.endsWith("[" + correcto + "]")) << relativa.titulo.toStdString();

    // Un nombre que no es UTF-8 (Latin-1) se abre por sus bytes.
    const std::string latin1 = "tuber\xed"
                               "a.txt";
    QFile obra(correcto);
    ASSERT_TRUE(obra.open(QIODevice::ReadOnly));
    // The file is created through std::ofstream because it takes the name as raw bytes. Going
    // through a QString as UTF-8 would replace the lone 0xED byte and produce another name.
    std::ofstream(dir.path().toStdString() + '/' + latin1, std::ios::binary)
        << obra.readAll().toStdString();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const Apertura noUtf8 = AlArrancarCon(latin1, {});
    QDir::setCurrent(actual);
    EXPECT_TRUE(noUtf8.llamadas.empty());
    // The comparison is made on std::string, byte by byte, since the name has no faithful UTF-8
    // reading.
    EXPECT_EQ(noUtf8.nombreFichero, dir.path().toStdString() + '/' + latin1);
}

TEST(VisorAyuda, AbreElFicheroEnElAnclaDelContexto)
{
    TVisorAyuda v;
    EXPECT_EQ(v.windowTitle(), "Ayuda");
    EXPECT_EQ(FicheroAyuda(), "tesk.hlp");
    ASSERT_TRUE(v.cargado());
    v.AbreContexto(128);
    EXPECT_EQ(v.Texto->source().fragment(), "ctx128");
    EXPECT_TRUE(v.Texto->toPlainText().contains("Anchura de la zanja"));
    // This second topic gives the history something to go back to: 128, then 33, so BAtras must
    // return to ctx128. BIndice then leads to context 0.
    v.AbreContexto(33);
    EXPECT_EQ(v.Texto->source().fragment(), "ctx33");
    EXPECT_TRUE(v.BAtras->isEnabled());
    QTest::mouseClick(v.BAtras, Qt::LeftButton);
    EXPECT_EQ(v.Texto->source().fragment(), "ctx128");
    QTest::mouseClick(v.BIndice, Qt::LeftButton);
    EXPECT_EQ(v.Texto->source().fragment(), "ctx0");
}

} // namespace

namespace {

TEST(Aplicacion, NombreEIconoParaElSistema)
{
    NombraAplicacion();
    EXPECT_EQ(QApplication::applicationName(), "Cálculo Mecánico Tubos UNE 127 010");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // A non-null icon only says that one has been set; asking for a 32 x 32 pixmap proves that an
    // image can really be drawn from it.
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
}

} // namespace

namespace {

// Cada tema de la ayuda se abre con su encabezado arriba del todo: nada del tema
// anterior queda encima. Los últimos temas, que no pueden subir hasta arriba,
// se abren con la barra al final y el encabezado a la vista.
TEST(VisorAyuda, CadaTemaSeAbreEnSuEncabezado)
{
    TVisorAyuda v;
    // The size is fixed because the width decides where lines wrap, and the height decides how far
    // the bar can scroll.
    v.resize(760, 600);
    v.show();
    ASSERT_TRUE(v.cargado());
    QFile fichero(":/ayuda/" + FicheroAyuda());
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(fichero.readAll());
    // Group 1 is the context number and group 2 the heading text up to the next tag; an anchor
    // ctx33 gives 33. The raw string needs the delimiter re because the pattern itself contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    static const QRegularExpression tema(R"re(<h[123][^>]*><a name="ctx(\d+)"></a>([^<]*))re");
    int temas = 0;
    for (auto it = tema.globalMatch(html); it.hasNext(); ++temas) {
        const auto m = it.next();
        const int contexto = m.captured(1).toInt();
        const QString encabezado = m.captured(2).trimmed();
        SCOPED_TRACE(contexto);
        v.AbreContexto(contexto);
        QCoreApplication::processEvents();
        // El bloque que lleva el ancla del tema.
        auto conAncla = [&](const QTextBlock& b) {
            // The anchor name may sit in the character format of the block or in one of its text
            // fragments, so both places are searched.
            if (b.charFormat().anchorNames().contains(AnclaContexto(contexto)))
                return true;
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().anchorNames().contains(AnclaContexto(contexto)))
                    return true;
            return false;
        };
        QTextBlock bloque = v.Texto->document()->begin();
        while (bloque.isValid() && !conAncla(bloque))
            bloque = bloque.next();
        ASSERT_TRUE(bloque.isValid()) << encabezado.toStdString();
        // Only the start is compared, because the captured text stops at the first inner tag while
        // the block holds the whole heading.
        EXPECT_TRUE(bloque.text().startsWith(encabezado)) << bloque.text().toStdString();
        ASSERT_TRUE(bloque.isValid()) << encabezado.toStdString();
        const int arriba =
            qRound(v.Texto->document()->documentLayout()->blockBoundingRect(bloque).top());
        QScrollBar* barra = v.Texto->verticalScrollBar();
        // Below the maximum, the bar must stand within 2 pixels of the top of the heading. At the
        // maximum it can go no further, so it is enough that the heading is not above the view: a
        // bar stopped at 5000 is right for a heading at 5200.
        if (barra->value() < barra->maximum())
            EXPECT_NEAR(barra->value(), arriba, 2) << encabezado.toStdString();
        else
            EXPECT_LE(barra->value(), arriba) << encabezado.toStdString();
    }
    // The exact count keeps the test from passing with an empty loop if the pattern stops matching
    // the help file. It must be updated when topics are added or removed.
    EXPECT_EQ(temas, 33);
}

} // namespace
