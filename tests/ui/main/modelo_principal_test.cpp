// El modelo de la ventana principal sin ningún control: regla de los cambios
// de los campos, cascada del diámetro, cambios todo o nada ante un número
// fuera de rango, PintaVariables y las áreas de texto sin límite de largo.
#include "ui/main/modelo_principal.h"

#include "comun/bloque_largo.h"
#include "comun/interaccion_prueba.h"
#include "ui/report/contenido_informe.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Anota lo que el modelo avisa que ha cambiado.
struct VistaAnotada : VistaModelo {
    std::vector<Campo> campos;
    int estados = 0;
    void CampoCambiado(Campo c) override { campos.push_back(c); }
    void AreaCambiada(AreaTexto) override {}
    void LineaAnadida(AreaTexto) override {}
    void EstadoCambiado() override { ++estados; }
    void AreasAlPrincipio() override {}
};

class Modelo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ValoresIniciales(d, &m);
        m.PintaVariables();
        ValoresIniciales(d, &m);
        m.PonVista(&vista);
    }

    InteraccionPrueba io;
    DatosCalculo d;
    ModeloPrincipal m{d};
    VistaAnotada vista;
};

TEST_F(Modelo, SinNingunControl)
{
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(m.Texto(Campo::Hr), "0");
    EXPECT_EQ(m.Titulo(), TituloInicial());
    EXPECT_EQ(m.TextoCargaTrafico(), "0 kN/m");
    EXPECT_FALSE(d.Modificado);
}

TEST_F(Modelo, ElManejadorCorreSoloCuandoCambiaElTexto)
{
    m.Escribe(Campo::Hr, "2.5");
    EXPECT_EQ(d.hr, Real48(2.5L));
    EXPECT_TRUE(d.Modificado);
    d.Modificado = false;
    d.hr = 7;
    m.Escribe(Campo::Hr, "2.5"); // el mismo texto: nada
    EXPECT_EQ(d.hr, Real48(7));
    EXPECT_FALSE(d.Modificado);

    // La caja de diámetros escrita por el programa no corre su manejador; la del
    // usuario sí, con su cascada.
    m.PonTextoDiametro("600");
    EXPECT_EQ(d.Di.valor(), 0.0L);
    m.Escribe(Campo::Di, "800");
    EXPECT_EQ(d.Es, Real48(0.092L));
    EXPECT_EQ(m.Texto(Campo::Es), "92");
    EXPECT_EQ(m.Texto(Campo::De), "984");
    EXPECT_TRUE(d.Modificado);

    // Un campo puesto a "0" por un texto no válido corre otra vez con "0".
    d.Modificado = false;
    m.Escribe(Campo::Qs, "x");
    EXPECT_EQ(m.Texto(Campo::Qs), "0");
    EXPECT_TRUE(d.Modificado);
    EXPECT_TRUE(io.llamadas.empty());
}

TEST_F(Modelo, EleccionesDelUsuarioYDelPrograma)
{
    m.EligeRelleno(DefinidoPorUsuario);
    EXPECT_EQ(d.TipoRelleno, DefinidoPorUsuario);
    EXPECT_TRUE(m.PanelUsuarioVisible());
    EXPECT_TRUE(d.Modificado);

    d.Modificado = false;
    m.Escribe(Campo::B, "1.5");
    m.EligePagina(Terraplen);
    EXPECT_FALSE(m.PanelBVisible());
    EXPECT_EQ(m.Texto(Campo::Fap), "0");
    d.b = 9;
    m.EligePagina(Zanja);
    EXPECT_EQ(d.b, Real48(1.5L)); // se relee del campo

    d.Modificado = false;
    m.PonPagina(Terraplen);
    EXPECT_EQ(m.Pagina(), Terraplen);
    EXPECT_EQ(d.TipoInstalacion, Zanja);
    EXPECT_FALSE(d.Modificado);

    const TextosVentanaPrincipal t = m.TextosMemoria();
    EXPECT_EQ(t.Relleno, "Definido por usuario");
    EXPECT_EQ(t.Base, "Suelo compacto (ordinario)");
}

// Un número que se sale del rango a mitad de un manejador no deja nada a medias:
// ni el registro ni los demás campos ni Modificado.
TEST_F(Modelo, UnDesbordamientoDejaTodoComoAntesDelCambio)
{
    m.Escribe(Campo::Di, "600");
    m.Escribe(Campo::Hr, "2");
    d.Modificado = false;
    struct Caso {
        Campo campo;
        const char* texto;
    } casos[] = {
        {Campo::Es, "1e38"}, // Es y De caben; De en milímetros no
        {Campo::Di, "2e38"}, // Di, Es y De caben; De en milímetros no
        {Campo::Hr, "2e40"}, // no cabe ni leído
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const DatosCalculo antes = d;
        std::array<std::string, NumeroCampos> textos;
        for (int i = 0; i < NumeroCampos; ++i)
            textos[i] = m.Texto(static_cast<Campo>(i));
        io.llamadas.clear();
        m.Escribe(c.campo, c.texto);
        ASSERT_EQ(io.llamadas.size(), 1u);
        EXPECT_EQ(io.llamadas[0].tipo, "ErrorEstandar");
        EXPECT_EQ(io.llamadas[0].texto, "Floating point overflow");
        EXPECT_TRUE(d == antes);
        for (int i = 0; i < NumeroCampos; ++i) {
            const auto campo = static_cast<Campo>(i);
            EXPECT_EQ(m.Texto(campo), campo == c.campo ? c.texto : textos[i]) << i;
        }
        m.Escribe(c.campo, textos[static_cast<int>(c.campo)]);
        d.Modificado = false;
    }
}

TEST_F(Modelo, PintaVariablesQueDesbordaNoCambiaNadaYAvisaAQuienLlama)
{
    m.Escribe(Campo::Di, "600");
    d.Di = 1e36L; // 1e39 mm no cabe en un Real48
    d.hr = 3;
    const DatosCalculo antes = d;
    vista.campos.clear();
    EXPECT_THROW(m.PintaVariables(), ErrorDesbordamiento);
    EXPECT_TRUE(d == antes);
    EXPECT_EQ(m.Texto(Campo::Di), "600");
    EXPECT_EQ(m.Texto(Campo::Hr), "0");
    EXPECT_TRUE(io.llamadas.empty());
    EXPECT_FALSE(vista.campos.empty()); // la vista se entera de la vuelta atrás
}

TEST_F(Modelo, AreasDeTextoLineaALineaSinLimiteDeLargo)
{
    const std::string larga(500, 'x');
    m.AnadeLinea(AreaTexto::Obra, "");
    m.AnadeLinea(AreaTexto::Obra, larga);
    EXPECT_EQ(m.LineasTexto(AreaTexto::Obra), (std::vector<std::string>{"", larga}));
    EXPECT_EQ(m.TextoArea(AreaTexto::Obra), "\n" + larga);
    EXPECT_TRUE(d.Modificado);

    // El texto que llega del usuario con el mismo contenido no cambia nada.
    d.Modificado = false;
    m.PonTextoArea(AreaTexto::Obra, "\n" + larga);
    EXPECT_FALSE(d.Modificado);
    m.PonTextoArea(AreaTexto::Cliente, "a\nb");
    EXPECT_EQ(m.LineasTexto(AreaTexto::Cliente), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(d.Modificado);
    m.PonTextoArea(AreaTexto::Cliente, "");
    EXPECT_TRUE(m.LineasTexto(AreaTexto::Cliente).empty());
}

// Cada línea de un bloque leído se añade sin copiar las anteriores: 50 000
// líneas llegan enteras (con la copia de la lista por cada una, la lectura
// tardaba minutos y pasaba del tiempo de ctest; la velocidad la mide
// bench_apertura).
TEST_F(Modelo, UnBloqueDeMilesDeLineasSeLeeEnTiempoLineal)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("larga.txt");
    const auto lineas = LineasBloqueLargo(50000);
    ASSERT_TRUE(EscribeBloqueLargo(ruta, lineas));
    EXPECT_EQ(LeeDatos(d, m, ruta.toStdString(), [](int, const std::string&, bool) { return 0; }),
              ResultadoFichero::Correcto);
    EXPECT_EQ(m.LineasTexto(AreaTexto::Obra), lineas);
}

} // namespace
