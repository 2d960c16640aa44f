/*
 * Builds a compile-time table that ties each field of the record to its name, a pointer to member
 * and a label code, so that callers can walk a record without naming its fields. The macros take
 * the name and the pointer from one token, so they cannot disagree: CAMPO_FICHERO(hr, 22) gives
 * {"hr", &D::hr, 22}. Rows follow declaration order, not code order, which is why 34 comes right
 * after 19. Codes 1 to 3, 33 and 43 have no row, as the reader handles them without a field.
 */
#include "project/campos_registro.h"

namespace {

using D = DatosCalculo;

// clang-format off
#define CAMPO(nombre) CampoRegistro{#nombre, &D::nombre, 0}
// Un campo con línea en el fichero de datos, con el código de su etiqueta.
#define CAMPO_FICHERO(nombre, etiqueta) CampoRegistro{#nombre, &D::nombre, etiqueta}
// clang-format on

constexpr std::array<CampoRegistro, NumeroCamposRegistro> Campos = {
    CAMPO_FICHERO(b, 8),
    CAMPO_FICHERO(C, 9),
    CAMPO_FICHERO(Ct, 10),
    CAMPO_FICHERO(Cz, 11),
    CAMPO_FICHERO(Czt, 12),
    CAMPO_FICHERO(c, 13),
    CAMPO_FICHERO(D, 35),
    CAMPO_FICHERO(De, 14),
    CAMPO_FICHERO(Di, 15),
    CAMPO_FICHERO(Es, 16),
    CAMPO_FICHERO(fck, 18),
    CAMPO_FICHERO(fi, 19),
    CAMPO_FICHERO(fi1, 34),
    CAMPO_FICHERO(gamma, 20),
    CAMPO_FICHERO(ho, 21),
    CAMPO_FICHERO(hr, 22),
    CAMPO_FICHERO(h1r, 23),
    CAMPO_FICHERO(h2r, 24),
    CAMPO_FICHERO(lambda, 25),
    CAMPO_FICHERO(mi, 26),
    CAMPO_FICHERO(mi1, 27),
    CAMPO_FICHERO(pi, 28),
    CAMPO(LambdaMi),
    CAMPO_FICHERO(qm, 29),
    CAMPO_FICHERO(qr, 30),
    CAMPO_FICHERO(qs, 31),
    CAMPO_FICHERO(qp, 36),
    CAMPO_FICHERO(qtotal, 32),
    CAMPO(qSuperficie),
    CAMPO(qPuntual),
    CAMPO(qTrafico),
    CAMPO(CargaCalculo),
    CAMPO_FICHERO(TaludHorizontal, 44),
    CAMPO_FICHERO(TaludVertical, 45),
    CAMPO_FICHERO(ResguardoLateral, 46),
    CAMPO_FICHERO(n, 38),
    CAMPO_FICHERO(Fap, 17),
    CAMPO(NombreFichero),
    CAMPO(TextoClase),
    CAMPO_FICHERO(ValorC, 41),
    CAMPO_FICHERO(ValorC2, 42),
    CAMPO_FICHERO(ValorB, 40),
    CAMPO_FICHERO(ValorA, 39),
    CAMPO_FICHERO(TipoBase, 4),
    CAMPO_FICHERO(TipoInstalacion, 5),
    CAMPO_FICHERO(TipoRelleno, 6),
    CAMPO_FICHERO(TipoTrafico, 7),
    CAMPO(Modificado),
    CAMPO(TaludUsado),
    CAMPO(AvisoComparacion),
    CAMPO(AvisoEs),
    CAMPO(AvisoB),
    CAMPO(RigeTerraplen),
    CAMPO_FICHERO(TipoApoyo, 37),
};

#undef CAMPO
#undef CAMPO_FICHERO

} // namespace

const std::array<CampoRegistro, NumeroCamposRegistro>& CamposRegistro()
{
    // Constant data with static storage: the reference is valid for the whole run, and no call
    // copies or builds anything.
    return Campos;
}
