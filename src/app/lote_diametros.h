#pragma once
// Uso por lotes de la tabla por diámetros (--diametros FICHERO): su JSON (el PDF,
// con --pdf, lo imprime el programa con ventanas, lote_ventanas.cpp).
//
//   {"ventana": "TablaDiametros",
//    "diametros": [150, ..., 3000],        diámetro interior de cada columna, mm
//    "espesores": [22, ..., 300],          espesor de cada columna, mm (el mínimo
//                                          del catálogo; el del registro en la
//                                          columna de su tubo)
//    "anchos": [0.804..., ...],            b de cada columna, m (la del registro
//                                          en la de su tubo); null en terraplén
//    "alturas": [0.5, ..., 10],            hr de cada fila, m
//    "celdas": [[{"carga": q, "texto": "   54.97   C 60", "color": "#808080"},
//                ... una por diámetro], ... una por altura]}
//
// Los reales van como en el resto del JSON del uso por lotes (17 cifras del
// valor guardado); los diámetros, que son los milímetros enteros del catálogo,
// como enteros, y los espesores en milímetros redondeados a la micra.

#include "app/escritor_json.h"

struct TablaDiametros;

// Los miembros del objeto de la tabla, en un objeto ya abierto.
void MiembrosTablaDiametrosJson(EscritorJson& j, const TablaDiametros& t);
