/*
 * Builds the trench support dialog from the table CasosApoyoZanja and applies the support the user
 * picks. The constructor lays out three pages and calls CreaCaso for each table row, which leaves
 * the calculated labels empty and stores them in the members. AlMostrarse later fills them from
 * the record, without null checks, so every case must have been created by then. A click on a
 * factor button goes through AsignaApoyo and closes the dialog.
 */
#include "ui/dialogs/clases.h"

#include "ui/dialogs/comun_dialogos.h"
#include "ui/comun/conversiones.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace dialogos;

namespace {

constexpr int ContextoBotonAyuda = 42;
const QColor Gris(128, 128, 128);

// Cabecera centrada, partida en líneas si no cabe en el ancho.
QLabel* Cabecera(QWidget* padre, const QString& texto, const QRect& r)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(FuenteArial(11, true));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setGeometry(r);
    return l;
}

// An apoyo without a cradle height gives an empty text. The switch has no default, so a compiler
// can warn if a new height is added and not handled.
const char* TextoRegla(AlturaApoyo a)
{
    switch (a) {
    case AlturaApoyo::MitadDe: return "(De/2)";
    case AlturaApoyo::CuartoDe: return "(De/4)";
    case AlturaApoyo::SextoDe: return "(De/6)";
    case AlturaApoyo::Ninguna: break;
    }
    return "";
}

} // namespace

TClases::TClases(DatosCalculo& d, CamposPrincipales& campos, QWidget* padre)
    : VentanaModal(padre, Qt::Dialog | Qt::FramelessWindowHint), d_(d), campos_(campos)
{
    setWindowTitle("Factor de apoyo en zanja y zanja terraplenada");
    setFixedSize(424, 449);
    setFont(FuenteArial(12));
    // The panel covers the whole window and is the parent of the controls, so their coordinates
    // are also window coordinates.
    auto* panel = new PanelRealzado(this);
    panel->setGeometry(rect());

    Etiqueta(panel, "Tipo de apoyo:", 10, 7, FuenteArial(13, true));
    auto* metros = new QLabel("(Todas la medidas están en metros.)", panel);
    metros->setFont(FuenteArial(12));
    metros->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    metros->setGeometry(130, 8, 288, 16);

    TabbedNotebook1 = new QTabWidget(panel);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    TabbedNotebook1->setGeometry(6, 26, 411, 387);
    TabbedNotebook1->setFont(FuenteArial(12));

    // Página "Hormigón": dos columnas de tres casos (180°, 120°, 90°).
    auto* hormigon = new QWidget;
    // The page is created without a parent; addTab below hands it to the notebook, which then owns
    // it.
    MarcoHundido(hormigon, QRect(3, 3, 198, 352));
    MarcoHundido(hormigon, QRect(204, 3, 198, 352));
    Cabecera(hormigon, "Relleno Compactado 95% P.N.", QRect(5, 7, 194, 16));
    Cabecera(hormigon, "Relleno Selecionado Sin Compactar", QRect(206, 7, 194, 16));
    // The table alternates left and right columns, so row 1 takes entries 2 and 3 (codes 5 and 6)
    // and puts them at y = 137. Reordering the table would move cases to the wrong column.
    for (int fila = 0; fila < 3; ++fila) {
        CreaCaso(hormigon, CasosApoyoZanja[static_cast<std::size_t>(2 * fila)], 8, 28 + 109 * fila);
        CreaCaso(hormigon, CasosApoyoZanja[static_cast<std::size_t>(2 * fila + 1)], 209,
                 28 + 109 * fila);
    }
    TabbedNotebook1->addTab(hormigon, "Hormigón");

    // Página "Granular": cuatro casos de dos en dos.
    auto* granular = new QWidget;
    // Entries 6 to 9 are codes 9 to 12, placed left to right and then down: i = 2 is code 11, at x
    // = 3, y = 181.
    for (int i = 0; i < 4; ++i) {
        const auto& caso = CasosApoyoZanja[static_cast<std::size_t>(6 + i)];
        const int x = i % 2 == 0 ? 3 : 204;
        const int y = i < 2 ? 3 : 181;
        MarcoHundido(granular, QRect(x, y, 198, 174));
        Cabecera(granular, caso.cabecera, QRect(x + 4, y + 6, 190, 30));
        CreaCaso(granular, caso, x + 5, y + 52);
    }
    TabbedNotebook1->addTab(granular, "Granular");

    // Página "Directo": el tubo sobre el fondo de la zanja.
    auto* directo = new QWidget;
    // The last entry of the table, code 13, is the only one on this page.
    const auto& fino = CasosApoyoZanja[10];
    MarcoHundido(directo, QRect(72, 70, 262, 180));
    Cabecera(directo, fino.cabecera, QRect(76, 82, 254, 16));
    Cabecera(directo, "NO RECOMENDABLE", QRect(76, 100, 254, 16));
    CreaCaso(directo, fino, 90, 136);
    TabbedNotebook1->addTab(directo, "Directo");
    TabbedNotebook1->setCurrentIndex(0);

    // Pie: espesores de cama por terreno.
    const QFont normal = FuenteArial(12);
    const QFont subrayada = FuenteArial(12, true, true);
    Etiqueta(panel, "Tipo de Terreno ->", 10, 416, normal);
    Etiqueta(panel, "Suelo", 128, 416, subrayada);
    Etiqueta(panel, "Roca", 176, 416, subrayada);
    Etiqueta(panel, "Valores de c ->", 10, 431, normal);
    // Created empty, so the width is fixed here to leave room for the figure AlMostrarse writes.
    // 128 + 44 = 172 stops just short of the next column at 176.
    LSuelo = Etiqueta(panel, "", 128, 431, normal);
    LSuelo->setObjectName("LSuelo");
    LSuelo->setFixedWidth(44);
    LRoca = Etiqueta(panel, "", 176, 431, normal);
    LRoca->setObjectName("LRoca");
    LRoca->setFixedWidth(44);

    CancelBtn = BotonCancelar(panel);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(252, 417, 77, 25);
    HelpBtn = BotonAyuda(panel, ContextoBotonAyuda);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setGeometry(336, 417, 77, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds one case at (x, y) of its page: the drawing, the cover, the factor button and the cradle
// height. What appears depends on the table row, and the switch at the end ties the calculated
// labels to their members by code, so the row and the switch must agree.
QWidget* TClases::CreaCaso(QWidget* padre, const CasoApoyoZanja& caso, int x, int y)
{
    auto* c = new QWidget(padre);
    c->setObjectName(QString("Caso%1").arg(caso.codigo, 2, 10, QChar('0')));
    c->setGeometry(x, y, caso.pagina == PaginaApoyo::Directo ? 230 : 190, 97);
    DibujoVectorial(Q(DibujoApoyoZanja(caso.codigo)), c, QPoint(0, 0));

    // Columna de medidas a la derecha del dibujo.
    constexpr int col = 112;
    const QFont negrita = FuenteArial(12, true);
    const QFont normal = FuenteArial(12);
    const QFont regla = FuenteArial(11, true);
    Etiqueta(c, "≥", col, 13, negrita);
    // A calculated cover starts empty and is filled by AlMostrarse; the others keep this fixed
    // text.
    QLabel* cobertura = Etiqueta(c, caso.coberturaCalculada ? "" : "0.30 m.", col + 10, 14, normal);
    cobertura->setFixedWidth(60);
    int yBoton = 36;
    // The direct page has an extra rule line at y = 29, so its button moves down from 36 to 48.
    if (caso.pagina == PaginaApoyo::Directo) {
        Etiqueta(c, "≥", col, 29, regla, Gris);
        Etiqueta(c, "hr/8  y > 0.15 m.", col + 9, 29, regla, Gris);
        yBoton = 48;
    }

    auto* boton = Boton(c, caso.boton);
    boton->setObjectName(caso.boton);
    boton->setFont(FuenteArial(10, true));
    boton->setGeometry(col, yBoton, 55, 19);
    // Codes start at 3, so code 3 goes in slot 0 and code 13 in slot 10.
    botones_[static_cast<std::size_t>(caso.codigo - 3)] = boton;
    // Copied so that the click handler holds its own values and does not depend on the reference
    // `caso`.
    const std::uint8_t codigo = caso.codigo;
    const long double factor = caso.factor;
    connect(boton, &QPushButton::clicked, this, [this, codigo, factor] {
        // Protegido shows a floating-point error instead of letting it reach the event loop. Its
        // result is not used: the dialog closes in either case.
        Protegido([&] { AsignaApoyo(d_, campos_, codigo, factor); });
        accept();
    });

    // Stays null for codes 9 and 13, which have no height; the switch below must not name it for
    // them, since nombra uses the pointer at once.
    QLabel* altura = nullptr;
    if (caso.altura != AlturaApoyo::Ninguna) {
        altura = Etiqueta(c, "", col, 59, normal);
        altura->setFixedWidth(caso.pagina == PaginaApoyo::Hormigon ? 36 : 60);
        if (caso.pagina == PaginaApoyo::Hormigon)
            Etiqueta(c, TextoRegla(caso.altura), col + 37, 60, regla, Gris);
    }
    if (caso.codigo != 13)
        Etiqueta(c, "c", col, 76, normal);

    // Cada etiqueta calculada con su nombre de la ventana.
    const auto nombra = [](QLabel*& miembro, QLabel* l, const char* nombre) {
        // `miembro` is a reference to the pointer, so this fills the class member itself.
        miembro = l;
        l->setObjectName(nombre);
    };
    switch (caso.codigo) {
    case 3: nombra(t11, altura, "t11"); break;
    case 4: nombra(t12, altura, "t12"); break;
    case 5: nombra(t13, altura, "t13"); break;
    case 6: nombra(t14, altura, "t14"); break;
    case 7: nombra(t15, altura, "t15"); break;
    case 8: nombra(t16, altura, "t16"); break;
    case 10: nombra(t21, altura, "t21"); break;
    case 11:
        nombra(t23, altura, "t23");
        nombra(t22, cobertura, "t22");
        break;
    case 12:
        nombra(T25, altura, "T25");
        nombra(t24, cobertura, "t24");
        break;
    case 13: nombra(T31, cobertura, "T31"); break;
    // Code 9 arrives here: its cover is fixed and it has no height, so nothing needs filling
    // later.
    default: break;
    }
    return c;
}

QPushButton* TClases::BotonApoyo(std::uint8_t codigo) const
{
    // Checked before subtracting, so a code outside the table gives null and not an index out of
    // range.
    if (codigo < 3 || codigo > 13)
        return nullptr;
    return botones_[static_cast<std::size_t>(codigo - 3)];
}

// Recalculates from the record on each call, so the labels follow changes made to De, Di or hr
// since the dialog was built.
void TClases::AlMostrarse()
{
    const TextosApoyoZanja t = CalculaTextosApoyoZanja(d_);
    for (QLabel* l : {t11, t12, t21})
        l->setText(Q(t.mitadDe));
    for (QLabel* l : {t13, t14})
        l->setText(Q(t.cuartoDe));
    for (QLabel* l : {t15, t16, t23, T25})
        l->setText(Q(t.sextoDe));
    T31->setText(Q(t.cobertura));
    // The three calculated covers share one figure, so the other two copy it from T31.
    t22->setText(T31->text());
    t24->setText(T31->text());
    LRoca->setText(Q(t.camaRoca));
    LSuelo->setText(Q(t.camaSuelo));
}
