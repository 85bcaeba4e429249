#!/bin/sh
# Tries the three releases that scripts/release.sh made, each as a player would meet it:
#
#   tests/udgivelser/proev.sh <native game built from the same source>
#
# The Debian package unpacked into a scratch root, its game started from an unrelated folder; the
# Windows zip unzipped and its ruvovud.exe started under Wine from another folder; the web bundle
# unpacked and served by a static server to the browser test. Each game plays the same seeded
# script, whose output must equal the native game's in the source folder.
set -eu
cd "$(dirname "$0")/../.."
kilde=$(pwd)
reference=$(realpath "$1")
version=$(sed -n 's/^project(ruvovud VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
ud=$kilde/build-release
skript=$kilde/tests/udgivelser/spil.ind
cr=$(printf '\r')

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' INT TERM HUP

fejl() {
  echo "FAIL: $*" >&2
  exit 1
}
# ens <expected> <actual> <what>
ens() {
  if ! cmp -s "$1" "$2"; then
    diff "$1" "$2" | head -n 20 >&2 || true
    fejl "$3"
  fi
}
findes() {
  for fil in "$@"; do
    [ -e "$fil" ] || fejl "missing: $fil"
  done
}
# spil <folder to start in> <saves folder> <output> <game...>: the script played, seed 7.
spil() {
  mappe=$1
  gemmer=$2
  uddata=$3
  shift 3
  mkdir -p "$mappe"
  (cd "$mappe" && RUVOVUD_SEED=7 RUVOVUD_GEMMER="$gemmer" "$@" <"$skript" >"$uddata")
}
# A save names the version that wrote it.
gemt_med_version() {
  tr -d "$cr" <"$1/spil.gem" | grep -qx "version $version" || fejl "$1/spil.gem names no version $version"
}

spil "$kilde" "$tmp/gemmer" "$tmp/forventet" "$reference"
gemt_med_version "$tmp/gemmer"

echo "--- The Debian package"
deb=$ud/ruvovud_${version}-1_amd64.deb
rod=$tmp/rod
dpkg-deb -x "$deb" "$rod"
findes "$rod/usr/games/ruvovud" "$rod/usr/bin/ruvovud-tjek" "$rod/usr/bin/ruvovud-kort" \
  "$rod/usr/bin/ruvovud-autospil" "$rod/usr/share/games/ruvovud/dat/verden.csv" \
  "$rod/usr/share/doc/ruvovud/copyright" "$rod/usr/share/doc/ruvovud/changelog.Debian.gz" \
  "$rod/usr/share/applications/ruvovud.desktop" \
  "$rod/usr/share/metainfo/org.example.ruvovud.metainfo.xml" \
  "$rod/usr/share/icons/hicolor/scalable/apps/ruvovud.svg"
grep -qx "License: Expat" "$rod/usr/share/doc/ruvovud/copyright" ||
  fejl "the package's copyright file names no MIT (Expat) licence"
# Unpacked elsewhere, the game finds the world where the package put it, beside /usr/games.
spil "$tmp/andet" "$tmp/deb-gemmer" "$tmp/deb.ud" "$rod/usr/games/ruvovud"
ens "$tmp/forventet" "$tmp/deb.ud" "the packaged game played otherwise than the built one"
gemt_med_version "$tmp/deb-gemmer"
# Typed by its bare name, as a player starts an installed game, it finds the world the same way.
spil "$tmp/andet" "$tmp/deb-gemmer-sti" "$tmp/deb-sti.ud" env PATH="$rod/usr/games:$PATH" ruvovud
ens "$tmp/forventet" "$tmp/deb-sti.ud" "the packaged game started by name played otherwise"
# Without its world, the game names where it looked: the package's share/games/ruvovud.
mv "$rod/usr/share/games/ruvovud/dat" "$rod/usr/share/games/ruvovud/dat.v"
if (cd "$tmp/andet" && "$rod/usr/games/ruvovud" </dev/null >/dev/null 2>"$tmp/uden-verden"); then
  fejl "the game played without a world"
fi
grep -qF "den installerede verden \"$rod/usr/share/games/ruvovud\"" "$tmp/uden-verden" ||
  fejl "the game did not look for its world in /usr/share/games/ruvovud: $(cat "$tmp/uden-verden")"
mv "$rod/usr/share/games/ruvovud/dat.v" "$rod/usr/share/games/ruvovud/dat"
for program in games/ruvovud bin/ruvovud-tjek bin/ruvovud-kort bin/ruvovud-autospil; do
  [ "$("$rod/usr/$program" --version)" = "${program#*/} $version" ] ||
    fejl "$program --version does not say $version"
done
sider=0
for side in "$rod"/usr/share/man/man*/*.gz; do
  sider=$((sider + 1))
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$side" >"$tmp/side" 2>"$tmp/side.fejl"
  [ ! -s "$tmp/side.fejl" ] || fejl "man warns of $side: $(cat "$tmp/side.fejl")"
  grep -q NAVN "$tmp/side" || fejl "$side renders empty"
done
[ "$sider" -eq 4 ] || fejl "the package holds $sider manual pages, not 4"
lintian --fail-on error "$deb" || fejl "lintian reports an error"

echo "--- The Windows zip"
unzip -q "$ud/ruvovud-${version}-win64.zip" -d "$tmp/win"
win=$tmp/win/ruvovud-${version}-win64
findes "$win/ruvovud.exe" "$win/ruvovud-tjek.exe" "$win/ruvovud-kort.exe" "$win/dat/verden.csv" \
  "$win/LAESMIG.txt" "$win/LICENSE.txt"
grep -q "MIT" "$win/LAESMIG.txt" || fejl "LAESMIG.txt names no licence"
if grep -qv "$cr\$" "$win/LAESMIG.txt"; then fejl "LAESMIG.txt has a line without CR LF"; fi
# Started from another folder, as Explorer starts it, the game finds dat/ beside itself.
WINEPREFIX=$ud/wine WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
spil "$tmp/andet-win" "$tmp/win-gemmer" "$tmp/win.crlf" /usr/lib/wine/wine64 "$win/ruvovud.exe"
/usr/lib/wine/wineserver -k 2>/dev/null || true
# The Windows console ends a line with CR LF.
sed "s/$cr\$//" "$tmp/win.crlf" >"$tmp/win.ud"
ens "$tmp/forventet" "$tmp/win.ud" "the game in the zip played otherwise than the native one"
gemt_med_version "$tmp/win-gemmer"

echo "--- The web bundle"
mkdir "$tmp/web"
tar -xzf "$ud/ruvovud-${version}-web.tar.gz" -C "$tmp/web"
web=$tmp/web/ruvovud-${version}-web
findes "$web/index.html" "$web/ruvovud.wasm" "$web/ruvovud.wasm.gz" "$web/ruvovud.wasm.br" \
  "$web/LICENSE.txt"
for licens in "MIT License" "@xterm/xterm"; do
  grep -qF "$licens" "$web/LICENSE.txt" || fejl "the web bundle's LICENSE.txt lacks $licens"
done
# What a static host sends in place of a file must be that file.
for pakket in "$web"/*.gz; do
  gzip -dc "$pakket" | cmp -s - "${pakket%.gz}" || fejl "$pakket is not ${pakket%.gz}"
done
for pakket in "$web"/*.br; do
  brotli -dc "$pakket" | cmp -s - "${pakket%.br}" || fejl "$pakket is not ${pakket%.br}"
done
node web/test/browsertest.mjs "$reference" "$web"

echo "All three releases play as the built game does."
