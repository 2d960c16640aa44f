#pragma once
// Cálculo del ancho de zanja: anchuras candidatas por talud, resguardo lateral
// y cama, y el croquis de media sección de la zanja.

#include "project/datos_calculo.h"
#include "ui/dialogs/campos_principales.h"

#include <optional>
#include <string>

class QColor;
class QPainter;

enum class ComponenteTalud { Horizontal, Vertical };

// Valor de cada componente del talud H:V cuando el registro no trae uno válido.
inline constexpr int TaludHorizontalDefecto = 1;
inline constexpr int TaludVerticalDefecto = 5;
inline constexpr int TaludMinimo = 1;
inline constexpr int TaludMaximo = 99;

// Resguardo lateral por defecto: 0.25 m hasta De 0.6 m, 0.35 m hasta 1.0 m,
// 0.60 m por encima. Compara con el De guardado.
long double ResguardoPorDefecto(long double De);

// Parte entera de una componente guardada, si está entre 1 y 99.
std::optional<int> TaludEntero(long double guardado);

// Texto de un campo de talud leído como entero de 1 a 99.
std::optional<int> LeeTalud(const std::string& texto);

// Anchura en el plano de clave: b = De + 2·r + 2·(H/V)·(De + c). V ≥ 1.
long double AnchoZanja(long double De, long double r, int H, int V, long double c);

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
