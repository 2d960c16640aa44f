#pragma once
// Punto único por el que pasan las cajas de mensaje y de error: las que muestra
// el registro al leer un fichero de datos y todas las de las capas de encima.
// El programa instala la implementación de Qt; el uso por lotes y las pruebas,
// una que contesta sin persona. Los diálogos de ficheros, de impresión, de
// formulario y el visor de ayuda son de las ventanas (ui/comun/interaccion_ventanas.h).

#include <string>

// Juegos de botones de Mensaje.
inline constexpr int MensajeOk = 0;
inline constexpr int MensajeOkCancelar = 1;
inline constexpr int MensajeSiNo = 4;
// Pregunta de guardar antes de salir: "Guardar" (ResultadoSi), "No guardar"
// (ResultadoNo) y "Cancelar" (ResultadoCancelar, también al cerrar la caja).
inline constexpr int MensajeGuardarNoGuardarCancelar = 3;

// Resultados de Mensaje y de los diálogos de error.
inline constexpr int ResultadoOk = 1;
inline constexpr int ResultadoCancelar = 2;
inline constexpr int ResultadoSi = 6;
inline constexpr int ResultadoNo = 7;

// Títulos de las cajas de mensaje.
inline constexpr const char* TituloAtencion = "¡¡ Atención !!";
inline constexpr const char* TituloAviso = "Aviso";
inline constexpr const char* TituloAtencionCalculo = "¡ Atención !";
inline constexpr const char* TituloAtencionImpresora = "Atención";

// Título de la aplicación (tarea del sistema, caja de error estándar).
inline constexpr const char* TituloAplicacion = "Cálculo Mecánico Tubos UNE 127 010";
inline constexpr const char* TextoVersion = "Versión 1.7";

class Interaccion {
public:
    virtual ~Interaccion() = default;

    // Caja modal sin icono con el texto, el título y los botones dados; devuelve
    // el código del botón pulsado.
    virtual int Mensaje(const std::string& texto, const std::string& titulo, int botones) = 0;

    // Caja de error estándar de la aplicación: icono de stop, título de la
    // aplicación y un botón OK (p. ej. "Floating point overflow").
    virtual void ErrorEstandar(const std::string& texto) = 0;

    // Diálogo de error de la lectura de ficheros: icono de error, título "Error";
    // con soloCancelar un único botón Cancel, si no OK y Cancel. Devuelve
    // ResultadoOk o ResultadoCancelar.
    virtual int DialogoError(const std::string& texto, bool soloCancelar) = 0;
};

// La interacción en uso. Sin ninguna instalada lanza std::logic_error.
Interaccion& Dialogos();
// Instala la interacción (nullptr la retira). No toma posesión.
void PonInteraccion(Interaccion* interaccion);

// Atajo de Dialogos().Mensaje.
int Mensaje(const std::string& texto, const std::string& titulo, int botones);
