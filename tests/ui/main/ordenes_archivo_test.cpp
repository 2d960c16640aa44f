// Órdenes del menú "&Archivo" sobre la ventana principal de verdad: preguntas y
// respuestas, títulos, ida y vuelta por un fichero hasta una ventana nueva,
// guardado fallido y apertura cancelada.
#include "comun/fixtures.h"
#include "comun/interaccion_prueba.h"
#include "comun/limite_tamano.h"
#include "project/fichero_datos.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ventana_principal.h"
#include "ui/printing/impresion.h"
#include "ui/main/ventana_con_carpeta.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

const std::string TituloInicio = "Cálculo mecánico de tubos según UNE 127 010 [ ]";

std::string Guardado(const std::string& ruta)
{
    return "Cálculo mecánico de tubos según UNE 127 010 [" + ruta + "]";
}

std::string Abierto(const std::string& ruta)
{
    return "Cálculo mecánico de tubos UNE 127 010 [" + ruta + "]";
}

QByteArray Bytes(const std::string& ruta)
{
    QFile f(QString::fromStdString(ruta));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no se abre)");
}

void EscribeBytes(const std::string& ruta, const QByteArray& bytes)
{
    QFile f(QString::fromStdString(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Una línea de etiqueta como está en el fichero, con su fin de línea.
QByteArray LineaEtiqueta(int codigo)
{
    QStringEncoder cp1252("windows-1252");
    return cp1252.encode(QString::fromStdString(Etiqueta(codigo))) + "\r\n";
}

// La pareja de líneas de hr en el fichero.
QByteArray Hr(const char* valor)
{
    return LineaEtiqueta(22) + "   " + valor + "\r\n";
}

// Lo que la ventana enseña: cada campo, desplegable, etiqueta, área de texto y
// cuaderno en orden de creación, con si está a la vista, y el título.
std::vector<std::string> Pantalla(const TForm1& f)
{
    std::vector<std::string> r{f.windowTitle().toStdString()};
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        std::string s = w->metaObject()->className();
        if (!w->isVisibleTo(&f))
            s += " (oculto)";
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            s += ": " + e->text().toStdString();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            s += ": " + c->currentText().toStdString();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            s += ": " + l->text().toStdString();
        else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
            s += ": " + m->toPlainText().toStdString();
        else if (const auto* t = qobject_cast<const QTabWidget*>(w))
            s += ": " + std::to_string(t->currentIndex());
        else
            continue;
        r.push_back(s);
    }
    return r;
}

// Elección del usuario en un desplegable (setCurrentIndex solo no ejecuta nada).
void Elige(QComboBox* lista, int indice)
{
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

class OrdenesArchivo : public VentanaConCarpeta {
public:
    // Una calculación escrita por el usuario: terraplén de clase B, relleno
    // definido por el usuario y textos con líneas vacías, acentos y "€".
    void CalculoTerraplen()
    {
        f->TabbedNotebook1->setCurrentIndex(Terraplen);
        f->EditDi->setEditText("800");
        f->EditEs->setText("95");
        f->EditH1r->setText("0.4");
        d.TipoApoyo = 1; // clase B, como la deja el diálogo de apoyos
        f->EditHr->setText("3.25");
        Elige(f->ComboRelleno, DefinidoPorUsuario);
        f->EditFi->setText("30");
        f->EditFi1->setText("-2.5");
        f->EditGamma->setText("18.5");
        Elige(f->ComboBase, Roca);
        Elige(f->ComboTrafico, Eje130);
        f->EditQp->setText("1.5");
        f->EditD->setText("0.75");
        f->EditQs->setText("0.2");
        f->Modelo().PonLineasTexto(AreaTexto::Obra,
                                   {"", "Colector de pluviales — tramo 2", "Presupuesto 1.200 €"});
        f->Modelo().PonLineasTexto(AreaTexto::Seccion, {"Sección 3-3´"});
    }

    // Zanja terraplenada con la anchura del diálogo de talud y un factor escrito.
    void CalculoZanjaTerraplenada()
    {
        f->TabbedNotebook1->setCurrentIndex(ZanjaTerraplenada);
        f->EditDi->setEditText("1000");
        f->EditB->setText("2.45");
        d.TaludUsado = true;
        d.TaludHorizontal = 1;
        d.TaludVertical = 3;
        d.ResguardoLateral = 0.35L;
        f->EditH2r->setText("0.8");
        f->EditHr->setText("5");
        f->EFap->setText("1.9");
        Elige(f->ComboRelleno, Zahorras);
        Elige(f->ComboBase, SueloNatural);
        Elige(f->ComboTrafico, Ninguna);
        f->Modelo().PonLineasTexto(AreaTexto::Cliente, {"Ayuntamiento", "Servicio de aguas", ""});
    }
};

TEST_F(OrdenesArchivo, AbrirPreguntaSiHayCambiosYLeeLaRutaElegida)
{
    const std::string ruta = Ruta("datos.txt");
    CalculoTerraplen();
    ASSERT_EQ(GuardaDatos(d, f->Modelo(), ruta), ResultadoFichero::Correcto);

    // Sin cambios: sin pregunta, el diálogo de abrir con su filtro y su extensión.
    f->EditHr->setText("1");
    d.Modificado = false;
    io.ficheros = {std::nullopt};
    f->Abrir->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "DialogoAbrir");
    EXPECT_EQ(io.llamadas[0].texto, "Datos almacenados|*.txt|Cualquier archivo|*.*");
    EXPECT_EQ(io.llamadas[0].titulo, "DTS");
    EXPECT_EQ(d.hr, Real48(1)); // diálogo cancelado: nada cambia

    // Con cambios y Cancel: ni diálogo.
    d.Modificado = true;
    io.llamadas.clear();
    io.respuestas = {ResultadoCancelar};
    io.ficheros = {ruta};
    f->Abrir->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "Mensaje");
    EXPECT_EQ(io.llamadas[0].texto, "¿Sobreescribir con nuevos datos ");
    EXPECT_EQ(io.llamadas[0].titulo, "¡¡ Atención !!");
    EXPECT_EQ(io.llamadas[0].botones, MensajeOkCancelar);
    EXPECT_EQ(d.hr, Real48(1));
    EXPECT_TRUE(d.Modificado);

    // Con cambios y OK: se abre el fichero.
    io.llamadas.clear();
    io.respuestas = {ResultadoOk};
    f->Abrir->trigger();
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[1].tipo, "DialogoAbrir");
    EXPECT_EQ(f->EditHr->text(), "3.25");
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(d.NombreFichero, ruta);
    EXPECT_EQ(f->windowTitle().toStdString(), Abierto(ruta));
}

TEST_F(OrdenesArchivo, GuardarSinNombrePideRutaYConNombreSoloPreguntaSiHayCambios)
{
    const std::string ruta = Ruta("obra.txt");
    CalculoZanjaTerraplenada();
    ASSERT_TRUE(d.Modificado);

    // Sin nombre de fichero: el diálogo de guardar sin pregunta; cancelado, nada.
    io.ficheros = {std::nullopt};
    f->Guardar->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "DialogoGuardar");
    EXPECT_EQ(io.llamadas[0].texto, "Datos almacenados|*.txt|Cualquier archivo|*.*");
    EXPECT_TRUE(d.Modificado);
    EXPECT_EQ(f->windowTitle().toStdString(), TituloInicio);

    io.ficheros = {ruta};
    f->Guardar->trigger();
    const QByteArray primero = Bytes(ruta);
    EXPECT_TRUE(primero.startsWith("C\xe1lculo mec\xe1nico de tubos de hormig\xf3n armado"));
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(d.NombreFichero, ruta);
    EXPECT_EQ(f->windowTitle().toStdString(), Guardado(ruta));

    // Sin cambios no hace nada en absoluto.
    io.llamadas.clear();
    f->Guardar->trigger();
    EXPECT_TRUE(io.llamadas.empty());

    // Con cambios pregunta; Cancel no escribe.
    f->EditHr->setText("6");
    io.respuestas = {ResultadoCancelar};
    f->Guardar->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "Mensaje");
    EXPECT_EQ(io.llamadas[0].texto, "¿Desea sobreescribir con datos modificados? ");
    EXPECT_EQ(io.llamadas[0].titulo, "¡¡ Atención !!");
    EXPECT_EQ(io.llamadas[0].botones, MensajeOkCancelar);
    EXPECT_EQ(Bytes(ruta), primero);
    EXPECT_TRUE(d.Modificado);

    io.llamadas.clear();
    io.respuestas = {ResultadoOk};
    f->Guardar->trigger();
    EXPECT_EQ(io.llamadas.size(), 1u); // con nombre, ningún diálogo
    EXPECT_TRUE(Bytes(ruta).contains(Hr("6")));
    EXPECT_FALSE(d.Modificado);

    // Guardar como: siempre el diálogo, nunca la pregunta, aunque haya cambios.
    const std::string otra = Ruta("copia.txt");
    f->EditHr->setText("7");
    io.llamadas.clear();
    io.ficheros = {otra};
    f->Guardarcomo1->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "DialogoGuardar");
    EXPECT_TRUE(Bytes(otra).contains(Hr("7")));
    EXPECT_EQ(d.NombreFichero, otra);
    EXPECT_EQ(f->windowTitle().toStdString(), Guardado(otra));
    EXPECT_FALSE(d.Modificado);
}

TEST_F(OrdenesArchivo, LimpiarPreguntaSoloConCambiosYMuestraLosValoresIniciales)
{
    const std::string ruta = Ruta("datos.txt");
    CalculoTerraplen();
    const auto conDatos = Pantalla(*f);

    io.respuestas = {ResultadoCancelar};
    f->LimpiarDatos1->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].texto, "¿Seguro que quiere borrar todos los datos?");
    EXPECT_EQ(io.llamadas[0].titulo, "¡¡ Atención !!");
    EXPECT_EQ(io.llamadas[0].botones, MensajeOkCancelar);
    EXPECT_EQ(Pantalla(*f), conDatos);
    EXPECT_TRUE(d.Modificado);

    // Recién abierto (sin cambios): se limpia sin pregunta. Mostrar los ceros
    // ejecuta los manejadores, así que queda modificado y abrir pregunta.
    ASSERT_EQ(GuardaDatos(d, f->Modelo(), ruta), ResultadoFichero::Correcto);
    ASSERT_EQ(LeeDatos(d, f->Modelo(), ruta), ResultadoFichero::Correcto);
    io.llamadas.clear();
    f->LimpiarDatos1->trigger();
    EXPECT_TRUE(io.llamadas.empty());
    EXPECT_EQ(f->windowTitle().toStdString(), TituloInicio);
    EXPECT_TRUE(d.NombreFichero.empty());
    EXPECT_EQ(f->TabbedNotebook1->currentIndex(), Zanja);
    EXPECT_EQ(f->EditHr->text(), "0");
    EXPECT_EQ(f->EditDi->currentText(), "0");
    EXPECT_EQ(f->ComboRelleno->currentIndex(), ArenaArcillosa);
    EXPECT_FALSE(f->PanelNoRellenoUsuario->isHidden());
    EXPECT_TRUE(f->Modelo().LineasTexto(AreaTexto::Obra).empty());
    EXPECT_EQ(d.TipoApoyo, 1); // ValoresIniciales no lo toca
    EXPECT_TRUE(d.Modificado);

    io.respuestas = {ResultadoCancelar};
    f->Abrir->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].texto, "¿Sobreescribir con nuevos datos ");
}

TEST_F(OrdenesArchivo, FicheroGuardadoSeAbreEnUnaVentanaNuevaConLaMismaPantalla)
{
    const struct {
        const char* nombre;
        void (OrdenesArchivo::*calculo)();
    } casos[] = {
        {"terraplén de clase B", &OrdenesArchivo::CalculoTerraplen},
        {"zanja terraplenada con talud", &OrdenesArchivo::CalculoZanjaTerraplenada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Nueva();
        (this->*c.calculo)();
        const std::string ruta = Ruta("ida_y_vuelta.txt");
        io.ficheros = {ruta};
        f->Guardar->trigger();
        ASSERT_EQ(f->windowTitle().toStdString(), Guardado(ruta));
        std::vector<std::string> antes = Pantalla(*f);
        const DatosCalculo guardado = d;

        Nueva();
        io.ficheros = {ruta};
        f->Abrir->trigger();
        EXPECT_TRUE(io.De("Mensaje").empty());
        EXPECT_TRUE(io.De("DialogoError").empty());
        std::vector<std::string> despues = Pantalla(*f);
        EXPECT_EQ(despues.front(), Abierto(ruta));
        antes.front() = despues.front();
        EXPECT_EQ(despues, antes);
        EXPECT_FALSE(d.Modificado);
        EXPECT_EQ(d.TipoApoyo, guardado.TipoApoyo);
        EXPECT_EQ(d.TaludUsado, guardado.TaludUsado);
        EXPECT_EQ(d.Fap, guardado.Fap);
        EXPECT_EQ(d.ResguardoLateral, guardado.ResguardoLateral);
        io.llamadas.clear();
    }
}

TEST_F(OrdenesArchivo, GuardadoFallidoDejaEnteroElFicheroAnterior)
{
    const std::string ruta = Ruta("obra.txt");
    CalculoTerraplen();
    io.ficheros = {ruta};
    f->Guardar->trigger();
    const QByteArray anterior = Bytes(ruta);
    ASSERT_GT(anterior.size(), 1000);

    f->EditHr->setText("9");
    io.llamadas.clear();
    io.respuestas = {ResultadoOk};
    {
        LimiteTamano limite(200);
        f->Guardar->trigger();
    }
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[1].tipo, "ErrorEstandar");
    EXPECT_EQ(io.llamadas[1].texto, "File too large");
    EXPECT_EQ(Bytes(ruta), anterior);
    EXPECT_TRUE(d.Modificado);
    EXPECT_EQ(d.NombreFichero, ruta);
    EXPECT_EQ(f->windowTitle().toStdString(), Guardado(ruta));
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"obra.txt"});
}

TEST_F(OrdenesArchivo, AperturaParadaDejaLaPantallaYElTituloComoEstaban)
{
    // Un fichero bueno de otra obra, con un valor estropeado después de los
    // bloques de texto y de varios valores ya leídos.
    CalculoZanjaTerraplenada();
    const std::string otra = Ruta("otra.txt");
    ASSERT_EQ(GuardaDatos(d, f->Modelo(), otra), ResultadoFichero::Correcto);
    const QByteArray bueno = Bytes(otra);
    const QByteArray etiquetaDi = LineaEtiqueta(15);
    ASSERT_TRUE(bueno.contains(etiquetaDi + "   1\r\n"));

    const struct {
        const char* nombre;
        QByteArray valorDi;
        const char* dialogo;
        const char* texto;
    } casos[] = {
        {"número no válido y Cancel", "1,0", "DialogoError", "Valor numérico no válido en "},
        {"número fuera de Real48", "2e39", "ErrorEstandar", "Floating point overflow"},
        // Se lee bien, pero en milímetros no cabe al mostrarse.
        {"diámetro que no cabe en su campo", "1e36", "ErrorEstandar", "Floating point overflow"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray roto = bueno;
        roto.replace(etiquetaDi + "   1\r\n", etiquetaDi + "   " + c.valorDi + "\r\n");
        const std::string ruta = Ruta("roto.txt");
        EscribeBytes(ruta, roto);

        // La ventana trabaja con su propio fichero y tiene cambios sin guardar.
        Nueva();
        CalculoTerraplen();
        const std::string propio = Ruta("propio.txt");
        io.ficheros = {propio};
        f->Guardar->trigger();
        f->EditQs->setText("0.3");
        ASSERT_TRUE(d.Modificado);
        const auto pantalla = Pantalla(*f);
        const DatosCalculo registro = d;

        io.llamadas.clear();
        io.respuestas = {ResultadoOk, ResultadoCancelar}; // abrir sí; en el error, parar
        io.ficheros = {ruta};
        f->Abrir->trigger();
        const auto errores = io.De(c.dialogo);
        ASSERT_EQ(errores.size(), 1u);
        EXPECT_EQ(errores[0].texto.rfind(c.texto, 0), 0u) << errores[0].texto;
        EXPECT_EQ(Pantalla(*f), pantalla);
        EXPECT_TRUE(d == registro);
        EXPECT_EQ(f->windowTitle().toStdString(), Guardado(propio));
        EXPECT_EQ(d.NombreFichero, propio);
        EXPECT_TRUE(d.Modificado);

        // Y la siguiente orden de guardar sigue siendo la de la propia obra.
        io.respuestas = {ResultadoOk};
        f->Guardar->trigger();
        EXPECT_TRUE(Bytes(propio).contains("Colector de pluviales"));
    }
}

// Lo que el fichero trae en las áreas de texto entra entero, aunque pase del
// límite de lo que el usuario escribe, y se vuelve a guardar igual byte a byte;
// lo que el usuario pega se limita como lo que teclea.
TEST_F(OrdenesArchivo, TextosLargosSeAbrenEnterosYSeGuardanIgual)
{
    const std::string fichero = RutaFixture("ui/main/datos/texto_largo.txt");
    io.ficheros = {fichero};
    f->Abrir->trigger();
    EXPECT_TRUE(io.De("DialogoError").empty());
    const auto obra = f->Modelo().LineasTexto(AreaTexto::Obra);
    ASSERT_EQ(obra.size(), 4u);
    EXPECT_EQ(obra[2], std::string(255, 'x'));
    EXPECT_EQ(obra[3], std::string(145, 'y'));
    EXPECT_GT(f->MObra->toPlainText().size(), 800);
    EXPECT_FALSE(d.Modificado);

    const std::string copia = Ruta("copia.txt");
    ASSERT_EQ(GuardaDatos(d, f->Modelo(), copia), ResultadoFichero::Correcto);
    EXPECT_EQ(Bytes(copia), Bytes(fichero));

    QGuiApplication::clipboard()->setText(QString(500, 'p'));
    f->MCliente->selectAll();
    f->MCliente->paste();
    EXPECT_EQ(f->MCliente->toPlainText(), QString(400, 'p'));
    EXPECT_EQ(f->Modelo().LineasTexto(AreaTexto::Cliente),
              std::vector<std::string>{std::string(400, 'p')});
    EXPECT_TRUE(d.Modificado);
}

// Guarda qué impresora recibe el diálogo.
struct InteraccionImpresora : InteraccionPrueba {
    QPrinter* recibida = nullptr;
    bool ConfiguraImpresora(QPrinter& impresora) override
    {
        recibida = &impresora;
        return InteraccionPrueba::ConfiguraImpresora(impresora);
    }
};

TEST(EspecificarImpresora, ConfiguraLaImpresoraQueUsaLaImpresion)
{
    InteraccionImpresora io;
    DatosCalculo registro;
    TForm1 f(registro);
    f.Imprimir1->trigger();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_EQ(io.llamadas[0].tipo, "ConfiguraImpresora");
    EXPECT_EQ(io.recibida, &ImpresoraCompartida());
}

} // namespace
