#!/usr/bin/env bash
# Builds the Debian package from a finished build folder into a scratch folder and checks that
# it holds the program, the demo installer, the desktop entry and icon, the demo's sources, and
# depends on what the program loads at run time.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    exit 1
}
deb="$(ls "$tmp"/*.deb)"
conteudo="$(dpkg -c "$deb")"
falhou=0
for f in ./usr/bin/qorb-tcemt ./usr/bin/qorb-demo ./usr/share/applications/qorb-tcemt.desktop \
    ./usr/share/icons/hicolor/scalable/apps/qorb-tcemt.svg \
    ./usr/share/qorb-tcemt/db/schema/01_cadastros.sql ./usr/share/qorb-tcemt/db/demo/20_cadastros.sql \
    ./usr/share/qorb-tcemt/db/demo/dados/LDORENUNCIA.txt \
    ./usr/share/qorb-tcemt/db/demo/saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.txt; do
    if ! grep -qF " $f" <<<"$conteudo"; then
        echo "FALTA no pacote: $f"
        falhou=1
    fi
done
depende="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6sql6-ibase libfbclient2 firebird3.0-server-core qt6-qpa-plugins libzip4; do
    if ! grep -q "$p" <<<"$depende"; then
        echo "FALTA dependência: $p (Depends: $depende)"
        falhou=1
    fi
done
echo "$(basename "$deb"): $(wc -l <<<"$conteudo") entradas; Depends: $depende"
exit $falhou
