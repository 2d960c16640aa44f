#include "ui/memoria/contenido_memoria.h"

#include "engine/avisos_tubo.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"
#include "engine/resultados.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "ui/dialogs/apoyo_zanja.h"

#include <string_view>

namespace {

std::string F(long double x)
{
    return FormatoReal(x);
}

// El texto de una etiqueta de la memoria de la ventana sin el prefijo y el
// sufijo dados (si los lleva): el número que muestra.
std::string Numero(const ContenidoInforme& c, const char* etiqueta, std::string_view prefijo = {},
                   std::string_view sufijo = {})
{
    std::string t = c[etiqueta].texto;
    if (t.starts_with(prefijo))
        t.erase(0, prefijo.size());
    if (!sufijo.empty() && t.ends_with(sufijo))
        t.erase(t.size() - sufijo.size());
    return t;
}

std::string SinBlancosDelante(std::string s)
{
    const auto i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

const char* NombreInstalacion(std::uint8_t tipo)
{
    return tipo <= ZanjaTerraplenada ? TextosInstalacion[tipo] : "";
}

class Constructor {
public:
    Constructor(const TextosVentanaPrincipal& t, ContenidoMemoria& m)
        : d_(m.registro), t_(t), m_(m), i_(m.informe)
    {
    }

    void Datos()
    {
        auto fila = [this](std::string concepto, std::string valor, std::string unidad = {}) {
            m_.datos.push_back({std::move(concepto), std::move(valor), std::move(unidad)});
        };
        fila("Diámetro interior (Di)", F(d_.Di * 1000.0L), "mm");
        fila("Espesor de pared (Es)", F(d_.Es * 1000.0L), "mm");
        fila("Diámetro exterior (De)", F(d_.De * 1000.0L), "mm");
        static const char* const instalaciones[3] = {"Zanja", "Terraplén", "Zanja terraplenada"};
        fila("Instalación",
             d_.TipoInstalacion <= ZanjaTerraplenada ? instalaciones[d_.TipoInstalacion] : "");
        fila("Altura del relleno sobre el plano de clave (hr)", F(d_.hr), "m");
        if (d_.TipoInstalacion == Terraplen) {
            fila("Altura del plano de clave sobre la base del terraplén (h'r)", F(d_.h1r), "m");
            fila("Relación de proyección (n = h'r/De)", F(d_.n));
        } else {
            if (d_.TipoInstalacion == ZanjaTerraplenada)
                fila("Altura de la base del terraplén sobre el plano de clave (h''r)", F(d_.h2r),
                     "m");
            fila("Anchura de la zanja en el plano de clave (b)", F(d_.b), "m");
            fila("Anchura obtenida", d_.TaludUsado
                                         ? "con el diálogo de anchura de zanja (talud " +
                                               F(d_.TaludHorizontal) + ":" + F(d_.TaludVertical) +
                                               ", resguardo " + F(d_.ResguardoLateral) + " m)"
                                         : "escrita a mano");
        }
        fila("Base", t_.Base);
        fila("Relleno", t_.Relleno);
        if (d_.TipoRelleno == DefinidoPorUsuario) {
            fila("Ángulo de rozamiento interno del relleno (φ)", F(d_.fi), "º");
            fila("Ángulo de rozamiento con las paredes (φ')", F(d_.fi1), "º");
        }
        fila("Coeficiente de rozamiento (λ·μ')", Numero(i_, "LDLambda"));
        fila("Peso específico del relleno (γ)", Numero(i_, "LDgamma", {}, " kN/m3"), "kN/m³");
        fila("Apoyo", NombreApoyo(d_.TipoApoyo) + " (código " + std::to_string(d_.TipoApoyo) + ")");
        fila("Factor de apoyo (Fap)", Numero(i_, "LDFap"));
        fila("Vehículo", t_.Trafico);
        fila("Carga puntual (P)", F(d_.qp), "t");
        fila("Distancia horizontal de la carga puntual al eje (D)", F(d_.D), "m");
        fila("Carga uniforme en superficie (q)", F(d_.qs), "t/m²");
    }

    void Cargas()
    {
        const CargasComparadas c = ComparaCargasRelleno(d_, d_.TipoRelleno, d_.hr);
        const std::string lm = Numero(i_, "LDLambda");
        const std::string g = Numero(i_, "LDgamma", {}, " kN/m3");
        const std::string hr = F(d_.hr);
        const std::string b = F(d_.b);
        const std::string De = F(d_.De);
        const std::string qr = Numero(i_, "LDQ1", "qr= ", " kN/m");
        m_.formula = i_.Formula;
        // Un cálculo que no vale deja sus cargas en 0 (como la ventana): las
        // cuentas con los números de los datos no se igualan a ese 0.
        const bool valido = SinBlancosDelante(i_["LDres"].texto) != TextoClaseError;
        const auto igual = [valido](const std::string& resultado, const char* unidad) {
            return valido ? " = " + resultado + unidad
                          : std::string(" (sin resultado: el cálculo no es válido)");
        };

        CargaMemoria tierras{"Carga del relleno (qr)", {}, qr + " kN/m"};
        auto& l = tierras.lineas;
        const bool zanja = m_.formula == "Formula1";
        const bool terraplen = m_.formula == "Formula2" || m_.formula == "Formula3";
        const bool encima = m_.formula == "Formula3" || m_.formula == "Formula5";
        const std::string ho = i_["LDH0"].visible ? Numero(i_, "LDH0", {}, " m.") : std::string();
        // Con hr nula, o sin b (De en terraplén), el coeficiente es una división
        // por 0: tampoco se iguala al 0 que deja el cálculo.
        const bool sinCoeficiente =
            !valido && (d_.hr == 0.0L || (terraplen ? d_.De : d_.b) == 0.0L);
        const auto coeficiente = [&](long double x) {
            return sinCoeficiente ? igual({}, "") : " = " + F(x);
        };
        if (zanja) {
            l.push_back("qr = Cz · γ · hr · b");
            l.push_back("Cz = (1 − e^(−2·λμ'·hr/b)) / (2·λμ'·hr/b)" + coeficiente(c.Cz));
        } else if (terraplen) {
            l.push_back("qr = Ct · γ · hr · De");
            l.push_back(encima ? "Para hr > ho: Ct = (e^(2·λμ'·ho/De) − 1) / (2·λμ'·hr/De) + "
                                 "((hr − ho)/hr) · e^(2·λμ'·ho/De)" +
                                     coeficiente(c.Ct)
                               : "Para hr ≤ ho: Ct = (e^(2·λμ'·hr/De) − 1) / (2·λμ'·hr/De)" +
                                     coeficiente(c.Ct));
        } else {
            l.push_back("qr = Czt · γ · hr · b");
            l.push_back(encima ? "Para hr > ho: Czt = (1 − e^(−2·λμ'·ho/b)) / (2·λμ'·hr/b) + "
                                 "((hr − ho)/hr) · e^(−2·λμ'·ho/b)" +
                                     coeficiente(c.Czt)
                               : "Para hr ≤ ho: Czt = (1 − e^(−2·λμ'·hr/b)) / (2·λμ'·hr/b)" +
                                     coeficiente(c.Czt));
        }
        std::string datos = "con λμ' = " + lm + ", γ = " + g + " kN/m³, hr = " + hr + " m";
        datos += terraplen ? ", De = " + De + " m" : ", b = " + b + " m";
        if (!ho.empty())
            datos += ", ho = " + ho + " m (plano de igual asiento, según norma)";
        l.push_back(datos);
        const std::string coef = sinCoeficiente ? (zanja       ? "Cz"
                                                   : terraplen ? "Ct"
                                                               : "Czt")
                                 : zanja        ? F(c.Cz)
                                 : terraplen    ? F(c.Ct)
                                                : F(c.Czt);
        l.push_back("qr = " + coef + " · " + g + " · " + hr + " · " + (terraplen ? De : b) +
                    igual(qr, " kN/m"));
        m_.cargas.push_back(std::move(tierras));

        CargaMemoria trafico{"Carga del tráfico (qt)", {i_["LTrafico"].texto}, i_["LDQ2"].texto};
        if (d_.TipoTrafico != Ninguna)
            trafico.lineas.push_back("De la tabla del vehículo para Di = " + F(d_.Di) +
                                     " m y hr = " + hr + " m (solo actúa con 0.3 ≤ hr ≤ 4 m)");
        m_.cargas.push_back(std::move(trafico));

        CargaMemoria puntual{"Carga puntual (qp)", {i_["LPuntual"].texto}, i_["LDQ3"].texto};
        if (d_.qp != 0.0L) {
            puntual.lineas.push_back(
                "qp = 1.5 · 9.8 · P · De · cos⁵θ / (π · hr²), con cos θ = hr / √(hr² + D²)");
            puntual.lineas.push_back("qp = 1.5 · 9.8 · " + F(d_.qp) + " · " + De +
                                     " · cos⁵θ / (π · " + hr + "²), con cos θ = " + hr + " / √(" +
                                     hr + "² + " + F(d_.D) + "²)");
        }
        m_.cargas.push_back(std::move(puntual));

        CargaMemoria superficie{
            "Carga uniforme en superficie (qs)", {i_["LSup"].texto}, i_["LDQ4"].texto};
        if (d_.qs != 0.0L) {
            if (d_.TipoInstalacion == Zanja) {
                superficie.lineas.push_back("qs = 9.8 · q · b · e^(−2·λμ'·hr/b)");
                superficie.lineas.push_back("qs = 9.8 · " + F(d_.qs) + " · " + b + " · e^(−2 · " +
                                            lm + " · " + hr + " / " + b + ")");
            } else {
                superficie.lineas.push_back("qs = qr(hr + he) − qr(hr): carga del relleno con la "
                                            "altura equivalente he añadida");
                std::string he = "he = 9.8 · q / γ = 9.8 · " + F(d_.qs) + " / " + g;
                if (d_.gamma > 0.0L)
                    he += " = " + F(9.8L * d_.qs / d_.gamma);
                superficie.lineas.push_back(he + " m");
            }
        }
        m_.cargas.push_back(std::move(superficie));

        const std::string qt = Numero(i_, "LDQ2", {}, " kN/m");
        const std::string qp = Numero(i_, "LDQ3", {}, " kN/m");
        const std::string qs = Numero(i_, "LDQ4", {}, " kN/m");
        const std::string total = Numero(i_, "LDQtotal", {}, " kN/m");
        m_.cargas.push_back(
            {"Carga total (Qtotal)",
             {"Qtotal = qr + qt + qp + qs",
              "Qtotal = " + qr + " + " + qt + " + " + qp + " + " + qs + " = " + total + " kN/m"},
             i_["LDQtotal"].texto});

        const std::string fap = Numero(i_, "LDFap");
        const std::string di = Numero(i_, "LDdi", {}, " m.");
        m_.cargas.push_back({"CARGA DE CÁLCULO",
                             {"q = Qtotal · 1.5 / (Fap · Di)",
                              "q = " + total + " · 1.5 / (" + fap + " · " + di + ")" +
                                  igual(Numero(i_, "LDCarga", {}, " kN/m2"), " kN/m²")},
                             i_["LDCarga"].texto});

        m_.clase = SinBlancosDelante(i_["LDres"].texto);
        m_.validez = i_["LDhrMax"].texto;
        if (d_.RigeTerraplen == 1)
            m_.regla = "La carga del relleno la decide la regla de la menor: rige la instalación "
                       "en TERRAPLÉN, con " +
                       F(c.terraplen) + " kN/m, frente a " + F(c.instalacion) + " kN/m en " +
                       NombreInstalacion(d_.TipoInstalacion) + ".";
        if (const auto minimo = EspesorMinimoNoAlcanzado(d_))
            m_.avisos.push_back(TextoAvisoEspesor(*minimo));
        if (const auto resguardo = ResguardoNoAlcanzado(d_))
            m_.avisos.push_back(TextoAvisoResguardo(*resguardo));
    }

    void Tabla()
    {
        DatosCalculo r = d_;
        m_.tabla = ContenidoResultados(r);
        const ContenidoTablaResultados& t = m_.tabla;
        const int columnas =
            MuestraColumnaUsuario(d_) ? ColumnasResultados : ColumnasResultados - 1;
        for (int c = 0; c < columnas; ++c)
            m_.columnasTabla.push_back(TextosRelleno[c]);
        const int filas = t.terraplen ? FilasResultadosTerraplen : FilasResultadosZanja;
        m_.tituloTabla = t.terraplen ? "Clases en terraplén por relleno y clase de apoyo"
                                     : "Clases en zanja por relleno y apoyo";
        m_.celdasTabla.resize(static_cast<std::size_t>(filas));
        for (int f = 1; f <= filas; ++f) {
            if (t.terraplen)
                m_.filasTabla.push_back(NombreApoyo(static_cast<std::uint8_t>(f - 1)));
            else
                m_.filasTabla.push_back(NombreApoyo(CodigoApoyoFila(f)) + " (Fap = " +
                                        F(TablaFapZanja()[static_cast<std::size_t>(f - 1)]) + ")");
        }
        for (const CeldaVisible& celda : t.celdas)
            if (const auto p = PosicionDeCelda(celda.nombre); p && p->fila <= filas)
                m_.celdasTabla[static_cast<std::size_t>(p->fila - 1)].push_back(celda);
        if (t.LFactorN)
            m_.factorN = "n = h'r/De = " + t.LFactorN->substr(1); // LFactorN es "=" y n
    }

private:
    const DatosCalculo& d_;
    const TextosVentanaPrincipal& t_;
    ContenidoMemoria& m_;
    const ContenidoInforme& i_;
};

} // namespace

std::string NombreApoyo(std::uint8_t codigo)
{
    if (codigo <= 2)
        return std::string("Clase ") + static_cast<char>('A' + codigo);
    if (codigo == ApoyoManual)
        return "Factor de apoyo escrito a mano";
    for (const CasoApoyoZanja& caso : CasosApoyoZanja) {
        if (caso.codigo != codigo)
            continue;
        switch (caso.pagina) {
        case PaginaApoyo::Hormigon: {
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
    return "Apoyo " + std::to_string(codigo);
}

ContenidoMemoria CalculaMemoria(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const QDate& fecha)
{
    ContenidoMemoria m;
    m.registro = d;
    // La pregunta de la regla de la menor se da por contestada con "Sí" (el
    // aviso sigue como estaba); la memoria lo dice en su frase. Cualquier otro
    // mensaje del cálculo queda en la memoria.
    m.informe = CalculaInforme(m.registro, textos,
                               [&m](const std::string& texto, const std::string&, int botones) {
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
    m.fichero = m.identificacion.fichero.toStdString();
    m.fecha = m.identificacion.fecha.toStdString();

    Constructor k(textos, m);
    k.Datos();
    k.Cargas();
    k.Tabla();

    const CurvasCarga curvas = CalculaCurvasCarga(d);
    m.graficoCarga = GraficoCargaCalculo(curvas);
    m.graficoCargas = GraficoCargas(curvas);
    m.diametros = CalculaTablaDiametros(d);
    return m;
}
