#pragma once
// Contenido de la memoria de cálculo (ventana TCalculos), calculado sin
// ventanas a partir del registro y de los textos de la ventana principal.
//
// CalculaInforme hace todo lo que la ventana muestra: el cálculo y su aviso,
// los textos de cotas que guarda el registro, el croquis y la fórmula que se
// eligen, el texto y la visibilidad de cada etiqueta y la búsqueda de la
// altura de relleno válida. La ventana solo lo pone en pantalla; la salida por
// línea de órdenes lo escribe tal cual.

#include "engine/altura_valida.h"
#include "project/datos_calculo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Lo que la memoria lee de la ventana principal.
struct TextosVentanaPrincipal {
    std::vector<std::string> Obra;    // líneas de MObra
    std::vector<std::string> Seccion; // líneas de MSeccion
    std::vector<std::string> Cliente; // líneas de MCliente
    std::string Relleno;              // texto mostrado en ComboRelleno
    std::string Base;                 // texto mostrado en ComboBase
    std::string Trafico;              // texto mostrado en ComboTrafico
};

struct EtiquetaInforme {
    std::string texto;
    bool visible = true;
};

// El mensaje del cálculo al mostrarse la memoria. Con botones MensajeSiNo es la
// pregunta del aviso de la regla del menor valor; con MensajeOk, un aviso o un
// error del cálculo.
struct MensajeInforme {
    std::string texto;
    std::string titulo;
    int botones = 0;
    int respuesta = 0; // la que dio quien contestó
};

struct ContenidoInforme {
    // Por nombre de control: LVersion, LInstalacion, LRelleno, LBase, Lh1r, Lh2r,
    // LDde, LDdi, LDEs, LDhr, LDh1r, LDH2r, LDa, LDb, LDc, LDC2, Lc1, LTalud,
    // LResguardo, LDFap, LDgamma, LDLambda, LDH0_1, LDH0, LDQ1, LTrafico, LDQ2,
    // LPuntual, LDQ3, LSup, LDQ4, LDQtotal, LDCarga, LDres, LDhrMax.
    std::map<std::string, EtiquetaInforme> Etiquetas;
    // Líneas de los tres cuadros de texto de los datos de la obra.
    std::vector<std::string> DObra;
    std::vector<std::string> DSeccion;
    std::vector<std::string> DCLiente;
    std::string Esquema; // "IZanja", "ITerraplen" o "IZanjaTerraplenada"
    std::string Formula; // "Formula1" a "Formula5"
    // El mensaje mostrado al calcular, si lo hubo.
    std::optional<MensajeInforme> Aviso;

    // La etiqueta del nombre dado; std::out_of_range si no es de la memoria.
    const EtiquetaInforme& operator[](const std::string& nombre) const;
};

// Geometría del apoyo que dan las cotas de la memoria (m): la altura a del
// apoyo sobre el punto más bajo del tubo, el espesor c de la cama en suelo y en
// roca (en terraplén, mínimos) y, en terraplén con una clase de apoyo, la
// anchura mínima de la excavación. Sin a ni anchura cuando el apoyo no es de la
// instalación, y nada de eso con un factor escrito a mano.
struct GeometriaApoyo {
    bool terraplen = false;
    std::optional<long double> a;
    std::optional<long double> bMinima; // terraplén: b >= bMinima
    long double cSuelo = 0.0L;
    long double cRoca = 0.0L;
    std::optional<long double> cClaseA; // terraplén clase A: c >= 0.25·Di, en cualquier cimiento
    bool sobreFondo = false;            // zanja, tubo sobre el fondo (apoyo 13): c = 0
};
GeometriaApoyo GeometriaDelApoyo(const DatosCalculo& d);

// Nombres de las etiquetas de ContenidoInforme::Etiquetas, de arriba abajo.
const std::vector<std::string>& NombresEtiquetasInforme();

// Contesta al mensaje del cálculo: recibe texto, título y juego de botones
// (MensajeOk o MensajeSiNo, de project/interaccion.h) y devuelve el resultado.
using RespuestaMensaje =
    std::function<int(const std::string& texto, const std::string& titulo, int botones)>;

// Calcula la memoria. Deja el registro como lo deja el cálculo de la clase,
// con los cuatro textos de cotas (ValorA, ValorB, ValorC, ValorC2) y
// AvisoComparacion según la respuesta a la pregunta del aviso.
ContenidoInforme CalculaInforme(DatosCalculo& d, const TextosVentanaPrincipal& textos,
                                const RespuestaMensaje& responde);

// Texto de LDhrMax: la mayor altura de relleno para la que se mantiene la
// clase de la carga de cálculo C1 (AlturaValida, engine/altura_valida.h), como
// "(Válido para hr <=13.4 m.)", o "(Válido para hr superiores a 1000 m.)"
// cuando la búsqueda no la encuentra. Deja el registro como lo encontró.
std::string BuscaAlturaValida(DatosCalculo& d, long double C1);
// La misma búsqueda con otra sonda en lugar de la de la memoria (CargaSonda).
std::string BuscaAlturaValida(DatosCalculo& d, long double C1, const SondaCarga& sonda);

// Texto de LDhrMax de una altura válida ya buscada.
std::string TextoAlturaValida(const std::optional<long double>& altura);
