#include "app/lote.h"

#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "project/interaccion.h"
#include "ui/main/ventana_principal.h"
#include "ui/printing/impresion.h"
#include "ui/main/orden_calcular.h"
#include "ui/report/contenido_informe.h"
#include "ui/report/tcalculos.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"
#include "ui/results/textos_resultados.h"

#include <QCommandLineParser>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* NombrePrograma = "calculo-tubos";

const char* const TextoAyuda =
    "Uso: calculo-tubos [--informe FICHERO | --tabla FICHERO] [--pdf SALIDA.pdf]\n"
    "\n"
    "Cálculo mecánico de tubos de hormigón armado según UNE 127 010.\n"
    "Sin argumentos arranca el programa de escritorio. Con --informe o --tabla lee el\n"
    "fichero de datos como la orden de abrir del programa y escribe el resultado en\n"
    "JSON (UTF-8) por la salida estándar, sin abrir ninguna ventana.\n"
    "\n"
    "Opciones:\n"
    "  --informe FICHERO  memoria de cálculo del fichero de datos\n"
    "  --tabla FICHERO    tabla de clases, en zanja o en terraplén según la\n"
    "                     instalación del fichero\n"
    "  --pdf SALIDA.pdf   con --informe o --tabla, imprime además esa ventana en un\n"
    "                     PDF, A4 vertical, como \"Imprimir\"\n"
    "  -h, --help         muestra esta ayuda\n"
    "  -v, --version      muestra la versión\n"
    "\n"
    "Los errores de lectura salen por la salida de errores como \"FICHERO:LÍNEA: texto\"\n"
    "y la lectura sigue con la línea siguiente.\n"
    "\n"
    "Estado de salida:\n"
    "  0  sin errores de lectura\n"
    "  1  con errores de lectura; el fichero se ha leído\n"
    "  2  el fichero no se puede abrir, no es un fichero de datos o tiene un número\n"
    "     fuera de rango, o no se pudo escribir el PDF; nada por la salida estándar\n"
    "  3  uso incorrecto\n";

// Las etiquetas de la memoria que salen en el JSON, de arriba abajo (los
// nombres fijos "h'r=", "h''r=" y "ho=" no salen).
const char* const EtiquetasJson[] = {
    "LVersion", "LInstalacion", "LRelleno", "LBase",    "LDde",     "LDdi",   "LDEs",
    "LDhr",     "LDh1r",        "LDH2r",    "LDa",      "LDb",      "LDc",    "LDC2",
    "Lc1",      "LTalud",       "LResguardo", "LDFap",  "LDgamma",  "LDLambda", "LDH0",
    "LDQ1",     "LTrafico",     "LDQ2",     "LPuntual", "LDQ3",     "LSup",   "LDQ4",
    "LDQtotal", "LDCarga",      "LDres",    "LDhrMax"};

// Escritura de JSON con sangría, en el orden en que se escriben las claves.
class EscritorJson {
public:
    void AbreObjeto() { Abre('{', true); }
    void CierraObjeto() { Cierra('}'); }
    void AbreLista() { Abre('[', false); }
    void CierraLista() { Cierra(']'); }

    void Clave(const std::string& clave)
    {
        Separa();
        Cadena(clave);
        texto_ += ": ";
        trasClave_ = true;
    }

    void Texto(const std::string& s)
    {
        AntesDeValor();
        Cadena(s);
    }
    void Numero(long double x)
    {
        AntesDeValor();
        // Un Real48 cabe entero en un double; 17 cifras significativas.
        char cifras[40];
        std::snprintf(cifras, sizeof cifras, "%.17g", static_cast<double>(x));
        texto_ += cifras;
    }
    void Entero(int n)
    {
        AntesDeValor();
        texto_ += std::to_string(n);
    }
    void Logico(bool b)
    {
        AntesDeValor();
        texto_ += b ? "true" : "false";
    }
    void Nulo()
    {
        AntesDeValor();
        texto_ += "null";
    }

    const std::string& Resultado() const { return texto_; }

private:
    struct Nivel {
        bool objeto;
        int elementos = 0;
    };

    void Abre(char c, bool objeto)
    {
        AntesDeValor();
        texto_ += c;
        niveles_.push_back({objeto});
    }
    void Cierra(char c)
    {
        const bool vacio = niveles_.back().elementos == 0;
        niveles_.pop_back();
        if (!vacio)
            NuevaLinea();
        texto_ += c;
    }
    // Coma y salto de línea antes de un elemento nuevo del nivel actual.
    void Separa()
    {
        Nivel& n = niveles_.back();
        if (n.elementos++ > 0)
            texto_ += ',';
        NuevaLinea();
    }
    void AntesDeValor()
    {
        if (trasClave_)
            trasClave_ = false;
        else if (!niveles_.empty())
            Separa();
    }
    void NuevaLinea()
    {
        texto_ += '\n';
        texto_.append(2 * niveles_.size(), ' ');
    }
    void Cadena(const std::string& s)
    {
        texto_ += '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"': texto_ += "\\\""; break;
            case '\\': texto_ += "\\\\"; break;
            case '\n': texto_ += "\\n"; break;
            case '\r': texto_ += "\\r"; break;
            case '\t': texto_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04x", c);
                    texto_ += u;
                } else {
                    texto_ += ch; // UTF-8 tal cual
                }
            }
        }
        texto_ += '"';
    }

    std::string texto_;
    std::vector<Nivel> niveles_;
    bool trasClave_ = false;
};

void Lineas(EscritorJson& j, const std::vector<std::string>& lineas)
{
    j.AbreLista();
    for (const auto& l : lineas)
        j.Texto(l);
    j.CierraLista();
}

// Todos los campos del registro, con sus nombres y en su orden de declaración.
void Registro(EscritorJson& j, const DatosCalculo& d)
{
    using D = DatosCalculo;
    static const std::pair<const char*, Real48 D::*> reales[] = {
        {"b", &D::b},
        {"C", &D::C},
        {"Ct", &D::Ct},
        {"Cz", &D::Cz},
        {"Czt", &D::Czt},
        {"c", &D::c},
        {"D", &D::D},
        {"De", &D::De},
        {"Di", &D::Di},
        {"Es", &D::Es},
        {"fck", &D::fck},
        {"fi", &D::fi},
        {"fi1", &D::fi1},
        {"gamma", &D::gamma},
        {"ho", &D::ho},
        {"hr", &D::hr},
        {"h1r", &D::h1r},
        {"h2r", &D::h2r},
        {"lambda", &D::lambda},
        {"mi", &D::mi},
        {"mi1", &D::mi1},
        {"pi", &D::pi},
        {"LambdaMi", &D::LambdaMi},
        {"qm", &D::qm},
        {"qr", &D::qr},
        {"qs", &D::qs},
        {"qp", &D::qp},
        {"qtotal", &D::qtotal},
        {"qSuperficie", &D::qSuperficie},
        {"qPuntual", &D::qPuntual},
        {"qTrafico", &D::qTrafico},
        {"CargaCalculo", &D::CargaCalculo},
        {"TaludHorizontal", &D::TaludHorizontal},
        {"TaludVertical", &D::TaludVertical},
        {"ResguardoLateral", &D::ResguardoLateral},
        {"n", &D::n},
        {"Fap", &D::Fap},
    };
    static const std::pair<const char*, std::string D::*> textos[] = {
        {"NombreFichero", &D::NombreFichero}, {"TextoClase", &D::TextoClase}, {"ValorC", &D::ValorC},
        {"ValorC2", &D::ValorC2},             {"ValorB", &D::ValorB},         {"ValorA", &D::ValorA},
    };
    static const std::pair<const char*, std::uint8_t D::*> tipos[] = {
        {"TipoBase", &D::TipoBase},
        {"TipoInstalacion", &D::TipoInstalacion},
        {"TipoRelleno", &D::TipoRelleno},
        {"TipoTrafico", &D::TipoTrafico},
    };
    static const std::pair<const char*, bool D::*> indicadores[] = {
        {"Modificado", &D::Modificado}, {"TaludUsado", &D::TaludUsado}, {"AvisoComparacion", &D::AvisoComparacion},
        {"AvisoEs", &D::AvisoEs},       {"AvisoB", &D::AvisoB},
    };
    static const std::pair<const char*, std::uint8_t D::*> finales[] = {
        {"RigeTerraplen", &D::RigeTerraplen},
        {"TipoApoyo", &D::TipoApoyo},
    };

    j.AbreObjeto();
    for (const auto& [nombre, campo] : reales) {
        j.Clave(nombre);
        j.Numero((d.*campo).valor());
    }
    for (const auto& [nombre, campo] : textos) {
        j.Clave(nombre);
        j.Texto(d.*campo);
    }
    for (const auto& [nombre, campo] : tipos) {
        j.Clave(nombre);
        j.Entero(d.*campo);
    }
    for (const auto& [nombre, campo] : indicadores) {
        j.Clave(nombre);
        j.Logico(d.*campo);
    }
    for (const auto& [nombre, campo] : finales) {
        j.Clave(nombre);
        j.Entero(d.*campo);
    }
    j.CierraObjeto();
}

std::string InformeJson(const ContenidoInforme& c, const DatosCalculo& d)
{
    EscritorJson j;
    j.AbreObjeto();
    j.Clave("ventana");
    j.Texto("TCalculos");
    j.Clave("mensaje");
    if (c.Aviso) {
        j.AbreObjeto();
        j.Clave("titulo");
        j.Texto(c.Aviso->titulo);
        j.Clave("texto");
        j.Texto(c.Aviso->texto);
        j.CierraObjeto();
    } else {
        j.Nulo();
    }
    j.Clave("croquis");
    j.Texto(c.Esquema);
    j.Clave("formula");
    j.Texto(c.Formula);
    j.Clave("DObra");
    Lineas(j, c.DObra);
    j.Clave("DSeccion");
    Lineas(j, c.DSeccion);
    j.Clave("DCLiente");
    Lineas(j, c.DCLiente);
    j.Clave("etiquetas");
    j.AbreObjeto();
    for (const char* nombre : EtiquetasJson) {
        const EtiquetaInforme& e = c[nombre];
        if (!e.visible)
            continue;
        j.Clave(nombre);
        j.Texto(e.texto);
    }
    j.CierraObjeto();
    j.Clave("DatosCalculo");
    Registro(j, d);
    j.CierraObjeto();
    return j.Resultado();
}

std::string TablaJson(const ContenidoTablaResultados& t)
{
    EscritorJson j;
    j.AbreObjeto();
    j.Clave("ventana");
    j.Texto(t.terraplen ? "TResultadoTerraplen" : "TResultadoZanjas");
    j.Clave("celdas");
    j.AbreObjeto();
    for (const CeldaVisible& c : t.celdas) {
        j.Clave(c.nombre);
        j.AbreObjeto();
        j.Clave("texto");
        j.Texto(c.texto);
        j.Clave("color");
        j.Texto(c.color);
        j.CierraObjeto();
    }
    j.CierraObjeto();
    if (t.LFactorN) {
        j.Clave("LFactorN");
        j.Texto(*t.LFactorN);
    }
    j.CierraObjeto();
    return j.Resultado();
}

// Interacción sin persona: contesta Sí u OK a toda pregunta (la pregunta de la
// regla del menor valor incluida), no elige ficheros ni impresoras y anota lo
// que se habría mostrado.
class InteraccionLote : public Interaccion {
public:
    std::vector<std::string> mensajes;      // cajas de Mensaje
    std::vector<std::string> erroresGraves; // cajas de error estándar y de error

    InteraccionLote() { PonInteraccion(this); }
    ~InteraccionLote() override { PonInteraccion(nullptr); }
    InteraccionLote(const InteraccionLote&) = delete;
    InteraccionLote& operator=(const InteraccionLote&) = delete;

    int Mensaje(const std::string& texto, const std::string&, int botones) override
    {
        mensajes.push_back(texto);
        return botones == MensajeSiNo ? ResultadoSi : ResultadoOk;
    }
    void ErrorEstandar(const std::string& texto) override { erroresGraves.push_back(texto); }
    int DialogoError(const std::string& texto, bool soloCancelar) override
    {
        erroresGraves.push_back(texto);
        return soloCancelar ? ResultadoCancelar : ResultadoOk;
    }
    std::optional<std::string> DialogoAbrir(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> DialogoGuardar(const std::string&) override { return {}; }
    bool DialogoImprimir(QPrinter&) override { return false; }
    bool ConfiguraImpresora(QPrinter&) override { return false; }
    void MuestraAyuda(int) override {}

    // Saca lo anotado (para leerlo después de un paso).
    std::vector<std::string> SacaMensajes() { return std::exchange(mensajes, {}); }
    std::vector<std::string> SacaErroresGraves() { return std::exchange(erroresGraves, {}); }
};

struct Peticion {
    bool ayuda = false;
    bool version = false;
    bool informe = false; // si no, la tabla
    QString fichero;
    std::optional<QString> pdf;
};

// Lee los argumentos; devuelve el texto del uso incorrecto si no valen.
std::optional<std::string> LeeArgumentos(const QStringList& argumentos, Peticion& p)
{
    QCommandLineParser analizador;
    analizador.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption informe("informe", {}, "FICHERO");
    const QCommandLineOption tabla("tabla", {}, "FICHERO");
    const QCommandLineOption pdf("pdf", {}, "SALIDA.pdf");
    const QCommandLineOption ayuda(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    analizador.addOptions({informe, tabla, pdf, ayuda, version});

    if (!analizador.parse(argumentos)) {
        const QStringList desconocidas = analizador.unknownOptionNames();
        if (!desconocidas.isEmpty()) {
            const QString& o = desconocidas.front();
            return "opción desconocida: " + std::string(o.size() == 1 ? "-" : "--") + o.toStdString();
        }
        for (const QString& a : argumentos.mid(1)) {
            for (const char* sinValor : {"--help=", "--version="})
                if (a.startsWith(QLatin1String(sinValor)))
                    return a.section('=', 0, 0).toStdString() + " no lleva valor";
        }
        return "falta el valor de " + argumentos.back().toStdString();
    }
    if (!analizador.positionalArguments().isEmpty())
        return "argumento de más: " + analizador.positionalArguments().front().toStdString();
    for (const QCommandLineOption* o : {&informe, &tabla, &pdf})
        if (analizador.values(*o).size() > 1)
            return "--" + o->names().front().toStdString() + " va una sola vez";

    p.ayuda = analizador.isSet(ayuda);
    p.version = analizador.isSet(version);
    if (p.ayuda || p.version)
        return std::nullopt;
    if (analizador.isSet(informe) && analizador.isSet(tabla))
        return "--informe y --tabla no van juntas";
    if (!analizador.isSet(informe) && !analizador.isSet(tabla))
        return "falta --informe FICHERO o --tabla FICHERO";
    p.informe = analizador.isSet(informe);
    p.fichero = analizador.value(p.informe ? informe : tabla);
    if (analizador.isSet(pdf))
        p.pdf = analizador.value(pdf);
    return std::nullopt;
}

// Imprime la ventana en el PDF como "Imprimir" la imprime en la impresora:
// una página con ImprimeVentana, en A4 vertical.
bool ImprimePdf(QWidget& ventana, const QString& ruta)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Portrait);
    SalidaImpresora salida(impresora);
    return ImprimeVentana(ventana, salida) == ResultadoImpresion::Impresa;
}

// El paso de mostrarse de la ventana (su FormShow incluido), como al abrirla,
// pero sin que llegue a la pantalla.
void Muestra(QWidget& ventana)
{
    ventana.setAttribute(Qt::WA_DontShowOnScreen);
    ventana.show();
}

class Lote {
public:
    Lote(const Peticion& p, std::ostream& salida, std::ostream& errores)
        : p_(p), salida_(salida), errores_(errores), fichero_(p.fichero.toStdString())
    {
    }

    int Ejecuta()
    {
        // El registro como al arrancar el programa, y la ventana principal
        // creada como al arrancar (sin mostrarla).
        Datos() = DatosCalculo{};
        TForm1 ventana;
        interaccion_.SacaMensajes();
        interaccion_.SacaErroresGraves();

        if (!Lee(ventana))
            return EstadoLoteFallido;

        std::string json;
        if (p_.informe) {
            TCalculos informe(TextosDe(ventana), Datos());
            Muestra(informe);
            interaccion_.SacaMensajes(); // su pregunta queda en el contenido
            if (Falla(fichero_))
                return EstadoLoteFallido;
            if (p_.pdf && !Imprime(informe))
                return EstadoLoteFallido;
            json = InformeJson(informe.Contenido(), Datos());
        } else {
            if (p_.pdf) {
                std::unique_ptr<VentanaResultados> tabla;
                if (Datos().TipoInstalacion == Terraplen)
                    tabla = std::make_unique<TResultadoTerraplen>();
                else
                    tabla = std::make_unique<TResultadoZanjas>();
                const auto obra = ventana.LineasTexto(AreaTexto::Obra);
                tabla->PonObra(obra.empty() ? std::string() : obra.front());
                Muestra(*tabla);
                // Como al pulsar "Imprimir": la indicación del zoom no sale en papel.
                if (tabla->LZoom)
                    tabla->LZoom->hide();
                if (!Imprime(*tabla))
                    return EstadoLoteFallido;
            }
            json = TablaJson(ContenidoResultados(Datos()));
        }
        salida_ << json << '\n';
        salida_.flush();
        return erroresLectura_ > 0 ? EstadoLoteConErrores : EstadoLoteCorrecto;
    }

private:
    // LeeDatos con un manejador que escribe cada error y sigue. false si el
    // fichero no se leyó.
    bool Lee(TForm1& ventana)
    {
        const ManejadorErrorLectura manejador = [this](int linea, const std::string& texto, bool) {
            Escribe(fichero_, linea, texto);
            ++erroresLectura_;
            return ResultadoOk;
        };
        const ResultadoFichero r = LeeDatos(Datos(), ventana, fichero_, manejador);
        // Lo que un manejador de la ventana habría mostrado también es un error
        // de la lectura.
        for (const std::string& m : interaccion_.SacaMensajes()) {
            Escribe(fichero_, 0, m);
            ++erroresLectura_;
        }
        return !Falla(fichero_) && r == ResultadoFichero::Correcto;
    }

    bool Imprime(QWidget& ventana)
    {
        const bool impreso = ImprimePdf(ventana, *p_.pdf);
        const auto mensajes = interaccion_.SacaMensajes();
        if (impreso)
            return true;
        const std::string pdf = p_.pdf->toStdString();
        if (mensajes.empty())
            Escribe(pdf, 0, TextoFalloImpresora);
        for (const std::string& m : mensajes)
            Escribe(pdf, 0, m);
        return false;
    }

    // Escribe los errores graves anotados; true si había alguno.
    bool Falla(const std::string& origen)
    {
        const auto errores = interaccion_.SacaErroresGraves();
        for (const std::string& e : errores)
            Escribe(origen, 0, e);
        return !errores.empty();
    }

    // "ORIGEN:LÍNEA: texto", o "ORIGEN: texto" sin línea.
    void Escribe(const std::string& origen, int linea, const std::string& texto)
    {
        errores_ << origen << ':';
        if (linea > 0)
            errores_ << linea << ':';
        errores_ << ' ' << texto << '\n';
        errores_.flush();
    }

    const Peticion& p_;
    std::ostream& salida_;
    std::ostream& errores_;
    const std::string fichero_;
    InteraccionLote interaccion_;
    int erroresLectura_ = 0;
};

} // namespace

bool PideLineaOrdenes(int argc, char** /*argv*/)
{
    return argc > 1;
}

void PreparaLineaOrdenes()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // La salida de errores es solo del programa: los avisos de Qt no salen.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    });
}

int EjecutaLineaOrdenes(const QStringList& argumentos, std::ostream& salida, std::ostream& errores)
{
    Peticion p;
    if (const auto uso = LeeArgumentos(argumentos.isEmpty() ? QStringList{NombrePrograma} : argumentos, p)) {
        errores << NombrePrograma << ": " << *uso << '\n'
                << "Pruebe «" << NombrePrograma << " --help» para ver el uso.\n";
        return EstadoLoteUsoIncorrecto;
    }
    if (p.ayuda) {
        salida << TextoAyuda;
        return EstadoLoteCorrecto;
    }
    if (p.version) {
        salida << TextoVersion << '\n';
        return EstadoLoteCorrecto;
    }
    try {
        return Lote(p, salida, errores).Ejecuta();
    } catch (const std::exception& e) {
        errores << NombrePrograma << ": " << e.what() << '\n';
        return EstadoLoteFallido;
    }
}
