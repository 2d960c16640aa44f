// La orden "Ca&lcular" de la ventana principal: los dos avisos y después la
// memoria, modal, con los textos de la ventana.
#include "ui/main/orden_calcular.h"

#include "comun/interaccion_prueba.h"
#include "comun/respuesta_modal.h"
#include "ui/main/ventana_principal.h"
#include "ui/report/calculos.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

TEST(Calcular, AvisosYDespuesLaMemoriaModalConLosTextosDeLaVentana)
{
    InteraccionPrueba interaccion;
    interaccion.respuestaPorDefecto = ResultadoSi;
    DatosCalculo d;
    TForm1 ventana(d);
    // Tubo de 600 mm con pared de 70 mm (mínimo 75) en una zanja de 1 m (pide 1.3).
    d.Di = 0.6L;
    d.Es = 0.07L;
    d.De = 0.74L;
    d.hr = 2;
    d.b = 1;
    d.Fap = 2.2L;
    d.TipoApoyo = 3;
    d.TipoTrafico = Ninguna;
    d.TipoBase = Roca;
    ventana.Modelo().PintaVariables();
    ventana.Modelo().PonLineasTexto(AreaTexto::Obra, {"Obra de prueba", "segunda línea"});
    ventana.Modelo().PonLineasTexto(AreaTexto::Cliente, {"Cliente"});

    QString instalacion, obra, trafico;
    bool modal = false;
    RespuestaModal respuesta([&](QWidget* abierta) {
        auto* informe = qobject_cast<TCalculos*>(abierta);
        ASSERT_TRUE(informe);
        modal = informe->isModal();
        instalacion = informe->LInstalacion->text();
        obra = informe->DObra->toPlainText();
        trafico = informe->LTrafico->text();
        informe->reject();
    });
    ventana.Calcular1->trigger();

    const auto mensajes = interaccion.De("Mensaje");
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].texto, "La Norma UNE 127.100 recomienda un espesor de pared mínimo de 75 "
                                 "mm. ¿Quiere mantener activado este aviso?");
    EXPECT_EQ(mensajes[1].texto,
              "Es recomendable mantener al menos 0.35 m. a ambos lados del tubo. "
              "¿Quiere mantener activado este aviso?");
    EXPECT_TRUE(modal);
    EXPECT_EQ(instalacion, "Instalación en Zanja;Relleno: Arena Arcillosa");
    EXPECT_EQ(obra, "Obra de prueba\nsegunda línea");
    EXPECT_EQ(trafico, "Carga producida por el tráfico: Ninguna");
    EXPECT_EQ(d.ValorC, "c=0.08 m.(Suelo)");
}

TEST(Calcular, AvisoDelTraficoQueNoSeCalculaHastaQueSeContestaNo)
{
    InteraccionPrueba interaccion;
    DatosCalculo d;
    TForm1 ventana(d);
    // DN 600 de 75 mm en una zanja holgada bajo el carro de 60 t: a 0.29 m las
    // tablas no dan tráfico (a 0.3 m pediría Clase 90).
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.De = 0.75L;
    d.b = 2;
    d.Fap = 2.2L;
    d.TipoTrafico = Carro600;
    const auto calcula = [&](long double hr) {
        d.hr = hr;
        d.AvisoComparacion = false; // solo cuentan los avisos de la orden
        d.Modificado = false;
        RespuestaModal respuesta([](QWidget* abierta) {
            if (auto* informe = qobject_cast<TCalculos*>(abierta))
                informe->reject();
        });
        interaccion.llamadas.clear();
        ventana.Calcular1->trigger();
        std::vector<std::string> textos;
        for (const auto& m : interaccion.De("Mensaje"))
            if (m.titulo == "Aviso")
                textos.push_back(m.texto);
        return textos;
    };
    const std::string aviso =
        "La carga de tráfico del vehículo «Carro tres ejes de 600 kN (60 t.)» no se calcula y se "
        "toma 0: hr = 0.29 m está por debajo de 0.3 m, la menor altura de relleno de las tablas "
        "de tráfico. ¿Quiere mantener activado este aviso?";

    interaccion.respuestas = {ResultadoSi};
    EXPECT_EQ(calcula(0.29L), std::vector<std::string>{aviso});
    // Dentro de las tablas, o por encima de 4 m, nada que avisar.
    EXPECT_TRUE(calcula(0.3L).empty());
    EXPECT_TRUE(calcula(4.5L).empty());
    interaccion.respuestas = {ResultadoNo};
    EXPECT_EQ(calcula(0.29L), std::vector<std::string>{aviso});
    EXPECT_TRUE(calcula(0.29L).empty()); // "No" lo desactiva
    EXPECT_EQ(d.qTrafico, 0);            // y los números no cambian

    // "&Limpiar Datos" lo vuelve a activar.
    ventana.LimpiarDatos1->trigger();
    d.Di = 3.2L;
    d.Es = 0.3L;
    d.De = 3.8L;
    d.b = 6;
    d.Fap = 2.2L;
    interaccion.respuestas = {ResultadoSi};
    const auto fuera = calcula(2);
    ASSERT_EQ(fuera.size(), 1u);
    EXPECT_NE(fuera[0].find("Di = 3.2 m está fuera de los diámetros de las tablas de tráfico"),
              std::string::npos)
        << fuera[0];
}
