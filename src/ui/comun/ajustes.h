#pragma once
// Ajustes que el programa recuerda de una vez para otra (los ficheros
// recientes, la última carpeta de los diálogos de ficheros), en
// ~/.config/calculo-tubos/calculo-tubos.ini.

class QSettings;

// Los ajustes en uso.
QSettings& AjustesPrograma();
// Pone otros ajustes en lugar de los del programa (las pruebas, un fichero
// temporal); nullptr vuelve a los del programa. No toma posesión.
void PonAjustesPrograma(QSettings* ajustes);
