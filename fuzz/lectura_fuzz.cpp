// Lectura del fichero de datos con bytes cualesquiera: LeeDatos sobre un fichero
// con esos bytes, contestando a los errores OK o Cancel según los propios bytes,
// y comprobando lo que la lectura promete: ninguna excepción sale, el resultado
// es uno de los tres, cada línea cargada tiene a lo sumo 255 caracteres y, si la
// lectura no termina bien, el registro, las áreas de texto y el título quedan
// como estaban antes de abrir.
#include "project/datos_calculo.h"
#include "project/fichero_datos.h"
#include "project/interaccion.h"
#include "project/texto_visible.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void Exige(bool cumple, const char* que)
{
    if (!cumple) {
        std::fprintf(stderr, "no se cumple: %s\n", que);
        std::abort();
    }
}

// Las áreas de texto como las de la ventana: todo cambio pone Modificado, y
// mostrar el registro también (los manejadores de los campos).
struct VentanaFuzz : VentanaFichero {
    explicit VentanaFuzz(DatosCalculo& datos) : d(datos) {}
    DatosCalculo& d;
    std::array<std::vector<std::string>, 3> textos;
    std::string titulo;
    int pintadas = 0;

    std::vector<std::string>& Texto(AreaTexto a) { return textos[static_cast<std::size_t>(a)]; }
    std::vector<std::string> LineasTexto(AreaTexto a) const override
    {
        return textos[static_cast<std::size_t>(a)];
    }
    void VaciaTexto(AreaTexto a) override
    {
        if (!Texto(a).empty())
            d.Modificado = true;
        Texto(a).clear();
    }
    void AnadeLinea(AreaTexto a, const std::string& linea) override
    {
        Exige(CaracteresUtf8(linea) <= 255, "una línea cargada tiene a lo sumo 255 caracteres");
        Texto(a).push_back(linea);
        d.Modificado = true;
    }
    void PonLineasTexto(AreaTexto a, const std::vector<std::string>& lineas) override
    {
        if (Texto(a) != lineas)
            d.Modificado = true;
        Texto(a) = lineas;
    }
    void SubeTextosAlPrincipio() override {}
    void PintaVariables() override
    {
        ++pintadas;
        d.Modificado = true;
    }
    void VaciaTextos() override
    {
        for (auto& t : textos)
            t.clear();
    }
    void PonTitulo(const std::string& t) override { titulo = t; }
};

// Con manejador la lectura no abre ningún diálogo.
class SinDialogos : public Interaccion {
public:
    int Mensaje(const std::string&, const std::string&, int) override { return Falla(); }
    void ErrorEstandar(const std::string&) override { Falla(); }
    int DialogoError(const std::string&, bool) override { return Falla(); }
    std::optional<std::string> DialogoAbrir(const std::string&, const std::string&) override
    {
        Falla();
        return {};
    }
    std::optional<std::string> DialogoGuardar(const std::string&) override
    {
        Falla();
        return {};
    }
    bool DialogoImprimir(QPrinter&) override { return Falla() != 0; }
    bool ConfiguraImpresora(QPrinter&) override { return Falla() != 0; }
    void MuestraAyuda(int) override { Falla(); }

private:
    static int Falla()
    {
        Exige(false, "la lectura con manejador no abre diálogos");
        return 0;
    }
};

// Un fichero en memoria con los bytes, abierto por su ruta como cualquier otro.
class FicheroMemoria {
public:
    FicheroMemoria(const std::uint8_t* datos, std::size_t n) : fd_(memfd_create("datos", 0))
    {
        Exige(fd_ >= 0, "memfd_create");
        for (std::size_t escrito = 0; escrito < n;) {
            const ssize_t k = write(fd_, datos + escrito, n - escrito);
            Exige(k > 0, "escribir el fichero en memoria");
            escrito += static_cast<std::size_t>(k);
        }
    }
    ~FicheroMemoria() { close(fd_); }
    std::string Ruta() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    static SinDialogos sinDialogos;
    PonInteraccion(&sinDialogos);

    DatosCalculo d;
    VentanaFuzz ventana(d);
    d.Di = 0.3L;
    d.TipoApoyo = 7;
    d.ValorA = "a previo";
    d.NombreFichero = "/previo.txt";
    d.Modificado = (n & 1) != 0;
    ventana.Texto(AreaTexto::Obra) = {"obra previa", "segunda"};
    ventana.Texto(AreaTexto::Cliente) = {"cliente previo"};
    ventana.titulo = "título previo";
    const DatosCalculo antes = d;
    const auto textosAntes = ventana.textos;

    // Cancel en el error número `cancelaEn` (0: OK a todos), según los bytes.
    const int cancelaEn = n == 0 ? 0 : static_cast<int>((n + datos[n / 2]) % 6);
    int errores = 0;
    bool cancelado = false;
    const ManejadorErrorLectura manejador = [&](int linea, const std::string& texto,
                                                bool soloCancelar) {
        Exige(linea >= 0 && !texto.empty(), "cada error lleva su línea y su texto");
        if (soloCancelar)
            return ResultadoCancelar;
        cancelado = ++errores == cancelaEn;
        return cancelado ? ResultadoCancelar : ResultadoOk;
    };

    const FicheroMemoria fichero(datos, n);
    const std::string ruta = fichero.Ruta();
    const ResultadoFichero r = LeeDatos(d, ventana, ruta, manejador);

    Exige(r == ResultadoFichero::Correcto || r == ResultadoFichero::Fallido ||
              r == ResultadoFichero::Cancelado,
          "el resultado es uno de los tres");
    Exige((r == ResultadoFichero::Cancelado) == cancelado,
          "Cancelado solo cuando se contestó Cancel");
    for (const std::string* v : {&d.ValorA, &d.ValorB, &d.ValorC, &d.ValorC2})
        Exige(CaracteresUtf8(*v) <= 255, "un texto del informe tiene a lo sumo 255 caracteres");
    if (r == ResultadoFichero::Correcto) {
        Exige(!d.Modificado, "bien leído: Modificado es false");
        Exige(d.NombreFichero == ruta, "bien leído: NombreFichero es la ruta");
        Exige(ventana.titulo == TituloAbierto(ruta), "bien leído: el título del fichero abierto");
        Exige(ventana.pintadas == 1, "bien leído: el registro se muestra una vez");
    } else {
        Exige(d == antes, "sin terminar: el registro como antes de abrir");
        Exige(ventana.textos == textosAntes,
              "sin terminar: las áreas de texto como antes de abrir");
        Exige(ventana.titulo == "título previo", "sin terminar: el título como antes");
        Exige(ventana.pintadas == 0, "sin terminar: no se muestra nada");
    }
    return 0;
}
