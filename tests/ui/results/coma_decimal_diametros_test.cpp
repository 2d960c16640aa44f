// La coma decimal en el intervalo de alturas de la tabla por diámetros: "0,5"
// tecleado se lee como 0.5, sin mensaje, y el campo muestra el punto.
#include "comun/interaccion_prueba.h"
#include "comun/registros_resultados.h"
#include "engine/tabla_diametros.h"
#include "ui/results/resultado_diametros.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(ComaDecimalDiametros, IntervaloTecleadoConComas)
{
    InteraccionPrueba io;
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    TResultadoDiametros v(d);
    for (auto [campo, texto] : {std::pair{v.EditPrimera, "0,5"}, std::pair{v.EditUltima, "2,5"},
                                std::pair{v.EditPaso, "0,25"}}) {
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        EXPECT_EQ(campo->text(), QString(texto).replace(',', '.'));
    }
    QTest::mouseClick(v.BCalcular, Qt::LeftButton);
    EXPECT_TRUE(io.llamadas.empty());
    ASSERT_EQ(v.Tabla().alturas.size(), 9u);
    EXPECT_EQ(v.Tabla().alturas.front(), 0.5L);
    EXPECT_EQ(v.Tabla().alturas.back(), 2.5L);
}
