#!/usr/bin/env bash
# Comprueba el paquete Debian: sus ficheros y sus dependencias.
#   paquete_deb.sh FICHERO.deb ID_APPSTREAM         comprueba ese paquete
#   paquete_deb.sh CARPETA_COMPILACION ID_APPSTREAM lo hace antes con cpack en
#                                                   una carpeta temporal
set -euo pipefail
deb="$1" id="$2"
falla() { echo "FALLO: $*" >&2; exit 1; }

if [ -d "$deb" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    cpack --config "$deb/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
        cat "$tmp/cpack.log"
        falla "cpack"
    }
    deb=$(echo "$tmp"/*.deb)
fi
[ -f "$deb" ] || falla "no hay paquete $deb"

ficheros=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/calculo-tubos ./usr/libexec/calculo-tubos/calculo-tubos-ventanas \
         ./usr/share/applications/calculo-tubos.desktop \
         ./usr/share/icons/hicolor/scalable/apps/calculo-tubos.svg \
         ./usr/share/icons/hicolor/48x48/apps/calculo-tubos.png \
         "./usr/share/metainfo/$id.metainfo.xml" \
         ./usr/share/man/man1/calculo-tubos.1.gz; do
    grep -qxF -- "$f" <<<"$ficheros" || falla "el paquete no tiene $f"
done
# Nada fuera de /usr ni de lo que el programa instala.
otros=$(grep -v -e '^\./usr/$' -e '^\./usr/bin/' -e '^\./usr/libexec/' -e '^\./usr/share/applications/' -e '^\./usr/share/icons/' \
    -e '^\./usr/share/metainfo/' -e '^\./usr/share/man/' -e '^\./usr/share/$' <<<"$ficheros" || true)
[ -z "$otros" ] || falla "ficheros de más en el paquete: $otros"

[ "$(dpkg-deb -f "$deb" Package)" = calculo-tubos ] || falla "nombre del paquete"
dependencias=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libcsv3 libxlsxwriter4 \
         fonts-liberation; do
    grep -qE "(^|, )$d( |,|$)" <<<"$dependencias" || falla "no depende de $d: $dependencias"
done
echo "$deb"
echo "Depende de: $dependencias"
