#include "project/fichero_datos.h"

#include "project/campos_registro.h"
#include "project/fichero_datos_interno.h"
#include "project/formato.h"
#include "project/interaccion.h"
#include "project/texto_visible.h"
#include "project/windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* ErrorAbriendo = "Error abriendo archivo";

struct DefinicionEtiqueta {
    const char* simbolo; // nullptr: la etiqueta no lleva campo de símbolo
    const char* texto;
    int subrayados;
};

// Por código, de 1 a 46. Los textos son tal como se guardan, faltas incluidas.
// clang-format off
constexpr DefinicionEtiqueta DefinicionesEtiquetas[NumeroEtiquetas] = {
    {nullptr, "Obra:", 72}, // 1
    {nullptr, "Sección tipo:", 64}, // 2
    {nullptr, "Cliente:", 69}, // 3
    {nullptr, "Tipo de Base:", 64}, // 4
    {nullptr, "Tipo de Instalacion:", 57}, // 5
    {nullptr, "Tipo de Relleno:", 61}, // 6
    {nullptr, "Tipo de Trafico:", 61}, // 7
    {"b", "Anchura de la zanja en el plano de clave, en metros.", 16}, // 8
    {"C", "Clase resistente.", 51}, // 9
    {"Ct", "Coeficiente de Marston en terraplén.", 32}, // 10
    {"Cz", "Coeficiente de Marston en zanja.", 36}, // 11
    {"Czt", "Coeficiente de Marston en zanja terraplenada.", 23}, // 12
    {"c", "Espesor cama apoyo.", 49}, // 13
    {"De", "Diámetro exterior del tubo, en metros.", 30}, // 14
    {"Di", "Diámetro interior del tubo, en metros.", 30}, // 15
    {"Es", "Espesor del tubo, en metros.", 40}, // 16
    {"Fap", "Factor de apoyo.", 52}, // 17
    {"fck", "Resistencia característica a compresión del hormigón, en MPa (N/mm2)", 0}, // 18
    {"\"fi\"", "Ángulo de rozamiento interno del relleno, en grados sexagesimales.", 2}, // 19
    {"\"gamma\"", "Peso específico del relleno, en kilonewtons/metro cúbico.", 11}, // 20
    {"ho", "Altura del plano de igual asentamiento sobre plano de clave, en metros.", 0}, // 21
    {"hr", "Altura del relleno sobre el plano de clave, en metros.", 14}, // 22
    {"h1r", "Altura del plano de clave sobre la base de un terraplén, en metros.", 0}, // 23
    {"h2r", "Altura de la base de un terraplén sobre el plano de clave, en metros.", 0}, // 24
    {"\"lambda\"", "Coeficiente de Rankine.", 45}, // 25
    {"\"mi\"", "Coeficiente de rozamiento interno del relleno.", 22}, // 26
    {"\"mi1\"", "Coeficiente rozamiento del relleno contra los pavimentos de la zanja.", 0}, // 27
    {"\"pi\"", "Razón de proyección positiva.", 39}, // 28
    {"qm", "Carga producida por la sobrecarga móvil, en kilonewtons/metro lineal.", 0}, // 29
    {"qr", "Carga producida por el terreno, en kilonewtons/metro lineal.", 8}, // 30
    {"qs", "Carga uniforme distribuida en superficie, en toneladas/m2", 11}, // 31
    {"qtotal", "Suma de cargas actuantes sobre el tubo, en kilonewtons/metro lineal.", 0}, // 32
    {nullptr, "Cálculo mecánico de tubos de hormigón armado según UNE 127.010.", 0}, // 33
    {"\"fi1\"", "Ángulo de rozamiento del relleno contra los pavimentos de la zanja.", 2}, // 34
    {"D", "Proyección horizontal de la distancia desde el pto aplicación carga", 2}, // 35
    {"qp", "Carga aplicada puntualente, en toneladas.", 28}, // 36
    {"Tipo", "Tipo de Instalación (en terraplén)", 35}, // 37
    {"n", "Factor n (=hr/De) utilizado para calcular fa en terraplén", 12}, // 38
    {"Valor A", "Valor A calculado", 52}, // 39
    {"Valor B", "Valor B calculado", 52}, // 40
    {"Valor C", "Valor C calculado", 52}, // 41
    {"Valor C´", "Segundo valor C calculado", 44}, // 42
    {"qc", "Carga de compactación, el toneladas/metro lineal", 21}, // 43
    {nullptr, "Componente horizontal del talud ", 46}, // 44
    {nullptr, "Componente vertical del talud ", 48}, // 45
    {nullptr, "Resguardo lateral en la base de la zanja", 38}, // 46
};
// clang-format on

std::array<std::string, NumeroEtiquetas> ConstruyeEtiquetas()
{
    std::array<std::string, NumeroEtiquetas> r;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& e = DefinicionesEtiquetas[i];
        std::string linea;
        if (e.simbolo) {
            // Campo de símbolo de 9 caracteres, alineado a la izquierda.
            linea = e.simbolo;
            linea.append(9 - CaracteresUtf8(linea), ' ');
        }
        linea += e.texto;
        linea.append(static_cast<std::size_t>(e.subrayados), '_');
        r[i] = linea;
    }
    return r;
}

// El fichero entero, leído hasta que la lectura da 0 bytes (una tubería, la
// entrada estándar o un fichero de /proc no saben su tamaño de antemano), y
// sus líneas sacadas de lo leído.
class FuenteFichero : public FuenteLineas {
public:
    // Lee todo lo que da el descriptor ya abierto. Devuelve el texto del error
    // que impide leerlo, o nada. Un fallo a mitad no impide leer lo anterior: la
    // línea en que cae no se puede leer y ahí termina el fichero.
    std::optional<std::string> LeeTodo(int descriptor)
    {
        // Solo un fichero normal sabe su tamaño; los demás se leen hasta el límite.
        struct stat estado {};
        if (::fstat(descriptor, &estado) == 0 && S_ISREG(estado.st_mode) &&
            estado.st_size > TamanoMaximoFicheroDatos)
            return ErrorDemasiadoGrande();
        char bloque[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                falloPendiente_ = true;
                break;
            }
            if (static_cast<long long>(contenido_.size()) + n > TamanoMaximoFicheroDatos)
                return ErrorDemasiadoGrande();
            contenido_.append(bloque, static_cast<std::size_t>(n));
        }
        return std::nullopt;
    }

    bool Fin() override { return posicion_ >= contenido_.size() && !falloPendiente_; }

    bool Lee(std::string& linea) override
    {
        if (posicion_ >= contenido_.size()) {
            falloPendiente_ = false;
            return false;
        }
        std::size_t fin = contenido_.find('\n', posicion_);
        const std::size_t siguiente = fin == std::string::npos ? contenido_.size() : fin + 1;
        if (fin == std::string::npos)
            fin = contenido_.size();
        // Admite CR LF y LF solo; la última línea puede no tener fin de línea.
        if (fin > posicion_ && contenido_[fin - 1] == '\r')
            --fin;
        // Solo se toman los primeros caracteres de una línea larga.
        const std::string_view bytes(contenido_.data() + posicion_,
                                     std::min<std::size_t>(fin - posicion_, LargoLineaFichero));
        Windows1252AUtf8(bytes, linea);
        posicion_ = siguiente;
        return true;
    }

private:
    static std::string ErrorDemasiadoGrande()
    {
        return std::string(ErrorAbriendo) + ": pasa de " +
               std::to_string(TamanoMaximoFicheroDatos / (1024 * 1024)) + " MiB";
    }

    std::string contenido_;
    std::size_t posicion_ = 0;
    bool falloPendiente_ = false;
};

// Comparación que solo iguala las letras a-z con A-Z; cualquier otro carácter,
// letras acentuadas incluidas, debe coincidir tal cual.
bool IgualSinMayusculas(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto minuscula = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i]))
            return false;
    return true;
}

template <std::size_t N>
std::optional<std::uint8_t> BuscaOpcion(const char* const (&textos)[N], std::string_view valor)
{
    for (std::size_t i = 0; i < N; ++i)
        if (IgualSinMayusculas(textos[i], valor))
            return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

// Lo que la lectura cambia fuera del registro, para devolverlo si se para.
class EstadoAnterior {
public:
    EstadoAnterior(DatosCalculo& d, VentanaFichero& ventana) : d_(d), ventana_(ventana), datos_(d)
    {
    }

    // Antes de tocar un área por primera vez.
    void GuardaArea(AreaTexto area)
    {
        auto& guardada = areas_[static_cast<std::size_t>(area)];
        if (!guardada)
            guardada = ventana_.LineasTexto(area);
    }

    void Restablece()
    {
        for (std::size_t i = 0; i < areas_.size(); ++i)
            if (areas_[i])
                ventana_.PonLineasTexto(static_cast<AreaTexto>(i), *areas_[i]);
        // El registro al final: devolver las áreas pone Modificado.
        d_ = datos_;
    }

private:
    DatosCalculo& d_;
    VentanaFichero& ventana_;
    DatosCalculo datos_;
    std::array<std::optional<std::vector<std::string>>, 3> areas_;
};

class Lectura {
public:
    Lectura(DatosCalculo& d, VentanaFichero& ventana, FuenteLineas& fuente,
            const ManejadorErrorLectura& manejador)
        : d_(d), ventana_(ventana), fuente_(fuente), manejador_(manejador), anterior_(d, ventana)
    {
    }

    ResultadoFichero Lee(const std::string& ruta)
    {
        std::string cabecera;
        if (!LeeLinea(cabecera) || BuscaEtiqueta(cabecera) != 33) {
            fuente_.Cierra();
            Informa(1, "Formato incorrecto", true);
            return ResultadoFichero::Fallido;
        }
        // Al final del fichero la lectura termina, también cuando un bloque de
        // texto acaba de leer una etiqueta en la última línea: esa etiqueta ya
        // no se trata.
        while (!fuente_.Fin()) {
            std::string error;
            try {
                error = Paso();
            } catch (const ErrorDesbordamiento& e) {
                fuente_.Cierra();
                return Desborda(lineaEtiqueta_, e);
            }
            if (!error.empty() && Informa(lineaEtiqueta_, error, false) != ResultadoOk) {
                fuente_.Cierra();
                anterior_.Restablece();
                return ResultadoFichero::Cancelado;
            }
        }
        fuente_.Cierra();
        ventana_.SubeTextosAlPrincipio();
        // Un número que no cabe al mostrarse (un diámetro en milímetros, por
        // ejemplo) deshace la apertura como uno que no cabe al leerse.
        try {
            ventana_.PintaVariables();
        } catch (const ErrorComaFlotante& e) {
            return Desborda(0, e);
        }
        d_.Modificado = false;
        d_.NombreFichero = ruta;
        ventana_.PonTitulo(TituloAbierto(ruta));
        return ResultadoFichero::Correcto;
    }

private:
    bool LeeLinea(std::string& linea)
    {
        ++lineasLeidas_;
        return fuente_.Lee(linea);
    }

    // Todo como antes de abrir y el error, que siempre para.
    ResultadoFichero Desborda(int linea, const ErrorComaFlotante& e)
    {
        anterior_.Restablece();
        if (manejador_)
            manejador_(linea, e.what(), true);
        else
            Dialogos().ErrorEstandar(e.what());
        return ResultadoFichero::Fallido;
    }

    int Informa(int linea, const std::string& texto, bool soloCancelar)
    {
        if (manejador_)
            return manejador_(linea, texto, soloCancelar);
        return Dialogos().DialogoError(texto, soloCancelar);
    }

    // Un paso de la lectura: una etiqueta y su valor. Devuelve el texto del
    // error del paso, vacío si no lo hay. "Error en " con la etiqueta vacía
    // también es un error.
    std::string Paso()
    {
        static const std::string ErrorLectura = "lectura del archivo";
        if (!pendiente_) {
            lineaEtiqueta_ = lineasLeidas_ + 1;
            if (!LeeLinea(etiqueta_))
                return ErrorLectura;
        }
        pendiente_ = false;
        const std::string etiqueta = etiqueta_;
        const int codigo = BuscaEtiqueta(etiqueta);
        std::string valor;
        if (codigo > 3 && !fuente_.Fin() && !LeeLinea(valor))
            return ErrorLectura;

        // Los textos de error, solo cuando hay error.
        const auto errorEtiqueta = [&] { return "Error en " + etiqueta; };
        const auto errorNumero = [&] { return "Valor numérico no válido en " + etiqueta; };
        if (codigo == 0)
            return errorEtiqueta();
        if (codigo <= 3)
            return BloqueTexto(static_cast<AreaTexto>(codigo - 1)) ? "" : ErrorLectura;

        std::optional<std::uint8_t> opcion;
        switch (codigo) {
        case 4:
            opcion = BuscaOpcion(TextosBase, valor);
            if (opcion)
                d_.TipoBase = *opcion;
            return opcion ? "" : errorEtiqueta();
        case 5:
            opcion = BuscaOpcion(TextosInstalacion, valor);
            if (opcion)
                d_.TipoInstalacion = *opcion;
            return opcion ? "" : errorEtiqueta();
        case 6:
            opcion = BuscaOpcion(TextosRelleno, valor);
            if (opcion)
                d_.TipoRelleno = *opcion;
            return opcion ? "" : errorEtiqueta();
        case 7:
            opcion = BuscaOpcion(TextosTrafico, valor);
            if (opcion)
                d_.TipoTrafico = *opcion;
            return opcion ? "" : errorEtiqueta();
        case 37: {
            const LecturaEntero l = LeeEntero(valor);
            d_.TipoApoyo = static_cast<std::uint8_t>(l.valor); // módulo 256
            return l.valido ? "" : errorNumero();
        }
        case 33:
        case 43: return "";
        default: break;
        }
        if (std::string* texto = CampoTexto(d_, codigo)) {
            *texto = valor;
            return "";
        }
        Real48* campo = CampoReal(d_, codigo);
        if (!campo)
            return "";
        const LecturaReal l = LeeReal(valor); // puede lanzar ErrorDesbordamiento
        *campo = l.valor;
        if (codigo >= 44)
            d_.TaludUsado = true;
        return l.valido ? "" : errorNumero();
    }

    // Vacía el área y le añade las líneas hasta la siguiente etiqueta o el
    // final del fichero. false si una línea no se pudo leer.
    bool BloqueTexto(AreaTexto area)
    {
        anterior_.GuardaArea(area);
        ventana_.VaciaTexto(area);
        while (!fuente_.Fin()) {
            std::string linea;
            const int numero = lineasLeidas_ + 1;
            if (!LeeLinea(linea))
                return false;
            if (BuscaEtiqueta(linea) != 0) {
                etiqueta_ = linea;
                lineaEtiqueta_ = numero;
                pendiente_ = true;
                return true;
            }
            ventana_.AnadeLinea(area, linea);
        }
        return true;
    }

    DatosCalculo& d_;
    VentanaFichero& ventana_;
    FuenteLineas& fuente_;
    const ManejadorErrorLectura& manejador_;
    EstadoAnterior anterior_;
    std::string etiqueta_;
    bool pendiente_ = false;
    int lineasLeidas_ = 0;
    int lineaEtiqueta_ = 0;
};

} // namespace

const std::array<std::string, NumeroEtiquetas>& Etiquetas()
{
    static const std::array<std::string, NumeroEtiquetas> etiquetas = ConstruyeEtiquetas();
    return etiquetas;
}

const std::string& Etiqueta(int codigo)
{
    return Etiquetas().at(static_cast<std::size_t>(codigo - 1));
}

int BuscaEtiqueta(std::string_view linea)
{
    // Las etiquetas por su largo: cada línea se compara solo con las de su largo.
    struct DeUnLargo {
        std::vector<std::pair<const std::string*, int>> etiquetas; // y su código
    };
    static const std::vector<DeUnLargo> porLargo = [] {
        std::vector<DeUnLargo> r;
        const auto& etiquetas = Etiquetas();
        for (std::size_t i = 0; i < etiquetas.size(); ++i) {
            if (etiquetas[i].size() >= r.size())
                r.resize(etiquetas[i].size() + 1);
            r[etiquetas[i].size()].etiquetas.emplace_back(&etiquetas[i], static_cast<int>(i) + 1);
        }
        return r;
    }();
    if (linea.size() >= porLargo.size())
        return 0;
    for (const auto& [etiqueta, codigo] : porLargo[linea.size()].etiquetas)
        if (*etiqueta == linea)
            return codigo;
    return 0;
}

namespace {

// Lee entero el fichero ya abierto (descriptor -1: no se pudo abrir), lo
// cierra si es de esta lectura y después trata sus líneas.
ResultadoFichero LeeAbierto(DatosCalculo& d, VentanaFichero& ventana, int descriptor, bool cierra,
                            const std::string& ruta, const ManejadorErrorLectura& manejador)
{
    FuenteFichero fuente;
    std::optional<std::string> error;
    if (descriptor < 0)
        error = ErrorAbriendo;
    else
        error = fuente.LeeTodo(descriptor);
    if (descriptor >= 0 && cierra)
        ::close(descriptor);
    if (error) {
        if (manejador)
            manejador(0, *error, true);
        else
            Dialogos().DialogoError(*error, true);
        return ResultadoFichero::Fallido;
    }
    return LeeDatos(d, ventana, fuente, ruta, manejador);
}

} // namespace

ResultadoFichero LeeDatos(DatosCalculo& d, VentanaFichero& ventana, const std::string& ruta,
                          const ManejadorErrorLectura& manejador)
{
    // Por los bytes de la ruta, sean o no UTF-8; una carpeta no se abre.
    int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat estado {};
    if (fd >= 0 && (::fstat(fd, &estado) != 0 || S_ISDIR(estado.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    return LeeAbierto(d, ventana, fd, true, ruta, manejador);
}

ResultadoFichero LeeDatosEntradaEstandar(DatosCalculo& d, VentanaFichero& ventana,
                                         const std::string& nombre,
                                         const ManejadorErrorLectura& manejador)
{
    // La entrada estándar queda abierta al terminar: no es de esta lectura.
    return LeeAbierto(d, ventana, STDIN_FILENO, false, nombre, manejador);
}

ResultadoFichero LeeDatos(DatosCalculo& d, VentanaFichero& ventana, FuenteLineas& fuente,
                          const std::string& ruta, const ManejadorErrorLectura& manejador)
{
    return Lectura(d, ventana, fuente, manejador).Lee(ruta);
}
