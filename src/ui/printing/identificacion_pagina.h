#pragma once
// Identificación de cada página impresa: una cabecera y un pie en los márgenes
// de la página, fuera de lo que se imprime de la ventana (o del contenido de la
// página), que dicen de qué cálculo es la hoja.
//
//   cabecera: primera línea de la obra           nombre del fichero   fecha
//             [línea de la tabla: Di, hr, instalación y relleno]
//             ─────────────────────────────────────────────────────────────
//             (contenido)
//             ─────────────────────────────────────────────────────────────
//   pie:      Cálculo mecánico de tubos UNE 127 010   Versión 1.7   Página n de m
//
// En la impresión de ventanas la cabecera va arriba de la página y el pie abajo
// (ContenidoEntreBordes), y bajo la cabecera, si la identificación lo lleva, el
// título y las condiciones del documento (DibujaEncabezado).
//
// El contenido se calcula sin ventanas (IdentificacionDe) y se dibuja con
// DibujaIdentificacion sobre cualquier QPainter: la impresión de ventanas, la
// memoria en PDF y la tabla por diámetros dan así la misma cabecera y el mismo
// pie.

#include "project/datos_calculo.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>

class QPainter;
class QPaintDevice;

// Textos fijos de la identificación.
inline constexpr const char* TextoSinGuardar = "sin guardar";
inline constexpr const char* TextoPiePagina = "Cálculo mecánico de tubos UNE 127 010";

struct IdentificacionPagina {
    QString obra;      // primera línea del texto de la obra (puede estar vacía)
    QString fichero;   // nombre del fichero de datos, sin carpeta, o TextoSinGuardar
    QString fecha;     // dd/mm/aaaa
    QString tabla;     // línea de las tablas de resultados; vacía en la memoria
    QString documento; // qué documento es ("Tabla de clases"...): asunto del PDF
    // Título y condiciones que la página impresa lleva bajo la cabecera, sobre
    // el contenido (las tablas de resultados); vacío si no lleva.
    QStringList encabezado;
    QString pie = QString::fromUtf8(TextoPiePagina);
    QString version = QString::fromUtf8("Versión 1.7");
    int pagina = 1;
    int paginas = 0; // total de páginas del documento; 0 si no se dice

    // "Página n" o "Página n de m".
    QString TextoPagina() const;
    friend bool operator==(const IdentificacionPagina&, const IdentificacionPagina&) = default;
};

// Línea de las tablas: diámetro interior, altura de relleno, instalación y
// relleno del registro, p. ej. "Di=600 mm   hr=2 m   Instalación en Zanja
// Relleno: Arena Arcillosa" (cada valor con su unidad).
QString LineaTablaResultados(const DatosCalculo& d);

// Identificación de una página a partir del registro y de la primera línea del
// texto de la obra; con `conLineaTabla` lleva la línea de las tablas.
IdentificacionPagina IdentificacionDe(const DatosCalculo& d, const std::string& primeraLineaObra,
                                      bool conLineaTabla,
                                      const QDate& fecha = QDate::currentDate());

// Dibuja la cabecera en la franja entre el borde de arriba de `pagina` y el de
// `contenido`, y el pie en la franja de abajo, a todo el ancho de `contenido`
// (coordenadas del dispositivo del pintor). Los textos se acortan con "…" si no
// caben y nunca se montan; el contenido no se toca. El tamaño de letra sale de
// la resolución del dispositivo (8 puntos), y se reduce si la franja es estrecha.
void DibujaIdentificacion(QPainter& pintor, const QRect& pagina, const QRect& contenido,
                          const IdentificacionPagina& id);

// Rectángulo del contenido para que la cabecera quede arriba de `pagina` y el
// pie abajo (con la letra de 8 puntos del dispositivo), a lo ancho de `ventana`.
QRect ContenidoEntreBordes(const QPaintDevice& dispositivo, const QRect& pagina,
                           const QRect& ventana, const IdentificacionPagina& id);

// Dibuja las líneas de `id.encabezado` (la primera, el título, en negrita y
// mayor) en `caja`, de arriba abajo, cada una reducida o partida en palabras
// para que quepa a lo ancho; devuelve el alto ocupado.
int DibujaEncabezado(QPainter& pintor, const QRect& caja, const IdentificacionPagina& id);
