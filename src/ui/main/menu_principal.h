#pragma once
// Las opciones del menú de la ventana principal, con sus teclas de acceso,
// sus atajos y sus contextos de ayuda.

class ControlesPrincipales;
class QMenuBar;

// Crea los menús "&Archivo", "&Cálculos" y " &?" en la barra y guarda sus
// opciones en los controles.
void CreaMenus(ControlesPrincipales& c, QMenuBar& barra);
