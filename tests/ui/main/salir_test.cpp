// Salir con cambios sin guardar: la pregunta de guardar, sus tres respuestas y
// el guardado que falla o se cancela, por "Salir" y por la caja de cierre.
#include "comun/interaccion_prueba.h"
#include "project/fichero_datos.h"
#include "ui/main/ordenes_archivo.h"
#include "ui/main/ventana_principal.h"
#include "ui/main/ventana_con_carpeta.h"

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
