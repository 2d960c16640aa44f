#pragma once
// Lo que el uso por lotes necesita de las ventanas: imprimir la memoria, la
// tabla o la tabla por diámetros en un PDF (--pdf), componer la memoria
// completa (--memoria) y el cálculo por tramos (--tramos). El resto del uso por
// lotes (lote.h) no crea ninguna ventana ni enlaza con Qt; estas piezas, sí
// (lote_ventanas.cpp), y solo están en el programa con ventanas. Las rutas van
// por sus bytes.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class EscritorJson;
struct ContenidoInforme;
struct DatosCalculo;
struct PeticionLote;
struct TablaDiametros;
struct TextosVentanaPrincipal;

// La memoria de cálculo (TCalculos) creada y mostrada sin pantalla, con su
// cálculo, su pregunta y su búsqueda de la altura válida hechos.
class InformeLote {
public:
    virtual ~InformeLote() = default;
    virtual ContenidoInforme Contenido() const = 0;
    // Imprime la ventana en el PDF como ImprimePdf (pdf_lote.h).
    virtual std::optional<std::string> Imprime(const std::string& pdf) = 0;
};

// La memoria completa de un fichero, calculada: los miembros de su objeto JSON.
class MemoriaCompletaLote {
public:
    virtual ~MemoriaCompletaLote() = default;
    virtual void Miembros(EscritorJson& j) const = 0;
};

struct ResultadoMemoriaLote {
    std::unique_ptr<MemoriaCompletaLote> memoria; // nada si no se pudo hacer
    int erroresLectura = 0;                       // los de la lectura del fichero de tramos
    // El fallo aún sin escribir (los del fichero de tramos ya salieron): del
    // cálculo, del fichero de datos, o del PDF.
    std::optional<std::string> fallo;
    bool falloEnPdf = false;
};

struct VentanasLote {
    std::unique_ptr<InformeLote> (*informe)(const TextosVentanaPrincipal& textos, DatosCalculo& d);
    // La tabla de resultados de la instalación, con la primera línea de la obra,
    // impresa en el PDF como ImprimePdf.
    std::optional<std::string> (*tabla)(DatosCalculo& d, const std::string& obra,
                                        const std::string& pdf);
    // La tabla por diámetros impresa en el PDF, con la primera línea de la obra
    // en la cabecera, y en tabla como la imprimió; el fallo como ImprimePdf.
    std::optional<std::string> (*diametros)(const DatosCalculo& d, const std::string& obra,
                                            const std::string& pdf, TablaDiametros& tabla);
    // La memoria completa del registro leído como la pide p (identificación,
    // PDF, anejo del cálculo por tramos); el registro no cambia.
    ResultadoMemoriaLote (*memoria)(const DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                    const PeticionLote& p, std::ostream& errores);
    // El cálculo por tramos (--tramos) entero; devuelve el estado de salida.
    int (*tramos)(const std::vector<std::string>& argumentos, std::ostream& salida,
                  std::ostream& errores);
    // Lo que se dice cuando la impresora falla sin decir por qué.
    const char* textoFalloImpresora;
};

// Las del programa.
const VentanasLote& VentanasDelPrograma();
