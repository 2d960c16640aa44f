// Salir con cambios sin guardar: la pregunta de guardar, sus tres respuestas y
// el guardado que falla o se cancela, por "Salir" y por la caja de cierre; y
// después la de los tramos de la ventana del cálculo por tramos sin guardar.
#include "comun/interaccion_prueba.h"
#include "project/fichero_datos.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ventana_principal.h"
#include "ui/main/ventana_con_carpeta.h"
#include "ui/results/calculo_tramos.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Salir : public VentanaConCarpeta {
protected:
    void SetUp() override
    {
        VentanaConCarpeta::SetUp();
        f->show();
        f->EditHr->setText("4.5");
        ASSERT_TRUE(d.Modificado);
    }

    bool Existe(const std::string& ruta) const
    {
        return QFile::exists(QString::fromStdString(ruta));
    }

    // La pregunta de salir, tal como se hizo.
    void EsperaPregunta(std::size_t indice = 0)
    {
        ASSERT_GT(io.llamadas.size(), indice);
        EXPECT_EQ(io.llamadas[indice].tipo, "Mensaje");
        EXPECT_EQ(io.llamadas[indice].texto, PreguntaSalir);
        EXPECT_EQ(io.llamadas[indice].titulo, TituloAtencion);
        EXPECT_EQ(io.llamadas[indice].botones, MensajeGuardarNoGuardarCancelar);
    }
};

} // namespace

TEST_F(Salir, SinCambiosSaleSinPreguntar)
{
    d.Modificado = false;
    f->Salir1->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(Salir, CancelarSeQuedaYNoGuardarSale)
{
    io.respuestas = {ResultadoCancelar};
    EXPECT_FALSE(f->close()); // la caja de cierre
    EXPECT_TRUE(f->isVisible());
    EsperaPregunta();
    ASSERT_EQ(io.llamadas.size(), 1u);
    EXPECT_TRUE(d.Modificado);

    io.llamadas.clear();
    io.respuestas = {ResultadoNo};
    f->Salir1->trigger();
    EXPECT_FALSE(f->isVisible());
    EsperaPregunta();
    EXPECT_EQ(io.llamadas.size(), 1u); // ni diálogo ni guardado
}

TEST_F(Salir, GuardarSinFicheroPideRutaYSaleSoloSiGuarda)
{
    // Diálogo de guardar cancelado: se queda.
    io.respuestas = {ResultadoSi};
    io.ficheros = {std::nullopt};
    f->Salir1->trigger();
    EXPECT_TRUE(f->isVisible());
    EsperaPregunta();
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[1].tipo, "DialogoGuardar");

    // Guardado que falla (la carpeta no existe): la caja de error y se queda.
    const std::string mala = Ruta("no/existe/obra.txt");
    io.llamadas.clear();
    io.respuestas = {ResultadoSi};
    io.ficheros = {mala};
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(io.De("ErrorEstandar").size(), 1u);
    EXPECT_TRUE(d.Modificado);
    EXPECT_FALSE(Existe(mala));

    // Guardado bien hecho: sale con el fichero escrito.
    const std::string ruta = Ruta("obra.txt");
    io.llamadas.clear();
    io.respuestas = {ResultadoSi};
    io.ficheros = {ruta};
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(d.Modificado);
    EXPECT_EQ(d.NombreFichero, ruta);
    EXPECT_TRUE(Existe(ruta));
}

TEST_F(Salir, GuardarConFicheroEsLaOrdenDeGuardar)
{
    const std::string ruta = Ruta("obra.txt");
    ASSERT_EQ(GuardaDatos(d, f->Modelo(), ruta), ResultadoFichero::Correcto);
    f->EditHr->setText("6");

    // "&Guardar datos" pregunta si sobreescribir; Cancel ahí no guarda y se queda.
    io.respuestas = {ResultadoSi, ResultadoCancelar};
    EXPECT_FALSE(f->close());
    EsperaPregunta();
    ASSERT_EQ(io.llamadas.size(), 2u);
    EXPECT_EQ(io.llamadas[1].texto, PreguntaSobreescribir);
    EXPECT_TRUE(d.Modificado);

    io.llamadas.clear();
    io.respuestas = {ResultadoSi, ResultadoOk};
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(d.Modificado);
    EXPECT_TRUE(io.De("DialogoGuardar").empty());
    QFile fichero(QString::fromStdString(ruta));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichero.readAll().contains("   6\r\n"));
}

namespace {

// Salir con los datos guardados y los tramos de la sesión (que vive toda la
// ejecución: cada prueba la deja vacía).
class SalirConTramos : public Salir {
protected:
    void SetUp() override
    {
        Salir::SetUp();
        d.Modificado = false;
        TramosSesion() = {};
    }
    void TearDown() override
    {
        TramosSesion() = {};
        Salir::TearDown();
    }

    // Una fila escrita en la tabla de la ventana, celda a celda.
    static void Escribe(ModeloTramos& m, int fila, const std::vector<const char*>& celdas)
    {
        for (std::size_t k = 0; k < celdas.size(); ++k)
            ASSERT_TRUE(m.setData(m.index(fila, static_cast<int>(k)), celdas[k], Qt::EditRole));
    }

    static std::vector<std::string> Textos(const InteraccionPrueba& io)
    {
        std::vector<std::string> t;
        for (const auto& l : io.llamadas)
            t.push_back(l.texto);
        return t;
    }
};

} // namespace

TEST_F(SalirConTramos, SinTramosOGuardadosSaleSinPreguntar)
{
    // Sin tramos, o solo con filas vacías: nada que perder.
    TramosSesion().filas = {FilaTextosTramo(ColumnasTramo.size())};
    EXPECT_FALSE(TramosSinGuardar(TramosSesion()));
    // Guardados con "Guardar tramos...": tampoco.
    ModeloTramos m(d, TramosSesion());
    Escribe(m, 0, {"P1", "10", "600", "", "1", "2"});
    EXPECT_TRUE(TramosSinGuardar(TramosSesion()));
    const std::string ruta = Ruta("tramos.csv");
    io.ficheros = {ruta};
    ASSERT_TRUE(GuardaTramos(TramosSesion()));
    EXPECT_EQ(TramosSesion().fichero, ruta);
    EXPECT_FALSE(TramosSinGuardar(TramosSesion()));
    io.llamadas.clear();
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(SalirConTramos, LasTresRespuestasConTramosSinGuardar)
{
    ModeloTramos m(d, TramosSesion());
    m.AnadeFila();
    Escribe(m, 0, {"P1", "10", "600", "", "1", "2"});
    ASSERT_TRUE(TramosSinGuardar(TramosSesion()));
    const auto espera = [&](std::size_t n) {
        ASSERT_EQ(io.llamadas.size(), n);
        EXPECT_EQ(io.llamadas[0].texto, PreguntaSalirTramos);
        EXPECT_EQ(io.llamadas[0].titulo, TituloAtencion);
        EXPECT_EQ(io.llamadas[0].botones, MensajeGuardarNoGuardarCancelar);
    };

    // Cancelar: se queda, con los tramos como estaban.
    io.respuestas = {ResultadoCancelar};
    EXPECT_FALSE(f->close());
    espera(1);
    EXPECT_TRUE(TramosSinGuardar(TramosSesion()));

    // Guardar con el diálogo cancelado, y con un guardado que falla: se queda.
    io.llamadas.clear();
    io.respuestas = {ResultadoSi};
    io.ficheros = {std::nullopt};
    f->Salir1->trigger();
    EXPECT_TRUE(f->isVisible());
    espera(2);
    EXPECT_EQ(io.llamadas[1].tipo, "DialogoGuardar");
    EXPECT_EQ(io.llamadas[1].titulo, "csv");

    const std::string mala = Ruta("no/existe/tramos.csv");
    io.llamadas.clear();
    io.respuestas = {ResultadoSi, ResultadoOk};
    io.ficheros = {mala};
    EXPECT_FALSE(f->close());
    espera(3);
    EXPECT_EQ(io.llamadas[2].titulo, "Error");
    EXPECT_EQ(io.llamadas[2].texto.rfind("No se pudo guardar " + mala, 0), 0u);
    EXPECT_TRUE(TramosSinGuardar(TramosSesion()));

    // Guardar bien hecho: sale con los tramos en el fichero.
    const std::string ruta = Ruta("tramos.csv");
    io.llamadas.clear();
    io.respuestas = {ResultadoSi};
    io.ficheros = {ruta};
    EXPECT_TRUE(f->close());
    espera(2);
    EXPECT_FALSE(TramosSinGuardar(TramosSesion()));
    QFile fichero(QString::fromStdString(ruta));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichero.readAll().contains("P1;10;600;;1;2"));

    // Un cambio después del guardado vuelve a preguntar; No guardar sale.
    f->show();
    Escribe(m, 0, {"P1", "12"});
    io.llamadas.clear();
    io.respuestas = {ResultadoNo};
    f->Salir1->trigger();
    EXPECT_FALSE(f->isVisible());
    espera(1);
}

TEST_F(SalirConTramos, PrimeroLosDatosYDespuesLosTramos)
{
    TramosSesion().filas = {{"P1", "10", "600", "", "1", "2", "", "", ""}};
    d.Modificado = true;
    // Cancelar en los datos: ni se pregunta por los tramos.
    io.respuestas = {ResultadoCancelar};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(Textos(io), std::vector<std::string>{PreguntaSalir});
    // No guardar los datos y cancelar en los tramos: se queda.
    io.llamadas.clear();
    io.respuestas = {ResultadoNo, ResultadoCancelar};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(Textos(io), (std::vector<std::string>{PreguntaSalir, PreguntaSalirTramos}));
    // No guardar ninguno de los dos: sale.
    io.llamadas.clear();
    io.respuestas = {ResultadoNo, ResultadoNo};
    EXPECT_TRUE(f->close());
    EXPECT_EQ(Textos(io), (std::vector<std::string>{PreguntaSalir, PreguntaSalirTramos}));
}
