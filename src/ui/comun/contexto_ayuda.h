#pragma once
// Contexto de ayuda de los elementos de ventana y de menú: cada elemento que
// tiene tema de ayuda lleva su número de contexto; el del elemento con el foco
// (o de la opción de menú resaltada) o, si no tiene, el del elemento que lo
// contiene más cercano que lo tenga, es el tema que abre F1.

#include <optional>

class QObject;

// Pone el contexto de ayuda de un control, de un menú o de una acción de menú.
void PonContextoAyuda(QObject* elemento, int contexto);
// Contexto propio del elemento, sin mirar a los que lo contienen.
std::optional<int> ContextoPropio(const QObject* elemento);

// Contexto que abre F1 cuando la pulsación llega a `receptor`: para un menú
// desplegado, el de su opción resaltada o, si no tiene, el del propio menú;
// para la barra de menús, el de su título resaltado; para un control, el suyo
// o el del contenedor más cercano de su misma ventana que tenga uno (las listas
// desplegables cuentan como parte de su control).
std::optional<int> ContextoAyuda(const QObject* receptor);
