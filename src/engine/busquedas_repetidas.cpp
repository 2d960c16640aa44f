/*
 * Remembers search results so that repeating a search on an equivalent record costs only a lookup.
 * Constructing an object makes it the thread's active store and destroying it reinstates the
 * previous one, so objects must be destroyed in reverse order of creation. Saving and looking up
 * both reduce the record with ClaveBusqueda. Floating-point flags are stored with each result and
 * raised again on a hit, so the caller sees the same failures as after a real search.
 */
#include "engine/busquedas_repetidas.h"

#include "engine/fallos.h"

#include <cfenv>
#include <cstring>

namespace {

thread_local ReutilizaBusquedas* activa = nullptr;

// Stricter than ==: 0 and -0 differ, while identical NaNs match.
bool MismosBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0; // los 80 bits del valor, sin el relleno
}

// Da lo guardado levantando los indicadores que levantó la búsqueda.
template <typename T>
const T* Da(const T& guardado, int indicadores)
{
    if (indicadores != 0)
        std::feraiseexcept(indicadores);
    // Points into the store's vector: copy the value before saving anything else, since push_back
    // may move the elements.
    return &guardado;
}

} // namespace

// Blanks fields so that records differing only in them share a key. Blank only what cannot affect
// a search; otherwise one record would receive another's result.
DatosCalculo ClaveBusqueda(const DatosCalculo& d)
{
    DatosCalculo k = d;
    for (Real48* resultado : {&k.qr, &k.qTrafico, &k.qPuntual, &k.qSuperficie, &k.qtotal,
                              &k.CargaCalculo, &k.Cz, &k.Czt, &k.Ct})
        *resultado = 0;
    k.TextoClase.clear();
    k.RigeTerraplen = 0;
    // The type itself stays in the key, so records of different types never match even with these
    // fields blanked.
    if (d.TipoRelleno <= Zahorras) {
        k.LambdaMi = 0;
        k.gamma = 0;
    } else if (d.TipoRelleno == DefinidoPorUsuario) {
        k.LambdaMi = 0;
        k.lambda = 0;
    }
    if (d.TipoInstalacion == ZanjaTerraplenada || d.TipoBase <= SueloNatural)
        k.ho = 0;
    for (std::string* texto : {&k.NombreFichero, &k.ValorA, &k.ValorB, &k.ValorC, &k.ValorC2})
        texto->clear();
    k.Modificado = false;
    return k;
}

ReutilizaBusquedas::ReutilizaBusquedas() : anterior_(activa)
{
    activa = this;
}

ReutilizaBusquedas::~ReutilizaBusquedas()
{
    activa = anterior_;
}

ReutilizaBusquedas* ReutilizaBusquedas::Activa()
{
    return activa;
}

const std::optional<long double>* ReutilizaBusquedas::AlturaGuardada(const DatosCalculo& d,
                                                                     long double C1) const
{
    // Null means nothing reusable; a pointer to an empty optional is a saved search that found no
    // height.
    if (motor::HayFallo())
        return nullptr;
    const DatosCalculo clave = ClaveBusqueda(d);
    for (const Altura& a : alturas_)
        if (MismosBits(a.C1, C1) && a.clave == clave)
            return Da(a.altura, a.indicadores);
    return nullptr;
}

void ReutilizaBusquedas::GuardaAltura(const DatosCalculo& d, long double C1,
                                      std::optional<long double> altura, int indicadores)
{
    // Duplicates are not checked; a lookup returns the earliest match.
    alturas_.push_back({ClaveBusqueda(d), C1, altura, indicadores});
}

const std::optional<IntervaloValidez>*
ReutilizaBusquedas::IntervaloGuardado(const DatosCalculo& d) const
{
    if (motor::HayFallo())
        return nullptr;
    const DatosCalculo clave = ClaveBusqueda(d);
    for (const Intervalo& i : intervalos_)
        if (i.clave == clave)
            return Da(i.intervalo, i.indicadores);
    return nullptr;
}

void ReutilizaBusquedas::GuardaIntervalo(const DatosCalculo& d,
                                         std::optional<IntervaloValidez> intervalo, int indicadores)
{
    intervalos_.push_back({ClaveBusqueda(d), std::move(intervalo), indicadores});
}
