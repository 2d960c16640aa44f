#pragma once
// Los argumentos de la línea de órdenes son bytes: un nombre de fichero que no
// es UTF-8 válido (un «tubería.txt» en Latin-1) tiene que llegar al programa y
// abrirse tal cual. En un QString cada byte que no forma UTF-8 válido va como
// el suplente suelto U+DC80 + byte, y BytesArgumento lo devuelve a su byte: la
// ida y la vuelta dan siempre los mismos bytes.

#include <QString>
#include <QStringList>

#include <string>

// Los argumentos, el nombre del programa incluido, como QString.
QStringList ArgumentosDeBytes(int argc, char** argv);

QString ArgumentoDeBytes(const std::string& bytes);

// Los bytes del argumento: UTF-8, y cada suplente U+DC80 a U+DCFF, su byte.
std::string BytesArgumento(const QString& argumento);
