#!/usr/bin/env bash
# Vuelve a hacer doc/imagenes/ventana_principal.png, la ventana principal con el
# fichero de ejemplo de zanja abierto y su línea de estado, con el programa de
# escritorio en una pantalla virtual (Xvfb y openbox; xdotool pulsa «Continuar»
# en la presentación e import, de imagemagick, captura la ventana). Se ejecuta
# desde la carpeta del proyecto tras compilar (./dev run o ./dev test).
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${DISPLAY_CAPTURA:-}" ]; then
    exec env DISPLAY_CAPTURA=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; kill $(jobs -p) 2>/dev/null || true' EXIT
# Unos ajustes vacíos: ni recientes ni carpetas del usuario.
export HOME="$tmp" XDG_CONFIG_HOME="$tmp"
openbox >/dev/null 2>&1 &
sleep 1
./build/calculo-tubos tests/app/datos/zanja.txt &
# La presentación primero; tras «Continuar» (Intro), el fichero se abre.
Espera() {
    for _ in $(seq 50); do
        ventana=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$ventana" ] && return 0
        sleep 0.2
    done
    echo "no se abrió la ventana «$1»" >&2
    exit 1
}
Espera "UNE 127 010"
sleep 1
xdotool key Return
Espera "zanja.txt"
sleep 1
import -window "$ventana" doc/imagenes/ventana_principal.png
