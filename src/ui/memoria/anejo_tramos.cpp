/*
 * Turns a calculation by stretches into one appendix section of text blocks and two tables, and
 * adds it to a report when the session has stretches. ConAnejoTramosSesion takes the session
 * table, calculates its rows with the register and passes the content to AnejoTramos, which
 * appends the blocks in reading order.
 */
#include "ui/memoria/anejo_tramos.h"

#include "engine/exporta_tramos.h"
#include "engine/lectura_tramos.h"
#include "ui/results/tabla_tramos.h"

#include <algorithm>

ApartadoMemoria AnejoTramos(const ContenidoTramos& c)
{
    ApartadoMemoria a;
    a.titulo = TituloAnejoTramos;
    std::string condiciones;
    for (const std::string& l : c.condiciones)
        condiciones += (condiciones.empty() ? "" : "   ") + l;
    // The conditions are joined first, with three spaces between them and none before the first,
    // so they fill a single paragraph.
    a.bloques.push_back({"Condiciones de todos los tramos: " + condiciones, {}, {}});
    a.bloques.push_back(
        {std::to_string(c.resultados.size()) + " tramos" +
             (c.fichero.empty() ? std::string() : " del fichero " + c.fichero) +
             ". Rige la mayor carga de cálculo del intervalo de relleno de cada tramo: sus dos "
             "extremos, las filas y los límites de las tablas del método y pasos de 0.05 m como "
             "mucho.",
         {},
         {}});
    BloqueMemoria tabla;
    tabla.filas.emplace_back(EncabezadosResultadoTramo.begin(), EncabezadosResultadoTramo.end());
    for (const ResultadoTramo& r : c.resultados)
        tabla.filas.push_back(TextosResultadoTramo(r));
    // Widths go by position, so they must follow the column order of EncabezadosResultadoTramo and
    // TextosResultadoTramo.
    tabla.anchos = {19, 13, 10, 12.5, 11, 11, 11, 12, 15, 14, 47};
    a.bloques.push_back(std::move(tabla));

    a.bloques.push_back({TituloMedicionTramos, {}, {}});
    BloqueMemoria medicion;
    medicion.filas.emplace_back(EncabezadosMedicion.begin(), EncabezadosMedicion.end());
    for (const FilaMedicion& f : FilasMedicion(c.medicion))
        medicion.filas.push_back(f.textos);
    medicion.anchos = {1, 1, 1, 1};
    a.bloques.push_back(std::move(medicion));
    a.bloques.push_back({"Tramos sin clase: " + std::to_string(c.medicion.sinClase) + ".", {}, {}});
    if (!c.errores.empty()) {
        std::string texto = "Filas que no se pueden leer y no se calculan:";
        for (const std::string& e : c.errores)
            texto += "\n" + e;
        a.bloques.push_back({texto, {}, {}});
    }
    return a;
}

ContenidoMemoria ConAnejoTramosSesion(ContenidoMemoria memoria, const DatosCalculo& d)
{
    const TablaTramos& t = TramosSesion();
    // all_of is also true for a table without rows, so an empty table and one of blank rows both
    // return the report untouched.
    if (std::all_of(t.filas.begin(), t.filas.end(), FilaVacia))
        return memoria;
    memoria.anexos.push_back(
        AnejoTramos(ContenidoDeCalculo(d, CalculaTablaTramos(d, t.filas), t.fichero)));
    return memoria;
}
