#!/usr/bin/env bash
# Instala el programa en una carpeta temporal, valida la entrada del menú de
# aplicaciones, la ficha AppStream, los iconos y la página de manual
# instalados, y ejecuta el programa instalado en su uso por lotes.
#   instalacion.sh CARPETA_COMPILACION CARPETA_PRUEBAS ID_APPSTREAM
set -euo pipefail
compilacion="$1" pruebas="$2" id="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falla() { echo "FALLO: $*" >&2; exit 1; }

cmake --install "$compilacion" --prefix "$tmp/usr" >/dev/null
share="$tmp/usr/share"
programa="$tmp/usr/bin/calculo-tubos"
escritorio="$share/applications/calculo-tubos.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
manual="$share/man/man1/calculo-tubos.1.gz"
for f in "$escritorio" "$metainfo" "$manual" "$share/icons/hicolor/scalable/apps/calculo-tubos.svg"; do
    [ -f "$f" ] || falla "no se ha instalado ${f#"$tmp"}"
done
[ -x "$programa" ] || falla "no se ha instalado /usr/bin/calculo-tubos"

desktop-file-validate "$escritorio" || falla "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"
    falla "appstreamcli validate"
}
# La ficha, la entrada y el icono hablan del mismo programa.
grep -q "<launchable type=\"desktop-id\">calculo-tubos.desktop</launchable>" "$metainfo" ||
    falla "la ficha AppStream no lanza calculo-tubos.desktop"
grep -qx 'Exec=calculo-tubos %f' "$escritorio" || falla "Exec de la entrada"
grep -qx 'Icon=calculo-tubos' "$escritorio" || falla "Icon de la entrada"

# Cada PNG del tema tiene el tamaño de su carpeta (ancho y alto de la cabecera IHDR).
pngs=0
for png in "$share"/icons/hicolor/*x*/apps/calculo-tubos.png; do
    lado=$(basename "$(dirname "$(dirname "$png")")")
    medidas=$(od -An -tu1 -j16 -N8 "$png" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}')
    [ "$medidas" = "$lado" ] || falla "${png#"$tmp"} mide $medidas"
    pngs=$((pngs + 1))
done
[ -f "$share/icons/hicolor/48x48/apps/calculo-tubos.png" ] || falla "falta el icono de 48x48"

# La página de manual se forma sin avisos.
avisos=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$avisos" ] || falla "avisos de la página de manual: $avisos"
pagina=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null)
grep -q -- "--informe FICHERO" <<<"$pagina" || falla "la página de manual no describe --informe"
# Lo que la ayuda de --help dice del uso por lotes lo dice también la página.
grep -q -- "Con - como FICHERO" <<<"$pagina" || falla "la página de manual no dice que - es la entrada estándar"
grep -q -- "4 MiB" <<<"$pagina" || falla "la página de manual no da el tamaño máximo del fichero"
grep -qF -- '\x1b' <<<"$pagina" || falla "la página de manual no dice cómo salen los caracteres de control"

# El programa instalado, sin pantalla, en su uso por lotes.
salida="$tmp/memoria.json"
estado=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$programa" --informe "$pruebas/app/datos/zanja.txt" >"$salida" 2>"$tmp/errores" || estado=$?
[ "$estado" -eq 0 ] || falla "estado $estado: $(cat "$tmp/errores")"
[ ! -s "$tmp/errores" ] || falla "salida de errores: $(cat "$tmp/errores")"
for clave in '"ventana"' '"TextoClase"' '"LDQtotal"'; do
    esperada=$(grep -m1 "$clave" "$pruebas/app/datos/zanja.informe.json")
    grep -qF -- "$esperada" "$salida" || falla "falta $esperada en la memoria"
done
# Lo que necesita las ventanas lo hace el programa con ventanas instalado al lado.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$programa" --tabla "$pruebas/app/datos/zanja.txt" --pdf "$tmp/tabla.pdf" >/dev/null 2>"$tmp/errores" ||
    falla "--pdf: $(cat "$tmp/errores")"
[ "$(head -c 5 "$tmp/tabla.pdf")" = "%PDF-" ] || falla "--pdf no escribe el PDF"
version=$("$programa" --version)
[ "$version" = "Versión 1.7" ] || falla "--version dice $version"
echo "instalación correcta: $pngs PNG del icono"
