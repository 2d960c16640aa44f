// La coma decimal en los campos de los diálogos: tecleada tecla a tecla se toma
// por el punto, el campo muestra el punto y cada pulsación guarda lo que da el
// texto con punto.
#include "comun/interaccion_prueba.h"
#include "project/formato.h"
#include "ui/dialogs/campos_falsos.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

DatosCalculo Tubo(std::uint8_t instalacion)
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    d.TipoInstalacion = instalacion;
    d.Di = 0.5L;
    d.De = 0.6L;
    d.hr = 3;
    d.n = 0.5L;
    return d;
}

// Teclea "0,25" sobre todo el campo y comprueba el texto y el valor tras cada tecla.
void TecleaCeroComaVeinticinco(QLineEdit* campo, const Real48& valor)
{
    const std::pair<const char*, const char*> pasos[] = {
        {"0", "0"}, {",", "0."}, {"2", "0.2"}, {"5", "0.25"}};
    campo->selectAll();
    for (const auto& [tecla, texto] : pasos) {
        QTest::keyClicks(campo, tecla);
        EXPECT_EQ(campo->text().toStdString(), texto);
        EXPECT_EQ(valor, LeeReal(texto).valor) << texto;
    }
}

} // namespace

TEST(ComaDecimalDialogos, ResguardoDelAnchoDeZanja)
{
    DatosCalculo d = Tubo(Zanja);
    InteraccionPrueba io;
    CamposFalsos campos(d, FactorFalso);
    TFTalud talud(d, campos);
    talud.show();
    TecleaCeroComaVeinticinco(talud.Edit3, d.ResguardoLateral);
    EXPECT_TRUE(io.llamadas.empty());
}

TEST(ComaDecimalDialogos, ProyeccionDelTerraplen)
{
    DatosCalculo d = Tubo(Terraplen);
    InteraccionPrueba io;
    CamposFalsos campos(d, FactorFalso);
    TClasesTerra clases(d, campos, nullptr, FactorFalso);
    clases.show();
    TecleaCeroComaVeinticinco(clases.Edit_n, d.n);
    EXPECT_TRUE(io.llamadas.empty());
}
