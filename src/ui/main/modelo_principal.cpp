/*
 * Keeps the record and what the window shows in step. A new text enters through Escribe, which
 * stores it and has Manejador read it, update the record and perhaps write other fields, whose
 * handlers run in turn. Those writes, the user's choices and PintaVariables go through Cambio,
 * where nested changes share the outermost snapshot, so an ErrorComaFlotante restores record and
 * display together. The view, when there is one, is told of each step and then of the end of the
 * change.
 */
#include "ui/main/modelo_principal.h"

#include "engine/altura_valida.h"
#include "engine/catalogo.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/main/textos_principal.h"
#include "ui/report/contenido_informe.h"

#include <cmath>

namespace {

long double Absoluto(Real48 v)
{
    return std::fabs(v.valor());
}

// Índice que muestra un desplegable de n opciones al elegir i desde el programa.
int Opcion(int i, int n)
{
    // With n = 3, a stored 2 is shown as 2 and a stored 3 as -1, nothing chosen.
    return i >= 0 && i < n ? i : -1;
}

// N comes from the array itself, so an index of -1 or one past the list gives an empty text
// instead of reading outside it.
template <std::size_t N>
std::string TextoOpcion(const char* const (&textos)[N], int indice)
{
    return indice >= 0 && static_cast<std::size_t>(indice) < N ? textos[indice] : "";
}

// Campos sencillos: guardan el número leído (con valor absoluto o con signo),
// o 0 y "0" en silencio si no es válido.
struct CampoSencillo {
    Campo campo;
    Real48 DatosCalculo::*destino;
    bool absoluto;
};

// Fields absent from this table need their own case in Manejador. The last column decides the
// sign: a -5 is stored as 5 in h2r but as -5 in fi.
constexpr CampoSencillo CamposSencillos[] = {
    {Campo::H2r, &DatosCalculo::h2r, true},      {Campo::D, &DatosCalculo::D, true},
    {Campo::Qp, &DatosCalculo::qp, true},        {Campo::Qs, &DatosCalculo::qs, true},
    {Campo::Fi, &DatosCalculo::fi, false},       {Campo::Fi1, &DatosCalculo::fi1, false},
    {Campo::Gamma, &DatosCalculo::gamma, false},
};

// Undoes the joining done by TextoArea. An empty text gives no lines rather than one empty line,
// while a final '\n' does count: "a\n" gives "a" and "".
std::vector<std::string> Divide(const std::string& texto)
{
    std::vector<std::string> lineas;
    if (texto.empty())
        return lineas;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find('\n', inicio);
        // On the last line fin is npos, and npos - inicio still exceeds what is left, so substr
        // cuts at the end of the text.
        lineas.push_back(texto.substr(inicio, fin - inicio));
        if (fin == std::string::npos)
            return lineas;
        inicio = fin + 1;
    }
}

// Cuenta los cambios anidados mientras dura uno.
class Anidado {
public:
    // The destructor also runs when an error leaves the block, so the depth is back to its earlier
    // value before Cambio's catch starts. A copy would subtract twice, hence the deleted copies.
    explicit Anidado(int& profundidad) : profundidad_(profundidad) { ++profundidad_; }
    ~Anidado() { --profundidad_; }
    Anidado(const Anidado&) = delete;
    Anidado& operator=(const Anidado&) = delete;

private:
    int& profundidad_;
};

} // namespace

// Only a reference is kept: the record must outlive the model.
ModeloPrincipal::ModeloPrincipal(DatosCalculo& d) : d_(d) {}

// --- Cambios todo o nada -----------------------------------------------------

ModeloPrincipal::Estado ModeloPrincipal::Guarda() const
{
    return Estado{d_, m_};
}

// Writes the saved state straight into the members, without Escribe, so no handler runs and
// nothing is recalculated while restoring. Everything is put back before the view hears of it.
void ModeloPrincipal::Devuelve(const Estado& e)
{
    d_ = e.datos;
    m_ = e.mostrado;
    if (!vista_)
        return;
    // Relies on the values of Campo running from 0 to NumeroCampos - 1 without gaps.
    for (int c = 0; c < NumeroCampos; ++c)
        vista_->CampoCambiado(static_cast<Campo>(c));
    for (const AreaTexto a : {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente})
        vista_->AreaCambiada(a);
    vista_->EstadoCambiado();
}

template <class F>
void ModeloPrincipal::Cambio(F&& cambio, bool relanza)
{
    // A nested change takes no snapshot and catches nothing: its error climbs to the outermost
    // Cambio, which undoes the whole chain and not just the last link.
    if (profundidad_ > 0) {
        cambio();
        return;
    }
    const Estado antes = Guarda();
    try {
        {
            // This block closes before Termina, so a change that the view starts from
            // CambioTerminado counts as outermost and takes its own snapshot.
            const Anidado anidado(profundidad_);
            cambio();
        }
        Termina();
    } catch (const ErrorComaFlotante& e) {
        Devuelve(antes);
        // Quien pidió que el error siga devuelve después lo suyo (la lectura de
        // un fichero, el registro de antes de abrir): el cambio no ha terminado.
        if (relanza)
            throw;
        // The view learns that the change is over, with the old state restored, before the error
        // box is requested.
        Termina();
        Dialogos().ErrorEstandar(e.what());
    }
}

void ModeloPrincipal::Termina()
{
    if (vista_)
        vista_->CambioTerminado();
}

void ModeloPrincipal::Avisa()
{
    if (vista_)
        vista_->EstadoCambiado();
}

// --- Campos ------------------------------------------------------------------

void ModeloPrincipal::PonCampo(Campo campo, const std::string& texto)
{
    m_.textos[Indice(campo)] = texto;
    if (vista_)
        vista_->CampoCambiado(campo);
}

// The comparison is made after replacing commas, so typing "1,5" over "1.5" does nothing. It also
// stops the chains of handlers that write fields: a text that is already there goes no further.
void ModeloPrincipal::Escribe(Campo campo, const std::string& tecleado)
{
    const std::string texto = ComaComoPunto(tecleado);
    if (texto == Texto(campo))
        return;
    // El texto escrito queda aunque el cambio no se pueda hacer.
    PonCampo(campo, texto);
    // An outermost Cambio takes its snapshot here, with the new text already stored, which is why
    // undoing the change keeps it.
    Cambio([&] { Manejador(campo); });
}

void ModeloPrincipal::PonTextoDiametro(const std::string& texto)
{
    if (texto != Texto(Campo::Di))
        PonCampo(Campo::Di, texto);
}

void ModeloPrincipal::PonTexto(CampoPrincipal campo, const std::string& texto)
{
    switch (campo) {
    case CampoPrincipal::AnchoZanja: Escribe(Campo::B, texto); break;
    case CampoPrincipal::FactorApoyo: Escribe(Campo::Fap, texto); break;
    case CampoPrincipal::AlturaRelleno: Escribe(Campo::Hr, texto); break;
    case CampoPrincipal::AlturaBaseTerraplen: Escribe(Campo::H2r, texto); break;
    case CampoPrincipal::AlturaSobreBase: Escribe(Campo::H1r, texto); break;
    }
}

// Goes through Escribe, so it is not a mere display: if the text changes, the handler reads it
// back and the record may take the figure as formatted.
void ModeloPrincipal::Muestra(Campo campo, Real48 valor)
{
    Escribe(campo, FormatoReal(valor));
}

// Works on the stored text, so PonCampo must come first. Text that is not a number is treated by
// field: Di warns and leaves the record alone, Es warns and shows the saved value, B and Fap show
// it without warning, and the heights and the simple fields go to 0.
void ModeloPrincipal::Manejador(Campo campo)
{
    DatosCalculo& d = d_;
    const LecturaReal r = LeeReal(Texto(campo)); // puede lanzar ErrorDesbordamiento
    switch (campo) {
    case Campo::Di:
        if (!r.valido) {
            Mensaje("Valor no válido", TituloAtencion, MensajeOk);
            return;
        }
        AsignaDiametroInterior(d, Absoluto(r.valor));
        Muestra(Campo::De, d.De * 1000.0L);
        // If this text changes, the handler of Es runs and works out Es and De again from the
        // figure shown.
        Muestra(Campo::Es, d.Es * 1000.0L);
        MuestraCargaTrafico();
        d.Modificado = true;
        return;
    case Campo::Es: {
        if (!r.valido) {
            Mensaje("Valor no válido", TituloAtencion, MensajeOk);
            Muestra(Campo::Es, d.Es * 1000.0L);
            return;
        }
        // The box shows thousandths of the record's unit. With Di = 0.6, typing 75 stores Es =
        // 0.075 and De = 0.6 + 0.15 = 0.75.
        const Real48 es = Absoluto(r.valor) / 1000.0L;
        const Real48 de = d.Di + 2.0L * es;
        d.Es = es;
        d.De = de;
        Muestra(Campo::De, d.De * 1000.0L);
        d.Modificado = true;
        return;
    }
    case Campo::De: return; // solo lectura: sin manejador
    case Campo::Hr:
    case Campo::H1r: {
        Real48& altura = campo == Campo::Hr ? d.hr : d.h1r;
        if (!r.valido) {
            altura = 0;
            // Runs this handler again with "0", and that second pass marks the record and takes
            // the steps below.
            Escribe(campo, "0");
            return;
        }
        altura = Absoluto(r.valor);
        if (campo == Campo::Hr)
            MuestraCargaTrafico();
        d.Modificado = true;
        PasoTerraplen();
        return;
    }
    case Campo::B:
    case Campo::Fap: {
        // Solo cuenta un valor distinto del guardado; uno no válido vuelve a
        // mostrar el guardado.
        Real48& valor = campo == Campo::B ? d.b : d.Fap;
        if (!r.valido) {
            Muestra(campo, valor);
            return;
        }
        const Real48 nuevo = Absoluto(r.valor);
        // Leaving here on an equal number keeps TaludUsado and TipoApoyo: with 1.5 saved, writing
        // "1.50" does not turn the support into ApoyoManual.
        if (nuevo.valor() == valor.valor())
            return;
        valor = nuevo;
        d.Modificado = true;
        if (campo == Campo::B)
            d.TaludUsado = false;
        else
            d.TipoApoyo = ApoyoManual;
        return;
    }
    default: break;
    }
    for (const CampoSencillo& s : CamposSencillos) {
        if (s.campo != campo)
            continue;
        if (!r.valido) {
            d.*s.destino = 0;
            Escribe(campo, "0");
            return;
        }
        d.*s.destino = s.absoluto ? Absoluto(r.valor) : r.valor.valor();
        d.Modificado = true;
        return;
    }
}

// Con TERRAPLEN, n y el factor de apoyo de la clase elegida siguen a las alturas
// de relleno; el campo del factor muestra el valor con tres decimales y la clase
// se conserva aunque el manejador del campo la cambie. El registro se queda con
// el factor que se ve también cuando el campo ya mostraba ese texto y su
// manejador no corre (al abrir un fichero, por ejemplo): así el cálculo usa el
// mismo factor antes de guardar y después de volver a abrir.
void ModeloPrincipal::PasoTerraplen()
{
    DatosCalculo& d = d_;
    if (d.TipoInstalacion != Terraplen)
        return;
    // Avoids dividing by a zero or tiny diameter; n then keeps its previous value. With h1r = 0.3
    // and De = 0.75, n is 0.4.
    if (d.De > 0.01L)
        d.n = d.h1r / d.De;
    d.Fap = FactorApoyoAltura(d);
    const std::uint8_t apoyo = d.TipoApoyo;
    Muestra(Campo::Fap, d.Fap);
    d.Fap = LeeReal(Texto(Campo::Fap)).valor;
    d.TipoApoyo = apoyo;
}

// --- Desplegables y cuaderno --------------------------------------------------

template <class F>
void ModeloPrincipal::Elige(int& mostrado, std::uint8_t& guardado, int indice, F&& despues)
{
    // The record is written before despues, because the functions passed there read the choice
    // from it. An index of -1 is stored as 255, which Opcion later shows as -1 again.
    Cambio([&] {
        mostrado = indice;
        guardado = static_cast<std::uint8_t>(indice);
        despues();
        d_.Modificado = true;
        Avisa();
    });
}

void ModeloPrincipal::EligeBase(int indice)
{
    Elige(m_.base, d_.TipoBase, indice, [] {});
}

void ModeloPrincipal::EligeRelleno(int indice)
{
    Elige(m_.relleno, d_.TipoRelleno, indice, [this] { MuestraPanelesRelleno(); });
}

void ModeloPrincipal::EligeTrafico(int indice)
{
    Elige(m_.trafico, d_.TipoTrafico, indice, [this] { MuestraCargaTrafico(); });
}

void ModeloPrincipal::EligePagina(int indice)
{
    Cambio([&] {
        DatosCalculo& d = d_;
        m_.pagina = indice;
        d.TipoInstalacion = static_cast<std::uint8_t>(indice);
        d.Modificado = true;
        // Zeroed before the field is written, so the handler of Fap finds an equal number and
        // leaves TipoApoyo untouched.
        d.Fap = 0;
        Escribe(Campo::Fap, "0");
        m_.panelB = indice != Terraplen;
        Avisa();
        if (indice != Terraplen) {
            // The width is taken again from its field, whose handler does not run because the text
            // has not changed. An overflow in this reading undoes the page change too.
            const LecturaReal r = LeeReal(Texto(Campo::B));
            if (r.valido) {
                d.b = Absoluto(r.valor);
            } else {
                Escribe(Campo::B, "0");
                d.b = 0;
            }
        }
    });
}

void ModeloPrincipal::PonPagina(int pagina)
{
    // El cuaderno no cambia a una página que no tiene.
    if (pagina >= 0 && pagina < 3 && pagina != m_.pagina) {
        m_.pagina = pagina;
        Avisa();
    }
}

// --- Presentación del registro --------------------------------------------------

void ModeloPrincipal::MuestraCargaTrafico()
{
    // The :: selects the free function; without it the name would find the member getter, which
    // takes no arguments.
    m_.cargaTrafico = ::TextoCargaTrafico(d_);
    Avisa();
}

void ModeloPrincipal::MuestraPanelesRelleno()
{
    const PanelesRelleno p = PanelRelleno(d_.TipoRelleno);
    m_.rellenoUsuario = p.usuario;
    // With a user-defined fill the two calculated labels keep their last texts.
    if (!p.usuario) {
        m_.lambdaMi = p.lambdaMi;
        m_.peso = p.peso;
    }
    Avisa();
}

void ModeloPrincipal::PintaVariables()
{
    Cambio(
        [&] {
            // A reference to the live record, not a copy: handlers started by one line can change
            // what the following lines show.
            const DatosCalculo& d = d_;
            m_.base = Opcion(d.TipoBase, 3);
            m_.relleno = Opcion(d.TipoRelleno, 6);
            MuestraPanelesRelleno();
            m_.trafico = Opcion(d.TipoTrafico, 4);
            PonPagina(d.TipoInstalacion);
            m_.panelB = d.TipoInstalacion != Terraplen;
            Avisa();
            Muestra(Campo::B, d.b);
            Muestra(Campo::De, d.De * 1000.0L);
            // Written without its handler, which would assign the diameter anew and rewrite Es and
            // De instead of showing the saved ones.
            PonTextoDiametro(FormatoReal(d.Di * 1000.0L));
            Muestra(Campo::Es, d.Es * 1000.0L);
            Muestra(Campo::Fap, d.Fap);
            Muestra(Campo::Fi, d.fi);
            Muestra(Campo::Fi1, d.fi1);
            Muestra(Campo::Gamma, d.gamma);
            Muestra(Campo::Hr, d.hr);
            Muestra(Campo::H1r, d.h1r);
            Muestra(Campo::H2r, d.h2r);
            Muestra(Campo::D, d.D);
            Muestra(Campo::Qs, d.qs);
            Muestra(Campo::Qp, d.qp);
            MuestraCargaTrafico();
        },
        true);
}

TextosVentanaPrincipal ModeloPrincipal::TextosMemoria() const
{
    TextosVentanaPrincipal t;
    // These fixed positions must follow the order of AreaTexto, whose values index the same array
    // elsewhere.
    t.Obra = m_.areas[0];
    t.Seccion = m_.areas[1];
    t.Cliente = m_.areas[2];
    t.Relleno = TextoOpcion(TextosRelleno, m_.relleno);
    t.Base = TextoOpcion(TextosBase, m_.base);
    t.Trafico = TextoOpcion(TextosTrafico, m_.trafico);
    return t;
}

// --- Título y áreas de texto -----------------------------------------------------

void ModeloPrincipal::PonTitulo(const std::string& titulo)
{
    // The title is outside Mostrado, so undoing a change does not bring back an earlier one.
    titulo_ = titulo;
    Avisa();
}

void ModeloPrincipal::VaciaTextos()
{
    // Each emptied area sets Modificado; a caller that wants the record unmodified must clear the
    // flag afterwards.
    for (const AreaTexto a : {AreaTexto::Obra, AreaTexto::Seccion, AreaTexto::Cliente})
        VaciaTexto(a);
}

std::vector<std::string> ModeloPrincipal::LineasTexto(AreaTexto area) const
{
    return m_.areas[static_cast<std::size_t>(area)];
}

std::string ModeloPrincipal::TextoArea(AreaTexto area) const
{
    std::string texto;
    const auto& lineas = m_.areas[static_cast<std::size_t>(area)];
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            texto += '\n';
        texto += lineas[i];
    }
    return texto;
}

void ModeloPrincipal::PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas)
{
    m_.areas[static_cast<std::size_t>(area)] = lineas;
    d_.Modificado = true;
    if (vista_)
        vista_->AreaCambiada(area);
}

void ModeloPrincipal::VaciaTexto(AreaTexto area)
{
    PonLineasTexto(area, {});
}

void ModeloPrincipal::AnadeLinea(AreaTexto area, const std::string& linea)
{
    // Sin copiar las anteriores: un bloque de miles de líneas se lee en tiempo lineal.
    m_.areas[static_cast<std::size_t>(area)].push_back(linea);
    d_.Modificado = true;
    if (vista_)
        vista_->LineaAnadida(area);
}

void ModeloPrincipal::PonTextoArea(AreaTexto area, const std::string& texto)
{
    // A view that sends back the text it was just given does not mark the record as modified.
    if (texto != TextoArea(area))
        PonLineasTexto(area, Divide(texto));
}

void ModeloPrincipal::SubeTextosAlPrincipio()
{
    if (vista_)
        vista_->AreasAlPrincipio();
}
