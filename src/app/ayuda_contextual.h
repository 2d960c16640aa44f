#pragma once
// Ayuda sensible al contexto de todo el programa: F1 abre el fichero de ayuda
// en el contexto del elemento que recibe la pulsación (ui/comun/contexto_ayuda.h).
// Si ningún elemento tiene contexto, F1 no hace nada.

// Instala en la aplicación el filtro que atiende F1 (una sola vez aunque se
// llame más). El tema se pide a DialogosVentanas().MuestraAyuda después de cerrar los
// menús desplegados, cuando el bucle de eventos vuelve a estar libre.
void InstalaAyudaContextual();
