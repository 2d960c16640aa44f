#pragma once
// Orden "Calcular &todo" de la ventana principal: los avisos de resguardo
// lateral y de espesor, y la tabla de resultados de la instalación, modal.

class TForm1;

// CompruebaB, CompruebaEs y después TResultadoTerraplen en terraplén o
// TResultadoZanjas en zanja y zanja terraplenada, modal; la tabla se destruye
// al cerrarse.
void EjecutaCalcularTodo(TForm1& ventana);

// Conecta la opción de menú Calculartodo de la ventana con EjecutaCalcularTodo.
void ConectaTablas(TForm1& ventana);
