/*
 * Holds the table of trench supports and the two calculations around it: the texts shown when the
 * dialog opens and the values written when a support is chosen. The first just reads the record;
 * the second changes the record and mirrors each change in the main window's fields.
 */
#include "ui/dialogs/apoyo_zanja.h"

#include "project/formato.h"
#include "engine/espesor_cama.h"

#include <cstdio>

// Los casos de la página "Hormigón" no llevan cabecera propia: la llevan sus dos
// columnas.

const std::array<CasoApoyoZanja, 11> CasosApoyoZanja = {{
    {3, PaginaApoyo::Hormigon, "", false, AlturaApoyo::MitadDe, "Fap=4.0", 4.0L},
    {4, PaginaApoyo::Hormigon, "", false, AlturaApoyo::MitadDe, "Fap=3.0", 3.0L},
    {5, PaginaApoyo::Hormigon, "", false, AlturaApoyo::CuartoDe, "Fap=2.8", 2.8L},
    {6, PaginaApoyo::Hormigon, "", false, AlturaApoyo::CuartoDe, "Fap=2.2", 2.2L},
    {7, PaginaApoyo::Hormigon, "", false, AlturaApoyo::SextoDe, "Fap=2.3", 2.3L},
    {8, PaginaApoyo::Hormigon, "", false, AlturaApoyo::SextoDe, "Fap=2.0", 2.0L},
    {9, PaginaApoyo::Granular, "Relleno Granular Compactado", false, AlturaApoyo::Ninguna,
     "Fap=2.1", 2.1L},
    {10, PaginaApoyo::Granular, "Relleno Compactado, apoyo de 180 grados", false,
     AlturaApoyo::MitadDe, "Fap=1.9", 1.9L},
    {11, PaginaApoyo::Granular, "Relleno Compactado, apoyo de 90 grados", true,
     AlturaApoyo::SextoDe, "Fap=1.7", 1.7L},
    {12, PaginaApoyo::Granular, "Relleno Seleccionado sin Compactar,apoyo 90 grados", true,
     AlturaApoyo::SextoDe, "Fap=1.5", 1.5L},
    {13, PaginaApoyo::Directo, "Relleno Fino", true, AlturaApoyo::Ninguna, "Fap=1.1", 1.1L},
}};

std::string DibujoApoyoZanja(std::uint8_t codigo)
{
    char nombre[48];
    // Two digits with a leading zero: code 3 gives Caso03.
    std::snprintf(nombre, sizeof nombre, ":/imagenes/apoyos/Caso%02d.svg", codigo);
    return nombre;
}

TextosApoyoZanja CalculaTextosApoyoZanja(const DatosCalculo& d)
{
    TextosApoyoZanja t;
    const long double De = d.De;
    t.mitadDe = FormatoReal(De / 2.0L);
    t.cuartoDe = FormatoReal(De / 4.0L);
    t.sextoDe = FormatoReal(De / 6.0L);
    const long double octavo = d.hr / 8.0L;
    // With hr = 4 an eighth is 0.5 and is shown; with hr = 2 it is 0.25, so the 0.30 minimum is
    // shown.
    t.cobertura = octavo > 0.30L ? FormatoReal(octavo) : "0.30";
    t.camaRoca = FormatoReal(EspesorCama(CimientoRoca, d.Di));
    t.camaSuelo = FormatoReal(EspesorCama(CimientoSuelo, d.Di));
    return t;
}

void AsignaApoyo(DatosCalculo& d, CamposPrincipales& campos, std::uint8_t codigo,
                 long double factor)
{
    d.Fap = factor;
    campos.PonTexto(CampoPrincipal::FactorApoyo, FormatoReal(d.Fap));
    d.Modificado = true;
    // Set after the field is written, so this code stands whatever the field's handler does to the
    // record.
    d.TipoApoyo = codigo;

    // hr is raised before h2r is worked out, because the eighth below is taken from it.
    if (d.TipoInstalacion == Zanja && d.hr < 0.3L) {
        d.hr = 0.3L;
        campos.PonTexto(CampoPrincipal::AlturaRelleno, "0.3");
    }

    // These codes need h2r to reach both hr/8 and 0.30. With hr = 4, an h2r of 0.2 becomes 0.5;
    // with hr = 1.6, an h2r of 0.1 goes to 0.2 and then to 0.30.
    if (codigo >= 11 && codigo <= 13) {
        const long double octavo = d.hr / 8.0L;
        if (d.h2r < octavo)
            d.h2r = octavo;
        if (d.h2r < 0.3L)
            d.h2r = 0.30L;
        campos.PonTexto(CampoPrincipal::AlturaBaseTerraplen, FormatoReal(d.h2r));
    } else if (d.h2r < 0.3L) {
        d.h2r = 0.30L;
        campos.PonTexto(CampoPrincipal::AlturaBaseTerraplen, "0.30");
    }
}
