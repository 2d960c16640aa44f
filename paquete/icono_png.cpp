// Dibuja el icono vectorial del programa en PNG para el tema de iconos:
//   icono_png ICONO.svg CARPETA NOMBRE TAMAÑO...
// escribe CARPETA/NxN/apps/NOMBRE.png para cada tamaño N, con el mismo
// dibujo que el programa usa como icono de sus ventanas.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "Uso: icono_png ICONO.svg CARPETA NOMBRE TAMAÑO...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // el texto del icono necesita las fuentes
    QSvgRenderer icono(QString::fromLocal8Bit(argv[1]));
    if (!icono.isValid()) {
        std::fprintf(stderr, "icono_png: no se puede leer %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int lado = QString::fromLatin1(argv[i]).toInt();
        if (lado <= 0) {
            std::fprintf(stderr, "icono_png: tamaño no válido: %s\n", argv[i]);
            return 2;
        }
        QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        icono.render(&pintor);
        pintor.end();
        const QString carpeta = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(lado);
        const QString ruta = carpeta + '/' + QString::fromLocal8Bit(argv[3]) + ".png";
        if (!QDir().mkpath(carpeta) || !imagen.save(ruta, "PNG")) {
            std::fprintf(stderr, "icono_png: no se puede escribir %s\n", qPrintable(ruta));
            return 1;
        }
    }
    return 0;
}
