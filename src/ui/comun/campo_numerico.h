#pragma once
// Campos numéricos de las ventanas: la coma que el usuario teclea o pega como
// separador decimal se toma por el punto, y el campo muestra el punto. Así
// "2,5" tecleado pasa por "2", "2." y "2.5", los textos que lee LeeReal, en
// lugar de quedarse en "2," (no válido) por el camino.

class QComboBox;
class QLineEdit;

// Pone el campo (o el campo de la caja editable) a cambiar cada "," por "." en
// lo que recibe: tecleado, pegado o escrito con setText. El cursor queda donde
// estaba.
void AdmiteComaDecimal(QLineEdit& campo);
void AdmiteComaDecimal(QComboBox& caja);
