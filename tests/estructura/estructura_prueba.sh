#!/usr/bin/env bash
# La comprobación de estructura.sh falla con cada inclusión prohibida plantada en
# un árbol mínimo y pasa con las permitidas.
set -euo pipefail
comprobacion="$(cd "$(dirname "$0")" && pwd)/estructura.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

arbol() { # escribe un árbol limpio en $tmp/a
    rm -rf "$tmp/a"
    mkdir -p "$tmp/a/src/engine" "$tmp/a/src/project" "$tmp/a/src/ui/main" "$tmp/a/src/app" \
        "$tmp/a/tests/engine" "$tmp/a/bench" "$tmp/a/fuzz"
    printf '#include "engine/cargas.h"\n#include <cmath>\n// #include "../ui/main/x.h"\n' \
        >"$tmp/a/src/engine/cargas.cpp"
    printf '#include <QWidget>\n#include "engine/cargas.h"\n' >"$tmp/a/src/ui/main/v.cpp"
    printf '#include <gtest/gtest.h>\n' >"$tmp/a/tests/engine/t.cpp"
    # Qt Core por dentro del proyecto, y nombrado en comentarios de sus cabeceras.
    printf '#pragma once\n// Sin QPrinter ni QString: Qt Core va por dentro.\nint qTotal;\n' \
        >"$tmp/a/src/project/interaccion.h"
    printf '#include "project/interaccion.h"\n#include <QString>\nQString s;\n' \
        >"$tmp/a/src/project/interaccion.cpp"
    printf 'DatosCalculo& Datos();\n' >"$tmp/a/src/app/registro_programa.h"
    printf 'void Muestra(DatosCalculo& datos);\nDatosCalculo& Datos(int i);\n' \
        >"$tmp/a/src/ui/main/m.h"
}

arbol
bash "$comprobacion" "$tmp/a" || { echo "falla con un árbol limpio" >&2; exit 1; }

planta() { # fichero, línea: debe fallar y nombrar el fichero
    arbol
    printf '%s\n' "$2" >>"$tmp/a/$1"
    local salida
    if salida=$(bash "$comprobacion" "$tmp/a" 2>&1); then
        echo "no falla con $2 en $1" >&2
        exit 1
    fi
    grep -q "$1" <<<"$salida" || { echo "no nombra $1: $salida" >&2; exit 1; }
}

planta src/engine/cargas.cpp '#include "../ui/main/ventana_principal.h"'
planta src/ui/main/v.cpp '  #  include <../engine/cargas.h>'
planta tests/engine/t.cpp '#include "../../src/ui/main/ventana_principal.h"'
planta bench/b.cpp '#include "../src/engine/cargas.h"'
planta fuzz/f.cpp '#include "../src/project/formato.h"'
planta src/engine/cargas.cpp '#include <QString>'
planta src/engine/cargas.cpp '#include <QtCore/QString>'
planta src/engine/cargas.cpp '#include "qglobal.h"'
planta src/engine/nuevo.h '#include <QList>'
planta src/project/interaccion.h 'class QPrinter;'
planta src/project/interaccion.h 'bool Imprime(QPrinter& impresora); // la impresora'
planta src/project/interaccion.h '#include <QString>'
planta src/project/nuevo.h '#include "qglobal.h"'
planta src/project/nuevo.h 'qint64 Tamano();'
planta src/ui/main/m.h 'DatosCalculo& Datos();'
planta src/engine/datos.h 'DatosCalculo &Datos( );'
echo "estructura.sh falla con cada inclusión plantada"
