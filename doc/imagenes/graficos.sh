#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/memoria_portada.png (la primera página: identificación,
# resumen e índice), doc/imagenes/graficos_cargas.png (los dos gráficos de cargas) y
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
graficos=$(pagina "8. Gráficos de cargas")
cargas=$(pagina "4. Cargas sobre el tubo")
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$tmp/memoria.pdf" "$tmp/portada"
# La página de los gráficos, sin la cabecera, el título ni el pie.
pdftoppm -png -r 90 -f "$graficos" -l "$graficos" -x 55 -y 150 -W 650 -H 820 -singlefile \
    "$tmp/memoria.pdf" "$tmp/graficos"
pdftoppm -png -r 80 -f "$cargas" -l "$cargas" -singlefile "$tmp/memoria.pdf" "$tmp/cargas"
cp "$tmp/portada.png" doc/imagenes/memoria_portada.png
cp "$tmp/graficos.png" doc/imagenes/graficos_cargas.png
cp "$tmp/cargas.png" doc/imagenes/memoria_cargas.png
