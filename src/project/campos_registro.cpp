#include "project/campos_registro.h"

namespace {

using D = DatosCalculo;

#define CAMPO(nombre)                                                                              \
    CampoRegistro                                                                                  \
    {                                                                                              \
#nombre, &D::nombre                                                                        \
    }

constexpr std::array<CampoRegistro, NumeroCamposRegistro> Campos = {
    CAMPO(b),
    CAMPO(C),
    CAMPO(Ct),
    CAMPO(Cz),
    CAMPO(Czt),
    CAMPO(c),
    CAMPO(D),
    CAMPO(De),
    CAMPO(Di),
    CAMPO(Es),
    CAMPO(fck),
    CAMPO(fi),
    CAMPO(fi1),
    CAMPO(gamma),
    CAMPO(ho),
    CAMPO(hr),
    CAMPO(h1r),
    CAMPO(h2r),
    CAMPO(lambda),
    CAMPO(mi),
    CAMPO(mi1),
    CAMPO(pi),
    CAMPO(LambdaMi),
    CAMPO(qm),
    CAMPO(qr),
    CAMPO(qs),
    CAMPO(qp),
    CAMPO(qtotal),
    CAMPO(qSuperficie),
    CAMPO(qPuntual),
    CAMPO(qTrafico),
    CAMPO(CargaCalculo),
    CAMPO(TaludHorizontal),
    CAMPO(TaludVertical),
    CAMPO(ResguardoLateral),
    CAMPO(n),
    CAMPO(Fap),
    CAMPO(NombreFichero),
    CAMPO(TextoClase),
    CAMPO(ValorC),
    CAMPO(ValorC2),
    CAMPO(ValorB),
    CAMPO(ValorA),
    CAMPO(TipoBase),
    CAMPO(TipoInstalacion),
    CAMPO(TipoRelleno),
    CAMPO(TipoTrafico),
    CAMPO(Modificado),
    CAMPO(TaludUsado),
    CAMPO(AvisoComparacion),
    CAMPO(AvisoEs),
    CAMPO(AvisoB),
    CAMPO(RigeTerraplen),
    CAMPO(TipoApoyo),
};

#undef CAMPO

} // namespace

const std::array<CampoRegistro, NumeroCamposRegistro>& CamposRegistro()
{
    return Campos;
}
