#include "app/lote_diametros.h"

#include "app/pdf_lote.h"
#include "engine/tabla_diametros.h"
#include "ui/results/resultado_diametros.h"

#include <cmath>

void MiembrosTablaDiametrosJson(EscritorJson& j, const TablaDiametros& t)
{
    j.Clave("ventana");
    j.Texto("TablaDiametros");
    j.Clave("diametros");
    j.AbreLista();
    for (const long double Di : t.diametros)
        j.Entero(static_cast<int>(std::lround(Di * 1000.0L)));
    j.CierraLista();
    j.Clave("espesores");
    j.AbreLista();
    for (const long double Es : t.espesores)
        j.Numero(std::round(Es * 1e6L) / 1e3L);
    j.CierraLista();
    j.Clave("anchos");
    j.AbreLista();
    for (const auto& b : t.anchos)
        b ? j.Numero(*b) : j.Nulo();
    j.CierraLista();
    j.Clave("alturas");
    j.AbreLista();
    for (const long double hr : t.alturas)
        j.Numero(hr);
    j.CierraLista();
    j.Clave("celdas");
    j.AbreLista();
    for (const auto& fila : t.celdas) {
        j.AbreLista();
        for (const CeldaDiametro& c : fila) {
            j.AbreObjeto();
            j.Clave("carga");
            j.Numero(c.carga);
            j.Clave("texto");
            j.Texto(c.texto);
            j.Clave("color");
            j.Texto(TextoColor(c.color));
            j.CierraObjeto();
        }
        j.CierraLista();
    }
    j.CierraLista();
}

std::optional<std::string> TablaDiametrosLote(const DatosCalculo& d, const std::string& obra,
                                              const std::optional<QString>& pdf,
                                              TablaDiametros& tabla)
{
    if (!pdf) {
        tabla = CalculaTablaDiametros(d);
        return std::nullopt;
    }
    TResultadoDiametros ventana(d);
    ventana.PonObra(obra);
    MuestraSinPantalla(ventana);
    const auto hojas = ventana.PaginasImpresion();
    std::vector<QWidget*> paginas;
    for (const auto& hoja : hojas)
        paginas.push_back(hoja.get());
    if (auto fallo = ImprimePdf(paginas, *pdf, OrientacionImpresion(*hojas.front())))
        return fallo;
    tabla = ventana.Tabla();
    return std::nullopt;
}
