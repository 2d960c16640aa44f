/*
 * Calculates the complete calculation report, writes it to a PDF if one is asked for, and turns it
 * into JSON. MemoriaLote must run first: it fills the ContenidoMemoria that MiembrosMemoriaJson
 * later walks without recalculating anything. The page count travels between them inside that
 * object. The helpers share one EscritorJson, so the order of their calls is the order of the
 * keys, and each one closes whatever it opens.
 */
#include "app/lote_memoria.h"

#include "app/json_lote.h"
#include "app/pdf_lote.h"
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/memoria_pdf.h"

#include <exception>
#include <initializer_list>
#include <utility>

namespace {

// Miembros de texto y de número, en el orden dado.
void Textos(EscritorJson& j, std::initializer_list<std::pair<const char*, std::string>> miembros)
{
    for (const auto& [clave, texto] : miembros) {
        j.Clave(clave);
        j.Texto(texto);
    }
}

void Numeros(EscritorJson& j, std::initializer_list<std::pair<const char*, double>> miembros)
{
    for (const auto& [clave, numero] : miembros) {
        j.Clave(clave);
        j.Numero(numero);
    }
}

// The key is written even without a text, with null as its value, so readers can tell "none" from
// an empty string.
void TextoONulo(EscritorJson& j, const char* clave, const std::optional<std::string>& texto)
{
    j.Clave(clave);
    if (texto)
        j.Texto(*texto);
    else
        j.Nulo();
}

// Writes a bare object with no key of its own, so that it can be an element of the "graficos"
// list.
void Grafico(EscritorJson& j, const ContenidoGrafico& g)
{
    j.AbreObjeto();
    Textos(j, {{"titulo", g.titulo}, {"ejeX", g.ejeX}, {"ejeY", g.ejeY}});
    Numeros(j, {{"xMax", g.xMax}, {"yMax", g.yMax}});
    j.Clave("franjas");
    j.AbreLista();
    for (const FranjaClase& f : g.franjas) {
        j.AbreObjeto();
        j.Clave("nombre");
        j.Texto(f.nombre);
        Numeros(j, {{"desde", f.desde}, {"hasta", f.hasta}});
        j.Clave("color");
        j.Texto(ColorHex(f.color));
        j.CierraObjeto();
    }
    j.CierraLista();
    j.Clave("series");
    j.AbreLista();
    for (const SerieGrafico& s : g.series) {
        j.AbreObjeto();
        j.Clave("nombre");
        j.Texto(s.nombre);
        // Two passes over the same points, one for each coordinate: (0, 1) and (2, 5) give "x":
        // [0, 2] and "y": [1, 5]. Equal positions in both lists make up a point, so neither pass
        // may skip any.
        for (const bool x : {true, false}) {
            j.Clave(x ? "x" : "y");
            j.AbreLista();
            for (const auto& [px, py] : s.puntos)
                j.Numero(x ? px : py);
            j.CierraLista();
        }
        j.CierraObjeto();
    }
    j.CierraLista();
    j.CierraObjeto();
}

// An empty vector still writes its key, with an empty list. The values are texts that already come
// formatted, not JSON numbers.
void Filas(EscritorJson& j, const char* clave, const std::vector<FilaMemoria>& filas)
{
    j.Clave(clave);
    j.AbreLista();
    for (const FilaMemoria& f : filas) {
        j.AbreObjeto();
        Textos(j, {{"concepto", f.concepto}, {"valor", f.valor}, {"unidad", f.unidad}});
        j.CierraObjeto();
    }
    j.CierraLista();
}

void Identificacion(EscritorJson& j, const ContenidoMemoria& m)
{
    j.Clave("identificacion");
    j.AbreObjeto();
    // The pairs hold pointers so that the lines are not copied. The braced list needs one common
    // type: std::pair turns each literal into const char*, whatever its length, and the three
    // members must share their type too.
    for (const auto& [clave, lineas] :
         {std::pair{"obra", &m.obra}, std::pair{"seccion", &m.seccion},
          std::pair{"cliente", &m.cliente}}) {
        j.Clave(clave);
        j.Lineas(*lineas);
    }
    Textos(j, {{"fichero", m.fichero},
               {"fecha", m.fecha},
               {"version", m.identificacion.version.toStdString()},
               {"autor", m.documento.autor},
               {"revisor", m.documento.revisor},
               {"revision", m.documento.revision},
               {"codigo", m.documento.codigo}});
    j.CierraObjeto();
    // From here on the members are siblings of "identificacion", whose object is already closed,
    // not part of it.
    Filas(j, "resumen", m.resumen);
    j.Clave("hipotesis");
    j.Lineas(m.hipotesis);
    Filas(j, "datos", m.datos);
    Filas(j, "geometria", m.geometria);
}

void Resultados(EscritorJson& j, const ContenidoMemoria& m)
{
    j.Clave("formula");
    j.Texto(m.formula);
    j.Clave("cargas");
    j.AbreLista();
    for (const CargaMemoria& c : m.cargas) {
        j.AbreObjeto();
        j.Clave("concepto");
        j.Texto(c.concepto);
        j.Clave("lineas");
        j.Lineas(c.lineas);
        j.Clave("resultado");
        j.Texto(c.resultado);
        j.CierraObjeto();
    }
    j.CierraLista();
    Textos(j, {{"clase", m.clase}, {"validez", m.validez}});
    // The flag goes beside the "validez" text so that a program can decide without reading the
    // wording.
    j.Clave("valido");
    j.Logico(m.valido);
    j.Clave("decisionClase");
    j.Lineas(m.decisionClase);
    TextoONulo(j, "regla", m.regla);
    j.Clave("avisos");
    j.Lineas(m.avisos);
    TextoONulo(j, "mensaje", m.mensaje);
}

void Tablas(EscritorJson& j, const ContenidoMemoria& m)
{
    // La tabla de clases como la da --tabla, con los nombres de sus filas y columnas.
    j.Clave("tabla");
    j.AbreObjeto();
    j.Clave("titulo");
    j.Texto(m.tituloTabla);
    j.Clave("columnas");
    j.Lineas(m.columnasTabla);
    j.Clave("filas");
    j.Lineas(m.filasTabla);
    j.Clave("notas");
    j.Lineas(m.notasTabla);
    // Adds its own keys ("ventana", "celdas" and, at times, "LFactorN") to the object opened
    // above, so the names written before it must not clash with those.
    MiembrosTablaJson(j, m.tabla);
    j.CierraObjeto();

    // A shorter form than MiembrosTablaDiametrosJson gives: the column headings are display texts
    // and each cell is only its text, without load or colour. The outer list of "celdas" goes by
    // rows, the inner one by columns.
    const TablaDiametros& t = m.diametros;
    j.Clave("diametros");
    j.AbreObjeto();
    j.Clave("columnas");
    j.AbreLista();
    for (const long double Di : t.diametros)
        j.Texto(TextoDiametro(Di));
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
        for (const CeldaDiametro& c : fila)
            j.Texto(c.texto);
        j.CierraLista();
    }
    j.CierraLista();
    j.CierraObjeto();
}

// Three levels: sections, their blocks, and the rows of each block, every row being itself a list.
// A block carries both "texto" and "filas", even when one of them is empty.
void Anexos(EscritorJson& j, const ContenidoMemoria& m)
{
    j.Clave("anexos");
    j.AbreLista();
    for (const ApartadoMemoria& a : m.anexos) {
        j.AbreObjeto();
        j.Clave("titulo");
        j.Texto(a.titulo);
        j.Clave("bloques");
        j.AbreLista();
        for (const BloqueMemoria& b : a.bloques) {
            j.AbreObjeto();
            j.Clave("texto");
            j.Texto(b.texto);
            j.Clave("filas");
            j.AbreLista();
            for (const auto& f : b.filas)
                j.Lineas(f);
            j.CierraLista();
            j.CierraObjeto();
        }
        j.CierraLista();
        j.CierraObjeto();
    }
    j.CierraLista();
}

} // namespace

// Returns nothing on success. In a failure the flag tells the two causes apart: false for the
// calculation, true for writing the PDF.
std::optional<FalloMemoriaLote>
MemoriaLote(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
            const std::optional<QString>& pdf, ContenidoMemoria& memoria,
            const DocumentoMemoria& documento, std::vector<ApartadoMemoria> anexos)
{
    // If CalculaMemoria throws, the assignment does not take place and memoria keeps what the
    // caller passed in.
    try {
        memoria = CalculaMemoria(d, textos, QDate::currentDate(), documento);
        // Added before the PDF is written, so that the content handed to EscribeMemoriaPdf already
        // includes them. The vector was received by value, so its elements can be moved out.
        for (ApartadoMemoria& a : anexos) // los anejos que se piden, tras los suyos
            memoria.anexos.push_back(std::move(a));
    } catch (const std::exception& e) {
        return FalloMemoriaLote{false, e.what()};
    }
    if (pdf) {
        int paginas = 0;
        if (const auto fallo = EscribeMemoriaPdf(memoria, *pdf, &paginas))
            return FalloMemoriaLote{true, TextoFalloPdfLote + *fallo};
        // Reached only once the PDF has been written; a failure returns earlier and leaves this
        // count untouched.
        memoria.paginas = paginas;
    }
    return std::nullopt;
}

void MiembrosMemoriaJson(EscritorJson& j, const ContenidoMemoria& m)
{
    j.Clave("documento");
    j.Texto("memoria");
    // Sin PDF no se compone ninguna página.
    j.Clave("paginas");
    if (m.paginas)
        j.Entero(*m.paginas);
    else
        j.Nulo();
    Identificacion(j, m);
    Resultados(j, m);
    Tablas(j, m);
    j.Clave("graficos");
    j.AbreLista();
    // The order matters: no key says which graph is which, only its position and its own titles.
    Grafico(j, m.graficoCarga);
    Grafico(j, m.graficoCargas);
    j.CierraLista();
    Anexos(j, m);
}
