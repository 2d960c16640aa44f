#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/memoria.png, la página impresa de la memoria de
# cálculo del fichero de ejemplo de zanja, con el propio programa (uso por lotes)
# y pdftoppm. Se ejecuta desde la carpeta del proyecto tras compilar (./dev run o
# ./dev test).
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen ./build/calculo-tubos --informe tests/app/datos/zanja.txt --pdf "$tmp/memoria.pdf" >/dev/null
pdftoppm -png -r 60 -singlefile "$tmp/memoria.pdf" "$tmp/memoria"
cp "$tmp/memoria.png" doc/imagenes/memoria.png
