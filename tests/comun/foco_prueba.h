#pragma once
// Recorrido de la cadena de foco en las pruebas del orden de tabulación.

#include <QWidget>

// Siguiente control de la cadena de foco que acepta el tabulador (aunque esté
// oculto o deshabilitado en ese momento).
inline QWidget* SiguienteConTabulador(QWidget* w)
{
    for (QWidget* s = w->nextInFocusChain(); s != w; s = s->nextInFocusChain())
        if (s->focusPolicy() & Qt::TabFocus)
            return s;
    return nullptr;
}
