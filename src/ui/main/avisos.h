#pragma once
// Avisos de buena práctica sobre el tubo: espesor de pared por debajo del
// mínimo del catálogo y zanja sin resguardo lateral suficiente. Preguntan si se
// mantiene el aviso ("Sí" lo deja activado, "No" lo desactiva hasta el próximo
// ValoresIniciales) y no cambian ningún otro dato.

#include "project/datos_calculo.h"

void CompruebaEs(DatosCalculo& d);
void CompruebaB(DatosCalculo& d);
// El aviso de tráfico sin calcular ("Calcular"): como los anteriores, con su
// bandera en `activado` (la del modelo de la ventana principal).
void CompruebaTrafico(const DatosCalculo& d, bool& activado);
