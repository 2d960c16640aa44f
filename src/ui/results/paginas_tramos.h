#pragma once
// El cálculo por tramos en papel: páginas A4 verticales con la cabecera y el
// pie de las demás páginas impresas ("Página i de n"), el título, las
// condiciones del cálculo, la tabla de tramos con sus encabezados repetidos en
// cada página (los tramos sin clase, en negrita sobre gris) y la medición por
// diámetro y clase con su total. Letra de 7.5 puntos en las tablas.
//
// Lo mismo sirve a "Imprimir" de la ventana, al uso por lotes (--pdf) y al
// anejo de la memoria en PDF, que pone estas páginas tras las suyas.

#include "engine/tramos.h"
#include "ui/printing/identificacion_pagina.h"

#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

inline constexpr const char* TituloTramos = "Cálculo por tramos";
inline constexpr const char* TituloMedicionTramos = "Medición por diámetro y clase";
inline constexpr double PuntosTablaTramos = 7.5;

struct ContenidoTramos {
    std::vector<ResultadoTramo> resultados;
    Medicion medicion;
    std::vector<std::string> condiciones; // líneas de las condiciones comunes
    std::string fichero;                  // nombre del fichero de tramos, o vacío
    // Las filas que no se pudieron leer y no se calculan ("Línea 7, columna dn:
    // ..."), que se imprimen tras la medición para que ninguna falte sin aviso.
    std::vector<std::string> errores;
};

// El contenido del cálculo de los tramos con el registro.
ContenidoTramos ContenidoDeTramos(const DatosCalculo& d, const std::vector<Tramo>& tramos,
                                  const std::string& fichero = {},
                                  std::vector<std::string> errores = {});

// El rectángulo del contenido en una página del dispositivo (márgenes de la
// memoria en PDF: 20 mm a la izquierda, 15 a la derecha, 22 arriba, 18 abajo).
QRect ContenidoPagina(const QPaintDevice& d);

// Las páginas del contenido para un dispositivo, medidas con sus métricas.
class DocumentoTramos {
public:
    DocumentoTramos(const ContenidoTramos& c, const QPaintDevice& dispositivo);
    int Paginas() const { return static_cast<int>(paginas_.size()); }
    // Dibuja la página (desde 0) dentro de ContenidoPagina, sin cabecera ni pie.
    void Dibuja(QPainter& p, int pagina) const;

    struct Bloque; // un título, una línea o una fila de tabla
private:
    std::vector<std::vector<int>> paginas_; // índices de bloques por página
    std::vector<Bloque> bloques_;
    QRect contenido_;
};

// Compone las páginas en el dispositivo con su cabecera y su pie; `id` lleva la
// página de la primera (id.pagina) y el total del documento (id.paginas). La
// primera página se dibuja donde está el pintor; las demás, tras newPage.
// Devuelve el número de páginas.
int ComponeTramos(QPainter& p, QPagedPaintDevice& dispositivo, const ContenidoTramos& c,
                  IdentificacionPagina id);

// El documento en un PDF A4, entero o nada. Devuelve el motivo del fallo.
std::optional<std::string> EscribeTramosPdf(const ContenidoTramos& c,
                                            const IdentificacionPagina& id, const QString& ruta);

// "Imprimir": como la impresión de las demás ventanas (sin impresoras, un PDF
// cuyo diálogo propone `propuesta`, si no está vacía; si no, el diálogo de
// imprimir y una vez por copia). Un PDF escrito se ofrece abrir.
void ImprimeTramos(const ContenidoTramos& c, const IdentificacionPagina& id,
                   const std::string& propuesta = {});
