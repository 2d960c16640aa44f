#pragma once
// Orden "Ca&lcular" de la ventana principal.

class ModeloPrincipal;
class QAction;
class QWidget;

// CompruebaEs, CompruebaB, CompruebaTrafico y después la memoria de cálculo, modal sobre el
// dueño, con los textos de la ventana que da el modelo.
void EjecutaCalcular(ModeloPrincipal& modelo, QWidget* dueno);
// Une la opción del menú con EjecutaCalcular.
void ConectaInforme(QAction& orden, ModeloPrincipal& modelo, QWidget* dueno);
