#pragma once
// Lo que el uso por lotes escribe en JSON: el contenido de la memoria de
// cálculo con el registro entero, y el de la tabla de clases. Cada función
// escribe los miembros de su objeto en un objeto ya abierto.

#include "app/escritor_json.h"
#include "project/datos_calculo.h"

struct ContenidoInforme;
struct ContenidoTablaResultados;

// Todos los campos del registro con sus nombres, en su orden de declaración:
// los reales con 17 cifras, los textos, los bytes como números y las banderas
// como booleanos.
void RegistroJson(EscritorJson& j, const DatosCalculo& d);

// "ventana", "mensaje", "croquis", "formula", las líneas de los tres cuadros
// de texto, las etiquetas visibles y "DatosCalculo".
void MiembrosInformeJson(EscritorJson& j, const ContenidoInforme& c, const DatosCalculo& d);

// "ventana", las celdas visibles con su texto y su color y, en terraplén, "LFactorN".
void MiembrosTablaJson(EscritorJson& j, const ContenidoTablaResultados& t);
