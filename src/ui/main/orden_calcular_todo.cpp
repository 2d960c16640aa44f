/*
 * Runs two checks on the live record and then opens the results table that matches its
 * installation type. One template serves both table classes, which must offer the same
 * constructor, PonObra and exec.
 */
#include "ui/main/orden_calcular_todo.h"

#include "ui/main/avisos.h"
#include "ui/main/modelo_principal.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include <QAction>

namespace {

template <class Tabla>
void Muestra(DatosCalculo& d, const std::string& obra, QWidget* dueno)
{
    Tabla tabla(d, dueno);
    // Goes before exec, which does not return until the table closes.
    tabla.PonObra(obra);
    tabla.exec();
}

} // namespace

void EjecutaCalcularTodo(ModeloPrincipal& modelo, QWidget* dueno)
{
    DatosCalculo& d = modelo.Registro();
    CompruebaB(d);
    CompruebaEs(d);
    const std::vector<std::string> obra = modelo.LineasTexto(AreaTexto::Obra);
    // Calling front on an empty vector is undefined, so no lines means an empty heading.
    const std::string primeraLinea = obra.empty() ? std::string() : obra.front();
    if (d.TipoInstalacion == Terraplen)
        Muestra<TResultadoTerraplen>(d, primeraLinea, dueno);
    else
        Muestra<TResultadoZanjas>(d, primeraLinea, dueno);
}

void ConectaTablas(QAction& orden, ModeloPrincipal& modelo, QWidget* dueno)
{
    QObject::connect(&orden, &QAction::triggered, &orden,
                     [&modelo, dueno] { EjecutaCalcularTodo(modelo, dueno); });
}
