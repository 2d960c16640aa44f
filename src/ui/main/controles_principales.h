#pragma once
// Los controles de la ventana principal y su sitio: textos fijos, campos,
// desplegables, cuaderno con sus dibujos, paneles, orden del teclado y
// contextos de ayuda; y las opciones del menú. Nada de lo que hacen: eso lo
// une la ventana (ventana_principal.h) con su modelo (modelo_principal.h).

class ImagenVectorial;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class ControlesPrincipales {
public:
    // Tamaño del área de cliente bajo el menú; los controles no se mueven de su
    // sitio aunque el usuario cambie el tamaño de la ventana.
    static constexpr int AnchoCliente = 634;
    static constexpr int AltoCliente = 446;

    // Áreas de texto, cada una un CuadroTexto (cuadro_texto.h).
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

    // Menús (menu_principal.h).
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
    // Crea los controles en su sitio sobre el lienzo, que toma el tamaño del
    // área de cliente.
    void CreaControles(QWidget* lienzo);
    // Coloca el dibujo a la izquierda de la página y el campo propio de la
    // página a su derecha (cuando la página ya tiene su sitio en el cuaderno).
    void ColocaPagina(QWidget* pagina);

private:
    QWidget* lienzo_ = nullptr;
};
