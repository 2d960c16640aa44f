/*
 * Converts between raw argument bytes and QString without losing a byte: valid UTF-8 is converted
 * in whole runs, and each other byte travels as one lone low surrogate. ArgumentoDeBytes encodes
 * and BytesArgumento decodes, so both must use the same offset, 0xDC00.
 */
#include "app/argumentos_bytes.h"

#include "project/texto_visible.h"

QString ArgumentoDeBytes(const std::string& bytes)
{
    QString r;
    std::size_t desde = 0; // comienzo del tramo de UTF-8 válido en curso
    const auto tramo = [&](std::size_t hasta) {
        r += QString::fromUtf8(bytes.data() + desde, static_cast<qsizetype>(hasta - desde));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t n = LargoUtf8(bytes, i); n > 0) {
            i += n;
            continue;
        }
        // The valid run goes out before the bad byte, to keep the order; a byte 0xED then becomes
        // 0xDC00 + 0xED = U+DCED.
        tramo(i);
        r += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
        desde = ++i;
    }
    tramo(bytes.size());
    return r;
}

QStringList ArgumentosDeBytes(int argc, char** argv)
{
    QStringList r;
    for (int i = 0; i < argc; ++i)
        r << ArgumentoDeBytes(argv[i]);
    return r;
}

std::string BytesArgumento(const QString& argumento)
{
    std::string r;
    r.reserve(static_cast<std::size_t>(argumento.size()));
    qsizetype desde = 0;
    const auto tramo = [&](qsizetype hasta) {
        if (hasta > desde)
            r += argumento.mid(desde, hasta - desde).toStdString();
    };
    for (qsizetype i = 0; i < argumento.size(); ++i) {
        const char16_t c = argumento[i].unicode();
        // Un suplente bajo suelto (sin el alto delante) es un byte.
        if (c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !argumento[i - 1].isHighSurrogate())) {
            // The run stops before the surrogate, which toStdString would not turn back into its
            // byte; U+DCED gives 0xED.
            tramo(i);
            r += static_cast<char>(c - 0xDC00);
            desde = i + 1;
        }
    }
    tramo(argumento.size());
    return r;
}
