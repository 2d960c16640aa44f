#pragma once
// Lo que el uso por lotes necesita de las ventanas: imprimir la memoria, la
// tabla o la tabla por diámetros en un PDF (--pdf) y componer la memoria
// completa (--memoria). El resto del uso por lotes no crea ninguna ventana ni
// enlaza con ellas, y arranca sin la plataforma gráfica (lote.h).

#include "app/escritor_json.h"
#include "app/lote_diametros.h"
#include "app/lote_memoria.h"
#include "app/lote_tramos.h"
#include "ui/memoria/anejo_tramos.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

struct ContenidoInforme;
struct ContenidoMemoria;
struct DatosCalculo;
struct TablaDiametros;
struct TextosVentanaPrincipal;

// La memoria de cálculo (TCalculos) creada y mostrada sin pantalla, con su
// cálculo, su pregunta y su búsqueda de la altura válida hechos.
class InformeLote {
public:
    virtual ~InformeLote() = default;
    virtual ContenidoInforme Contenido() const = 0;
    // Imprime la ventana en el PDF como ImprimePdf (pdf_lote.h).
    virtual std::optional<std::string> Imprime(const QString& pdf) = 0;
};

struct VentanasLote {
    std::unique_ptr<InformeLote> (*informe)(const TextosVentanaPrincipal& textos, DatosCalculo& d);
    // La tabla de resultados de la instalación, con la primera línea de la obra,
    // impresa en el PDF como ImprimePdf.
    std::optional<std::string> (*tabla)(DatosCalculo& d, const std::string& obra,
                                        const QString& pdf);
    decltype(&TablaDiametrosLote) diametros;
    decltype(&MemoriaLote) memoria;
    decltype(&MiembrosMemoriaJson) miembrosMemoria;
    // El cálculo por tramos (--tramos) y el anejo de la memoria con él.
    decltype(&EjecutaTramosLote) tramos;
    decltype(&TramosDeFicheroLote) tramosFichero;
    decltype(&AnejoTramos) anejoTramos;
};

// Las del programa.
const VentanasLote& VentanasDelPrograma();
