#pragma once
// Ventana principal: entrada de los datos de un cálculo.
//
// Cada campo de una línea ejecuta su manejador cada vez que cambia su texto,
// tanto si lo escribe el usuario como si lo escribe el programa con setText (un
// texto igual al que ya muestra no ejecuta nada): los diálogos y el fichero de
// datos escriben así los valores en los campos y dejan que los manejadores los
// guarden en el registro y los propaguen. Escribir desde el programa la caja de
// diámetros, la elección de un desplegable o la página del cuaderno no ejecuta
// ningún manejador (PonTextoDiametro, setCurrentIndex de los desplegables,
// PonPagina); solo los cambios del usuario lo hacen.

#include "project/datos_calculo.h"
#include "project/fichero_datos.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <string>
#include <vector>

class ImagenVectorial;
class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TForm1 : public QMainWindow, public VentanaFichero {
    Q_OBJECT
public:
    // Crea la ventana sobre el registro Datos(): ValoresIniciales, PintaVariables
    // y ValoresIniciales otra vez, de modo que empieza sin modificar.
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    // VentanaDatos
    void VaciaTextos() override;
    void PonTitulo(const std::string& titulo) override;

    // VentanaFichero. Las líneas de las áreas de texto van en UTF-8; un área
    // vacía no tiene ninguna. Todo cambio de un área, también los de AnadeLinea,
    // VaciaTexto y PonLineasTexto, pasa por su manejador y pone Modificado.
    std::vector<std::string> LineasTexto(AreaTexto area) const override;
    void VaciaTexto(AreaTexto area) override;
    void AnadeLinea(AreaTexto area, const std::string& linea) override;
    void PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas) override;
    // Lleva las tres áreas a su primera línea.
    void SubeTextosAlPrincipio() override;
    // Muestra todo el registro en los controles. Los campos cuyo texto cambia
    // ejecutan su manejador, así que puede dejar Modificado a true.
    void PintaVariables() override;
    // Lqt := carga de tráfico de Di, hr y el vehículo elegido, con " kN/m".
    void MuestraCargaTrafico();
    // Avisos de espesor mínimo y de resguardo lateral (también al salir de EditEs
    // y de EditB).
    void CompruebaEs();
    void CompruebaB();

    // El control de un área de texto.
    QPlainTextEdit* Area(AreaTexto area) const;

    // Escribe la caja de diámetros sin ejecutar su manejador.
    void PonTextoDiametro(const QString& texto);
    // Cambia la página del cuaderno sin ejecutar su manejador.
    void PonPagina(int pagina);

    // Ventana de presentación que se muestra modal, delante de esta, la primera
    // vez que esta se muestra; después de cerrarse se destruye.
    void PonPresentacion(QDialog* presentacion);

    // Áreas de texto (como mucho 400 caracteres cada una).
    QPlainTextEdit* MObra;
    QPlainTextEdit* MSeccion;
    QPlainTextEdit* MCliente;

    // Cuaderno de tipos de instalación: páginas "ZANJA", "TERRAPLEN" y
    // "ZANJA TERRAPLENADA", en el orden de TipoInstalacion.
    QTabWidget* TabbedNotebook1;
    QWidget* PaginaZanja;
    QWidget* PaginaTerraplen;
    QWidget* PaginaZanjaTerraplenada;
    ImagenVectorial* ImagenZanja;
    ImagenVectorial* ImagenTerraplen;
    ImagenVectorial* ImagenZanjaTerraplenada;

    QFrame* PanelTubo;
    QComboBox* EditDi; // caja editable con los diámetros del catálogo, en mm
    QLineEdit* EditEs;
    QLineEdit* EditDe; // solo lectura
    QFrame* PanelAltura;
    QLineEdit* EditHr;
    QLineEdit* EditH1r; // página "TERRAPLEN"
    QLineEdit* EditH2r; // página "ZANJA TERRAPLENADA"
    QFrame* PanelB;     // oculto con TERRAPLEN
    QLineEdit* EditB;
    QPushButton* Button1; // "Obtener"
    QFrame* PanelApoyo;
    QLineEdit* EFap;
    QPushButton* Button2; // "Predefinidos"
    QFrame* PanelBase;
    QComboBox* ComboBase;

    QComboBox* ComboRelleno;
    QFrame* PanelRellenoUsuario;
    QLineEdit* EditFi1;
    QLineEdit* EditFi;
    QLineEdit* EditGamma;
    QFrame* PanelNoRellenoUsuario;
    QLabel* LLambdami;
    QLabel* LPeso;

    QFrame* PanelPuntual;
    QLineEdit* EditQp;
    QLineEdit* EditD;
    QFrame* PanelSuperficie;
    QLineEdit* EditQs;
    QFrame* PanelTrafico;
    QLabel* Lqt;
    QComboBox* ComboTrafico;

    // Menús, con sus órdenes conectadas.
    QMenu* Archivo1;
    QAction* Abrir;
    QAction* LimpiarDatos1;
    QAction* Guardar;
    QAction* Guardarcomo1;
    QAction* Imprimir1; // "&Especificar impresora"
    QAction* Salir1;
    QMenu* Clculos1;
    QAction* Calculartodo;
    QAction* Calcular1;
    QAction* MemoriadeClculo1;
    QMenu* Interrogacion1; // " &?"
    QAction* Acercade1;
    QAction* Ayuda1;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CreaControles();
    void CreaMenus();
    void ColocaPagina(QWidget* pagina);
    void MuestraPanelesRelleno();
    void PasoTerraplen();
    // Aviso del campo de espesor o de anchura que el foco acaba de dejar.
    void CompruebaAlSalir(QWidget* campo);
    // El foco deja la barra de menús, adonde lo llevó la tecla Alt desde uno de
    // esos campos.
    void SalidaPorLaBarraDeMenus(QWidget* antes, QWidget* ahora);

    void EditDiChange(const QString& texto);
    void EditEsChange(const QString& texto);
    void EditHrChange(const QString& texto);
    void EditH1rChange(const QString& texto);
    void EditBChange(const QString& texto);
    void EFapChange(const QString& texto);
    void ComboBaseChange(int indice);
    void ComboRellenoChange(int indice);
    void ComboTraficoChange(int indice);
    void TabbedNotebook1Change(int indice);

    // Órdenes del menú "&Archivo" (ui/main/ordenes_archivo.h).
    void AbrirClick();
    void GuardarClick();
    void Guardarcomo1Click();
    void LimpiarDatos1Click();
    void Imprimir1Click();

    QWidget* lienzo_ = nullptr;
    QPointer<QDialog> presentacion_;
    bool mostrada_ = false;
    // Campo de espesor o de anchura desde el que la tecla Alt llevó el foco a la
    // barra de menús.
    QPointer<QWidget> campoAntesDeLaBarra_;
    // Hace que los atajos del menú manden sobre las teclas propias de los campos.
    QObject* filtroAtajos_ = nullptr;
    // Por área: contiene una sola línea, vacía, puesta por AnadeLinea. El
    // control no la distingue de un área sin líneas; la línea siguiente va
    // detrás de ella.
    std::array<bool, 3> lineaVaciaSola_{};
};

// La ventana principal del programa (la última creada), o nullptr si no hay.
TForm1* Form1();
