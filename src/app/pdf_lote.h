#pragma once
// Salida en PDF del uso por lotes: la ventana de la memoria o de la tabla,
// creada sin llegar a la pantalla e impresa como la imprime "Imprimir".

#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class VentanaResultados;
struct DatosCalculo;

// El paso de mostrarse de la ventana (su FormShow incluido), como al abrirla,
// pero sin que llegue a la pantalla.
void MuestraSinPantalla(QWidget& ventana);

// La tabla de resultados de la instalación del registro, con la primera línea
// de la obra para la cabecera de la página, mostrada sin pantalla y sin la
// indicación del zoom, que tampoco sale en papel al pulsar "Imprimir". La
// ventana trabaja sobre `d`, que ha de durar tanto como ella.
std::unique_ptr<VentanaResultados> TablaSinPantalla(DatosCalculo& d, const std::string& obra);

// Comienzo del mensaje de un PDF que no se pudo escribir; le sigue el motivo.
inline constexpr const char* TextoFalloPdfLote = "No se pudo escribir el PDF: ";

// Imprime la ventana en el PDF de la ruta: una página con ImprimeVentana, en A4
// vertical salvo que se pida otra orientación. Devuelve nada si el PDF quedó
// escrito entero; si no, por qué no se pudo escribir, o un texto vacío cuando
// el fallo no fue del fichero.
std::optional<std::string> ImprimePdf(QWidget& ventana, const QString& ruta,
                                      QPageLayout::Orientation orientacion = QPageLayout::Portrait);
// Lo mismo con un documento de varias páginas, una ventana por página
// (ImprimePaginas).
std::optional<std::string> ImprimePdf(const std::vector<QWidget*>& paginas, const QString& ruta,
                                      QPageLayout::Orientation orientacion);
