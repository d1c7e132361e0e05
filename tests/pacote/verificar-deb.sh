#!/usr/bin/env bash
# Builds the Debian package from a finished build folder into a scratch folder and checks that
# it holds the program, the demo installer, the desktop entry and icon, the demo's sources, the
# documentation Debian asks for (copyright, changelog, manual pages, the user's guide), depends on
# what the program loads at run time, has a long description, and that lintian finds no error.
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
falha() {
    echo "$*"
    falhou=1
}
for f in ./usr/bin/qorb-tcemt ./usr/bin/qorb-demo ./usr/share/applications/qorb-tcemt.desktop \
    ./usr/share/icons/hicolor/scalable/apps/qorb-tcemt.svg \
    ./usr/share/qorb-tcemt/db/schema/01_cadastros.sql ./usr/share/qorb-tcemt/db/demo/20_cadastros.sql \
    ./usr/share/qorb-tcemt/db/demo/dados/LDORENUNCIA.txt \
    ./usr/share/qorb-tcemt/db/demo/saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.txt \
    ./usr/share/doc/qorb-tcemt/copyright ./usr/share/doc/qorb-tcemt/changelog.Debian.gz \
    ./usr/share/doc/qorb-tcemt/README.md ./usr/share/man/man1/qorb-tcemt.1.gz \
    ./usr/share/man/man1/qorb-demo.1.gz; do
    grep -qF " $f" <<<"$conteudo" || falha "FALTA no pacote: $f"
done
depende="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6sql6-ibase libfbclient2 firebird3.0-server-core qt6-qpa-plugins libzip4 \
    fonts-dejavu-core qt6-translations-l10n; do
    grep -q "$p" <<<"$depende" || falha "FALTA dependência: $p (Depends: $depende)"
done

# The files as installed: the changelog's version is the package's, the pages read without a
# warning, the guide shows the installed commands (not the build tree's), every command of the
# program has its part in the manual page.
dpkg-deb -x "$deb" "$tmp/raiz"
doc="$tmp/raiz/usr/share/doc/qorb-tcemt"
versao="$(dpkg-deb -f "$deb" Version)"
primeira="$(gzip -dc "$doc/changelog.Debian.gz" | head -n 1)"
grep -qF "qorb-tcemt ($versao)" <<<"$primeira" ||
    falha "A primeira entrada do changelog ($primeira) não é a versão do pacote ($versao)"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$doc/copyright" || falha "copyright fora do formato legível por máquina"
! grep -n "build/bin\|scripts/" "$doc/README.md" || falha "O guia do usuário fala da árvore de compilação"
if command -v man >/dev/null; then
    for pagina in "$tmp"/raiz/usr/share/man/man1/*.1.gz; do
        avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 \
            >/dev/null)"
        [ -z "$avisos" ] || falha "$(basename "$pagina"): $avisos"
    done
fi
manual="$(gzip -dc "$tmp/raiz/usr/share/man/man1/qorb-tcemt.1.gz")"
for comando in gerar relatorio preencher-anexos ver conferir comparar regras configurar; do
    grep -q "^\.SS \"qorb-tcemt $comando" <<<"$manual" || falha "qorb-tcemt(1) sem o comando $comando"
done
descricao="$(dpkg-deb -f "$deb" Description)"
[ "$(wc -l <<<"$descricao")" -ge 4 ] || falha "Descrição longa vazia: $descricao"

if command -v lintian >/dev/null; then
    # lintian leaves files of its own in its temporary folder: give it one that goes with ours.
    mkdir -p "$tmp/lintian"
    TMPDIR="$tmp/lintian" lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 ||
        falha "lintian: $(cat "$tmp/lintian.log")"
    [ ! -s "$tmp/lintian.log" ] || { echo "lintian:"; cat "$tmp/lintian.log"; }
else
    falha "lintian não instalado (scripts/setup o instala)"
fi
echo "$(basename "$deb"): $(wc -l <<<"$conteudo") entradas; Depends: $depende"
exit $falhou
