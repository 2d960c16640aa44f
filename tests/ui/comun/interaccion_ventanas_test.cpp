/*
 * Checks that the global access points to the dialogs follow the lifetime of the object that
 * serves them: they throw before it exists, return it while it lives and throw again once it is
 * destroyed. A minimal subclass then exercises what the base class of the window dialogs does by
 * itself.
 */
#include "ui/comun/interaccion_ventanas.h"

#include "comun/interaccion_prueba.h"
#include "comun/mensajes_prueba.h"
#include "project/interaccion.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

TEST(InteraccionVentanas, CadaPuntoLanzaSinLaSuyaInstalada)
{
    EXPECT_THROW(Dialogos(), std::logic_error);
    EXPECT_THROW(DialogosVentanas(), std::logic_error);
    {
        // Las cajas de mensaje solas, como las pruebas del registro.
        MensajesPrueba mensajes;
        EXPECT_EQ(&Dialogos(), &mensajes);
        // Installing the message boxes alone must not make the window dialogs available: the two
        // points are filled separately.
        EXPECT_THROW(DialogosVentanas(), std::logic_error);
    }
    {
        InteraccionPrueba interaccion;
        // The casts pick the base part of the object that each reference should point to, so the
        // addresses can be compared.
        EXPECT_EQ(&Dialogos(), static_cast<Interaccion*>(&interaccion));
        EXPECT_EQ(&DialogosVentanas(), static_cast<InteraccionVentanas*>(&interaccion));
        // Mensajes y diálogos de las ventanas, anotados en el orden en que llegan.
        interaccion.respuestas = {ResultadoOk};
        DialogosVentanas().MuestraAyuda(7);
        Mensaje("texto", TituloAviso, MensajeOk);
        // Stops here if a call is lacking, before the list is indexed.
        ASSERT_EQ(interaccion.llamadas.size(), 2u);
        EXPECT_EQ(interaccion.llamadas[0].tipo, "MuestraAyuda");
        EXPECT_EQ(interaccion.llamadas[1].tipo, "Mensaje");
    }
    // Leaving the block destroyed the object, and that alone must empty both points.
    EXPECT_THROW(Dialogos(), std::logic_error);
    EXPECT_THROW(DialogosVentanas(), std::logic_error);
}

namespace {

// Solo lo obligatorio: el diálogo de guardar devuelve lo preparado.
class SoloGuardar : public InteraccionVentanas {
public:
    std::optional<std::string> elegido;
    std::optional<std::string> DialogoAbrir(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> DialogoGuardar(const std::string&) override { return elegido; }
    bool DialogoImprimir(QPrinter&) override { return false; }
    bool ConfiguraImpresora(QPrinter&) override { return false; }
    void MuestraAyuda(int) override {}
};

} // namespace

// Only a dot in the file name counts as an extension, not the one in the folder "v1.2". An
// existing extension is kept even when it is another one, an empty default adds nothing, and a
// cancelled dialog stays cancelled.
TEST(InteraccionVentanas, GuardarConExtensionPorDefectoLaAnadeSoloAUnNombreSinElla)
{
    struct Caso {
        std::optional<std::string> elegido;
        std::string extension;
        std::optional<std::string> devuelto;
    };
    const Caso casos[] = {
        {"/obras/informe", "pdf", "/obras/informe.pdf"},
        {"/obras/informe.PDF", "pdf", "/obras/informe.PDF"},
        {"/obras/v1.2/informe", "pdf", "/obras/v1.2/informe.pdf"},
        {"/obras/informe.txt", "pdf", "/obras/informe.txt"},
        {"/obras/informe", "", "/obras/informe"},
        {std::nullopt, "pdf", std::nullopt},
    };
    for (const Caso& c : casos) {
        SoloGuardar s;
        s.elegido = c.elegido;
        EXPECT_EQ(s.DialogoGuardarConExtension("Documento PDF|*.pdf", c.extension), c.devuelto)
            << c.elegido.value_or("(cancelado)") << " + " << c.extension;
    }
    // Sin formulario propio se acepta lo que viene, sin tocarlo.
    SoloGuardar s;
    std::vector<CampoFormulario> campos{{"Obra", "Colector"}};
    EXPECT_TRUE(s.DialogoCampos("Memoria", campos));
    EXPECT_EQ(campos[0].valor, "Colector");
    // Without an override the answer is no.
    EXPECT_FALSE(s.OfreceAbrirPdf("/obras/informe.pdf"));
}
