#include "engine/curvas_carga.h"

#include "engine/altura_valida.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"

#include <algorithm>
#include <cmath>

namespace {

// Añade la altura al último tramo si sigue al punto anterior con el mismo
// texto; si no, empieza otro.
void AnadeATramo(std::vector<TramoAlturas>& tramos, bool seguido, long double hr,
                 const std::string& texto)
{
    if (seguido && !tramos.empty() && tramos.back().texto == texto)
        tramos.back().hasta = hr;
    else
        tramos.push_back({hr, hr, texto});
}

std::string MotivosSinTrafico(const std::vector<MotivoSinTrafico>& motivos)
{
    std::string texto;
    for (const MotivoSinTrafico m : motivos)
        texto += (texto.empty() ? "" : ", ") + TextoBreveSinTrafico(m);
    return texto;
}

// La altura entre a y b (m) donde la regla de la menor cambia de carga.
CruceTierras AfinaCruce(const DatosCalculo& d, long double a, long double b, bool rigeEnA)
{
    for (int i = 0; i < 40 && b - a > 1e-5L; ++i) {
        const long double m = (a + b) / 2;
        if (ComparaCargasRelleno(d, d.TipoRelleno, m).rigeTerraplen == rigeEnA)
            a = m;
        else
            b = m;
    }
    const long double hr = (a + b) / 2;
    const CargasComparadas c = ComparaCargasRelleno(d, d.TipoRelleno, hr);
    return {hr, std::min(c.instalacion, c.terraplen)};
}

} // namespace

CurvasCarga CalculaCurvasCarga(const DatosCalculo& d)
{
    CurvasCarga curvas;
    curvas.comparaTerraplen = d.TipoInstalacion == Zanja || d.TipoInstalacion == ZanjaTerraplenada;
    curvas.instalacion = d.TipoInstalacion;
    curvas.hrActual = d.hr;

    // La carga de la altura del registro y la altura válida, como en la memoria.
    DatosCalculo copia = d;
    long double C1 = 0.0L;
    CalculaClase(copia, copia.TipoRelleno, copia.Fap, C1);
    curvas.cargaActual = C1;
    curvas.calculoValido = copia.TextoClase != TextoClaseError;
    curvas.alturaValida = AlturaValida(copia, C1);
    curvas.intervalo = IntervaloValido(d);
    curvas.causaActual = CausaDelFallo(d, d.Fap);

    const long double hr = d.hr;
    curvas.alturaMaxima = std::clamp(2.0L * hr, 10.0L, AlturaMaximaCurvas);
    // Las alturas k·0.1 hasta la máxima (con una holgura para la última).
    const auto pasos = static_cast<int>(std::floor(curvas.alturaMaxima * 10.0L + 1e-6L));
    curvas.puntos.reserve(static_cast<std::size_t>(pasos));
    for (int k = 1; k <= pasos; ++k) {
        copia = d;
        copia.hr = static_cast<long double>(k) / 10.0L;
        PuntoCurvas p;
        p.hr = copia.hr;
        CargasComparadas comparadas;
        p.carga = CargaSonda(copia, comparadas);
        p.fap = copia.Fap;
        p.qr = copia.qr;
        p.qTrafico = copia.qTrafico;
        p.qPuntual = copia.qPuntual;
        p.qSuperficie = copia.qSuperficie;
        p.qtotal = copia.qtotal;
        p.qrInstalacion = comparadas.instalacion;
        p.qrTerraplen = comparadas.terraplen;
        p.rigeTerraplen = comparadas.rigeTerraplen;

        // Sin resultado: el cálculo falló, o la carga del relleno (entonces la
        // carga de cálculo queda en 0 aunque TextoClase diga una clase).
        std::optional<CausaFallo> causa;
        if (copia.TextoClase == TextoClaseError || p.carga == 0.0L)
            causa = CausaDelFallo(copia, copia.Fap);
        p.calculado = !causa.has_value();
        const bool seguido = !curvas.puntos.empty();
        if (causa)
            AnadeATramo(curvas.sinResultado, seguido && !curvas.puntos.back().calculado, p.hr,
                        causa->breve);
        const auto motivos = TraficoNoCalculado(d.Di, p.hr, d.TipoTrafico);
        if (!motivos.empty()) {
            const bool antesSin = seguido && !curvas.sinTrafico.empty() &&
                                  curvas.sinTrafico.back().hasta == curvas.puntos.back().hr;
            AnadeATramo(curvas.sinTrafico, antesSin, p.hr, MotivosSinTrafico(motivos));
        }
        if (seguido && p.calculado && curvas.puntos.back().calculado) {
            const PuntoCurvas& q = curvas.puntos.back();
            const int antes = ClaseMinima(q.carga), despues = ClaseMinima(p.carga);
            if (antes != despues)
                curvas.cambiosClase.push_back({p.hr, antes, despues});
            if (curvas.comparaTerraplen && q.rigeTerraplen != p.rigeTerraplen)
                curvas.crucesTierras.push_back(AfinaCruce(d, q.hr, p.hr, q.rigeTerraplen));
        }
        curvas.puntos.push_back(p);
    }
    return curvas;
}
