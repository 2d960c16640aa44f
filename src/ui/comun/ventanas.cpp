/*
 * Places windows, runs one-time actions on their first show, and turns character heights into Qt
 * pixel sizes. FuenteArial and FuenteAltura end in ConAlturaCaracter, which applies the reading
 * held in `lectura`; AlturaCaracter is its inverse, except for rounding. Both use
 * CeldaPorCuadratin, which measures a family once and caches the ratio. Fonts already made keep
 * their size when PonLectura changes the reading.
 */
#include "ui/comun/ventanas.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

LecturaAltura lectura = LecturaAltura::Celda;

// QFont needs a positive pixel size, so a height that rounds to 0 becomes 1.
int Redondea(double x)
{
    return std::max(1, static_cast<int>(std::lround(x)));
}

// Vigila los Show de su ventana y ejecuta la acción con el primero del programa.
class PrimerShow : public QObject {
public:
    PrimerShow(QWidget& ventana, std::function<void()> accion)
        : QObject(&ventana), accion_(std::move(accion))
    {
        ventana.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (accion_ && objeto == parent() && evento->type() == QEvent::Show &&
            !evento->spontaneous()) {
            // Both steps come before the call: if the action shows the window again, the filter is
            // gone and accion_ is already empty, so it can't run twice.
            objeto->removeEventFilter(this);
            const std::function<void()> accion = std::exchange(accion_, nullptr);
            accion();
        }
        return false;
    }

private:
    std::function<void()> accion_;
};

} // namespace

void CentraEnPantalla(QWidget& ventana)
{
    const QScreen* pantalla =
        ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    QRect marco = ventana.frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    ventana.move(marco.topLeft());
}

LecturaAltura LecturaEnUso()
{
    return lectura;
}

void PonLectura(LecturaAltura l)
{
    lectura = l;
}

double CeldaPorCuadratin(const QString& familia)
{
    static QHash<QString, double> medidas;
    if (const auto it = medidas.constFind(familia); it != medidas.constEnd())
        return *it;
    // Medida a un cuadratín grande, donde el redondeo al píxel no cuenta.
    QFont f(familia);
    f.setPixelSize(2048);
    const QFontMetricsF m(f);
    const double celda = m.ascent() + m.descent();
    // A font with no measurable cell counts as 1.0, which keeps the division in ConAlturaCaracter
    // away from zero.
    const double r = celda > 0 ? celda / 2048.0 : 1.0;
    medidas.insert(familia, r);
    return r;
}

QFont FuenteAltura(const QString& familia, int n, bool negrita, bool subrayada)
{
    QFont f(familia);
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return ConAlturaCaracter(f, n);
}

QFont FuenteArial(int n, bool negrita, bool subrayada)
{
    return FuenteAltura(QStringLiteral("Arial"), n, negrita, subrayada);
}

double AlturaCaracter(const QFont& fuente)
{
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the resolved size.
    const int cuadratin =
        fuente.pixelSize() > 0 ? fuente.pixelSize() : QFontInfo(fuente).pixelSize();
    if (lectura == LecturaAltura::Cuadratin)
        return cuadratin;
    return cuadratin * CeldaPorCuadratin(fuente.family());
}

// With the Celda reading, Arial 12 gives 12 / 1.117 = 10.74, so 11 pixels; AlturaCaracter then
// reads back 12.29.
QFont ConAlturaCaracter(const QFont& fuente, double altura)
{
    QFont f(fuente);
    if (lectura == LecturaAltura::Cuadratin)
        f.setPixelSize(Redondea(altura));
    else
        f.setPixelSize(Redondea(altura / CeldaPorCuadratin(fuente.family())));
    return f;
}

QString UneValorYUnidad(const QString& texto)
{
    static const QRegularExpression numeroYUnidad(
        QStringLiteral("(\\d) (?=(mm|cm|m|kN|t|grados)(\\b|$))"));
    // La barra de una unidad compuesta (kN/m, t/m2) permite cortar la línea tras
    // ella: la sigue un signo de unión de palabras, que no se ve.
    static const QRegularExpression barraDeUnidad(
        QStringLiteral("(\\x{00A0}[A-Za-z]+/)(?=[A-Za-z])"));
    QString r = texto;
    // This goes first because the second pattern looks for the U+00A0 put here: "20 kN/m" gets it
    // before kN, then U+2060 after the bar.
    r.replace(numeroYUnidad, QStringLiteral("\\1") + QChar(0x00A0));
    r.replace(barraDeUnidad, QStringLiteral("\\1") + QChar(0x2060));
    return r;
}

void AlMostrarsePorPrimeraVez(QWidget& ventana, std::function<void()> accion)
{
    // The window is the parent, so it owns and deletes the watcher.
    new PrimerShow(ventana, std::move(accion));
}
