/*
 * Turns a calculation record and the main window's texts into the named texts, visibility flags
 * and picture names of the report, without touching any control. CalculaInforme drives a builder
 * whose steps share the record, the content and the displayed ho, so their order matters: the
 * calculation comes first, and later steps extend or read what earlier ones left. Some texts pass
 * through the record itself, which is therefore modified. The label names come from a single list
 * that the window also uses, and an unknown name is an error rather than a new label.
 */
#include "ui/report/contenido_informe.h"

#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "engine/espesor_cama.h"
#include "ui/comun/conversiones.h"

#include <stdexcept>

namespace {

// Codes 0, 1 and 2, shown as classes A, B and C; being unsigned, the code needs no lower check.
bool EsClaseTerraplen(std::uint8_t apoyo)
{
    return apoyo <= 2;
}

// Both ends of the range are included.
bool EsApoyoZanja(std::uint8_t apoyo)
{
    return apoyo >= ApoyoPrimeroZanja && apoyo <= ApoyoUltimoZanja;
}

// Las primeras `maximo` líneas; la primera se copia siempre, aunque no haya ninguna.
std::vector<std::string> PrimerasLineas(const std::vector<std::string>& lineas, std::size_t maximo)
{
    std::vector<std::string> r;
    r.push_back(lineas.empty() ? std::string() : lineas.front());
    for (std::size_t i = 1; i < lineas.size() && i < maximo; ++i)
        r.push_back(lineas[i]);
    return r;
}

// Plano de igual asiento de la zanja terraplenada, tal como lo guarda la carga
// del relleno antes de calcular Czt. Sin b no existe y vale el ho del registro.
long double PlanoMostrado(const DatosCalculo& d)
{
    // Zero stands for a width not given, so it is compared exactly and the plane is not calculated
    // from it.
    if (d.b == 0.0L)
        return d.ho;
    // Going through Real48 drops the extra precision of long double. Formula compares hr with this
    // value, and at the limit a finer one could select the other formula.
    return Real48(PlanoZanjaTerraplenada(d.b, d.h2r));
}

// Fills the content step by step. Calcula goes first because it updates the record; Instalacion
// must precede Cotas, which extends or clears its line, and Cargas, which shows the ho it chose;
// Cotas must precede ColumnaCotas, which copies its texts. It keeps only references, so record,
// texts and content must outlive it.
class Constructor {
public:
    Constructor(DatosCalculo& d, const TextosVentanaPrincipal& t, ContenidoInforme& c)
        : d_(d), t_(t), c_(c)
    {
        // An entry for every name from the start: labels that no step fills keep their default,
        // and Etiqueta can tell a wrong name from an empty label.
        for (const auto& nombre : NombresEtiquetasInforme())
            c_.Etiquetas[nombre] = {};
    }

    // Changes the text only; visibility is left as it was.
    void Pon(const std::string& nombre, std::string texto)
    {
        Etiqueta(nombre).texto = std::move(texto);
    }
    void Muestra(const std::string& nombre, bool visible) { Etiqueta(nombre).visible = visible; }
    // Gives the text by reference so that a later step can append to it, as Cotas does with the
    // base.
    std::string& Texto(const std::string& nombre) { return Etiqueta(nombre).texto; }

    // Paso 1: el cálculo y su mensaje. Devuelve la carga de cálculo C1.
    long double Calcula(const RespuestaMensaje& responde)
    {
        long double C1 = 0.0L;
        // An empty result means that there is nothing to tell the user; the design load comes back
        // in C1.
        const std::string texto = CalculaClase(d_, d_.TipoRelleno, d_.Fap, C1);
        if (texto.empty())
            return C1;
        // With 0 the message only informs and its answer changes nothing. Otherwise it is a yes/no
        // question, asked only while AvisoComparacion is on; when it is off, the message is
        // dropped and Aviso is not set.
        if (d_.RigeTerraplen == 0) {
            MensajeInforme m{texto, TituloAtencionCalculo, MensajeOk, 0};
            m.respuesta = responde(m.texto, m.titulo, m.botones);
            c_.Aviso = m;
        } else if (d_.AvisoComparacion) {
            MensajeInforme m{texto, TituloAtencion, MensajeSiNo, 0};
            m.respuesta = responde(m.texto, m.titulo, m.botones);
            // Any answer other than yes turns the question off in the record, so later
            // calculations with it do not ask again.
            d_.AvisoComparacion = m.respuesta == ResultadoSi;
            c_.Aviso = m;
        }
        return C1;
    }

    // The limits stand in for scrolling, as the window's text boxes have no scroll bars.
    void DatosObra()
    {
        Pon("LVersion", TextoVersion);
        c_.DObra = PrimerasLineas(t_.Obra, 5);
        c_.DSeccion = PrimerasLineas(t_.Seccion, 5);
        c_.DCLiente = PrimerasLineas(t_.Cliente, 3);
    }

    // Croquis, línea de instalación, filas h'r y h''r y fórmula de la carga del relleno.
    void Instalacion()
    {
        std::string linea;
        switch (d_.TipoInstalacion) {
        case Terraplen:
            c_.Esquema = "ITerraplen";
            linea = "Instalación en Terraplén";
            // The letter comes from the code: 'A' + 2 is 'C'. Other codes leave the line without a
            // class.
            if (EsClaseTerraplen(d_.TipoApoyo))
                linea += std::string(" (Clase ") + static_cast<char>('A' + d_.TipoApoyo) + ")";
            break;
        case ZanjaTerraplenada:
            c_.Esquema = "IZanjaTerraplenada";
            linea = "Instalación en Zanja Terraplenada";
            break;
        default:
            c_.Esquema = "IZanja";
            linea = "Instalación en Zanja";
            break;
        }
        // h'r is shown only for Terraplen and h''r only for ZanjaTerraplenada; a plain trench
        // shows neither. ColumnaCotas writes both values all the same, and the hidden one is just
        // not seen.
        const bool terraplen = d_.TipoInstalacion == Terraplen;
        const bool zanjaTerraplenada = d_.TipoInstalacion == ZanjaTerraplenada;
        for (const char* n : {"Lh1r", "LDh1r"})
            Muestra(n, terraplen);
        for (const char* n : {"Lh2r", "LDH2r"})
            Muestra(n, zanjaTerraplenada);
        Formula();
        // Cotas may still add ";Base: " after this, so an embankment line reads installation,
        // fill, base.
        linea += ";Relleno: " + t_.Relleno;
        Pon("LInstalacion", linea);
    }

    // La fórmula de la carga del relleno y el ho que muestra el cuadro de parámetros.
    void Formula()
    {
        // The limit belongs to the first formula of each pair: with ho = 4, hr = 4 gives
        // "Formula2" and hr = 5 gives "Formula3". A trench with RigeTerraplen at 0 uses "Formula1"
        // whatever hr is.
        const long double hr = d_.hr;
        ho_ = d_.ho;
        switch (d_.TipoInstalacion) {
        case Terraplen: c_.Formula = hr <= ho_ ? "Formula2" : "Formula3"; break;
        case ZanjaTerraplenada:
            if (d_.RigeTerraplen == 0) {
                // The only case where the displayed ho is not the record's. It is replaced before
                // the comparison so that formula and figure agree.
                ho_ = PlanoMostrado(d_);
                c_.Formula = hr <= ho_ ? "Formula4" : "Formula5";
            } else {
                c_.Formula = hr <= ho_ ? "Formula2" : "Formula3";
            }
            break;
        default:
            if (d_.RigeTerraplen == 0)
                c_.Formula = "Formula1";
            else
                c_.Formula = hr <= ho_ ? "Formula2" : "Formula3";
            break;
        }
    }

    // Textos de la cama, de la anchura y de la altura del apoyo.
    void Cotas()
    {
        // The texts are left in the record's ValorA, ValorB, ValorC and ValorC2. Each is assigned
        // on every path, even if empty, so nothing remains from an earlier calculation.
        const std::uint8_t apoyo = d_.TipoApoyo;
        const GeometriaApoyo g = GeometriaDelApoyo(d_);
        const std::string suelo = F(g.cSuelo);
        const std::string roca = F(g.cRoca);
        d_.ValorA = g.a ? "a=" + F(*g.a) + " m." : std::string();
        // An embankment shows minimum values, with ">=", while a trench shows the actual width b
        // and its bed thicknesses with "=".
        if (g.terraplen) {
            d_.ValorC = "c>=" + suelo + " m.(Suelo)";
            d_.ValorC2 = "c>=" + roca + " m.(Roca)";
            // Class A has a single thickness, which replaces the pair for soil and rock.
            if (g.cClaseA) {
                d_.ValorC = "c>=" + F(*g.cClaseA) + " m.";
                d_.ValorC2.clear();
            }
            d_.ValorB = g.bMinima ? "b>=" + F(*g.bMinima) + " m." : std::string();
            Texto("LInstalacion") += ";Base: " + t_.Base;
        } else {
            d_.ValorB = "b=" + F(d_.b) + " m.";
            d_.ValorC = "c=" + suelo + " m.(Suelo)";
            d_.ValorC2 = "c=" + roca + " m.(Roca)";
            if (g.sobreFondo) {
                d_.ValorC = "c = 0 m.";
                d_.ValorC2.clear();
            }
            // Without a slope both labels keep their empty text.
            if (d_.TaludUsado) {
                Pon("LTalud", "Talud= " + F(d_.TaludHorizontal) + ":" + F(d_.TaludVertical));
                Pon("LResguardo", "Resguardo=" + F(d_.ResguardoLateral) + " m.");
            }
            Pon("LRelleno", TextoRelleno(apoyo));
        }
        Pon("LBase", TextoBase(apoyo));
        // Has to come last, since it clears what the lines above and Instalacion have written: a
        // manual support has no known geometry or materials to show.
        if (apoyo == ApoyoManual) {
            Pon("LInstalacion", "");
            Pon("LBase", "");
            Pon("LRelleno", "");
            d_.ValorA.clear();
            d_.ValorB.clear();
            d_.ValorC.clear();
            d_.ValorC2.clear();
        }
    }

    void ColumnaCotas()
    {
        Pon("Lh1r", "h'r=");
        Pon("Lh2r", "h''r=");
        Pon("LDde", F(d_.De) + " m.");
        Pon("LDdi", F(d_.Di) + " m.");
        // From metres to millimetres: 0.15 becomes 150.
        Pon("LDEs", F(d_.Es * 1000.0L) + " mm.");
        Pon("LDhr", F(d_.hr) + " m.");
        Pon("LDh1r", F(d_.h1r) + " m.");
        Pon("LDH2r", F(d_.h2r) + " m.");
        Pon("LDa", d_.ValorA);
        Pon("LDb", d_.ValorB);
        Pon("LDc", d_.ValorC);
        Pon("LDC2", d_.ValorC2);
        Pon("Lc1", "(c según terreno)");
        // The note goes with the pair of thicknesses for soil and rock. With a single value, or
        // with a manual support, ValorC2 is empty and the note is hidden.
        Muestra("Lc1", !d_.ValorC2.empty());
    }

    void Cargas()
    {
        // False exactly when a plain trench uses "Formula1"; its ho row is hidden, name and value
        // together.
        const bool filaHo = !(d_.TipoInstalacion == Zanja && d_.RigeTerraplen == 0);
        Pon("LDH0_1", "ho=");
        Muestra("LDH0_1", filaHo);
        Muestra("LDH0", filaHo);
        Pon("LDFap", F(d_.Fap));
        Pon("LDgamma", F(d_.gamma) + " kN/m3");
        Pon("LDLambda", F(d_.LambdaMi));
        // Uses the ho chosen by Formula, not the record's, so the figure is the one that was
        // compared with hr.
        Pon("LDH0", F(ho_) + " m.");
        Pon("LDQ1", "qr= " + F(d_.qr) + " kN/m");
        Pon("LDQ2", F(d_.qTrafico) + " kN/m");
        Pon("LDQtotal", F(d_.qtotal) + " kN/m");
        Pon("LDCarga", F(d_.CargaCalculo) + " kN/m2");
        Pon("LDres", d_.TextoClase);
        Pon("LPuntual", "Carga puntual de " + F(d_.qp) + "t. situada a " + F(d_.D) + " m.");
        Pon("LDQ3", F(d_.qPuntual) + " kN/m");
        Pon("LSup", "Carga uniformemente distribuida en superficie de " + F(d_.qs) + " t/m².");
        Pon("LDQ4", F(d_.qSuperficie) + " kN/m");
        Pon("LTrafico", "Carga producida por el tráfico: " + t_.Trafico);
    }

private:
    // Uses find because operator[] on the map would silently add a misspelled name, and the
    // mistake would only appear when the window looked for its label.
    EtiquetaInforme& Etiqueta(const std::string& nombre)
    {
        const auto it = c_.Etiquetas.find(nombre);
        if (it == c_.Etiquetas.end())
            throw std::out_of_range("Etiqueta desconocida de la memoria: " + nombre);
        return it->second;
    }

    // Only the trench branch of Cotas asks for this text; codes outside 3 to 13 have none.
    static std::string TextoRelleno(std::uint8_t apoyo)
    {
        switch (apoyo) {
        case 3:
        case 5:
        case 7:
        case 10:
        case 11: return "Relleno Compactado 95% P.N.";
        case 4:
        case 6:
        case 8:
        case 12: return "Relleno Seleccionado sin compactar";
        case 9: return "Material Granular Compactado 95% P.N.";
        case 13: return "Relleno fino";
        default: return "";
        }
    }

    // Used for embankments and trenches, hence codes 0 to 2 as well. "Idem" for 9 and 13 refers to
    // the fill text that TextoRelleno gives for the same code.
    static std::string TextoBase(std::uint8_t apoyo)
    {
        switch (apoyo) {
        case 0:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return "Hormigón";
        case 1:
        case 2:
        case 10:
        case 11:
        case 12: return "Material Granular Compactado 95% P.N.";
        case 9:
        case 13: return "Idem";
        default: return "";
        }
    }

    DatosCalculo& d_;
    const TextosVentanaPrincipal& t_;
    ContenidoInforme& c_;
    // Set by Formula and read by Cargas; it is 0 until Instalacion has run.
    long double ho_ = 0.0L;
};

} // namespace

// Works out the dimensions without changing the record. Values that do not apply to the support
// stay empty, and Cotas decides what to write by checking whether they are present.
GeometriaApoyo GeometriaDelApoyo(const DatosCalculo& d)
{
    GeometriaApoyo g;
    const std::uint8_t apoyo = d.TipoApoyo;
    const long double De = d.De;
    g.terraplen = d.TipoInstalacion == Terraplen;
    // Both thicknesses are filled before the manual case returns, so they are available for every
    // support.
    g.cSuelo = EspesorCama(CimientoSuelo, d.Di);
    g.cRoca = EspesorCama(CimientoRoca, d.Di);
    if (apoyo == ApoyoManual)
        return g;
    if (g.terraplen) {
        if (EsClaseTerraplen(apoyo)) {
            // With De = 1.2, a is 0.3, 0.48 or 0.204 for codes 0, 1 and 2, and the minimum b is
            // 1.4 for code 0 and 1.5 for the other two.
            g.a = apoyo == 0 ? De / 4 : apoyo == 1 ? 0.4L * De : 0.17L * De;
            g.bMinima = apoyo == 0 ? De + 0.2L : 1.25L * De;
            // Taken from the inner diameter, unlike a and b: Di = 1 gives 0.25.
            if (apoyo == 0)
                g.cClaseA = 0.25L * d.Di;
        }
    } else {
        g.sobreFondo = apoyo == 13;
        if (EsApoyoZanja(apoyo)) {
            // De / 6 is what remains for codes 7, 8, 11 and 12; 5 and 6 take De / 4 and the others
            // De / 2. The second test relies on the first having already taken the codes up to 4.
            // With De = 1.2 the results are 0.2, 0.3 and 0.6.
            long double a = De / 6;
            if (apoyo <= 4 || apoyo == 9 || apoyo == 10 || apoyo == 13)
                a = De / 2;
            else if (apoyo <= 6)
                a = De / 4;
            g.a = a;
        }
    }
    return g;
}

// Throws std::out_of_range for an unknown name instead of adding it, as the map's own operator[]
// would.
const EtiquetaInforme& ContenidoInforme::operator[](const std::string& nombre) const
{
    return Etiquetas.at(nombre);
}

// Built once and shared by both sides. A name added here needs a label in the window, or its
// constructor throws; a name removed here makes any step that still writes it throw.
const std::vector<std::string>& NombresEtiquetasInforme()
{
    static const std::vector<std::string> nombres = {
        "LVersion", "LInstalacion", "LRelleno", "LBase",    "Lh1r",       "Lh2r",  "LDde",
        "LDdi",     "LDEs",         "LDhr",     "LDh1r",    "LDH2r",      "LDa",   "LDb",
        "LDc",      "LDC2",         "Lc1",      "LTalud",   "LResguardo", "LDFap", "LDgamma",
        "LDLambda", "LDH0_1",       "LDH0",     "LDQ1",     "LTrafico",   "LDQ2",  "LPuntual",
        "LDQ3",     "LSup",         "LDQ4",     "LDQtotal", "LDCarga",    "LDres", "LDhrMax"};
    return nombres;
}

// No value means that the search found no limiting height, and the text then speaks of 1000 m
// instead of giving a figure.
std::string TextoAlturaValida(const std::optional<long double>& altura)
{
    if (!altura)
        return "(Válido para hr superiores a 1000 m.)";
    return "(Válido para hr <=" + F(*altura) + " m.)";
}

// Lets the caller supply the load probe used in the search; the wording is the same as in the
// other overload.
std::string BuscaAlturaValida(DatosCalculo& d, long double C1, const SondaCarga& sonda)
{
    return TextoAlturaValida(AlturaValida(d, C1, sonda));
}

std::string BuscaAlturaValida(DatosCalculo& d, long double C1)
{
    return TextoAlturaValida(AlturaValida(d, C1));
}

// The steps run in the order their shared data requires. An exception from any of them leaves the
// caller without content, though the record may already have been changed.
ContenidoInforme CalculaInforme(DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const RespuestaMensaje& responde)
{
    ContenidoInforme c;
    Constructor k(d, textos, c);
    const long double C1 = k.Calcula(responde);
    k.DatosObra();
    k.Instalacion();
    k.Cotas();
    k.ColumnaCotas();
    k.Cargas();
    // Comes last because the search receives the record as modifiable, and by now the other labels
    // have taken their values from it. It needs the C1 that Calcula returned.
    k.Pon("LDhrMax", BuscaAlturaValida(d, C1));
    return c;
}
