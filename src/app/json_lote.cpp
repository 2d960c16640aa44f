/*
 * Writes the calculation record, the report and the class table as JSON through the caller's
 * EscritorJson. MiembrosInformeJson and MiembrosTablaJson emit only keys with their values, so an
 * object must already be open; RegistroJson opens and closes its own, so it fits right after a
 * key. The report relies on that to nest the whole record under its last key.
 */
#include "app/json_lote.h"

#include "project/campos_registro.h"
#include "ui/report/contenido_informe.h"
#include "ui/results/textos_resultados.h"

#include <type_traits>

namespace {

// Las etiquetas de la memoria que salen en el JSON, de arriba abajo (los
// nombres fijos "h'r=", "h''r=" y "ho=" no salen).
const char* const EtiquetasJson[] = {
    "LVersion", "LInstalacion", "LRelleno",   "LBase",    "LDde",    "LDdi",     "LDEs",
    "LDhr",     "LDh1r",        "LDH2r",      "LDa",      "LDb",     "LDc",      "LDC2",
    "Lc1",      "LTalud",       "LResguardo", "LDFap",    "LDgamma", "LDLambda", "LDH0",
    "LDQ1",     "LTrafico",     "LDQ2",       "LPuntual", "LDQ3",    "LSup",     "LDQ4",
    "LDQtotal", "LDCarga",      "LDres",      "LDhrMax"};

} // namespace

void RegistroJson(EscritorJson& j, const DatosCalculo& d)
{
    j.AbreObjeto();
    for (const CampoRegistro& campo : CamposRegistro()) {
        j.Clave(campo.nombre);
        std::visit(
            [&](auto miembro) {
                // valor is a const reference, so Tipo strips both; otherwise no is_same below
                // would match and texts too would reach Entero.
                const auto& valor = d.*miembro;
                using Tipo = std::remove_cvref_t<decltype(valor)>;
                // The branch is chosen at compile time for each type campo.miembro can point to.
                // Whatever is not Real48, text or bool ends in Entero, so bool needs its own
                // branch to come out as a JSON boolean.
                if constexpr (std::is_same_v<Tipo, Real48>)
                    j.Numero(valor.valor());
                else if constexpr (std::is_same_v<Tipo, std::string>)
                    j.Texto(valor);
                else if constexpr (std::is_same_v<Tipo, bool>)
                    j.Logico(valor);
                else
                    j.Entero(valor);
            },
            campo.miembro);
    }
    j.CierraObjeto();
}

void MiembrosInformeJson(EscritorJson& j, const ContenidoInforme& c, const DatosCalculo& d)
{
    j.Clave("ventana");
    j.Texto("TCalculos");
    j.Clave("mensaje");
    if (c.Aviso) {
        j.AbreObjeto();
        j.Clave("titulo");
        j.Texto(c.Aviso->titulo);
        j.Clave("texto");
        j.Texto(c.Aviso->texto);
        j.CierraObjeto();
    } else {
        j.Nulo();
    }
    j.Clave("croquis");
    j.Texto(c.Esquema);
    j.Clave("formula");
    j.Texto(c.Formula);
    j.Clave("DObra");
    j.Lineas(c.DObra);
    j.Clave("DSeccion");
    j.Lineas(c.DSeccion);
    j.Clave("DCLiente");
    j.Lineas(c.DCLiente);
    j.Clave("etiquetas");
    j.AbreObjeto();
    // The array fixes the order of the keys. A hidden label loses its key altogether, so a reader
    // cannot count on finding all of them.
    for (const char* nombre : EtiquetasJson) {
        const EtiquetaInforme& e = c[nombre];
        if (!e.visible)
            continue;
        j.Clave(nombre);
        j.Texto(e.texto);
    }
    j.CierraObjeto();
    j.Clave("DatosCalculo");
    RegistroJson(j, d);
}

void MiembrosTablaJson(EscritorJson& j, const ContenidoTablaResultados& t)
{
    j.Clave("ventana");
    j.Texto(t.terraplen ? "TResultadoTerraplen" : "TResultadoZanjas");
    j.Clave("celdas");
    j.AbreObjeto();
    for (const CeldaVisible& c : t.celdas) {
        j.Clave(c.nombre);
        j.AbreObjeto();
        j.Clave("texto");
        j.Texto(c.texto);
        j.Clave("color");
        j.Texto(c.color);
        j.CierraObjeto();
    }
    j.CierraObjeto();
    // Without a value the key is absent, not null as "mensaje" is.
    if (t.LFactorN) {
        j.Clave("LFactorN");
        j.Texto(*t.LFactorN);
    }
}
