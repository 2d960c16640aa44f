#pragma once
// Lo que el programa añade a su ventana principal: la ayuda de F1 en toda la
// aplicación y la caja "Acerca de ...".

class TForm1;

// Instala el filtro de F1 y une la opción "Acerca de ..." a TAcercaDe, modal y
// creada en cada apertura.
void ConectaPrograma(TForm1& ventana);
