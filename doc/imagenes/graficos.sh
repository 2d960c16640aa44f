#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/memoria_portada.png (la primera página: identificación,
# resumen e índice), doc/imagenes/graficos_cargas.png y graficos_cargas_tierras.png
# (los dos gráficos de cargas) y
# doc/imagenes/memoria_cargas.png (la página de las cargas con sus fórmulas) de la
# memoria en PDF del fichero de ejemplo de zanja, con el propio programa (uso por
# lotes) y pdftoppm. Las páginas de los apartados se buscan en el texto del PDF.
# Se ejecuta desde la carpeta del proyecto tras compilar (./dev run o ./dev test).
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen ./build/calculo-tubos --memoria tests/app/datos/zanja.txt \
    --autor "Ana Pérez" --revisor "Luis Gil" --revision A --codigo "MC-2026-014" \
    --pdf "$tmp/memoria.pdf" >/dev/null
# Primera página (desde la 2) en la que empieza el apartado dado.
pagina() {
    local n
    n=$(pdfinfo "$tmp/memoria.pdf" | sed -n 's/^Pages: *//p')
    for ((i = 2; i <= n; i++)); do
        if pdftotext -f "$i" -l "$i" "$tmp/memoria.pdf" - | grep -q "^$1"; then
            echo "$i"
            return
        fi
    done
    echo "No se encuentra «$1» en la memoria" >&2
    exit 1
}
# Cada gráfico, recortado a 90 ppp desde su título (página y altura leídas con
# pdftotext -bbox-layout): 112 mm de alto a todo el ancho del texto.
grafico() {
    local sitio
    sitio=$(pdftotext -bbox-layout "$tmp/memoria.pdf" - | python3 -c '
import re, sys
titulo = sys.argv[1].split()
pagina, hallado = 0, False
for linea in sys.stdin:  # entero: pdftotext no ha de quedarse sin lector
    if hallado:
        continue
    if "<page " in linea:
        pagina += 1
        palabras = []
    m = re.search(r"<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)<", linea)
    if m:
        palabras.append((float(m.group(1)), m.group(2)))
        if [p for _, p in palabras[-len(titulo):]] == titulo:
            print(pagina, int(palabras[-len(titulo)][0] * 90 / 72) - 8)
            hallado = True
' "$1")
    [ -n "$sitio" ] || { echo "No se encuentra el gráfico «$1»" >&2; exit 1; }
    set -- $sitio "$2"
    pdftoppm -png -r 90 -f "$1" -l "$1" -x 60 -y "$2" -W 640 -H 388 -singlefile \
        "$tmp/memoria.pdf" "$tmp/$3"
}
grafico "Carga de cálculo según la altura de relleno" graficos
grafico "Cargas sobre el tubo según la altura de relleno" tierras
cargas=$(pagina "4. Cargas sobre el tubo")
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$tmp/memoria.pdf" "$tmp/portada"
pdftoppm -png -r 80 -f "$cargas" -l "$cargas" -singlefile "$tmp/memoria.pdf" "$tmp/cargas"
cp "$tmp/portada.png" doc/imagenes/memoria_portada.png
cp "$tmp/graficos.png" doc/imagenes/graficos_cargas.png
cp "$tmp/tierras.png" doc/imagenes/graficos_cargas_tierras.png
cp "$tmp/cargas.png" doc/imagenes/memoria_cargas.png
