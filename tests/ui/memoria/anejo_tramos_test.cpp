// El anejo de la memoria con el cálculo por tramos de la ventana.
#include "ui/memoria/anejo_tramos.h"

#include "comun/registros_resultados.h"
#include "project/datos_calculo.h"
#include "ui/results/tabla_tramos.h"

#include <gtest/gtest.h>

// Fills the session's table of stretches, passes an empty memoria through ConAnejoTramosSesion and
// inspects the annex that comes back. A blank row must add no annex; usable rows must give one,
// with two tables and explanatory text. The session is shared state, so it is cleared before and
// after.
TEST(AnejoTramos, LaMemoriaLlevaLosTramosDeLaVentanaSiTieneAlguno)
{
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    TramosSesion() = {};
    TramosSesion().filas = {FilaTextosTramo(ColumnasTramo.size())};
    EXPECT_TRUE(ConAnejoTramosSesion(ContenidoMemoria{}, d).anexos.empty()); // una fila en blanco

    // Row B's dn ends in the letter O, not a zero, so only A and C can be read.
    TramosSesion().filas = {{"A", "10", "600", "", "1", "2", "", "", ""},
                            {"B", "20", "80O", "", "1", "2", "", "", ""},
                            {"C", "5", "300", "", "20", "21", "", "", "0,3"}};
    TramosSesion().fichero = "/carpeta/colector.csv";
    const ContenidoMemoria m = ConAnejoTramosSesion(ContenidoMemoria{}, d);
    ASSERT_EQ(m.anexos.size(), 1u);
    const ApartadoMemoria& a = m.anexos[0];
    EXPECT_EQ(a.titulo, TituloAnejoTramos);
    // These pointers refer to blocks inside m, which must outlive them.
    std::vector<const BloqueMemoria*> tablas;
    std::string texto;
    for (const BloqueMemoria& b : a.bloques) {
        if (!b.filas.empty())
            tablas.push_back(&b);
        texto += b.texto + "\n";
    }
    ASSERT_EQ(tablas.size(), 2u);
    ASSERT_EQ(tablas[0]->filas.size(), 3u); // encabezados y los dos tramos que se leen
    EXPECT_EQ(tablas[0]->filas[2][0], "C");
    EXPECT_EQ(tablas[0]->filas[2][9], "sin clase");
    // A and C give 10 + 5 = 15; B's 20 is left out.
    EXPECT_EQ(tablas[1]->filas.back()[2], "15"); // el total medido
    EXPECT_NE(texto.find("del fichero colector.csv"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Fila 2, columna dn: «80O» no es un número"), std::string::npos);
    EXPECT_NE(texto.find("Tramos sin clase: 1."), std::string::npos);
    TramosSesion() = {};
}
