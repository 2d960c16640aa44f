#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/graficos_cargas.png (los dos gráficos de cargas) y
# doc/imagenes/memoria_cargas.png (la página de cargas, carga de cálculo y clase)
# de la memoria en PDF del fichero de ejemplo de zanja, con el propio programa
# (uso por lotes) y pdftoppm. Se ejecuta desde la carpeta del proyecto tras
# compilar (./dev run o ./dev test).
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen ./build/calculo-tubos --memoria tests/app/datos/zanja.txt --pdf "$tmp/memoria.pdf" >/dev/null
# Página 4, sin la cabecera ni el pie: los dos gráficos.
pdftoppm -png -r 90 -f 4 -l 4 -x 55 -y 135 -W 650 -H 830 -singlefile "$tmp/memoria.pdf" "$tmp/graficos"
pdftoppm -png -r 80 -f 2 -l 2 -singlefile "$tmp/memoria.pdf" "$tmp/cargas"
cp "$tmp/graficos.png" doc/imagenes/graficos_cargas.png
cp "$tmp/cargas.png" doc/imagenes/memoria_cargas.png
