#!/usr/bin/env bash
# Comprueba la disposición del código bajo RAIZ (por defecto, la carpeta del
# proyecto):
#  - ningún #include sube de carpeta con "../" en src, tests, bench ni fuzz: las
#    cabeceras se incluyen por su camino desde src ("engine/cargas.h") y cada capa
#    solo ve las suyas y las de debajo; un camino relativo saltaría esa pared;
#  - src/engine no incluye nada de Qt: el motor es C++ puro;
#  - las cabeceras de src/project no incluyen ni nombran nada de Qt (tipos,
#    macros ni cabeceras; los comentarios no cuentan): el proyecto usa Qt Core
#    solo por dentro, y las capas de encima no lo ven a través de él.
#  - el registro del programa, Datos(), solo se declara en src/app: las capas de
#    debajo trabajan sobre el registro que se les da.
# Sale con 1 y la lista de líneas si algo falla.
set -euo pipefail
raiz="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$raiz"

fuentes() { # carpetas...
    find "$@" \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -type f -print0
}

carpetas=()
for c in src tests bench fuzz; do [ -d "$c" ] && carpetas+=("$c"); done

fallos=0
relativos=$(fuentes "${carpetas[@]}" | xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*\.\./' || true)
if [ -n "$relativos" ]; then
    echo "#include que sube de carpeta con \"../\" (inclúyase por su camino desde src):" >&2
    echo "$relativos" >&2
    fallos=1
fi

if [ -d src/engine ]; then
    qt=$(fuentes src/engine | xargs -0 -r grep -nHE \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|q[a-z0-9_]+\.h[>"])' || true)
    if [ -n "$qt" ]; then
        echo "Cabecera de Qt en src/engine (el motor es C++ puro):" >&2
        echo "$qt" >&2
        fallos=1
    fi
fi

if [ -d src/project ]; then
    qt=$(find src/project \( -name '*.h' -o -name '*.hpp' \) -type f -print0 | xargs -0 -r awk '
        { l = $0; sub(/\/\/.*/, "", l) }
        l ~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|q[a-z0-9_]+\.h[>"])/ ||
        l ~ /(^|[^A-Za-z0-9_])(Q[A-Z][A-Za-z0-9_]*|Q_[A-Z_]+|qu?int(8|16|32|64)|qreal|qsizetype)([^A-Za-z0-9_]|$)/ {
            print FILENAME ":" FNR ":" $0
        }' || true)
    if [ -n "$qt" ]; then
        echo "Qt en una cabecera de src/project (el proyecto usa Qt Core solo por dentro):" >&2
        echo "$qt" >&2
        fallos=1
    fi
fi

if [ -d src ]; then
    registro=$(fuentes src | grep -zv '^src/app/' | xargs -0 -r grep -nHE \
        'DatosCalculo[[:space:]]*&[[:space:]]*Datos[[:space:]]*\([[:space:]]*\)' || true)
    if [ -n "$registro" ]; then
        echo "El registro del programa declarado fuera de src/app (désele el registro):" >&2
        echo "$registro" >&2
        fallos=1
    fi
fi

exit "$fallos"
