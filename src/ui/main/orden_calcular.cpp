#include "ui/main/orden_calcular.h"

#include "ui/main/ventana_principal.h"
#include "ui/report/contenido_informe.h"
#include "ui/report/tcalculos.h"

#include <QAction>
#include <QComboBox>

TextosVentanaPrincipal TextosDe(const TForm1& ventana)
{
    TextosVentanaPrincipal t;
    t.Obra = ventana.LineasTexto(AreaTexto::Obra);
    t.Seccion = ventana.LineasTexto(AreaTexto::Seccion);
    t.Cliente = ventana.LineasTexto(AreaTexto::Cliente);
    t.Relleno = ventana.ComboRelleno->currentText().toStdString();
    t.Base = ventana.ComboBase->currentText().toStdString();
    t.Trafico = ventana.ComboTrafico->currentText().toStdString();
    return t;
}

void EjecutaCalcular(TForm1& ventana)
{
    ventana.CompruebaEs();
    ventana.CompruebaB();
    TCalculos informe(TextosDe(ventana), Datos(), &ventana);
    informe.exec();
}

void ConectaInforme(TForm1& ventana)
{
    QObject::connect(ventana.Calcular1, &QAction::triggered, &ventana,
                     [&ventana] { EjecutaCalcular(ventana); });
}
