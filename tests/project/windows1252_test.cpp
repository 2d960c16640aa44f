// La lectura de Windows-1252 sin Qt da, byte a byte, lo que da
// QStringDecoder("windows-1252"), y QStringEncoder, con el que se guarda el
// fichero, devuelve cada carácter leído a su byte.
#include "project/windows1252.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <string>

TEST(Windows1252, CadaByteComoQStringDecoder)
{
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    QStringDecoder decodificador("windows-1252");
    ASSERT_TRUE(decodificador.isValid());
    const QString qt = decodificador.decode(QByteArrayView(todos.data(), todos.size()));
    ASSERT_FALSE(decodificador.hasError());
    ASSERT_EQ(qt.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<char32_t>(qt[b].unicode()),
                  CaracterWindows1252(static_cast<unsigned char>(b)))
            << std::hex << b;
    EXPECT_EQ(Windows1252AUtf8(todos), qt.toStdString());
    // Los que la página no usa quedan como los controles C1.
    for (const char32_t b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(CaracterWindows1252(static_cast<unsigned char>(b)), b);

    QStringEncoder codificador("windows-1252");
    const QByteArray vuelta = codificador.encode(QString::fromStdString(Windows1252AUtf8(todos)));
    EXPECT_FALSE(codificador.hasError());
    EXPECT_EQ(vuelta.toStdString(), todos);
}
