// La memoria en PDF: sus números salen de los valores del cálculo (los de la
// memoria de la ventana), cada cuenta se rehace con los números impresos y con
// las fórmulas, y el PDF leído con pdftotext -bbox-layout lo lleva todo, sin
// páginas casi vacías, con la cabecera y el pie en los bordes.
#include "ui/memoria/contenido_memoria.h"
#include "ui/memoria/memoria_pdf.h"

#include "comun/expresion_prueba.h"
#include "comun/informe_prueba.h"
#include "comun/palabras_pdf.h"
#include "comun/registros_resultados.h"
#include "engine/apoyo_terraplen.h"
#include "engine/curvas_carga.h"
#include "project/formato.h"
#include "project/interaccion.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

TextosVentanaPrincipal Textos(const DatosCalculo& d)
{
    return TextosDe(d, {"Colector de prueba", "tramo 2"}, {"Sección S-1"}, {"Ayuntamiento"});
}

struct Caso {
    const char* nombre;
    DatosCalculo d;
};

// Una instalación de cada tipo a cada lado de su plano de igual asiento, con
// las cargas puntual y de sobrecarga, la regla de la menor de los dos lados y
// un relleno definido por el usuario.
std::vector<Caso> Casos()
{
    std::vector<Caso> c;
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    d.TipoApoyo = 5;
    d.qp = 5;
    d.D = 1;
    d.qs = 1;
    c.push_back({"zanja", d});
    d.b = 3;
    d.De = 0.8L;
    d.hr = 3;
    c.push_back({"zanja ancha: rige el terraplén", d});
    d.TipoRelleno = DefinidoPorUsuario;
    d.fi = 31;
    d.fi1 = 17;
    d.gamma = 18.7L;
    d.b = 1.3L;
    c.push_back({"zanja con relleno definido por el usuario", d});

    PonTerraplen(d);
    d.TipoApoyo = 0;
    d.Fap = FactorApoyoTerraplen(d.n, d.hr, d.De, 1);
    d.qs = 0.5L;
    c.push_back({"terraplén sobre el plano", d});
    d.hr = 0.9L;
    d.Fap = FactorApoyoTerraplen(d.n, d.hr, d.De, 1);
    d.qp = 3;
    d.D = 0.5L;
    c.push_back({"terraplén bajo el plano", d});

    PonZanjaTerraplenada(d);
    d.Fap = 1.9L;
    d.TipoApoyo = 10;
    d.qs = 2;
    c.push_back({"zanja terraplenada sobre su plano", d});
    d.hr = 1.6L;
    c.push_back({"zanja terraplenada bajo su plano", d});
    d.b = 4;
    d.hr = 3;
    c.push_back({"zanja terraplenada: rige el terraplén", d});
    return c;
}

// Las partes de una línea entre " = ", sin el texto que sigue a ": " en cada
// una ("28.876 kN/m: rige la carga en zanja." da "28.876 kN/m") ni el prefijo
// que acaba en ": " de la primera ("Para hr > ho: Ct" da "Ct").
QStringList Partes(const QString& linea)
{
    QStringList p = linea.split(" = ");
    for (int i = 0; i < p.size(); ++i) {
        if (i == 0 && p[i].contains(": "))
            p[i] = p[i].section(": ", -1);
        else if (i > 0 && p[i].contains(": "))
            p[i] = p[i].section(": ", 0, 0);
    }
    return p;
}

// El número de un resultado, solo o seguido de su unidad ("28.876 kN/m",
// "1.18 m (plano…)"); nada si es una cuenta ("1.5 · 9.8 · P").
std::optional<QString> NumeroDelante(const QString& s)
{
    const auto m = QRegularExpression("^-?[0-9]+(\\.[0-9]+)?(?=$| \\pL)").match(s.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(0);
}

// v escrito con los decimales de `escrito` (FormatoReal: 3 como mínimo) es `escrito`.
bool DaElEscrito(long double v, const QString& escrito)
{
    const int dec = std::max(3, ExpresionPrueba::Decimales(escrito));
    const long double mitad = 0.5L * std::pow(10.0L, -dec);
    return std::fabs(v - escrito.toDouble()) <= mitad * (1 + 1e-6L) + 1e-12L;
}

struct Comprobadas {
    int cuentas = 0;                 // sustituciones rehechas con los números impresos
    std::set<QString> formulas;      // nombres cuyas fórmulas se rehicieron con los datos
    std::vector<std::string> fallos; // líneas que no dan su resultado
};

// Rehace cada cuenta de las cargas de la memoria: cada sustitución con sus
// números impresos, y cada fórmula con los datos del registro y los valores
// impresos antes (Cz, ho, qz...), contra el resultado que la memoria imprime.
Comprobadas RehazCuentas(const ContenidoMemoria& m)
{
    const DatosCalculo& d = m.registro;
    // Los datos y las cargas, del registro; lo demás (Cz, ho, c, he, qz...),
    // lo que la memoria imprime antes.
    const std::map<QString, long double> registro = {
        {"λμ'", d.LambdaMi}, {"γ", d.gamma},        {"hr", d.hr},        {"b", d.b},
        {"De", d.De},        {"Di", d.Di},          {"Fap", d.Fap},      {"P", d.qp},
        {"D", d.D},          {"S", d.qs},           {"qr", d.qr},        {"qt", d.qTrafico},
        {"qp", d.qPuntual},  {"qs", d.qSuperficie}, {"Qtotal", d.qtotal}};
    std::map<QString, long double> valores = registro;
    const auto anota = [&registro](std::map<QString, long double>& v, const QString& nombre,
                                   long double x) {
        if (!registro.count(nombre))
            v[nombre] = x;
    };
    std::vector<QString> lineas;
    for (const CargaMemoria& c : m.cargas)
        for (const std::string& l : c.lineas)
            lineas.push_back(QString::fromStdString(l));
    Comprobadas r;
    const auto falla = [&r](const QString& linea, const std::string& por) {
        r.fallos.push_back(linea.toStdString() + "  [" + por + "]");
    };
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const QStringList p = Partes(lineas[i]);
        if (p.size() < 2)
            continue;
        const QString cabeza = p[0].trimmed();
        const auto resultado = NumeroDelante(p.back());
        if (resultado) {
            for (int k = 1; k + 1 < p.size(); ++k) {
                if (const auto v = ExpresionPrueba::Evalua(p[k])) {
                    ++r.cuentas;
                    if (!DaElEscrito(*v, *resultado))
                        falla(lineas[i], "cuenta: " + std::to_string(double(*v)));
                } else if (const auto f = ExpresionPrueba::Evalua(p[k], valores)) {
                    r.formulas.insert(cabeza);
                    if (!DaElEscrito(*f, *resultado))
                        falla(lineas[i], "fórmula: " + std::to_string(double(*f)));
                }
            }
            anota(valores, cabeza, resultado->toDouble());
            continue;
        }
        // qr(hr + he) es la carga del relleno a otra altura: se comprueba por
        // su valor impreso, en la resta de qs.
        if (p.back().contains("qr(")) {
            continue;
        }
        // Una fórmula sin números: su resultado es el de la primera línea
        // siguiente del mismo nombre, y sus nombres valen lo impreso hasta ahí.
        std::map<QString, long double> hastaAhi = valores;
        for (std::size_t j = i + 1; j < lineas.size(); ++j) {
            const QStringList q = Partes(lineas[j]);
            const auto rj = q.size() >= 2 ? NumeroDelante(q.back()) : std::nullopt;
            if (!rj)
                continue;
            if (q[0].trimmed() == cabeza) {
                const auto f = ExpresionPrueba::Evalua(p.back(), hastaAhi);
                if (!f) {
                    falla(lineas[i], "no se puede leer la fórmula");
                } else {
                    r.formulas.insert(cabeza);
                    if (!DaElEscrito(*f, *rj))
                        falla(lineas[i], "fórmula: " + std::to_string(double(*f)) + " frente a " +
                                             rj->toStdString());
                }
                break;
            }
            anota(hastaAhi, q[0].trimmed(), rj->toDouble());
        }
    }
    return r;
}

// pdftotext parte las líneas largas y junta palabras con blancos variables.
QString Junto(const QString& s)
{
    return QString(s).remove(QRegularExpression("\\s+"));
}

QString TextoPaginas(const std::vector<PaginaPdf>& paginas)
{
    QString t;
    for (const PaginaPdf& p : paginas)
        t += p.Texto() + "\n";
    return t;
}

} // namespace

TEST(CalculaMemoria, CadaCuentaSeRehaceConSusNumerosImpresosYConSuFormula)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const ContenidoMemoria m = CalculaMemoria(c.d, Textos(c.d));
        ASSERT_TRUE(m.valido);
        const Comprobadas r = RehazCuentas(m);
        for (const std::string& f : r.fallos)
            ADD_FAILURE() << f;
        QStringList nombres;
        for (const QString& f : r.formulas)
            nombres << f;
        SCOPED_TRACE(nombres.join(", ").toStdString());
        // Cada carga que actúa tiene su fórmula rehecha con los datos.
        for (const char* nombre : {"Qtotal", "qc"})
            EXPECT_TRUE(r.formulas.count(nombre)) << nombre;
        const bool zanja = c.d.TipoInstalacion != Terraplen;
        EXPECT_TRUE(r.formulas.count(zanja ? "qtr" : "qr"));
        EXPECT_TRUE(r.formulas.count("ho"));
        if (c.d.qp != 0) {
            EXPECT_TRUE(r.formulas.count("qp") && r.formulas.count("c"));
        }
        if (c.d.qs != 0) {
            EXPECT_TRUE(r.formulas.count(c.d.TipoInstalacion == Zanja ? "qs" : "he"));
        }
        EXPECT_GE(r.cuentas, 8);
    }
}

TEST(CalculaMemoria, LosNumerosSonLosDelCalculoYElRegistroNoCambia)
{
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        const DatosCalculo antes = c.d;
        const ContenidoMemoria m = CalculaMemoria(c.d, Textos(c.d), QDate(2026, 12, 24));
        EXPECT_TRUE(c.d == antes);

        DatosCalculo copia = c.d;
        const ContenidoInforme informe =
            CalculaInforme(copia, Textos(c.d), [](auto&&...) { return ResultadoSi; });
        for (const auto& [nombre, etiqueta] : informe.Etiquetas)
            EXPECT_EQ(m.informe[nombre].texto, etiqueta.texto) << nombre;
        ASSERT_EQ(m.cargas.size(), 6u);
        // Los resultados son los de la ventana, con la unidad bien escrita.
        EXPECT_EQ(m.cargas[0].resultado, informe["LDQ1"].texto.substr(4)); // sin "qr= "
        EXPECT_EQ(m.cargas[1].resultado, informe["LDQ2"].texto);
        EXPECT_EQ(m.cargas[2].resultado, informe["LDQ3"].texto);
        EXPECT_EQ(m.cargas[3].resultado, informe["LDQ4"].texto);
        EXPECT_EQ(m.cargas[4].resultado, informe["LDQtotal"].texto);
        EXPECT_EQ(m.cargas[5].resultado + "", FormatoReal(copia.CargaCalculo) + " kN/m²");
        EXPECT_EQ(" " + m.clase, informe["LDres"].texto);
        EXPECT_EQ(m.fichero, "sin guardar");
        EXPECT_EQ(m.fecha, "24/12/2026");

        // La tabla de clases y los gráficos, los de sus ventanas.
        DatosCalculo r = c.d;
        const ContenidoTablaResultados tabla = ContenidoResultados(r);
        std::size_t celdas = 0;
        for (const auto& fila : m.celdasTabla)
            for (const CeldaVisible& celda : fila) {
                ASSERT_LT(celdas, tabla.celdas.size());
                EXPECT_EQ(celda.texto, tabla.celdas[celdas].texto);
                EXPECT_EQ(celda.color, tabla.celdas[celdas++].color);
            }
        EXPECT_EQ(celdas, tabla.celdas.size());
        const CurvasCarga curvas = CalculaCurvasCarga(c.d);
        EXPECT_EQ(m.graficoCarga.series[0].puntos, GraficoCargaCalculo(curvas).series[0].puntos);

        // La celda marcada de la tabla por diámetros es el cálculo de los datos.
        const TablaDiametros& t = m.diametros;
        if (t.filaActual && t.columnaActual) {
            EXPECT_EQ(t.celdas[*t.filaActual][*t.columnaActual].carga, copia.CargaCalculo);
        }
    }
}

TEST(CalculaMemoria, ReglaDeLaMenorClaseYValidez)
{
    std::vector<Caso> casos = Casos();
    const ContenidoMemoria zanja = CalculaMemoria(casos[0].d, Textos(casos[0].d));
    EXPECT_EQ(zanja.formula, "Formula1");
    EXPECT_FALSE(zanja.regla);
    // Las dos cargas de la regla, siempre, y cuál rige.
    EXPECT_EQ(zanja.cargas[0].lineas.back(),
              "Regla de la menor: qr = mín(qz, qtr) = mín(28.876, 40.071) = 28.876 kN/m: rige "
              "la carga en zanja.");
    EXPECT_EQ(zanja.decisionClase,
              std::vector<std::string>{"qc = 63.938 kN/m² ≤ 90 kN/m², límite de la clase 90, y "
                                       "> 60 kN/m², límite de la clase 60: Clase 90."});
    EXPECT_NE(zanja.validez.find("Clase 90 válida para"), std::string::npos) << zanja.validez;
    ASSERT_EQ(zanja.avisos.size(), 1u);
    EXPECT_EQ(zanja.avisos[0], "Es recomendable mantener al menos 0.35 m. a ambos lados del tubo.");

    const ContenidoMemoria ancha = CalculaMemoria(casos[1].d, Textos(casos[1].d));
    ASSERT_TRUE(ancha.regla);
    EXPECT_EQ(*ancha.regla,
              "La carga del relleno la decide la regla de la menor: rige la instalación en "
              "TERRAPLÉN, con 66.313 kN/m, frente a 149.289 kN/m en ZANJA.");
    EXPECT_EQ(ancha.formula, "Formula3");

    // Una carga que se redondea al límite de su clase dice las cifras que la deciden.
    DatosCalculo limite = casos[0].d;
    limite.qp = 0;
    limite.qs = 0;
    limite.TipoTrafico = Ninguna;
    limite.Fap = 1; // qc = 28.876 · 1.5 / 0.6 = 72.19: se busca un Fap que dé 60.0004
    limite.Fap = Real48(28.8760553L * 1.5L / (0.6L * 60.0004L));
    const ContenidoMemoria l = CalculaMemoria(limite, Textos(limite));
    ASSERT_EQ(l.clase, "Clase 90");
    ASSERT_EQ(l.decisionClase.size(), 1u);
    EXPECT_NE(l.decisionClase[0].find("> 60 kN/m², límite de la clase 60"), std::string::npos)
        << l.decisionClase[0];
    EXPECT_EQ(l.decisionClase[0].find("qc = 60 kN/m²"), std::string::npos);
    // También la carga de cálculo y su cuenta, que van antes de la clase.
    const CargaMemoria& qc = l.cargas.back();
    ASSERT_EQ(qc.concepto, "Carga de cálculo (qc)");
    EXPECT_EQ(qc.resultado, "60.0004 kN/m²");
    EXPECT_NE(qc.lineas.back().find(") = 60.0004 kN/m²"), std::string::npos) << qc.lineas.back();
}

TEST(CalculaMemoria, UnCalculoQueFallaNoDaResultadosYNombraSuCausa)
{
    DatosCalculo sinFactor;
    PonZanja(sinFactor);
    sinFactor.qp = 5;
    sinFactor.D = 1;
    sinFactor.qs = 1;
    DatosCalculo sinAltura = sinFactor;
    sinAltura.hr = 0;
    sinAltura.Fap = 2.2L;
    DatosCalculo claseB;
    PonTerraplen(claseB); // n 0.7: la clase B no vale
    claseB.TipoApoyo = 1;
    claseB.Fap = 0;
    claseB.qs = 1;
    const struct {
        const char* nombre;
        DatosCalculo d;
        const char* causa;
    } casos[] = {{"Fap 0", sinFactor, "Fap = 0"},
                 {"hr 0", sinAltura, "hr = 0"},
                 {"terraplén de clase B con n 0.7", claseB, "clase B"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const ContenidoMemoria m = CalculaMemoria(c.d, Textos(c.d));
        EXPECT_FALSE(m.valido);
        // Ninguna cuenta da un resultado: cada una dice «sin resultado». Solo
        // las líneas de los datos acaban en un número.
        int sinResultado = 0;
        for (const CargaMemoria& carga : m.cargas)
            for (const std::string& l : carga.lineas) {
                const QString linea = QString::fromStdString(l);
                const QStringList p = Partes(linea);
                if (p.size() >= 2 && !linea.startsWith("con ") &&
                    !linea.contains("en superficie")) {
                    EXPECT_FALSE(NumeroDelante(p.back())) << l;
                }
                sinResultado += linea.contains("sin resultado");
            }
        EXPECT_GE(sinResultado, 6);
        EXPECT_TRUE(m.validez.empty()) << m.validez;
        ASSERT_FALSE(m.decisionClase.empty());
        EXPECT_NE(m.decisionClase[0].find("Sin clase"), std::string::npos);
        bool nombrada = false;
        for (const FilaMemoria& f : m.resumen)
            nombrada |= f.valor.find(c.causa) != std::string::npos;
        EXPECT_TRUE(nombrada) << c.causa;
    }
    // La fila de la clase B de la tabla de terraplén dice por qué da «error».
    const ContenidoMemoria t = CalculaMemoria(claseB, Textos(claseB));
    ASSERT_EQ(t.notasTabla.size(), 1u);
    EXPECT_NE(t.notasTabla[0].find("Clase B"), std::string::npos) << t.notasTabla[0];
    EXPECT_NE(t.notasTabla[0].find("0.6"), std::string::npos) << t.notasTabla[0];
    EXPECT_EQ(t.filasTabla[1], "Clase B (no se aplica: error)");
    EXPECT_EQ(t.filasTabla[0].rfind("Clase A (Fap = ", 0), 0u) << t.filasTabla[0];
}

TEST(CalculaMemoria, LaTablaPorDiametrosLlegaALaAlturaDelTubo)
{
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    for (const long double hr : {2.0L, 40.0L, 13.0L}) {
        d.hr = hr;
        const ContenidoMemoria m = CalculaMemoria(d, Textos(d));
        const TablaDiametros& t = m.diametros;
        ASSERT_FALSE(t.alturas.empty());
        EXPECT_GE(t.alturas.back(), hr - 1e-6L);
        EXPECT_LE(t.alturas.size(), 25u);
        ASSERT_TRUE(t.filaActual && t.columnaActual) << double(hr);
        EXPECT_EQ(t.celdas[*t.filaActual][*t.columnaActual].carga, m.registro.CargaCalculo);
    }
}

TEST(NombreApoyo, ComoLosDialogosDeApoyo)
{
    EXPECT_EQ(NombreApoyo(0), "Clase A");
    EXPECT_EQ(NombreApoyo(3), "Hormigón 180º, Relleno Compactado 95% P.N.");
    EXPECT_EQ(NombreApoyo(8), "Hormigón 90º, Relleno Selecionado Sin Compactar");
    EXPECT_EQ(NombreApoyo(11), "Granular, Relleno Compactado, apoyo de 90 grados");
    EXPECT_EQ(NombreApoyo(13), "Directo, Relleno Fino");
    EXPECT_EQ(NombreApoyo(ApoyoManual), "Factor de apoyo escrito a mano");
}

TEST(TextoDecimales, ComoFormatoRealConMasDecimales)
{
    const struct {
        long double x;
        int decimales;
        const char* texto;
    } casos[] = {{0.7519810L, 6, "0.751981"}, {2.0L, 9, "2"},          {19.2L, 9, "19.2"},
                 {-0.0000001L, 6, "0"},       {28.8765L, 3, "28.877"}, {1.10625L, 4, "1.1063"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoDecimales(c.x, c.decimales), c.texto) << double(c.x);
}

TEST(MemoriaPdf, TodoElTextoSinPaginasCasiVaciasYConCabeceraYPieEnLosBordes)
{
    QTemporaryDir dir;
    // Textos largos: 80 líneas de obra (alguna más ancha que la página), 12 de
    // sección y 7 de cliente, además de los casos de siempre.
    std::vector<std::string> obra, seccion, cliente;
    for (int i = 1; i <= 80; ++i)
        obra.push_back("Línea " + std::to_string(i) + " de la obra" +
                       (i % 9 == 0 ? std::string(40, ' ') + "con un texto que sigue y sigue "
                                                            "hasta pasar del ancho de la página "
                                                            "entera sin cortarse nunca"
                                   : std::string()));
    for (int i = 1; i <= 12; ++i)
        seccion.push_back("Sección " + std::to_string(i));
    for (int i = 1; i <= 7; ++i)
        cliente.push_back("Cliente " + std::to_string(i));
    std::vector<std::pair<std::string, ContenidoMemoria>> memorias;
    for (const Caso& c : Casos())
        memorias.emplace_back(c.nombre, CalculaMemoria(c.d, Textos(c.d), QDate(2026, 12, 24)));
    DatosCalculo largo;
    PonZanja(largo);
    largo.Fap = 2.2L;
    memorias.emplace_back("textos largos",
                          CalculaMemoria(largo, TextosDe(largo, obra, seccion, cliente)));
    // Un anejo añadido por otra parte del programa sale con su título en el índice.
    ApartadoMemoria anejo{
        "Anejo de prueba",
        {{"Un párrafo del anejo.", {}, {}}, {"", {{"Tramo", "Clase"}, {"T-1", "Clase 90"}}, {}}}};
    memorias.back().second.anexos.push_back(anejo);
    // Un nombre de fichero sin blancos más ancho que su casilla.
    memorias.back().second.fichero = "colector_de_pluviales_del_poligono_industrial_norte_tramo_"
                                     "dos_revision_definitiva.txt";

    for (auto& [nombre, m] : memorias) {
        SCOPED_TRACE(nombre);
        const QString pdf = dir.filePath("memoria.pdf");
        int paginas = 0;
        ASSERT_EQ(EscribeMemoriaPdf(m, pdf, &paginas), std::nullopt);
        const std::vector<PaginaPdf> leidas = LeePdf(pdf);
        ASSERT_EQ(int(leidas.size()), paginas);
        EXPECT_EQ(PaginasMemoria(m), paginas);
        const QString junto = Junto(TextoPaginas(leidas));

        // Cada línea de los datos y de las cuentas está en el papel.
        std::vector<std::string> todo = m.obra;
        todo.push_back(m.fichero);
        for (const auto* v : {&m.seccion, &m.cliente, &m.hipotesis, &m.avisos, &m.decisionClase})
            todo.insert(todo.end(), v->begin(), v->end());
        for (const CargaMemoria& c : m.cargas)
            todo.insert(todo.end(), c.lineas.begin(), c.lineas.end());
        for (const auto* filas : {&m.datos, &m.resumen, &m.geometria})
            for (const FilaMemoria& f : *filas)
                todo.push_back(f.concepto + f.valor);
        for (const ApartadoMemoria& a : m.anexos)
            todo.push_back(a.titulo);
        for (const std::string& s : todo)
            EXPECT_TRUE(junto.contains(Junto(QString::fromStdString(s)))) << s;
        EXPECT_TRUE(junto.contains(Junto(QString::fromStdString(m.clase))));

        for (std::size_t i = 0; i < leidas.size(); ++i) {
            SCOPED_TRACE("página " + std::to_string(i + 1));
            const PaginaPdf& p = leidas[i];
            const double alto = p.tamano.height();
            // Cabecera y pie en los bordes: la primera línea en los 22 mm de arriba
            // y el pie, con su número de página, en los 18 mm de abajo.
            ASSERT_FALSE(p.lineas.empty());
            double arriba = alto, abajo = 0, contenidoAbajo = 0;
            for (const LineaPdf& l : p.lineas) {
                arriba = std::min(arriba, l.caja.top());
                abajo = std::max(abajo, l.caja.bottom());
                if (l.caja.bottom() < alto - 18 * 72 / 25.4)
                    contenidoAbajo = std::max(contenidoAbajo, l.caja.bottom());
                // Ningún texto por debajo de 7 puntos: la caja de una palabra en
                // Arial de 7 puntos mide 7.78 de alto (la de 6.5 puntos, 7.22).
                // y nada se sale por el margen derecho (15 mm), por donde se iría
                // un texto que no se parte.
                for (const PalabraPdf& w : l.palabras) {
                    EXPECT_GE(w.caja.height(), 7.7) << w.texto.toStdString();
                    EXPECT_LE(w.caja.right(), p.tamano.width() - 15 * 72 / 25.4 + 1)
                        << w.texto.toStdString();
                }
            }
            EXPECT_LT(arriba, 22 * 72 / 25.4);
            EXPECT_GT(abajo, alto - 18 * 72 / 25.4);
            const LineaPdf* pie = p.Linea("Página " + QString::number(i + 1) + " de " +
                                          QString::number(leidas.size()));
            ASSERT_TRUE(pie);
            EXPECT_GT(pie->caja.top(), alto - 18 * 72 / 25.4);
            // Nada se mete en la franja del pie, y ninguna página, salvo la
            // última, se queda en menos de la mitad.
            for (const LineaPdf& l : p.lineas)
                if (l.caja.top() > alto - 18 * 72 / 25.4) {
                    EXPECT_NEAR(l.caja.top(), pie->caja.top(), 1.0) << l.Texto().toStdString();
                }
            if (i + 1 < leidas.size()) {
                EXPECT_GT(contenidoAbajo, alto / 2) << p.Texto().toStdString();
            }
            for (const std::string& w : PalabrasMontadas(p))
                ADD_FAILURE() << w;
        }
        // El croquis y su pie, en la página de su apartado.
        const QString pie = "Esquema de la instalación (no representa proporciones reales)";
        int conPie = 0;
        for (const PaginaPdf& p : leidas)
            if (Junto(p.Texto()).contains(Junto(pie))) {
                ++conPie;
                EXPECT_TRUE(p.Linea("3. Esquema de la instalación")) << p.Texto().toStdString();
            }
        EXPECT_EQ(conPie, 1);
        // La primera página: identificación, resumen e índice con sus páginas.
        const QString primera = Junto(leidas[0].Texto());
        for (const char* s : {"Identificación", "Resumen", "Índice", "Clase mínima exigible",
                              "Aprovechamiento", "Autor", "Revisado por", "Código del documento"})
            EXPECT_TRUE(primera.contains(Junto(QString::fromUtf8(s)))) << s;
        const LineaPdf* entrada = leidas[0].Linea("4. Cargas sobre el tubo");
        ASSERT_TRUE(entrada);
        int paginaCargas = 0; // el número a la derecha, en la misma altura
        for (const LineaPdf& l : leidas[0].lineas)
            if (std::fabs(l.caja.top() - entrada->caja.top()) < 1 && l.Texto().toInt() > 0)
                paginaCargas = l.Texto().toInt();
        ASSERT_GE(paginaCargas, 1);
        EXPECT_TRUE(leidas[std::size_t(paginaCargas - 1)].Linea("4. Cargas sobre el tubo"));
    }
}

TEST(MemoriaPdf, IdentificacionDelDocumentoYMetadatosPdfA)
{
    QTemporaryDir dir;
    DatosCalculo d;
    PonZanja(d);
    d.Fap = 2.2L;
    const QString pdf = dir.filePath("memoria.pdf");
    // Sin datos del documento: rayas para escribirlos a mano.
    ASSERT_EQ(EscribeMemoriaPdf(CalculaMemoria(d, Textos(d)), pdf), std::nullopt);
    EXPECT_TRUE(LeePdf(pdf).at(0).Texto().contains("______"));

    const DocumentoMemoria documento{"Ana Pérez", "Luis Gil", "01/02/2027", "B", "MC-07"};
    ASSERT_EQ(EscribeMemoriaPdf(CalculaMemoria(d, Textos(d), QDate(2026, 12, 24), documento), pdf),
              std::nullopt);
    const std::vector<PaginaPdf> paginas = LeePdf(pdf);
    const QString primera = paginas.at(0).Texto();
    for (const char* s : {"Ana Pérez", "Luis Gil", "MC-07", "01/02/2027"})
        EXPECT_TRUE(primera.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(primera.contains("______"));
    // La fecha del documento es la de la cabecera de cada página.
    EXPECT_TRUE(paginas.back().Texto().contains("01/02/2027"));

    QString meta;
    for (const QStringList& opciones : {QStringList{pdf}, QStringList{"-meta", pdf}}) {
        QProcess info;
        info.start("pdfinfo", opciones);
        ASSERT_TRUE(info.waitForFinished(30000));
        meta += QString::fromUtf8(info.readAllStandardOutput());
    }
    for (const char* s :
         {"Title:           Colector de prueba", "Author:          Ana Pérez",
          "Creator:         Cálculo Mecánico Tubos UNE 127 010 Versión 1.7",
          "Subject:         Cálculo mecánico de tubos UNE 127 010: memoria de cálculo",
          "Keywords:        UNE 127 010", "MC-07", "<pdfaid:part>1</pdfaid:part>",
          "<pdfaid:conformance>B</pdfaid:conformance>", "<rdf:li>Ana Pérez"})
        EXPECT_TRUE(meta.contains(QString::fromUtf8(s))) << s << "\n" << meta.toStdString();
}

TEST(MemoriaPdf, UnFalloSeDiceYNoDejaFichero)
{
    QTemporaryDir dir;
    DatosCalculo d;
    PonZanja(d);
    const ContenidoMemoria m = CalculaMemoria(d, Textos(d));
    EXPECT_NE(EscribeMemoriaPdf(m, dir.filePath("no/existe/memoria.pdf")), std::nullopt);
    EXPECT_FALSE(QFile::exists(dir.filePath("no/existe/memoria.pdf")));
    // Un dispositivo que no admite lo escrito: el fallo se dice.
    EXPECT_NE(EscribeMemoriaPdf(m, "/dev/full"), std::nullopt);
}
