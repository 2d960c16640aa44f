#pragma once
// Ventana principal: entrada de los datos de un cálculo.
//
// Es la unión de sus controles (controles_principales.h) con su modelo
// (modelo_principal.h), en los dos sentidos: lo que el usuario cambia en un
// control va al modelo, que ejecuta los manejadores; lo que el modelo cambia
// se pone en los controles. Un texto puesto con setText en un campo cuenta como
// escrito en el campo del modelo, así que su manejador corre cuando el texto
// cambia. Escribir desde el programa la caja de diámetros, la elección de un
// desplegable o la página del cuaderno no ejecuta ningún manejador.

#include "project/datos_calculo.h"
#include "ui/main/controles_principales.h"
#include "ui/main/modelo_principal.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <string>
#include <vector>

class CuadroTexto;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class FiltroAtajosMenu;
class SalidaDeCampo;

class TForm1 : public QMainWindow, public ControlesPrincipales, private VistaModelo {
    Q_OBJECT
public:
    // Crea la ventana sobre el registro dado, que su modelo guarda y pasa a cada
    // orden y cada ventana que abre: ValoresIniciales, PintaVariables y
    // ValoresIniciales otra vez, de modo que empieza sin modificar.
    explicit TForm1(DatosCalculo& datos, QWidget* padre = nullptr);
    ~TForm1() override;

    // Los textos, las áreas y los manejadores de la ventana, sin controles; el
    // fichero de datos, los diálogos y las órdenes trabajan sobre él.
    ModeloPrincipal& Modelo() { return modelo_; }
    const ModeloPrincipal& Modelo() const { return modelo_; }

    // Avisos de espesor mínimo y de resguardo lateral (también al salir de EditEs
    // y de EditB).
    void CompruebaEs();
    void CompruebaB();

    // Línea de estado al pie: el resultado del cálculo con los datos tal como
    // están (TextoLineaEstado, linea_estado.h), al día tras cada cambio.
    QLabel* LEstado = nullptr;
    void ActualizaEstado();

    // Rehace al final del menú "&Archivo" las opciones de los ficheros
    // recientes (ficheros_recientes.h), "Reciente1" a "Reciente8"; el menú lo
    // hace cada vez que se abre.
    void ActualizaRecientes();

    // Abre el fichero de datos soltado sobre la ventana (o sobre cualquiera de
    // sus controles) como "A&brir fich. datos", con las mismas preguntas.
    void AbreSoltado(const std::string& ruta);

    // El control de un área de texto.
    QPlainTextEdit* Area(AreaTexto area) const;

    // Ventana de presentación que se muestra modal, delante de esta, la primera
    // vez que esta se muestra; después de cerrarse se destruye.
    void PonPresentacion(QDialog* presentacion);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Con cambios sin guardar, pregunta antes (PuedeSalir, ordenes_archivo.h).
    void closeEvent(QCloseEvent* evento) override;

private:
    // VistaModelo
    void CampoCambiado(Campo campo) override;
    void AreaCambiada(AreaTexto area) override;
    void LineaAnadida(AreaTexto area) override;
    void EstadoCambiado() override;
    void AreasAlPrincipio() override;
    void CambioTerminado() override;
    // Pone en sus controles las áreas con líneas añadidas que aún no muestran.
    void MuestraLineasAnadidas();

    void Une();
    void UneMenus();
    // La primera vez que se muestra: coloca las páginas y pone delante la presentación.
    void AlMostrarse();
    QLineEdit* Linea(Campo campo) const;
    CuadroTexto* Cuadro(AreaTexto area) const;

    ModeloPrincipal modelo_;
    QPointer<QDialog> presentacion_;
    FiltroAtajosMenu* filtroAtajos_ = nullptr;
    QObject* filtroSoltar_ = nullptr;
    std::vector<QAction*> recientes_;
    SalidaDeCampo* salidaDeCampo_ = nullptr;
    // Áreas con líneas añadidas que su control aún no muestra, y si ya hay una
    // vuelta del bucle de eventos pedida para mostrarlas.
    std::array<bool, 3> lineasPendientes_{};
    bool muestraPedida_ = false;
};
