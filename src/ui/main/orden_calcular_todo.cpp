#include "ui/main/orden_calcular_todo.h"

#include "project/datos_calculo.h"
#include "ui/main/ventana_principal.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include <QAction>

void EjecutaCalcularTodo(TForm1& ventana)
{
    ventana.CompruebaB();
    ventana.CompruebaEs();
    if (Datos().TipoInstalacion == Terraplen) {
        TResultadoTerraplen tabla(&ventana);
        tabla.exec();
    } else {
        TResultadoZanjas tabla(&ventana);
        tabla.exec();
    }
}

void ConectaTablas(TForm1& ventana)
{
    QObject::connect(ventana.Calculartodo, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaCalcularTodo(ventana); });
}
