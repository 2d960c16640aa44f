// Lectura del fichero de datos con bytes cualesquiera: LeeDatos sobre un fichero
// con esos bytes, contestando a los errores OK o Cancel según los propios bytes,
// y comprobando lo que la lectura promete: ninguna excepción sale, el resultado
// es uno de los tres, cada línea cargada tiene a lo sumo 255 caracteres y, si la
// lectura no termina bien, el registro, las áreas de texto y el título quedan
// como estaban antes de abrir. Lo bien leído se guarda y se vuelve a leer: la
// segunda lectura no tiene ningún error, las áreas de texto vuelven iguales y
// guardar otra vez da los mismos bytes (y una tercera lectura, el mismo registro).
#include "comun_fuzz.h"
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

#include <unistd.h>

namespace {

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

// Con manejador la lectura no abre ningún diálogo; guardar solo pregunta por
// los caracteres que Windows-1252 no tiene (se contesta OK y se cuenta).
class SinDialogos : public Interaccion {
public:
    int preguntas = 0;
    int Mensaje(const std::string& texto, const std::string&, int) override
    {
        Exige(texto.rfind(PreguntaCaracteresAjenos, 0) == 0,
              "guardar solo pregunta por los caracteres ajenos a Windows-1252");
        ++preguntas;
        return ResultadoOk;
    }
    void ErrorEstandar(const std::string&) override { Falla(); }
    int DialogoError(const std::string&, bool) override { return Falla(); }

private:
    static int Falla()
    {
        Exige(false, "la lectura con manejador no abre diálogos");
        return 0;
    }
};

// Un fichero de verdad, en /dev/shm si lo hay, para guardar en él.
class FicheroTemporal {
public:
    FicheroTemporal()
    {
        char plantilla[] = "/dev/shm/fuzz-guardado-XXXXXX";
        char otra[] = "/tmp/fuzz-guardado-XXXXXX";
        int fd = mkstemp(plantilla);
        ruta_ = plantilla;
        if (fd < 0) {
            fd = mkstemp(otra);
            ruta_ = otra;
        }
        Exige(fd >= 0, "crear un fichero temporal");
        close(fd);
    }
    ~FicheroTemporal() { unlink(ruta_.c_str()); }
    const std::string& Ruta() const { return ruta_; }

    std::string Bytes() const
    {
        std::string r;
        if (FILE* f = std::fopen(ruta_.c_str(), "rb")) {
            char bloque[4096];
            for (std::size_t k; (k = std::fread(bloque, 1, sizeof bloque, f)) > 0;)
                r.append(bloque, k);
            std::fclose(f);
        }
        return r;
    }

private:
    std::string ruta_;
};

// Lo bien leído, guardado y vuelto a leer.
void IdaYVuelta(DatosCalculo& d, VentanaFuzz& ventana, SinDialogos& dialogos)
{
    const FicheroTemporal guardado;
    dialogos.preguntas = 0;
    Exige(GuardaDatos(d, ventana, guardado.Ruta()) == ResultadoFichero::Correcto,
          "lo leído se guarda");
    const bool ajenos = dialogos.preguntas > 0;
    const std::string bytes = guardado.Bytes();

    const auto sinErrores = [](int, const std::string&, bool) {
        Exige(false, "un fichero guardado se lee sin errores");
        return ResultadoCancelar;
    };
    DatosCalculo d2;
    VentanaFuzz ventana2(d2);
    Exige(LeeDatos(d2, ventana2, guardado.Ruta(), sinErrores) == ResultadoFichero::Correcto,
          "un fichero guardado se lee entero");
    if (!ajenos)
        Exige(ventana2.textos == ventana.textos, "las áreas de texto vuelven iguales");

    Exige(GuardaDatos(d2, ventana2, guardado.Ruta()) == ResultadoFichero::Correcto,
          "lo vuelto a leer se guarda");
    Exige(guardado.Bytes() == bytes, "guardar otra vez da los mismos bytes");
    DatosCalculo d3;
    VentanaFuzz ventana3(d3);
    Exige(LeeDatos(d3, ventana3, guardado.Ruta(), sinErrores) == ResultadoFichero::Correcto,
          "el segundo guardado se lee entero");
    d3.NombreFichero = d2.NombreFichero;
    Exige(d3 == d2, "la tercera lectura da el mismo registro");
    Exige(ventana3.textos == ventana2.textos, "y las mismas áreas de texto");
}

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
        IdaYVuelta(d, ventana, sinDialogos);
    } else {
        Exige(d == antes, "sin terminar: el registro como antes de abrir");
        Exige(ventana.textos == textosAntes,
              "sin terminar: las áreas de texto como antes de abrir");
        Exige(ventana.titulo == "título previo", "sin terminar: el título como antes");
        Exige(ventana.pintadas == 0, "sin terminar: no se muestra nada");
    }
    return 0;
}
