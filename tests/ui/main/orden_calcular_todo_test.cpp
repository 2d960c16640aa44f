// Orden "Calcular &todo": avisos de resguardo y espesor y tabla de resultados
// según la instalación.
#include "ui/main/orden_calcular_todo.h"

#include "comun/interaccion_prueba.h"
#include "project/datos_calculo.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/ventana_resultados.h"
#include "comun/registro_propio.h"
#include "comun/registros_resultados.h"
#include "comun/respuesta_modal.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CalcularTodo : public ConRegistroPropio {
protected:
    // Ejecuta la orden y devuelve la clase de la ventana que abrió, que ha de
    // mostrar el registro de la prueba.
    std::string Ejecuta(const std::function<void()>& orden)
    {
        std::string clase;
        RespuestaModal respuesta([this, &clase](QWidget* w) {
            clase = w->metaObject()->className();
            if (auto* tabla = qobject_cast<VentanaResultados*>(w)) {
                EXPECT_EQ(&tabla->Registro(), &datos) << clase;
            }
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
        orden();
        return clase;
    }
};

TEST_F(CalcularTodo, AvisosEnSuOrdenYTablaSegunLaInstalacion)
{
    TForm1 ventana(datos);
    PonZanja(datos);
    datos.Es = 0.07; // por debajo del mínimo de 75 mm
    datos.De = 0.74;
    datos.b = 1.0; // menos que De + 0.7
    interaccion.respuestas = {ResultadoSi, ResultadoSi};
    EXPECT_EQ(Ejecuta([&] { EjecutaCalcularTodo(ventana.Modelo(), &ventana); }),
              "TResultadoZanjas");
    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].texto.rfind("Es recomendable mantener al menos 0.35 m.", 0), 0u);
    EXPECT_EQ(mensajes[1].texto.rfind("La Norma UNE 127.100", 0), 0u);

    // Sin avisos activos: la tabla de la instalación, también desde el menú.
    datos.AvisoB = false;
    datos.AvisoEs = false;
    datos.TipoInstalacion = ZanjaTerraplenada;
    EXPECT_EQ(Ejecuta([&] { EjecutaCalcularTodo(ventana.Modelo(), &ventana); }),
              "TResultadoZanjas");
    PonTerraplen(datos);
    EXPECT_EQ(Ejecuta([&] { EjecutaCalcularTodo(ventana.Modelo(), &ventana); }),
              "TResultadoTerraplen");
    EXPECT_EQ(Ejecuta([&] { ventana.Calculartodo->trigger(); }), "TResultadoTerraplen");
    EXPECT_EQ(interaccion.De("Mensaje").size(), 2u);
    // La tabla se destruye al cerrarse.
    EXPECT_TRUE(ventana.findChildren<VentanaResultados*>().isEmpty());
}

} // namespace
