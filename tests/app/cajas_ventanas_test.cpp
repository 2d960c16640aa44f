// Cada texto de tamaño fijo cabe en su caja en todas las ventanas del programa.
// La prueba compone todas las ventanas con las dos lecturas posibles de la
// altura de carácter "Arial n" (celda o cuadratín) y lista las etiquetas y
// cuadros de texto cuyo texto no cabe: con la lectura del programa la lista
// está vacía; con la otra no.
#include "app/acerca_de.h"
#include "app/primera.h"
#include "comun/interaccion_prueba.h"
#include "project/fichero_datos.h"
#include "ui/comun/ventanas.h"
#include "ui/dialogs/clases.h"
#include "ui/dialogs/clases_terra.h"
#include "ui/dialogs/f_talud.h"
#include "ui/main/modelo_principal.h"
#include "ui/main/ventana_principal.h"
#include "ui/report/calculos.h"
#include "ui/results/resultado_terraplen.h"
#include "ui/results/resultado_zanjas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Fixture(const std::string& nombre)
{
    const QByteArray raiz = qgetenv("TUBOS_FIXTURES");
    return (raiz.isEmpty() ? std::string("..") : raiz.toStdString()) + "/app/datos/" + nombre;
}

// "ventana: etiqueta «texto» necesita A × B en su caja de C × D".
using Desbordes = std::set<std::string>;

std::string Nombre(const QWidget& w)
{
    return w.objectName().isEmpty() ? std::string("(sin nombre)") : w.objectName().toStdString();
}

void Anota(Desbordes& r, const std::string& ventana, const QWidget& w, const QString& texto,
           const QSize& necesita, const QSize& caja)
{
    r.insert(ventana + ": " + Nombre(w) + " «" + texto.toStdString() + "» necesita " +
             std::to_string(necesita.width()) + " × " + std::to_string(necesita.height()) + " en " +
             std::to_string(caja.width()) + " × " + std::to_string(caja.height()));
}

// Etiquetas de texto y cuadros de texto de solo lectura de la ventana, a la vista
// en ella, cuyo texto no cabe en su caja con su fuente. Lo que necesita una
// etiqueta es lo que la propia etiqueta calcula para componer su texto: con
// ajuste de líneas, la palabra más ancha y el alto para su ancho; sin ajuste, su
// tamaño ideal.
void Mide(const QWidget& ventana, const std::string& nombre, Desbordes& r)
{
    for (const QLabel* l : ventana.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&ventana) || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        // Las que coloca un QLayout no tienen caja fija: el QLayout les da la que piden.
        if (l->parentWidget() && l->parentWidget()->layout() &&
            l->parentWidget()->layout()->indexOf(const_cast<QLabel*>(l)) >= 0)
            continue;
        const QSize necesita =
            l->wordWrap() ? QSize(l->minimumSizeHint().width(), l->heightForWidth(l->width()))
                          : l->sizeHint();
        if (necesita.width() > l->width() || necesita.height() > l->height())
            Anota(r, nombre, *l, l->text(), necesita, l->size());
    }
    for (const QPlainTextEdit* t : ventana.findChildren<QPlainTextEdit*>()) {
        if (!t->isReadOnly() || !t->isVisibleTo(&ventana))
            continue;
        const QFontMetrics m(t->font(), t);
        const QStringList lineas = t->toPlainText().split('\n');
        const int margen = static_cast<int>(2 * t->document()->documentMargin());
        int ancho = 0;
        for (const QString& linea : lineas)
            ancho = std::max(ancho, m.horizontalAdvance(linea));
        const QSize necesita(ancho + margen,
                             static_cast<int>(lineas.size()) * m.lineSpacing() + margen);
        const QSize caja = t->viewport()->size();
        if (necesita.width() > caja.width() || necesita.height() > caja.height())
            Anota(r, nombre, *t, lineas.join(" / "), necesita, caja);
    }
}

// Obra, sección y cliente con tantas líneas como muestra la memoria.
void LlenaTextos(TForm1& f)
{
    f.Modelo().PonLineasTexto(
        AreaTexto::Obra, {"Colector de pluviales", "tramo 2", "Calle Mayor", "600 m", "fase 1"});
    f.Modelo().PonLineasTexto(AreaTexto::Seccion,
                              {"Zanja Z-1", "talud 1:5", "cama 0.1 m", "relleno", "firme"});
    f.Modelo().PonLineasTexto(AreaTexto::Cliente,
                              {"Ayuntamiento", "Área de obras", "expediente 12"});
}

// Todas las ventanas del programa, compuestas con la lectura en uso, con los
// datos de los tres ficheros de ejemplo.
Desbordes DesbordesDeLasVentanas()
{
    InteraccionPrueba io;
    io.respuestaPorDefecto = ResultadoSi;
    Desbordes r;
    {
        TPrimera p;
        Mide(p, "TPrimera", r);
        TAcercaDe a;
        Mide(a, "TAcercaDe", r);
    }
    for (const char* fichero : {"zanja.txt", "terraplen.txt", "zanja_terraplenada.txt"}) {
        DatosCalculo registro;
        TForm1 f(registro);
        EXPECT_EQ(LeeDatos(registro, f.Modelo(), Fixture(fichero), {}), ResultadoFichero::Correcto)
            << fichero;
        LlenaTextos(f);
        f.show(); // la línea de estado toma el ancho de la ventana al mostrarse
        Mide(f, "TForm1", r);

        TCalculos informe(f.Modelo().TextosMemoria(), registro);
        informe.show();
        Mide(informe, "TCalculos", r);
        informe.close();

        CamposPrincipales& campos = f.Modelo();
        if (registro.TipoInstalacion == Terraplen) {
            TResultadoTerraplen tabla(registro);
            tabla.show();
            for (int fila = 1; fila <= 3; ++fila) {
                tabla.Zoom(fila);
                Mide(tabla, "TResultadoTerraplen", r);
            }
            TClasesTerra clases(registro, campos);
            clases.show();
            Mide(clases, "TClasesTerra", r);
        } else {
            TResultadoZanjas tabla(registro);
            tabla.show();
            for (int fila = 1; fila <= 11; ++fila) {
                tabla.Zoom(fila);
                Mide(tabla, "TResultadoZanjas", r);
            }
            TClases clases(registro, campos);
            clases.show();
            Mide(clases, "TClases", r);
        }
        // El diálogo de anchura con el talud más tendido: anchuras de más de 100 m.
        for (const Real48 talud : {Real48(1), Real48(99)}) {
            registro.TaludHorizontal = talud;
            registro.TaludVertical = 1;
            TFTalud anchura(registro, campos);
            anchura.show();
            Mide(anchura, "TFTalud", r);
        }
    }
    return r;
}

Desbordes ConLectura(LecturaAltura lectura)
{
    const LecturaAltura antes = LecturaEnUso();
    PonLectura(lectura);
    Desbordes r = DesbordesDeLasVentanas();
    PonLectura(antes);
    return r;
}

std::string Lista(const Desbordes& d)
{
    std::string t;
    for (const auto& s : d)
        t += "  " + s + "\n";
    return t.empty() ? "  (ninguno)\n" : t;
}

TEST(CajasDeLasVentanas, ConLaLecturaDelProgramaCadaTextoCabeEnSuCaja)
{
    EXPECT_EQ(LecturaEnUso(), LecturaAltura::Celda);
    const Desbordes celda = ConLectura(LecturaAltura::Celda);
    const Desbordes cuadratin = ConLectura(LecturaAltura::Cuadratin);
    std::cout << "Altura de carácter como celda; textos que no caben:\n"
              << Lista(celda) << "Altura de carácter como cuadratín; textos que no caben:\n"
              << Lista(cuadratin);
    EXPECT_TRUE(celda.empty()) << Lista(celda);
    // La otra lectura no vale: el título de la memoria no cabe en su caja.
    EXPECT_FALSE(cuadratin.empty());
}

} // namespace
