#pragma once
// Escritura de JSON con sangría de dos blancos, en el orden en que se escriben
// las claves. Los textos van en UTF-8 tal cual, con los caracteres de control
// escapados (los C0, DEL y los C1, U+0080 a U+009F, como \u0080).

#include <string>
#include <vector>

class EscritorJson {
public:
    void AbreObjeto() { Abre('{', true); }
    void CierraObjeto() { Cierra('}'); }
    void AbreLista() { Abre('[', false); }
    void CierraLista() { Cierra(']'); }

    void Clave(const std::string& clave);
    void Texto(const std::string& s);
    // Un Real48 cabe entero en un double: se escribe con 17 cifras significativas.
    void Numero(long double x);
    void Entero(int n);
    void Logico(bool b);
    void Nulo();
    // Una lista de textos.
    void Lineas(const std::vector<std::string>& lineas);

    // Lo escrito desde la última vez que se sacó: cada elemento de una lista
    // larga puede salir en cuanto está, sin guardar los anteriores.
    const std::string& Resultado() const { return texto_; }
    void Vacia() { texto_.clear(); }

private:
    struct Nivel {
        bool objeto;
        int elementos = 0;
    };

    void Abre(char c, bool objeto);
    void Cierra(char c);
    // Coma y salto de línea antes de un elemento nuevo del nivel actual.
    void Separa();
    void AntesDeValor();
    void NuevaLinea();
    void Cadena(const std::string& s);

    std::string texto_;
    std::vector<Nivel> niveles_;
    bool trasClave_ = false;
};
