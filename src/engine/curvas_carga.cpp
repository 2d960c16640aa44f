#include "engine/curvas_carga.h"

#include "engine/altura_valida.h"
#include "engine/carga_relleno.h"
#include "engine/clase.h"

#include <algorithm>
#include <cmath>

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
        p.carga = CargaSonda(copia);
        p.fap = copia.Fap;
        p.qr = copia.qr;
        p.qTrafico = copia.qTrafico;
        p.qPuntual = copia.qPuntual;
        p.qSuperficie = copia.qSuperficie;
        p.qtotal = copia.qtotal;
        const CargasComparadas comparadas = ComparaCargasRelleno(d, d.TipoRelleno, p.hr);
        p.qrInstalacion = comparadas.instalacion;
        p.qrTerraplen = comparadas.terraplen;
        p.rigeTerraplen = comparadas.rigeTerraplen;
        curvas.puntos.push_back(p);
    }
    return curvas;
}
