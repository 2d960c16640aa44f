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
    const std::vector<std::string> obra = ventana.LineasTexto(AreaTexto::Obra);
    const std::string primeraLinea = obra.empty() ? std::string() : obra.front();
    if (Datos().TipoInstalacion == Terraplen) {
        TResultadoTerraplen tabla(&ventana);
        tabla.PonObra(primeraLinea);
        tabla.exec();
    } else {
        TResultadoZanjas tabla(&ventana);
        tabla.PonObra(primeraLinea);
        tabla.exec();
    }
}

void ConectaTablas(TForm1& ventana)
{
    QObject::connect(ventana.Calculartodo, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaCalcularTodo(ventana); });
}
