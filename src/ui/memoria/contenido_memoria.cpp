/*
 * Calculates a pipe on a copy of the register and lays the result out as a report: data, geometry,
 * loads as written formulas, warnings, summary, class table and charts. CalculaMemoria runs the
 * calculation first, because Constructor reads the finished register and the stored message to
 * decide whether there is a result. The sections share one ContenidoMemoria, and Resumen must
 * follow Cargas and Avisos, since it reads the validity text and the number of warnings they
 * leave. Numbers in the written sums go through Escritos, which adds decimals until the sum on
 * paper gives the printed result.
 */
#include "ui/memoria/contenido_memoria.h"

#include "engine/apoyo_terraplen.h"
#include "engine/avisos_tubo.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "engine/limite_clase.h"
#include "engine/limites_metodo.h"
#include "engine/validez_clase.h"
#include "engine/rellenos.h"
#include "engine/resultados.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/dialogs/apoyo_zanja.h"
#include "ui/comun/conversiones.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// from_chars expects a decimal point whatever the locale is, which suits the texts written by
// TextoDecimales. A text that does not start with a number leaves x at 0.
long double Lee(const std::string& s)
{
    long double x = 0.0L;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

using Cuenta = std::function<long double(const std::vector<long double>&)>;

// Máximo de decimales de un número puesto en una cuenta.
constexpr int DecimalesMaximos = 9;

// Los números de una cuenta escritos con los decimales justos (3 como mínimo)
// para que la cuenta hecha con los números escritos dé `resultado` escrito con
// `decimales` decimales. Los que son exactos con menos decimales salen así; los
// que traen texto en `fijos` salen con ese texto.
std::vector<std::string> Escritos(const std::vector<long double>& xs, const Cuenta& cuenta,
                                  long double resultado, int decimales = 3,
                                  const std::vector<std::string>& fijos = {})
{
    // The target and each attempt are compared as text with the same decimals, so the test is what
    // the reader sees on paper and not a tolerance between two reals.
    const std::string objetivo = TextoDecimales(resultado, decimales);
    std::vector<std::string> t;
    for (int n = 3; n <= DecimalesMaximos; ++n) {
        t.clear();
        std::vector<long double> leidos;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // A fixed text is also read back, so the check counts the rounding of a number already
            // printed elsewhere. An empty entry, or a list shorter than xs, leaves the number
            // free.
            t.push_back(i < fijos.size() && !fijos[i].empty() ? fijos[i]
                                                              : TextoDecimales(xs[i], n));
            leidos.push_back(Lee(t.back()));
        }
        // For 0.33336 · 3 = 1.00008 shown with 4 decimals, the target is 1.0001: n = 4 writes
        // 0.3334, whose product 1.0002 does not match, and n = 5 writes 0.33336, which does.
        if (TextoDecimales(cuenta(leidos), decimales) == objetivo)
            break;
    }
    // If nine decimals do not reach the target either, the last attempt is returned, so the caller
    // still gets one text per number, in the order of xs.
    return t;
}

// Decimales escritos en un número ("0.751981" tiene 6; "2" ninguno), 3 como mínimo.
int DecimalesDe(const std::string& s)
{
    const auto punto = s.find('.');
    // With the floor, "12.5" counts as 3, the number of decimals Escritos starts with, so a short
    // text does not lower the precision asked of the next sum.
    return punto == std::string::npos ? 3 : std::max(3, int(s.size() - punto - 1));
}

// Una fórmula con huecos {0}, {1}...: con los nombres da la fórmula escrita,
// con los números la cuenta.
std::string Rellena(std::string_view plantilla, const std::vector<std::string>& valores)
{
    // A placeholder can appear several times and a value can go unused: PlantillaCz with {"λμ'",
    // "hr", "b", "ho"} gives "(1 − e^(−2 · λμ' · hr / b)) / (2 · λμ' · hr / b)" and leaves "ho"
    // out.
    std::string r;
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        if (plantilla[i] == '{') {
            // Each { needs its } with a number between them, and at() throws when the list has no
            // such value, so a template and its list must change together. Setting i to fin skips
            // the digits, and the loop then steps past the brace.
            const auto fin = plantilla.find('}', i);
            const auto k = static_cast<std::size_t>(
                std::stoi(std::string(plantilla.substr(i + 1, fin - i - 1))));
            r += valores.at(k);
            i = fin;
        } else {
            r += plantilla[i];
        }
    }
    return r;
}

// Takes the place of the figure, so a calculation that is not valid still shows its formulas and
// data without a number that could be taken as good.
const char* const SinResultado = " (sin resultado: el cálculo no es válido)";

// Las fórmulas del relleno, con sus huecos: {0} λμ', {1} hr, {2} b o De, {3} ho.
const char* const PlantillaCz = "(1 − e^(−2 · {0} · {1} / {2})) / (2 · {0} · {1} / {2})";
// The first term is the fill below the plane ho and the second the layer hr − ho above it. The
// reader sees this text while Escritos checks the digits with CoefZanjaTerraplenada, so the two
// must hold the same formula.
const char* const PlantillaCzt =
    "(1 − e^(−2 · {0} · {3} / {2})) / (2 · {0} · {1} / {2}) + (({1} − {3}) / {1}) · "
    "e^(−2 · {0} · {3} / {2})";
// Pairs with CoefTerraplenBajo. Here the exponent is positive, so for positive data the
// coefficient is above 1, whereas that of PlantillaCz is below 1.
const char* const PlantillaCtBajo = "(e^(2 · {0} · {1} / {2}) − 1) / (2 · {0} · {1} / {2})";
// Pairs with CoefTerraplenAlto, and differs from PlantillaCzt in the sign of the exponent and in
// the width, which is De instead of b.
const char* const PlantillaCtAlto =
    "(e^(2 · {0} · {3} / {2}) − 1) / (2 · {0} · {1} / {2}) + (({1} − {3}) / {1}) · "
    "e^(2 · {0} · {3} / {2})";

// The unnamed fourth parameter gives the four coefficient functions one signature, so Marston can
// take any of them as a pointer. K, H and b must not be zero, as x = 0 would be 0/0. With K =
// 0.13, H = 2 and b = 1, x = 0.52 and the result is about 0.780.
long double CoefZanja(long double K, long double H, long double b, long double)
{
    const long double x = 2 * K * H / b;
    return (1 - std::exp(-x)) / x;
}
// Friction counts up to ho, and the weight of the layer above comes down reduced by e^(−y0). With
// K = 0.13, H = 4, b = 1 and ho = 2, it is 0.390 + 0.297 = 0.687. When ho equals H the second term
// is zero and the value is that of CoefZanja, so there is no jump at hr = ho.
long double CoefZanjaTerraplenada(long double K, long double H, long double b, long double ho)
{
    const long double y0 = 2 * K * ho / b;
    return (1 - std::exp(-y0)) / (2 * K * H / b) + ((H - ho) / H) * std::exp(-y0);
}
// Same shape as CoefZanja with the sign turned, on the outer diameter: for K = 0.19, H = 1 and De
// = 1, x = 0.38 and the coefficient is about 1.217. x must not be zero here either.
long double CoefTerraplenBajo(long double K, long double H, long double De, long double)
{
    const long double x = 2 * K * H / De;
    return (std::exp(x) - 1) / x;
}
// With ho equal to H this gives the value of CoefTerraplenBajo, so it does not matter for the load
// which of the two takes the case hr = ho.
long double CoefTerraplenAlto(long double K, long double H, long double De, long double ho)
{
    const long double x0 = 2 * K * ho / De;
    return (std::exp(x0) - 1) / (2 * K * H / De) + ((H - ho) / H) * std::exp(x0);
}

// The test keeps the index inside TextosInstalacion for a code above ZanjaTerraplenada, which gets
// an empty name instead.
const char* NombreInstalacion(std::uint8_t tipo)
{
    return tipo <= ZanjaTerraplenada ? TextosInstalacion[tipo] : "";
}

// Nombre de la clase de una carga de cálculo, o nada por encima de la última.
std::string NombreClase(long double q)
{
    // ClaseMinima returns 0 when no class admits the load, and that 0 must not be printed as a
    // class number.
    const int clase = ClaseMinima(q);
    return clase ? "Clase " + std::to_string(clase) : std::string();
}

// Writes the sections of one report into m_. It keeps references and no copies, so the texts and
// the ContenidoMemoria must outlive it, and d_ is the register inside that same m_.
class Constructor {
public:
    Constructor(const TextosVentanaPrincipal& t, ContenidoMemoria& m) : d_(m.registro), t_(t), m_(m)
    {
        // The cause of the failure comes first because valido_ depends on it. A result counts as
        // valid when three things hold: the class text is not the error one, the stored message is
        // not the fill error, and no cause is found.
        causa_ = CausaDelFallo(d_, d_.Fap);
        valido_ = d_.TextoClase != TextoClaseError &&
                  !(m_.mensaje && *m_.mensaje == TextoErrorRelleno) && !causa_;
        m_.valido = valido_;
        // The interval of fill heights is sought just for a valid calculation; otherwise it stays
        // empty and Clase leaves the validity text blank.
        if (valido_)
            intervalo_ = IntervaloValido(d_);
    }

    void Datos()
    {
        auto fila = [this](std::string concepto, std::string valor, std::string unidad = {}) {
            m_.datos.push_back({std::move(concepto), std::move(valor), std::move(unidad)});
        };
        // The register holds lengths in metres, so diameters and wall thickness are multiplied by
        // 1000 to be shown in mm: 0.6 becomes 600. Heights and widths stay in metres.
        fila("Diámetro interior (Di)", F(d_.Di * 1000.0L), "mm");
        fila("Espesor de pared (Es)", F(d_.Es * 1000.0L), "mm");
        fila("Diámetro exterior (De)", F(d_.De * 1000.0L), "mm");
        fila("Instalación", Instalacion());
        fila("Altura del relleno sobre el plano de clave (hr)", F(d_.hr), "m");
        // An embankment is described by its projection (h'r and n) and has no trench width, while
        // both trench types show b, and h''r is added for the one with an embankment on top.
        if (d_.TipoInstalacion == Terraplen) {
            fila("Altura del plano de clave sobre la base del terraplén (h'r)", F(d_.h1r), "m");
            fila("Relación de proyección (n = h'r/De)", F(d_.n));
        } else {
            if (d_.TipoInstalacion == ZanjaTerraplenada)
                fila("Altura de la base del terraplén sobre el plano de clave (h''r)", F(d_.h2r),
                     "m");
            fila("Anchura de la zanja en el plano de clave (b)", F(d_.b), "m");
            fila("Anchura obtenida",
                 d_.TaludUsado ? "con el diálogo de anchura de zanja (talud " +
                                     F(d_.TaludHorizontal) + ":" + F(d_.TaludVertical) +
                                     ", resguardo lateral " + F(d_.ResguardoLateral) + " m)"
                               : "escrita a mano");
        }
        fila("Base", t_.Base);
        fila("Relleno", t_.Relleno);
        // The two friction angles are listed when the user defined the fill; for the other fills
        // the name and the coefficient below are what the report gives.
        if (d_.TipoRelleno == DefinidoPorUsuario) {
            fila("Ángulo de rozamiento interno del relleno (φ)", F(d_.fi), "°");
            fila("Ángulo de rozamiento con las paredes (φ')", F(d_.fi1), "°");
        }
        fila("Coeficiente de rozamiento (λμ')", F(d_.LambdaMi));
        fila("Peso específico del relleno (γ)", F(d_.gamma), "kN/m³");
        fila("Apoyo", NombreApoyo(d_.TipoApoyo) + " (código " + std::to_string(d_.TipoApoyo) + ")");
        fila("Factor de apoyo (Fap)", F(d_.Fap));
        fila("Vehículo", t_.Trafico);
        fila("Carga puntual en superficie (P)", F(d_.qp), "t");
        fila("Distancia horizontal de la carga puntual al eje (D)", F(d_.D), "m");
        fila("Sobrecarga uniforme en superficie (S)", F(d_.qs), "t/m²");
    }

    void Geometria()
    {
        auto fila = [this](std::string concepto, std::string valor, std::string unidad = {}) {
            m_.geometria.push_back({std::move(concepto), std::move(valor), std::move(unidad)});
        };
        const GeometriaApoyo g = GeometriaDelApoyo(d_);
        // A support factor typed by hand has no shape behind it, so one row says so and the
        // section ends before any dimension is written.
        if (d_.TipoApoyo == ApoyoManual) {
            fila("Apoyo", "factor de apoyo escrito a mano: la memoria no da su geometría");
            return;
        }
        const std::string fuera = "el apoyo no es de esta instalación";
        // An empty height means that the support does not belong to this installation. The text
        // then replaces the number and the unit is left blank, so that no "m" follows a sentence.
        fila("Altura del apoyo sobre la generatriz inferior del tubo (a)", g.a ? F(*g.a) : fuera,
             g.a ? "m" : "");
        if (g.terraplen) {
            fila("Anchura mínima de la cama (b)", g.bMinima ? "≥ " + F(*g.bMinima) : fuera,
                 g.bMinima ? "m" : "");
            // When cClaseA has a value, one thickness tied to Di serves for any ground; otherwise
            // the bed has two minimums, one in soil and one in rock.
            if (g.cClaseA) {
                fila("Espesor de la cama bajo el tubo (c)", "≥ " + F(*g.cClaseA) + " (0.25 · Di)",
                     "m");
            } else {
                fila("Espesor de la cama bajo el tubo en suelo (c)", "≥ " + F(g.cSuelo), "m");
                fila("Espesor de la cama bajo el tubo en roca (c)", "≥ " + F(g.cRoca), "m");
            }
        } else {
            fila("Anchura de la zanja en el plano de clave (b)", F(d_.b), "m");
            if (g.sobreFondo) {
                fila("Espesor de la cama bajo el tubo (c)", "0 (tubo sobre el fondo de la zanja)",
                     "m");
            } else {
                fila("Espesor de la cama bajo el tubo en suelo (c)", F(g.cSuelo), "m");
                fila("Espesor de la cama bajo el tubo en roca (c)", F(g.cRoca), "m");
            }
            // Slope and side clearance mean something when the width came from the trench dialog;
            // with a typed width the register's values are not shown as if they had been used.
            if (d_.TaludUsado) {
                fila("Talud de las paredes de la zanja (horizontal:vertical)",
                     F(d_.TaludHorizontal) + ":" + F(d_.TaludVertical));
                fila("Resguardo lateral a cada lado del tubo", F(d_.ResguardoLateral), "m");
            } else {
                fila("Talud y resguardo lateral", "no se han dado (anchura escrita a mano)");
            }
        }
    }

    void Cargas()
    {
        m_.formula = m_.informe.Formula;
        // The order of these calls is the order of the loads in the report, and puts the four
        // partial loads before the total that adds them.
        Relleno();
        Trafico();
        Puntual();
        Superficie();
        Total();
        Clase();
    }

    void Avisos()
    {
        // The warnings are added in a fixed order, each when its check returns something. The rule
        // of the lesser load is not among them, because Relleno leaves it in m_.regla.
        if (m_.mensaje)
            m_.avisos.push_back("Aviso del cálculo: " + *m_.mensaje);
        if (const auto minimo = EspesorMinimoNoAlcanzado(d_))
            m_.avisos.push_back(TextoAvisoEspesor(*minimo));
        if (const auto resguardo = ResguardoNoAlcanzado(d_))
            m_.avisos.push_back(TextoAvisoResguardo(*resguardo));
        if (const auto trafico = AvisoSinTrafico(d_))
            m_.avisos.push_back(*trafico);
        if (const auto exceso = CargaPuntualExcesiva(d_))
            m_.avisos.push_back(TextoCargaPuntualExcesiva(*exceso));
        if (causa_)
            m_.avisos.push_back("El cálculo no es válido: " + causa_->texto);
    }

    // Needs Cargas and Avisos to have run: before them m_.validez and m_.avisos are still empty,
    // and the summary would lack the height range and say there are no warnings.
    void Resumen()
    {
        auto fila = [this](std::string concepto, std::string valor) {
            m_.resumen.push_back({std::move(concepto), std::move(valor), {}});
        };
        fila("Tubo", "Di = " + F(d_.Di * 1000.0L) + " mm, Es = " + F(d_.Es * 1000.0L) +
                         " mm, De = " + F(d_.De * 1000.0L) + " mm");
        std::string instalacion = Instalacion() + ", hr = " + F(d_.hr) + " m";
        if (d_.TipoInstalacion != Terraplen)
            instalacion += ", b = " + F(d_.b) + " m";
        else
            instalacion += ", n = " + F(d_.n);
        fila("Instalación", instalacion + "; " + t_.Relleno + "; " + NombreApoyo(d_.TipoApoyo) +
                                ", Fap = " + F(d_.Fap));
        const long double q = d_.CargaCalculo;
        const int clase = ClaseMinima(q);
        if (!valido_) {
            fila("Clase mínima exigible",
                 "sin resultado: el cálculo no es válido" +
                     (causa_ ? " (" + causa_->breve + ")" : std::string()));
            fila("Carga de cálculo (qc)", "sin resultado");
        } else {
            fila("Clase mínima exigible", clase ? "Clase " + std::to_string(clase)
                                                : "ninguna: la carga de cálculo pasa de 180 kN/m²");
            fila("Carga de cálculo (qc)", TextoCargaLimite(q));
            // The class number is also its limit in kN/m², so it serves as divisor and 0 has to be
            // kept out. A load of 67.5 falls in class 90 and gives 67.5 / 90 = 0.75.
            if (clase) {
                const std::vector<std::string> n = Escritos(
                    {q}, [clase](const auto& v) { return v[0] / clase; }, q / clase);
                fila("Aprovechamiento (qc / límite de la clase)",
                     n[0] + " / " + std::to_string(clase) + " = " + F(q / clase));
            }
            if (!m_.validez.empty())
                fila("Alturas de relleno en que vale la clase", m_.validez);
        }
        fila("Avisos", m_.avisos.empty() ? "ninguno" : std::to_string(m_.avisos.size()));
    }

    // Fixed text that no calculation feeds. It repeats figures used elsewhere, such as 1.5, 9.8,
    // 3.141592, the class limits and the ranges of the traffic tables, so a change in one of them
    // has to be carried here by hand.
    void Hipotesis()
    {
        m_.hipotesis = {
            "Norma: el cálculo mecánico y las clases resistentes son los de la norma UNE 127 010 "
            "para tubos de hormigón armado enterrados.",
            "Método: la carga del relleno se calcula por la teoría de Marston, con el "
            "coeficiente de rozamiento λμ' y el peso específico γ del relleno, para la "
            "instalación en zanja, en terraplén (tubo en proyección positiva, con su plano de "
            "igual asiento ho) o en zanja terraplenada. En zanja y en zanja terraplenada se "
            "calcula también la carga del mismo tubo en terraplén y se toma la menor de las dos "
            "(regla de la menor).",
            "Factores de apoyo: en zanja, el de cada tipo de apoyo de la norma (o el escrito a "
            "mano); en terraplén, el de las tablas de las clases de apoyo A, B y C por hr/De y "
            "n = h'r/De, interpolado en un plano por los tres puntos de la tabla más próximos.",
            "Cargas de tráfico: de las tablas de la norma para los vehículos de 70 kN, 130 kN y "
            "600 kN, por diámetro interior Di y altura de relleno hr, interpoladas del mismo "
            "modo; fuera de 0.3 ≤ hr ≤ 4 m o de 0.15 ≤ Di ≤ 3 m no se calculan y valen 0.",
            "Carga puntual: solución de Boussinesq en el plano de clave, repartida sobre el "
            "diámetro exterior De, con π = 3.141592. Sobrecarga uniforme: en zanja, fórmula de "
            "Marston; en las otras instalaciones, como una altura más de relleno he.",
            "Coeficiente de seguridad: 1.5, en la carga de cálculo qc = Qtotal · 1.5 / (Fap · Di). "
            "Las toneladas pasan a kilonewtons con 9.8 kN/t.",
            "Clase resistente: el número de la clase es la mayor carga de cálculo, en kN/m² (por "
            "metro de longitud y metro de diámetro interior), que admite el tubo: Clase 60 hasta "
            "60 kN/m², Clase 90 hasta 90 kN/m², Clase 135 hasta 135 kN/m² y Clase 180 hasta "
            "180 kN/m²; cada límite es de la clase inferior. Por encima de 180 kN/m² no vale "
            "ninguna clase.",
            "Unidades: longitudes en m (diámetros y espesores en mm), cargas sobre el tubo en "
            "kN/m, carga de cálculo en kN/m², pesos específicos en kN/m³, ángulos en grados.",
        };
    }

private:
    std::string Instalacion() const
    {
        static const char* const nombres[3] = {"Zanja", "Terraplén", "Zanja terraplenada"};
        // The list follows the order of the installation codes, and a code past the last one gives
        // an empty text instead of reading outside it.
        return d_.TipoInstalacion <= ZanjaTerraplenada ? nombres[d_.TipoInstalacion] : "";
    }

    // " = resultado unidad", o que no hay resultado si el cálculo no vale.
    std::string Igual(const std::string& resultado, const char* unidad) const
    {
        return valido_ ? " = " + resultado + unidad : std::string(SinResultado);
    }

    // Plano de igual asiento del terraplén: su coeficiente de la base por De.
    void PlanoTerraplen(std::vector<std::string>& l) const
    {
        // The plane coefficients and TextosBase are read with the base code as index, and the
        // codes 0 to 2 are the ones used here; for a higher one the line is left out.
        if (d_.TipoBase > 2)
            return;
        // The product goes through Real48 exactly as in Relleno, so the ho printed here is the one
        // that decides between the two embankment formulas.
        const long double coef = CoefPlanoBase()[d_.TipoBase];
        l.push_back("ho = " + F(coef) + " · De = " + F(coef) + " · " + F(d_.De) +
                    Igual(TextoDecimales(Real48(coef * d_.De), 6), " m") +
                    " (plano de igual asiento del terraplén: " + "coeficiente de la base «" +
                    TextosBase[d_.TipoBase] + "» por De)");
    }

    // Una carga del relleno por Marston: el coeficiente y la carga, con nombres
    // y con números. `nombre` es el de la carga ("qz", "qr"...), `coef` el del
    // coeficiente, `ancho` "b" o "De".
    void Marston(std::vector<std::string>& l, const std::string& nombre, const std::string& coef,
                 const char* plantilla,
                 long double (*formula)(long double, long double, long double, long double),
                 long double ho, const std::string& ancho, long double w, long double C,
                 long double q, const char* condicion)
    {
        // Writes the load by name, the coefficient by name, the coefficient with numbers and the
        // load with numbers. C and q come already calculated; formula serves to choose the
        // decimals, so it must match plantilla.
        const long double K = d_.LambdaMi, g = d_.gamma, H = d_.hr;
        l.push_back(nombre + " = " + coef + " · γ · hr · " + ancho);
        const std::string cabeza = std::string(condicion) + coef + " = ";
        l.push_back(cabeza + Rellena(plantilla, {"λμ'", "hr", ancho, "ho"}));
        const bool sinCoef = !valido_;
        // Leaving here keeps formula from being evaluated with data that may hold a zero divisor.
        // The lines still show the data as given, closed with SinResultado.
        if (sinCoef) {
            l.push_back(cabeza + Rellena(plantilla, {F(K), F(H), F(w), F(ho)}) + SinResultado);
            l.push_back(nombre + " = " + coef + " · " + F(g) + " · " + F(H) + " · " + F(w) +
                        SinResultado);
            return;
        }
        // La carga con el coeficiente escrito, y el coeficiente con los datos escritos.
        const std::vector<std::string> nq = Escritos(
            {C, g, H, w}, [](const auto& v) { return v[0] * v[1] * v[2] * v[3]; }, q);
        // The chain is worked backwards: the load fixes how many decimals the coefficient needs,
        // and these fix the decimals of the data. If the coefficient comes out as 0.7798, dc is 4
        // and the data are written so that they give 0.7798 again.
        const int dc = DecimalesDe(nq[0]);
        // ho goes in with the six decimals of the line that showed the plane, so the reader finds
        // the same number in both places. The first three texts are empty, which leaves those
        // numbers free.
        const std::vector<std::string> nc = Escritos(
            {K, H, w, ho}, [formula](const auto& v) { return formula(v[0], v[1], v[2], v[3]); }, C,
            dc, {"", "", "", TextoDecimales(ho, 6)});
        l.push_back(cabeza + Rellena(plantilla, nc) + " = " + TextoDecimales(C, dc));
        l.push_back(nombre + " = " + nq[0] + " · " + nq[1] + " · " + nq[2] + " · " + nq[3] +
                    Igual(F(q), " kN/m"));
    }

    void Relleno()
    {
        // The comparison gives the coefficients and both loads in one go, and the lines below just
        // explain them; the figure shown as the load is the register's own qr.
        const CargasComparadas c = ComparaCargasRelleno(d_, d_.TipoRelleno, d_.hr);
        CargaMemoria tierras{"Carga del relleno (qr)", {}, F(d_.qr) + " kN/m"};
        auto& l = tierras.lineas;
        const long double hr = d_.hr;
        // The embankment plane is worked out again from the base, also for a trench, whose
        // comparison load needs it. The register's ho is taken when the base code has no
        // coefficient.
        const long double hoTerraplen =
            d_.TipoBase <= 2 ? Real48(CoefPlanoBase()[d_.TipoBase] * d_.De) : d_.ho;
        // Serves twice: for the load of an embankment, named qr, and for the comparison load of a
        // trench, named qtr. With hr equal to ho the low formula is taken.
        const auto terraplen = [&](const std::string& nombre, long double q) {
            PlanoTerraplen(l);
            if (hr <= hoTerraplen)
                Marston(l, nombre, "Ct", PlantillaCtBajo, CoefTerraplenBajo, hoTerraplen, "De",
                        d_.De, c.Ct, q, "Para hr ≤ ho: ");
            else
                Marston(l, nombre, "Ct", PlantillaCtAlto, CoefTerraplenAlto, hoTerraplen, "De",
                        d_.De, c.Ct, q, "Para hr > ho: ");
        };
        l.push_back("con λμ' = " + F(d_.LambdaMi) + ", γ = " + F(d_.gamma) +
                    " kN/m³, hr = " + F(hr) + " m" +
                    (d_.TipoInstalacion == Terraplen
                         ? ", De = " + F(d_.De) + " m"
                         : ", b = " + F(d_.b) + " m, De = " + F(d_.De) + " m"));
        if (d_.TipoInstalacion == Terraplen) {
            terraplen("qr", d_.qr);
        } else {
            const bool zanja = d_.TipoInstalacion == Zanja;
            const std::string propia = zanja ? "qz" : "qzt";
            l.push_back(zanja ? "Carga en zanja (qz):" : "Carga en zanja terraplenada (qzt):");
            if (zanja) {
                Marston(l, propia, "Cz", PlantillaCz, CoefZanja, 0, "b", d_.b, c.Cz, c.instalacion,
                        "");
            } else {
                // A width of zero gives ho = 0 and skips the two lines below, which divide by b.
                const long double ho =
                    d_.b != 0.0L
                        ? static_cast<long double>(Real48(PlanoZanjaTerraplenada(d_.b, d_.h2r)))
                        : 0.0L;
                if (d_.b != 0.0L) {
                    l.push_back("h''r / b = " + F(d_.h2r) + " / " + F(d_.b) +
                                Igual(TextoDecimales(d_.h2r / d_.b, 6), ""));
                    // The coefficient is recovered as ho / b, so the line shows the factor that
                    // was really applied for this h''r / b.
                    l.push_back("ho = " + F(ho / d_.b) + " · b = " + F(ho / d_.b) + " · " +
                                F(d_.b) + Igual(TextoDecimales(ho, 6), " m") +
                                " (plano de igual asiento de la zanja terraplenada, según "
                                "h''r / b)");
                }
                // With the fill not above the plane there is no layer over it, so the plain trench
                // formula serves, though the coefficient keeps the name Czt.
                if (hr <= ho)
                    Marston(l, propia, "Czt", PlantillaCz, CoefZanja, ho, "b", d_.b, c.Czt,
                            c.instalacion, "Para hr ≤ ho: ");
                else
                    Marston(l, propia, "Czt", PlantillaCzt, CoefZanjaTerraplenada, ho, "b", d_.b,
                            c.Czt, c.instalacion, "Para hr > ho: ");
            }
            l.push_back("Carga del mismo tubo en terraplén (qtr):");
            terraplen("qtr", c.terraplen);
            if (valido_) {
                // With 30 kN/m in the trench and 25 kN/m in embankment, the line ends in 25 and
                // says that the embankment rules. qr can be printed as that minimum because
                // CalculaMemoria answers the question of the rule with yes.
                l.push_back("Regla de la menor: qr = mín(" + propia + ", qtr) = mín(" +
                            F(c.instalacion) + ", " + F(c.terraplen) + ") = " + F(d_.qr) +
                            " kN/m: rige la carga " +
                            (c.rigeTerraplen ? std::string("del terraplén")
                             : zanja         ? std::string("en zanja")
                                             : std::string("en zanja terraplenada")) +
                            ".");
            } else {
                l.push_back("Regla de la menor: qr = mín(" + propia + ", qtr)" + SinResultado);
            }
        }
        m_.cargas.push_back(std::move(tierras));
        // This sentence tells the reader that the embankment load replaced that of the chosen
        // installation; it is left empty in the other cases.
        if (d_.RigeTerraplen == 1)
            m_.regla = "La carga del relleno la decide la regla de la menor: rige la instalación "
                       "en TERRAPLÉN, con " +
                       F(c.terraplen) + " kN/m, frente a " + F(c.instalacion) + " kN/m en " +
                       NombreInstalacion(d_.TipoInstalacion) + ".";
    }

    void Trafico()
    {
        CargaMemoria trafico{
            "Carga del tráfico (qt)", {"Vehículo: " + t_.Trafico}, F(d_.qTrafico) + " kN/m"};
        // Without a vehicle just its name and the load are shown. With one, the line gives the
        // entry data of the table and the register's result, as the interpolation itself is not
        // written out.
        if (d_.TipoTrafico != Ninguna)
            trafico.lineas.push_back("qt de la tabla del vehículo para Di " + F(d_.Di) +
                                     " m y hr " + F(d_.hr) +
                                     " m, interpolada (solo con 0.3 ≤ hr ≤ 4 m y 0.15 ≤ Di ≤ 3 m)" +
                                     Igual(F(d_.qTrafico), " kN/m"));
        m_.cargas.push_back(std::move(trafico));
    }

    void Puntual()
    {
        CargaMemoria puntual{"Carga puntual sobre el tubo (qp)",
                             {"Carga puntual en superficie P = " + F(d_.qp) +
                              " t, a la distancia horizontal D = " + F(d_.D) + " m del eje"},
                             F(d_.qPuntual) + " kN/m"};
        auto& l = puntual.lineas;
        // Without a point load the formula is left out and the section keeps its heading line and
        // its result.
        if (d_.qp != 0.0L) {
            const long double hr = d_.hr, D = d_.D;
            l.push_back("qp = 1.5 · 9.8 · P · De · c⁵ / (π · hr²)");
            l.push_back("c = cos θ = hr / √(hr² + D²)");
            // hr divides in the load, and with D also zero it would make the cosine 0/0, so a zero
            // height shows the data without a result.
            if (hr == 0.0L || !valido_) {
                l.push_back("c = " + F(hr) + " / √(" + F(hr) + "² + " + F(D) + "²)" +
                            (hr == 0.0L ? std::string(SinResultado) : std::string()));
                l.push_back("qp = 1.5 · 9.8 · " + F(d_.qp) + " · " + F(d_.De) +
                            " · c⁵ / (3.141592 · " + F(hr) + "²)" + SinResultado);
            } else {
                // With hr = 2 and D = 1.5 the root is 2.5, c = 0.8 and c⁵ = 0.32768. For P = 5 t
                // and De = 1 m the load is then 73.5 · 0.32768 / (3.141592 · 4), about 1.917 kN/m.
                const long double c = hr / std::sqrt(hr * hr + D * D);
                const std::vector<std::string> n = Escritos(
                    {d_.qp, d_.De, c, hr},
                    [](const auto& v) {
                        return 1.5L * 9.8L * v[0] * v[1] * std::pow(v[2], 5) /
                               (3.141592L * v[3] * v[3]);
                    },
                    d_.qPuntual);
                // c is printed with the decimals that the load needed, so the value on its own
                // line is the one raised to the fifth below.
                const int dc = DecimalesDe(n[2]);
                l.push_back("c = cos θ = " + F(hr) + " / √(" + F(hr) + "² + " + F(D) +
                            "²) = " + TextoDecimales(c, dc));
                l.push_back("qp = 1.5 · 9.8 · " + n[0] + " · " + n[1] + " · " + n[2] +
                            "⁵ / (3.141592 · " + n[3] + "²)" + Igual(F(d_.qPuntual), " kN/m"));
            }
        }
        m_.cargas.push_back(std::move(puntual));
    }

    void Superficie()
    {
        CargaMemoria superficie{"Sobrecarga uniforme sobre el tubo (qs)",
                                {"Sobrecarga uniforme en superficie S = " + F(d_.qs) + " t/m²"},
                                F(d_.qSuperficie) + " kN/m"};
        auto& l = superficie.lineas;
        if (d_.qs != 0.0L) {
            const long double K = d_.LambdaMi, hr = d_.hr, b = d_.b;
            // In a plain trench the surcharge is reduced by friction along the depth hr. With S =
            // 1, b = 1, λμ' = 0.13 and hr = 2 it is 9.8 · e^(−0.52), about 5.83 kN/m.
            if (d_.TipoInstalacion == Zanja) {
                l.push_back("qs = 9.8 · S · b · e^(−2 · λμ' · hr / b)");
                if (!valido_ || b == 0.0L) {
                    l.push_back("qs = 9.8 · " + F(d_.qs) + " · " + F(b) + " · e^(−2 · " + F(K) +
                                " · " + F(hr) + " / " + F(b) + ")" + SinResultado);
                } else {
                    const std::vector<std::string> n = Escritos(
                        {d_.qs, b, K, hr},
                        [](const auto& v) {
                            return 9.8L * v[0] * v[1] * std::exp(-2.0L * v[2] * v[3] / v[1]);
                        },
                        d_.qSuperficie);
                    l.push_back("qs = 9.8 · " + n[0] + " · " + n[1] + " · e^(−2 · " + n[2] + " · " +
                                n[3] + " / " + n[1] + ")" + Igual(F(d_.qSuperficie), " kN/m"));
                }
            } else {
                l.push_back("he = 9.8 · S / γ: la sobrecarga como una altura más de relleno");
                l.push_back("qs = qr(hr + he) − qr: la carga del relleno con la altura hr + he "
                            "(la misma fórmula y la misma regla de la menor) menos la de hr");
                if (!valido_ || d_.gamma == 0.0L) {
                    l.push_back("he = 9.8 · " + F(d_.qs) + " / " + F(d_.gamma) + " m" +
                                SinResultado);
                    l.push_back("qs = qr(hr + he) − " + F(d_.qr) + SinResultado);
                } else {
                    // The surcharge becomes a height of the same fill: S = 1 t/m² on a fill of
                    // 19.6 kN/m³ gives 0.5 m, so a pipe under 2 m is calculated again under 2.5 m.
                    const long double he = 9.8L * d_.qs / d_.gamma;
                    // The second calculation runs on a copy, and its message goes to a local text,
                    // so the register behind the report keeps the figures for hr.
                    DatosCalculo copia = d_;
                    std::string texto;
                    const long double conAltura =
                        Real48(CargaRelleno(copia, d_.TipoRelleno, hr + he, texto));
                    // The two loads can be close, and rounding each one alone could spoil the last
                    // figure of their difference; Escritos adds decimals to both until the
                    // subtraction gives the printed surcharge.
                    const std::vector<std::string> nq = Escritos(
                        {conAltura, d_.qr}, [](const auto& v) { return v[0] - v[1]; },
                        d_.qSuperficie);
                    const std::vector<std::string> nh = Escritos(
                        {d_.qs, d_.gamma}, [](const auto& v) { return 9.8L * v[0] / v[1]; }, he, 6);
                    l.push_back("he = 9.8 · " + nh[0] + " / " + nh[1] + " = " +
                                TextoDecimales(he, 6) + " m");
                    l.push_back("hr + he = " + F(hr) + " + " + TextoDecimales(he, 6) + " = " +
                                TextoDecimales(hr + he, 6) + " m");
                    l.push_back("qr(hr + he) = qr(" + TextoDecimales(hr + he, 6) +
                                " m) = " + TextoDecimales(conAltura, DecimalesDe(nq[0])) + " kN/m");
                    l.push_back("qs = " + nq[0] + " − " + nq[1] +
                                Igual(F(d_.qSuperficie), " kN/m"));
                }
            }
        }
        m_.cargas.push_back(std::move(superficie));
    }

    void Total()
    {
        CargaMemoria total{
            "Carga total (Qtotal)", {"Qtotal = qr + qt + qp + qs"}, F(d_.qtotal) + " kN/m"};
        // Rounding four loads separately can move their sum by a thousandth or more, so the terms
        // are written with the decimals that make the addition come out.
        const std::vector<std::string> n = Escritos(
            {d_.qr, d_.qTrafico, d_.qPuntual, d_.qSuperficie},
            [](const auto& v) { return v[0] + v[1] + v[2] + v[3]; }, d_.qtotal);
        total.lineas.push_back("Qtotal = " + n[0] + " + " + n[1] + " + " + n[2] + " + " + n[3] +
                               Igual(F(d_.qtotal), " kN/m"));
        m_.cargas.push_back(std::move(total));

        // En un límite de clase, con las cifras que deciden la clase.
        const std::string qc = CifrasCarga(d_.CargaCalculo);
        CargaMemoria calculo{"Carga de cálculo (qc)",
                             {"qc = Qtotal · 1.5 / (Fap · Di)", "Coeficiente de seguridad: 1.5"},
                             qc + " kN/m²"};
        // Fap and Di are divisors, so a zero in either shows the operation without a result, as a
        // calculation that is not valid does.
        if (d_.Fap == 0.0L || d_.Di == 0.0L || !valido_) {
            calculo.lineas.push_back("qc = " + F(d_.qtotal) + " · 1.5 / (" + F(d_.Fap) + " · " +
                                     F(d_.Di) + ")" + SinResultado);
        } else {
            // The check uses as many decimals as qc is printed with, three at least, so extra
            // figures at a class limit also follow from the operation. For example, 50 · 1.5 / (2
            // · 0.6) = 62.5 kN/m².
            const std::vector<std::string> c = Escritos(
                {d_.qtotal, d_.Fap, d_.Di},
                [](const auto& v) { return v[0] * 1.5L / (v[1] * v[2]); }, d_.CargaCalculo,
                DecimalesDe(qc));
            calculo.lineas.push_back("qc = " + c[0] + " · 1.5 / (" + c[1] + " · " + c[2] + ")" +
                                     Igual(qc, " kN/m²"));
        }
        m_.cargas.push_back(std::move(calculo));
    }

    void Clase()
    {
        const std::string& texto = d_.TextoClase;
        // Leading spaces are dropped. find_first_not_of returns npos for a text that is empty or
        // all spaces, and min turns it into the length, so substr gives an empty text instead of
        // throwing.
        m_.clase = texto.substr(std::min(texto.find_first_not_of(' '), texto.size()));
        m_.validez.clear();
        if (intervalo_) {
            m_.validez = TextoIntervaloValido(*intervalo_);
            // Tells the reader that the lower end comes from the reach of the traffic tables and
            // not from the strength of the pipe.
            if (intervalo_->desdeLimiteTrafico)
                m_.validez +=
                    " (no se baja más: por debajo de 0.3 m las tablas no dan la carga del tráfico)";
        }
        const long double q = d_.CargaCalculo;
        if (!valido_) {
            m_.decisionClase.push_back(
                "Sin clase: el cálculo no es válido y no da carga de cálculo." +
                (causa_ ? " " + causa_->texto : std::string()));
            return;
        }
        const int clase = ClaseMinima(q);
        if (clase == 0) {
            m_.decisionClase.push_back("qc = " + CifrasCarga(q) +
                                       " kN/m² > 180 kN/m², límite de la clase 180: ninguna "
                                       "clase resistente vale.");
            return;
        }
        // At a class limit the rounded load could seem to contradict the class, so the explanation
        // takes the place of the usual comparison.
        if (const auto explicacion = ExplicacionLimite(q)) {
            m_.decisionClase.push_back("qc = " + *explicacion + ": " + NombreClase(q) + ".");
            return;
        }
        std::string linea = "qc = " + F(q) + " kN/m² ≤ " + std::to_string(clase) +
                            " kN/m², límite de la clase " + std::to_string(clase);
        // The iterator points at the class itself, and the one before it gives the lower bound;
        // the first class has none. A load of 75 gives "≤ 90" and "y > 60", then "Clase 90".
        // ClaseMinima has to return a number from this list.
        const auto anterior = std::find(ClasesResistentes.begin(), ClasesResistentes.end(), clase);
        if (anterior != ClasesResistentes.begin())
            linea += ", y > " + std::to_string(*(anterior - 1)) + " kN/m², límite de la clase " +
                     std::to_string(*(anterior - 1));
        m_.decisionClase.push_back(linea + ": " + NombreClase(q) + ".");
    }

    // The reference members are initialised in this order, and d_ refers to the register inside
    // the object that m_ refers to, so both see the same data.
    DatosCalculo& d_;
    const TextosVentanaPrincipal& t_;
    ContenidoMemoria& m_;
    bool valido_ = true;
    std::optional<CausaFallo> causa_;
    std::optional<IntervaloValidez> intervalo_;
};

// La tabla de clases de la instalación, por filas, y en terraplén el Fap de cada fila.
void TablaClases(ContenidoMemoria& m)
{
    const DatosCalculo& d = m.registro;
    // ContenidoResultados receives a working copy, so filling the table cannot alter the register
    // that the report has already been written from.
    DatosCalculo r = d;
    m.tabla = ContenidoResultados(r);
    const ContenidoTablaResultados& t = m.tabla;
    // The user's column is the last one, so leaving it out takes one from the count and does not
    // move the others.
    const int columnas = MuestraColumnaUsuario(d) ? ColumnasResultados : ColumnasResultados - 1;
    for (int c = 0; c < columnas; ++c)
        m.columnasTabla.push_back(TextosRelleno[c]);
    const int filas = t.terraplen ? FilasResultadosTerraplen : FilasResultadosZanja;
    m.tituloTabla = t.terraplen ? "Clases en terraplén por relleno y clase de apoyo"
                                : "Clases en zanja por relleno y apoyo";
    // The rows are created before the cells arrive, because each cell is placed by the position
    // its name gives and not in order of arrival.
    m.celdasTabla.resize(static_cast<std::size_t>(filas));
    for (int f = 1; f <= filas; ++f) {
        if (!t.terraplen) {
            m.filasTabla.push_back(NombreApoyo(CodigoApoyoFila(f)) + " (Fap = " +
                                   F(TablaFapZanja()[static_cast<std::size_t>(f - 1)]) + ")");
            continue;
        }
        // Rows count from 1 and support classes from 0, so row 1 is code 0, Clase A, and row 3 is
        // code 2, Clase C.
        const auto clase = static_cast<std::uint8_t>(f - 1);
        const long double fap = FactorApoyoTerraplen(d.n, d.hr, d.De, f);
        const std::string nombre = NombreApoyo(clase);
        if (fap != 0.0L) {
            m.filasTabla.push_back(nombre + " (Fap = " + F(fap) + ")");
        } else {
            m.filasTabla.push_back(nombre + " (no se aplica: error)");
            // A factor of 0 means that the class does not apply here. The cause is asked for on a
            // copy with the support of this row, since the pipe's own support may be another one
            // and fail for another reason or not at all.
            DatosCalculo conClase = d;
            conClase.TipoApoyo = clase;
            const auto causa = CausaDelFallo(conClase, 0.0L);
            m.notasTabla.push_back(
                nombre + ": «error» en toda la fila. " +
                (causa ? causa->texto : std::string("No tiene factor de apoyo.")));
        }
    }
    // Cells whose name gives no position, or a row below the last one shown, are skipped, which
    // keeps the index inside celdasTabla.
    for (const CeldaVisible& celda : t.celdas)
        if (const auto p = PosicionDeCelda(celda.nombre); p && p->fila <= filas)
            m.celdasTabla[static_cast<std::size_t>(p->fila - 1)].push_back(celda);
    if (t.LFactorN)
        m.factorN = "n = h'r/De = " + t.LFactorN->substr(1); // LFactorN es "=" y n
}

// Intervalo de alturas de la tabla por diámetros: el de siempre, o uno de unas
// veinte filas que llega a la altura de relleno del tubo.
TablaDiametros TablaDiametrosDe(const DatosCalculo& d)
{
    // Written as a negation so that a height that is not a number also gets the default table.
    // Beyond AlturaMaximaTabla the default one is used too.
    if (!(d.hr > UltimaAlturaDefecto) || d.hr > AlturaMaximaTabla)
        return CalculaTablaDiametros(d);
    // The step grows by whole multiples: a height 2.5 times UltimaAlturaDefecto triples the
    // default step, and the last row is the first multiple of it that reaches hr. Taking 1e-9 away
    // before rounding up keeps an exact multiple from jumping to the next one through rounding
    // error.
    const long double paso = PasoAlturaDefecto * std::ceil(d.hr / UltimaAlturaDefecto - 1e-9L);
    const long double ultima = paso * std::ceil(d.hr / paso - 1e-9L);
    return CalculaTablaDiametros(d, paso, ultima, paso);
}

} // namespace

std::string TextoDecimales(long double x, int decimales)
{
    // Up to three decimals the text comes from FormatoReal, the format of the rest of the report;
    // the fixed format below is for the longer numbers of the written sums.
    if (decimales <= 3)
        return FormatoReal(x);
    char texto[128];
    const auto r =
        std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, decimales);
    std::string s(texto, r.ptr);
    // Zeros are cut when there is a point, so those of a whole number are kept: 1.500000 becomes
    // 1.5, and 2.000000 becomes 2 once its point is removed too.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    // A tiny negative number rounds to "-0.0000", which the trimming leaves as "-0".
    if (s == "-0")
        s = "0";
    return s;
}

std::string NombreApoyo(std::uint8_t codigo)
{
    // The codes 0, 1 and 2 are the embankment classes and turn into letters by adding to 'A', so
    // code 1 is "Clase B". They are settled before the search through the trench cases.
    if (codigo <= 2)
        return std::string("Clase ") + static_cast<char>('A' + codigo);
    if (codigo == ApoyoManual)
        return "Factor de apoyo escrito a mano";
    for (const CasoApoyoZanja& caso : CasosApoyoZanja) {
        if (caso.codigo != codigo)
            continue;
        switch (caso.pagina) {
        case PaginaApoyo::Hormigon: {
            // The angle follows from the height of the concrete: half of De is 180º, a quarter is
            // 120º, and what remains is 90º.
            const char* angulo = caso.altura == AlturaApoyo::MitadDe    ? "180º"
                                 : caso.altura == AlturaApoyo::CuartoDe ? "120º"
                                                                        : "90º";
            // Las dos columnas de la página: compactado (3, 5, 7) y sin compactar (4, 6, 8).
            const char* relleno = codigo % 2 == 1 ? "Relleno Compactado 95% P.N."
                                                  : "Relleno Selecionado Sin Compactar";
            return std::string("Hormigón ") + angulo + ", " + relleno;
        }
        case PaginaApoyo::Granular: return std::string("Granular, ") + caso.cabecera;
        case PaginaApoyo::Directo: return std::string("Directo, ") + caso.cabecera;
        }
    }
    // A code found in no table still gets a text with its number, so the report row is not left
    // blank.
    return "Apoyo " + std::to_string(codigo);
}

ContenidoMemoria CalculaMemoria(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const QDate& fecha, const DocumentoMemoria& documento)
{
    ContenidoMemoria m;
    // From here the calculation writes into the report's own register, and the caller's d stays as
    // it came.
    m.registro = d;
    // La pregunta de la regla de la menor se da por contestada con "Sí" (el
    // aviso sigue como estaba); la memoria lo dice en su frase. Cualquier otro
    // mensaje del cálculo queda en la memoria.
    m.informe = CalculaInforme(m.registro, textos,
                               [&m](const std::string& texto, const std::string&, int botones) {
                                   // A yes/no message is answered without being stored. Another
                                   // one is kept as the report's message, and a later one replaces
                                   // it, so the last is the one that Constructor checks and Avisos
                                   // prints.
                                   if (botones == MensajeSiNo)
                                       return ResultadoSi;
                                   m.mensaje = texto;
                                   return ResultadoOk;
                               });
    m.obra = textos.Obra;
    m.seccion = textos.Seccion;
    m.cliente = textos.Cliente;
    m.identificacion = IdentificacionDe(
        d, textos.Obra.empty() ? std::string() : textos.Obra.front(), false, fecha);
    m.documento = documento;
    // A date given with the document takes the place of the one derived from fecha, and it has to
    // be set before m.fecha is copied from the identification.
    if (!documento.fecha.empty())
        m.identificacion.fecha = QString::fromStdString(documento.fecha);
    m.fichero = m.identificacion.fichero.toStdString();
    m.fecha = m.identificacion.fecha.toStdString();

    // Built after the calculation, because its constructor already decides from m.registro and
    // m.mensaje whether the result is valid.
    Constructor k(textos, m);
    k.Datos();
    k.Geometria();
    k.Cargas();
    k.Avisos();
    k.Resumen();
    k.Hipotesis();
    TablaClases(m);

    // The curves and the table by diameters start from the caller's register, and each does its
    // own calculations over a range of values.
    const CurvasCarga curvas = CalculaCurvasCarga(d);
    m.graficoCarga = GraficoCargaCalculo(curvas);
    m.graficoCargas = GraficoCargas(curvas);
    m.diametros = TablaDiametrosDe(d);
    return m;
}
