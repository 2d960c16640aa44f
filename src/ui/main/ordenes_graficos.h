#pragma once
// Órdenes de los gráficos de cargas al final del menú "&Cálculos", tras una
// raya: "&Gráfico de cargas" abre la ventana de los gráficos, modal.

class QAction;
class TForm1;

// La ventana "Gráfico de cargas" sobre el registro, modal; se destruye al cerrarse.
void EjecutaGraficoCargas(TForm1& ventana);

// Añade al menú "&Cálculos" la raya y las órdenes de los gráficos, conectadas.
void ConectaGraficos(TForm1& ventana);

// Las opciones de menú que añade ConectaGraficos (nullptr antes).
QAction* OpcionGraficoCargas(const TForm1& ventana);
