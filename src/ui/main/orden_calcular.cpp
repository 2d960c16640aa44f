/*
 * Runs the checks on the live record and only then builds the report, which so receives the record
 * as they leave it.
 */
#include "ui/main/orden_calcular.h"

#include "ui/main/avisos.h"
#include "ui/main/modelo_principal.h"
#include "ui/report/contenido_informe.h"
#include "ui/report/calculos.h"

#include <QAction>

void EjecutaCalcular(ModeloPrincipal& modelo, QWidget* dueno)
{
    DatosCalculo& d = modelo.Registro();
    CompruebaEs(d);
    CompruebaB(d);
    CompruebaTrafico(d, modelo.AvisoTrafico);
    TCalculos informe(modelo.TextosMemoria(), d, dueno);
    informe.exec();
}

void ConectaInforme(QAction& orden, ModeloPrincipal& modelo, QWidget* dueno)
{
    // The lambda keeps a reference, so the model must last as long as this connection.
    QObject::connect(&orden, &QAction::triggered, &orden,
                     [&modelo, dueno] { EjecutaCalcular(modelo, dueno); });
}
