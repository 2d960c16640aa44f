#pragma once
// Visor de ayuda propio: muestra el fichero de ayuda abierto en un contexto.

class QWidget;
class QString;

// Ancla del contexto dentro del fichero de ayuda ("ctx128").
QString AnclaContexto(int contexto);

// Abre el visor (modal) en el contexto dado.
void MuestraVisorAyuda(int contexto, QWidget* dueno);
