#pragma once
// Área de texto de la ventana principal (obra, sección tipo, cliente): varias
// líneas con barra de desplazamiento vertical y como mucho LimiteCuadroTexto
// caracteres en lo que el usuario escribe o pega. Lo que pone el programa
// (PonTexto) entra entero.

#include <QPlainTextEdit>

inline constexpr int LimiteCuadroTexto = 400;

class CuadroTexto : public QPlainTextEdit {
    Q_OBJECT
public:
    CuadroTexto(QWidget* padre, const QRect& lugar);

    // El texto con sus líneas separadas por '\n' (los saltos de línea dentro de
    // un párrafo también separan líneas; los blancos duros se conservan).
    QString Texto() const;
    // Pone el texto desde el programa, sin límite.
    void PonTexto(const QString& texto);
    // A la primera línea.
    void AlPrincipio();

protected:
    void insertFromMimeData(const QMimeData* origen) override;

private:
    // Quita de lo recién añadido por el usuario lo que pase del límite.
    void Limita(int posicion, int anadidos);

    bool desdePrograma_ = false;
};
