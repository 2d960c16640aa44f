#pragma once
// Registro y textos de la ventana principal de las pruebas de la memoria de
// cálculo (ventana, contenido e impresión) y de la memoria en PDF.

#include "project/datos_calculo.h"
#include "ui/report/contenido_informe.h"

#include <string>
#include <vector>

// Registro recién iniciado con un tubo de 600 mm (Es 75 mm, De 0.75) en zanja de
// 1 m con 2 m de relleno de arena arcillosa y Fap 2.2.
inline DatosCalculo ZanjaDe600()
{
    DatosCalculo d;
    ValoresIniciales(d, nullptr);
    d.Di = 0.6L;
    d.Es = 0.075L;
    d.De = 0.75L;
    d.hr = 2;
    d.b = 1;
    d.Fap = 2.2L;
    return d;
}

// Los textos de la ventana principal con esa obra, sección y cliente, y los de
// las listas de relleno, base y tráfico del registro.
inline TextosVentanaPrincipal TextosDe(const DatosCalculo& d, std::vector<std::string> obra,
                                       std::vector<std::string> seccion = {},
                                       std::vector<std::string> cliente = {})
{
    TextosVentanaPrincipal t;
    t.Obra = std::move(obra);
    t.Seccion = std::move(seccion);
    t.Cliente = std::move(cliente);
    t.Relleno = TextosRelleno[d.TipoRelleno];
    t.Base = TextosBase[d.TipoBase];
    t.Trafico = TextosTrafico[d.TipoTrafico];
    return t;
}
