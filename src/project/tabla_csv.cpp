#include "project/tabla_csv.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <csv.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// UTF-8 bien formado: sin secuencias cortas, largas de más ni suplentes.
bool EsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int siguen = 0;
        unsigned minimo = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            siguen = 1, cp = c & 0x1Fu, minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            siguen = 2, cp = c & 0x0Fu, minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            siguen = 3, cp = c & 0x07u, minimo = 0x10000;
        } else {
            return false;
        }
        if (s.size() - i <= static_cast<std::size_t>(siguen))
            return false;
        for (int k = 1; k <= siguen; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(siguen) + 1;
    }
    return true;
}

std::string DeWindows1252(std::string_view s)
{
    QStringDecoder d("windows-1252");
    const QString t = d.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    return t.toStdString();
}

// El separador de la primera línea no vacía.
char BuscaSeparador(std::string_view texto)
{
    std::array<std::size_t, 3> cuenta{}; // ';', '\t', ','
    bool comillas = false;
    bool algo = false;
    for (const char c : texto) {
        if (c == '"')
            comillas = !comillas;
        if (comillas)
            continue;
        if (c == '\n') {
            if (algo)
                break;
            continue;
        }
        if (c != '\r' && c != ' ')
            algo = true;
        cuenta[0] += c == ';';
        cuenta[1] += c == '\t';
        cuenta[2] += c == ',';
    }
    if (cuenta[0] >= cuenta[1] && cuenta[0] >= cuenta[2])
        return ';';
    return cuenta[1] >= cuenta[2] ? '\t' : ',';
}

// Lo que va recogiendo el analizador.
struct Recogida {
    TablaCsv* tabla = nullptr;
    int linea = 1;  // la línea que se está leyendo
    int inicio = 1; // la línea en que empezó la fila en curso
    FilaCsv fila;
    bool empezada = false;
};

void Campo(void* s, std::size_t n, void* datos)
{
    auto* r = static_cast<Recogida*>(datos);
    if (!r->empezada) {
        r->fila.linea = r->inicio;
        r->empezada = true;
    }
    r->fila.campos.emplace_back(s ? static_cast<const char*>(s) : "", s ? n : 0);
}

void FinFila(int, void* datos)
{
    auto* r = static_cast<Recogida*>(datos);
    if (!r->empezada)
        r->fila.linea = r->inicio;
    // Una fila de campos vacíos (";;;" de una hoja de cálculo) no cuenta.
    bool vacia = true;
    for (const std::string& c : r->fila.campos)
        vacia = vacia && c.find_first_not_of(" \t") == std::string::npos;
    if (!vacia)
        r->tabla->filas.push_back(std::move(r->fila));
    r->fila = FilaCsv{};
    r->empezada = false;
}

int EsBlanco(unsigned char c)
{
    return c == ' ';
}

} // namespace

TablaCsv LeeTablaCsv(std::string_view bytes)
{
    TablaCsv t;
    std::string texto;
    if (bytes.starts_with(Bom)) {
        t.codificacion = CodificacionCsv::Utf8ConBom;
        bytes.remove_prefix(Bom.size());
    }
    if (EsUtf8(bytes)) {
        texto.assign(bytes);
    } else if (t.codificacion == CodificacionCsv::Utf8ConBom) {
        // Con BOM es UTF-8: un byte que no lo es queda como U+FFFD.
        texto = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
    } else {
        t.codificacion = CodificacionCsv::Windows1252;
        texto = DeWindows1252(bytes);
    }
    t.separador = BuscaSeparador(texto);

    csv_parser p;
    if (csv_init(&p, CSV_APPEND_NULL) != 0) {
        t.error = "Sin memoria para leer el fichero";
        return t;
    }
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> libera(&p, csv_free);
    csv_set_delim(&p, static_cast<unsigned char>(t.separador));
    csv_set_space_func(&p, EsBlanco);
    Recogida r;
    r.tabla = &t;
    // Línea a línea, para saber en qué línea empieza cada fila.
    std::size_t desde = 0;
    while (desde < texto.size()) {
        std::size_t fin = texto.find('\n', desde);
        fin = fin == std::string::npos ? texto.size() : fin + 1;
        const std::size_t largo = fin - desde;
        // Una fila empieza en la línea en que el analizador está fuera de toda fila.
        constexpr int FueraDeFila = 0; // ROW_NOT_BEGUN de libcsv
        if (p.pstate == FueraDeFila && !r.empezada)
            r.inicio = r.linea;
        if (csv_parse(&p, texto.data() + desde, largo, Campo, FinFila, &r) != largo) {
            t.lineaError = r.linea;
            t.error = csv_strerror(csv_error(&p));
            return t;
        }
        ++r.linea;
        desde = fin;
    }
    // Un campo entre comillas empezado y sin cerrar (estado FIELD_BEGUN de libcsv).
    constexpr int CampoEmpezado = 2;
    if (p.pstate == CampoEmpezado && p.quoted) {
        t.lineaError = r.inicio;
        t.error = "comillas sin cerrar";
        return t;
    }
    csv_fini(&p, Campo, FinFila, &r);
    return t;
}

TablaCsv LeeFicheroCsv(const std::string& ruta)
{
    TablaCsv t;
    // Por los bytes de la ruta, sean o no UTF-8 (un QString no los guarda
    // todos); una carpeta no se abre.
    QFile fichero;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat estado {};
    const bool esCarpeta = fd >= 0 && ::fstat(fd, &estado) == 0 && S_ISDIR(estado.st_mode);
    const int error = errno;
    if (fd < 0 || esCarpeta ||
        !fichero.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        t.error = "Error abriendo archivo: " +
                  (esCarpeta ? std::string("el archivo a abrir es un directorio")
                             : qt_error_string(error).toStdString());
        return t;
    }
    std::string contenido;
    char bloque[65536];
    for (;;) {
        const qint64 n = fichero.read(bloque, sizeof bloque);
        if (n == 0)
            break;
        if (n < 0) {
            t.error = "Error leyendo archivo: " + fichero.errorString().toStdString();
            return t;
        }
        if (contenido.size() + static_cast<std::size_t>(n) > TamanoMaximoCsv) {
            t.error = "Error abriendo archivo: pasa de " +
                      std::to_string(TamanoMaximoCsv / (1024 * 1024)) + " MiB";
            return t;
        }
        contenido.append(bloque, static_cast<std::size_t>(n));
    }
    return LeeTablaCsv(contenido);
}

std::string EscribeTablaCsv(const std::vector<std::vector<std::string>>& filas)
{
    std::string s(Bom);
    // En la primera línea con algo también van entre comillas las comas y los
    // tabuladores: es la que decide el separador al leer. En las demás, una coma
    // decimal va sin comillas, como la escribe una hoja de cálculo.
    bool primera = true;
    for (const auto& fila : filas) {
        const char* especiales = primera ? ";,\t\"\r\n" : ";\"\r\n";
        const std::size_t inicio = s.size();
        for (std::size_t i = 0; i < fila.size(); ++i) {
            const std::string& c = fila[i];
            if (i > 0)
                s += ';';
            const bool comillas = c.find_first_of(especiales) != std::string::npos ||
                                  (!c.empty() && (c.front() == ' ' || c.back() == ' '));
            if (!comillas) {
                s += c;
                continue;
            }
            const std::size_t largo = csv_write2(nullptr, 0, c.data(), c.size(), '"');
            const std::size_t desde = s.size();
            s.resize(desde + largo);
            csv_write2(s.data() + desde, largo, c.data(), c.size(), '"');
        }
        primera = primera && s.find_first_not_of(" ", inicio) == std::string::npos;
        s += "\r\n";
    }
    return s;
}
