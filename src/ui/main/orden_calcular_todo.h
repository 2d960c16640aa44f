#pragma once
// Orden "Calcular &todo" de la ventana principal: los avisos de resguardo
// lateral y de espesor, y la tabla de resultados de la instalación, modal.

class ModeloPrincipal;
class QAction;
class QWidget;

// CompruebaB, CompruebaEs y después TResultadoTerraplen en terraplén o
// TResultadoZanjas en zanja y zanja terraplenada, modal sobre el dueño, con la
// primera línea de la obra en la cabecera de sus páginas; la tabla se destruye
// al cerrarse.
void EjecutaCalcularTodo(ModeloPrincipal& modelo, QWidget* dueno);
// Une la opción del menú con EjecutaCalcularTodo.
void ConectaTablas(QAction& orden, ModeloPrincipal& modelo, QWidget* dueno);
