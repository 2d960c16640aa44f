/*
 * Turns a computed TablaDiametros into JSON members: lists that describe the columns and the rows,
 * then the cells row by row, with diameters and thicknesses converted from metres to millimetres.
 */
#include "app/lote_diametros.h"

#include "engine/tabla_diametros.h"
#include "engine/resultados.h"

#include <cmath>

void MiembrosTablaDiametrosJson(EscritorJson& j, const TablaDiametros& t)
{
    j.Clave("ventana");
    j.Texto("TablaDiametros");
    j.Clave("diametros");
    j.AbreLista();
    // Rounded, not truncated: a diameter stored just under 0.15 gives 150, where a plain cast
    // could give 149.
    for (const long double Di : t.diametros)
        j.Entero(static_cast<int>(std::lround(Di * 1000.0L)));
    j.CierraLista();
    j.Clave("espesores");
    j.AbreLista();
    // Metres to whole microns, then to millimetres: 0.022 becomes 22000, then 22.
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
