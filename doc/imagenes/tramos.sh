#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/calculo_tramos.png (la ventana "Cálculo por
# tramos" con el fichero de tramos de ejemplo abierto) y
# doc/imagenes/tramos_impreso.png (su página impresa, con el uso por lotes).
# Se ejecuta desde la carpeta del proyecto tras compilar; la ventana se maneja
# con el teclado en un Xvfb con openbox (paquetes xvfb, openbox, xdotool e
# imagemagick).
set -euo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
datos=tests/app/datos
QT_QPA_PLATFORM=offscreen ./build/calculo-tubos --tramos "$datos/zanja.txt" "$datos/tramos.csv" \
    --pdf "$tmp/tramos.pdf" >/dev/null || [ $? -eq 1 ] # la fila mala del ejemplo da estado 1
pdftoppm -png -r 70 -singlefile "$tmp/tramos.pdf" "$tmp/tramos"
cp "$tmp/tramos.png" doc/imagenes/tramos_impreso.png

cat >"$tmp/ventana.sh" <<FIN
openbox & sleep 1
./build/calculo-tubos "$datos/zanja.txt" & sleep 3
xdotool key Return; sleep 1                      # la ventana de presentación
xdotool key alt+c Up Return; sleep 1.5           # la última opción de "Cálculos"
xdotool key alt+a; sleep 1.5                     # "Abrir tramos..."
xdotool type --delay 20 "\$PWD/$datos/tramos.csv"; xdotool key Return; sleep 1.5
xdotool key Return; sleep 1                      # el aviso de la fila que no se lee
import -window "\$(xdotool search --name '^Cálculo por tramos\$' | head -1)" "$tmp/ventana.png"
kill %2
FIN
xvfb-run -a -s "-screen 0 1280x800x24" bash "$tmp/ventana.sh"
cp "$tmp/ventana.png" doc/imagenes/calculo_tramos.png
