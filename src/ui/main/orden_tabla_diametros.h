#pragma once
// Orden "Tabla por &diámetros" del menú "&Cálculos", al final, en el grupo de
// los gráficos de cargas: la tabla de clases por diámetro del catálogo y
// altura de relleno para la instalación del registro.

class QAction;
class TForm1;

// TResultadoDiametros sobre el registro, con la primera línea de la obra para
// la cabecera de la página impresa, modal; se destruye al cerrarse.
void EjecutaTablaDiametros(TForm1& ventana);

// Añade la opción al final del menú "&Cálculos", conectada con
// EjecutaTablaDiametros. Va después de ConectaGraficos, que abre el grupo con
// su raya.
void ConectaTablaDiametros(TForm1& ventana);

// La opción de menú que añade ConectaTablaDiametros (nullptr antes).
QAction* OpcionTablaDiametros(const TForm1& ventana);
