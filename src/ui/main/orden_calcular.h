#pragma once
// Orden "Ca&lcular" de la ventana principal.

class TForm1;
struct TextosVentanaPrincipal;

// Textos de la ventana principal que lee la memoria: líneas de las tres áreas
// de texto y textos mostrados de los desplegables de relleno, base y tráfico.
TextosVentanaPrincipal TextosDe(const TForm1& ventana);

// CompruebaEs, CompruebaB y después la memoria de cálculo, modal.
void EjecutaCalcular(TForm1& ventana);

// Conecta la acción Calcular1 de la ventana con EjecutaCalcular.
void ConectaInforme(TForm1& ventana);
