#pragma once
// Visor de ayuda propio: muestra el fichero de ayuda (un documento HTML con un
// ancla "ctxN" por contexto) abierto en un contexto, con botones de índice,
// atrás y adelante. No lanza ningún programa externo.

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

// Ancla del contexto dentro del fichero de ayuda ("ctx128").
QString AnclaContexto(int contexto);

// Nombre del fichero de ayuda, sin carpeta ("tesk.hlp" si no se ha puesto otro).
// El visor lo busca entre los recursos del programa, en :/ayuda/.
void PonFicheroAyuda(const QString& nombre);
QString FicheroAyuda();

class TVisorAyuda : public QDialog {
    Q_OBJECT
public:
    explicit TVisorAyuda(QWidget* padre = nullptr);

    // Lleva el visor al contexto dado (al principio del documento si no existe).
    void AbreContexto(int contexto);
    // Fichero cargado (false si no se ha encontrado).
    bool cargado() const { return cargado_; }

    QTextBrowser* Texto;
    QPushButton* BIndice;
    QPushButton* BAtras;
    QPushButton* BAdelante;
    QPushButton* BCerrar;

private:
    bool cargado_ = false;
};

// Abre el visor (modal) en el contexto dado.
void MuestraVisorAyuda(int contexto, QWidget* dueno);
