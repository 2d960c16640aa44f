#pragma once
// Filtros de eventos de la ventana principal: los atajos del menú mandan sobre
// las teclas de los campos, y la salida del foco de un campo vigilado (el
// espesor y la anchura, que avisan al dejarlos).

#include <QObject>
#include <QPointer>

#include <functional>

class QMainWindow;
class QMimeData;
class QString;
class QWidget;

// Instalado en la aplicación: los atajos del menú de la ventana mandan sobre
// las teclas propias de sus campos. Con algunas combinaciones de teclado del
// sistema un campo de una línea se queda Ctrl+E (ir al final de la línea) y
// "&Especificar impresora" no llegaría a abrirse mientras el foco está en un campo.
class FiltroAtajosMenu : public QObject {
public:
    explicit FiltroAtajosMenu(QMainWindow* ventana);
    ~FiltroAtajosMenu() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QMainWindow* ventana_;
};

// Instalado en la aplicación: un fichero (uno solo, del disco) que se arrastra
// sobre la ventana o cualquiera de sus controles se ofrece a la ventana y no al
// control (un área de texto pegaría su ruta); al soltarlo, alSoltar(ruta).
class SoltarFichero : public QObject {
public:
    SoltarFichero(QMainWindow* ventana, std::function<void(const QString&)> alSoltar);
    ~SoltarFichero() override;

    // La ruta del único fichero local que traen los datos arrastrados, o vacía.
    static QString FicheroArrastrado(const QMimeData* datos);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QMainWindow* ventana_;
    std::function<void(const QString&)> alSoltar_;
};

// Llama a alSalir(campo) cuando el foco deja un campo vigilado hacia otro
// control de la ventana. No cuenta que la ventana pierda la actividad ni que se
// abra un menú o una lista. La tecla Alt lleva el teclado a la barra de menús:
// el campo solo se ha dejado si desde allí el foco pasa a otro control de la
// ventana; de vuelta al mismo campo (Escape, o una orden del menú que ya
// comprueba) o hacia otra ventana no es salir del campo.
class SalidaDeCampo : public QObject {
public:
    SalidaDeCampo(QMainWindow* ventana, std::function<void(QWidget*)> alSalir);
    ~SalidaDeCampo() override;
    void Vigila(QWidget* campo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FocoCambiado(QWidget* antes, QWidget* ahora);

    QMainWindow* ventana_;
    std::function<void(QWidget*)> alSalir_;
    // Campo desde el que la tecla Alt llevó el foco a la barra de menús.
    QPointer<QWidget> campoAntesDeLaBarra_;
};
