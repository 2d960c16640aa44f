#pragma once
// Campos de la ventana principal para las pruebas de los diálogos: guardan su
// texto y, como los de la ventana, corren su manejador de cambio cuando el
// texto cambia (el de b, Fap, hr, h''r y h'r con sus reglas de guardado).

#include "project/datos_calculo.h"
#include "project/formato.h"
#include "ui/dialogs/campos_principales.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

using FactorPrueba = long double (*)(long double, long double, long double, int);

class CamposFalsos : public CamposPrincipales {
public:
    // factor: el que usa el paso de terraplén de los manejadores de altura.
    CamposFalsos(DatosCalculo& d, FactorPrueba factor) : d_(d), factor_(factor) {}

    std::map<CampoPrincipal, std::string> textos;
    // Cada escritura que cambió el texto, en orden.
    std::vector<std::pair<CampoPrincipal, std::string>> escrituras;

    std::string Texto(CampoPrincipal c) const
    {
        const auto i = textos.find(c);
        return i == textos.end() ? std::string() : i->second;
    }
    bool Escrito(CampoPrincipal c) const
    {
        for (const auto& e : escrituras)
            if (e.first == c)
                return true;
        return false;
    }

    void PonTexto(CampoPrincipal c, const std::string& texto) override
    {
        if (Texto(c) == texto)
            return;
        textos[c] = texto;
        escrituras.emplace_back(c, texto);
        const LecturaReal l = LeeReal(texto);
        const long double v = std::fabs(static_cast<long double>(l.valor));
        switch (c) {
        case CampoPrincipal::AnchoZanja:
            if (!l.valido)
                PonTexto(c, FormatoReal(d_.b));
            else if (v != d_.b) {
                d_.b = v;
                d_.TaludUsado = false;
                d_.Modificado = true;
            }
            break;
        case CampoPrincipal::FactorApoyo:
            if (!l.valido)
                PonTexto(c, FormatoReal(d_.Fap));
            else if (v != d_.Fap) {
                d_.Fap = v;
                d_.Modificado = true;
                d_.TipoApoyo = ApoyoManual;
            }
            break;
        case CampoPrincipal::AlturaRelleno: Altura(d_.hr, c, l.valido, v, true); break;
        case CampoPrincipal::AlturaBaseTerraplen: Altura(d_.h2r, c, l.valido, v, false); break;
        case CampoPrincipal::AlturaSobreBase: Altura(d_.h1r, c, l.valido, v, true); break;
        }
    }

private:
    void Altura(Real48& campo, CampoPrincipal c, bool valido, long double v, bool pasoTerraplen)
    {
        if (!valido) {
            campo = 0;
            PonTexto(c, "0");
            return;
        }
        campo = v;
        d_.Modificado = true;
        if (pasoTerraplen && d_.TipoInstalacion == Terraplen) {
            if (d_.De > 0.01L)
                d_.n = d_.h1r / d_.De;
            if (d_.TipoApoyo <= 2)
                d_.Fap = factor_(d_.n, d_.hr, d_.De, d_.TipoApoyo + 1);
            const auto tipo = d_.TipoApoyo;
            PonTexto(CampoPrincipal::FactorApoyo, FormatoReal(d_.Fap));
            d_.TipoApoyo = tipo;
        }
    }

    DatosCalculo& d_;
    FactorPrueba factor_;
};

// Factor de apoyo con muchos decimales, para ver la reducción a tres decimales.
inline long double FactorFalso(long double n, long double hr, long double De, int clase)
{
    return 1.0L + clase + n / 3.0L + hr / (1000.0L * De);
}
