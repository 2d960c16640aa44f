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
    TForm1 ventana;
    DatosCalculo& d = Datos();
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
