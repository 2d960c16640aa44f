#pragma once
// Diálogo del ancho de zanja: lectura del talud, textos de las anchuras,
// selección y croquis de media sección de la zanja. Las reglas de la anchura
// (talud, resguardo por defecto, fórmula) son las del motor, engine/ancho_zanja.h.

#include "engine/ancho_zanja.h"
#include "project/datos_calculo.h"
#include "ui/dialogs/campos_principales.h"

#include <optional>
#include <string>

class QColor;
class QPainter;

enum class ComponenteTalud { Horizontal, Vertical };

// Texto de un campo de talud leído como entero de 1 a 99.
std::optional<int> LeeTalud(const std::string& texto);

// Anchura cortada (no redondeada) a centímetros con su unidad: 1.239 da "1.23 m.".
std::string TextoAncho(long double b);

// Texto de la etiqueta del diámetro exterior: "de= 0.5 m.".
std::string TextoDe(long double De);

// "<- Seleccionar": guarda la anchura sin redondear, la escribe en el campo de
// anchura de la ventana principal y marca que b viene del talud.
void SeleccionaAncho(DatosCalculo& d, CamposPrincipales& campos, Real48 ancho);

// Desplazamiento horizontal del talud en el croquis sobre sus 130 píxeles de
// altura: parte entera de 130·H/V.
int DesplazamientoTalud(int H, int V);

// Parte fija del croquis: tubo, eje, fondo, resguardo, plano de clave y cotas.
void DibujaZanja(QPainter& p);

// Pared de la zanja, plano de clave más allá del resguardo y cota "b / 2" para
// el talud H:V, en el color dado.
void DibujaTalud(QPainter& p, const QColor& color, int H, int V);
