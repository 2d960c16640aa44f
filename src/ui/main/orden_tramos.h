#pragma once
// Orden "Cálculo por &tramos..." al final del menú "&Cálculos": la ventana del
// cálculo de un colector por tramos con el registro.

class TForm1;

// TCalculoTramos sobre el registro, con la primera línea de la obra para la
// cabecera de la página impresa, modal; se destruye al cerrarse (las filas
// quedan en TramosSesion).
void EjecutaTramos(TForm1& ventana);

// Añade la opción al final del menú "&Cálculos", conectada con EjecutaTramos.
void ConectaTramos(TForm1& ventana);
