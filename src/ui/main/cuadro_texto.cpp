#include "ui/main/cuadro_texto.h"

#include "ui/comun/ventanas.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

CuadroTexto::CuadroTexto(QWidget* padre, const QRect& lugar) : QPlainTextEdit(padre)
{
    setGeometry(lugar);
    setFont(FuenteArial(11, true));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int posicion, int, int anadidos) { Limita(posicion, anadidos); });
}

QString CuadroTexto::Texto() const
{
    // El texto tal cual (toPlainText cambiaría los blancos duros por blancos).
    QString texto = document()->toRawText();
    texto.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return texto;
}

void CuadroTexto::PonTexto(const QString& texto)
{
    desdePrograma_ = true;
    // El documento cuesta lo mismo por párrafo que por carácter: un texto de
    // cientos de miles de líneas (un fichero de datos de 4 MiB) tardaría
    // segundos en ponerse. Pasado un número de líneas, van de LineasPorParrafo
    // en LineasPorParrafo en un mismo párrafo, separadas por saltos de línea
    // (Texto los devuelve como '\n'): se ve y se edita igual.
    constexpr int LineasPorParrafo = 64;
    if (texto.count(u'\n') < 4 * LineasPorParrafo) {
        setPlainText(texto);
    } else {
        QString agrupado = texto;
        int enParrafo = 0;
        for (QChar& c : agrupado) {
            if (c != u'\n')
                continue;
            if (++enParrafo < LineasPorParrafo)
                c = QChar::LineSeparator;
            else
                enParrafo = 0;
        }
        setPlainText(agrupado);
    }
    desdePrograma_ = false;
}

void CuadroTexto::AlPrincipio()
{
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void CuadroTexto::Limita(int posicion, int anadidos)
{
    QTextDocument* doc = document();
    const int sobra = doc->characterCount() - 1 - LimiteCuadroTexto;
    if (desdePrograma_ || sobra <= 0 || anadidos <= 0)
        return;
    const int fin = std::min(posicion + anadidos, doc->characterCount() - 1);
    QTextCursor cursor(doc);
    cursor.setPosition(std::max(posicion, fin - sobra));
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void CuadroTexto::insertFromMimeData(const QMimeData* origen)
{
    if (!origen->hasText())
        return;
    // Lo pegado cabe en lo que queda libre, contando lo que sustituye.
    const QTextCursor cursor = textCursor();
    const int ocupado =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const int libre = std::max(0, LimiteCuadroTexto - ocupado);
    insertPlainText(origen->text().left(libre));
}
