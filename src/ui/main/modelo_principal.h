#pragma once
// Lo que la ventana principal muestra y hace, sin ningún control: los textos de
// sus campos, las líneas de sus tres áreas de texto, la elección de sus
// desplegables y de su cuaderno, las etiquetas calculadas y el título, sobre
// el registro. Aquí corren los manejadores de los campos.
//
// Regla de los cambios: el manejador de un campo corre cada vez que cambia su
// texto, lo escriba el usuario o el programa (Escribe); escribir el texto que
// el campo ya tiene no ejecuta nada. Escribir desde el programa la caja de
// diámetros (PonTextoDiametro), la elección de un desplegable o la página del
// cuaderno (PonPagina) no ejecuta ningún manejador: solo las elecciones del
// usuario (Escribe en la caja de diámetros, Elige...) lo hacen.
//
// Cada cambio del usuario es todo o nada: si un número se sale del rango de
// Real48, la caja de error estándar muestra "Floating point overflow" y el
// registro, los demás campos, las áreas y lo que se ve quedan como antes del
// cambio; el campo escrito conserva su texto.
//
// La ventana (o quien la sustituya, como el uso por lotes) se entera de cada
// cambio por VistaModelo y lo pone en sus controles.

#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "ui/dialogs/campos_principales.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TextosVentanaPrincipal;

// Los campos de una línea, con su manejador cada uno salvo De (solo lectura).
enum class Campo { Di, Es, De, Hr, H1r, H2r, B, Fap, Fi, Fi1, Gamma, Qp, D, Qs };
inline constexpr int NumeroCampos = 14;

// Lo que cambia a la vista.
class VistaModelo {
public:
    virtual ~VistaModelo() = default;
    virtual void CampoCambiado(Campo campo) = 0;
    virtual void AreaCambiada(AreaTexto area) = 0;
    // Una línea más al final del área (la lectura de un fichero las añade de
    // una en una): la vista puede esperar para mostrar juntas las que lleguen
    // seguidas, pero las muestra antes del AreaCambiada o del AreasAlPrincipio
    // siguientes.
    virtual void LineaAnadida(AreaTexto area) = 0;
    // Desplegables, página del cuaderno, paneles, etiquetas calculadas o título.
    virtual void EstadoCambiado() = 0;
    // Las tres áreas vuelven a su primera línea.
    virtual void AreasAlPrincipio() = 0;
    // Acaba un cambio entero (el del usuario en un campo, un desplegable o el
    // cuaderno, o PintaVariables), hecho o devuelto a como estaba.
    virtual void CambioTerminado() {}
};

class ModeloPrincipal : public VentanaFichero, public CamposPrincipales {
public:
    // Sobre el registro dado; no lo toca (quien crea la ventana sigue con
    // ValoresIniciales y PintaVariables).
    explicit ModeloPrincipal(DatosCalculo& d);

    void PonVista(VistaModelo* vista) { vista_ = vista; }
    DatosCalculo& Registro() { return d_; }

    // El aviso de tráfico sin calcular de "Calcular" está activado: desde que
    // se crea la ventana hasta que se contesta "No", y otra vez tras "&Limpiar
    // Datos", como los avisos del registro. Abrir un fichero no lo cambia.
    bool AvisoTrafico = true;

    // --- Campos ---
    const std::string& Texto(Campo campo) const { return m_.textos[Indice(campo)]; }
    // Escribe el texto del campo, con cada "," cambiada por "." (ComaComoPunto);
    // su manejador corre si el texto cambia.
    void Escribe(Campo campo, const std::string& texto);
    // Escribe la caja de diámetros sin ejecutar su manejador.
    void PonTextoDiametro(const std::string& texto);
    // CamposPrincipales: lo que escriben los diálogos auxiliares.
    void PonTexto(CampoPrincipal campo, const std::string& texto) override;

    // --- Desplegables y cuaderno ---
    // Índice mostrado de cada desplegable (-1 si el registro tenía uno fuera de la lista).
    int Base() const { return m_.base; }
    int Relleno() const { return m_.relleno; }
    int Trafico() const { return m_.trafico; }
    int Pagina() const { return m_.pagina; }
    // Elecciones del usuario, con sus manejadores.
    void EligeBase(int indice);
    void EligeRelleno(int indice);
    void EligeTrafico(int indice);
    void EligePagina(int indice);
    // Cambia la página del cuaderno sin ejecutar su manejador.
    void PonPagina(int pagina);

    // --- Lo demás que se ve ---
    bool PanelBVisible() const { return m_.panelB; }
    bool PanelUsuarioVisible() const { return m_.rellenoUsuario; }
    const std::string& TextoLambdaMi() const { return m_.lambdaMi; }
    const std::string& TextoPeso() const { return m_.peso; }
    const std::string& TextoCargaTrafico() const { return m_.cargaTrafico; }
    const std::string& Titulo() const { return titulo_; }

    // --- Áreas de texto ---
    // El usuario cambió el texto del área (líneas separadas por '\n'): pone Modificado.
    void PonTextoArea(AreaTexto area, const std::string& texto);
    // El texto del área con sus líneas separadas por '\n'.
    std::string TextoArea(AreaTexto area) const;

    // Lo que la memoria lee de la ventana: las líneas de las áreas y los textos
    // mostrados de los desplegables.
    TextosVentanaPrincipal TextosMemoria() const;

    // VentanaDatos
    void VaciaTextos() override;
    void PonTitulo(const std::string& titulo) override;
    // VentanaFichero. Todo cambio de un área pone Modificado. Las líneas se
    // guardan tal cual, sin límite de largo: el límite es de lo que escribe el
    // usuario.
    std::vector<std::string> LineasTexto(AreaTexto area) const override;
    void VaciaTexto(AreaTexto area) override;
    void AnadeLinea(AreaTexto area, const std::string& linea) override;
    void PonLineasTexto(AreaTexto area, const std::vector<std::string>& lineas) override;
    void SubeTextosAlPrincipio() override;
    // Muestra todo el registro. Los campos cuyo texto cambia ejecutan su
    // manejador, así que puede dejar Modificado a true. Si un número se sale
    // del rango, todo queda como antes de empezar y el error sigue hacia quien
    // llama (sin caja).
    void PintaVariables() override;

    // Lqt := carga de tráfico de Di, hr y el vehículo elegido, con " kN/m".
    void MuestraCargaTrafico();

private:
    static std::size_t Indice(Campo c) { return static_cast<std::size_t>(c); }

    // Lo que se ve, salvo el título.
    struct Mostrado {
        std::array<std::string, NumeroCampos> textos;
        std::array<std::vector<std::string>, 3> areas;
        int base = 0, relleno = 0, trafico = 0, pagina = 0;
        bool panelB = true;
        bool rellenoUsuario = false;
        std::string lambdaMi, peso, cargaTrafico;
    };
    // Lo que un cambio puede tocar, para devolverlo si falla.
    struct Estado {
        DatosCalculo datos;
        Mostrado mostrado;
    };
    Estado Guarda() const;
    void Devuelve(const Estado& e);

    // Ejecuta un cambio todo o nada. El más externo guarda el estado; si un
    // número se sale del rango, lo devuelve y muestra la caja de error
    // estándar, o con relanza deja seguir el error sin caja.
    template <class F>
    void Cambio(F&& cambio, bool relanza = false);

    // Elección del usuario en un desplegable: el índice mostrado y el del
    // registro, lo que sigue a la elección y Modificado.
    template <class F>
    void Elige(int& mostrado, std::uint8_t& guardado, int indice, F&& despues);
    void PonCampo(Campo campo, const std::string& texto);
    void Manejador(Campo campo);
    void Muestra(Campo campo, Real48 valor);
    void MuestraPanelesRelleno();
    void PasoTerraplen();
    void Avisa();
    void Termina();

    DatosCalculo& d_;
    VistaModelo* vista_ = nullptr;
    Mostrado m_;
    std::string titulo_;
    int profundidad_ = 0;
};
