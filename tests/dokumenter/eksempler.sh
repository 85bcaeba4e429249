#!/bin/sh
# Runs what the guide for world authors and the manual pages show, so that neither drifts from the
# programs: the small world of the guide is made as the guide says, its commands run as they stand,
# from the folder the README's first command ran in (which holds build/) and in a new home folder:
# its shell lines, the files from its code blocks, the check, the game and the automatic player.
# Each output the guide shows must appear as shown ("..." stands for any lines). Each manual page
# must name the same options as its program's --hjaelp, and render without a warning.
#
#   eksempler.sh <source folder> <build folder: ruvovud, and the tools in tools/>
set -eu
kilde=$1
bygget=$(cd "$2" && pwd)
guide=$kilde/docs/world-authors.md
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fejl=0
fejl() {
  echo "FAIL: $*" >&2
  fejl=1
}

# The section of the guide that builds the small world, up to the next heading.
awk '/^## A small world/ { inde = 1; next } /^## / { inde = 0 } inde' "$guide" >"$tmp/afsnit"

# The folder of the README's first command: the build beside it, nothing else of ours on PATH.
mkdir -p "$tmp/kilde" "$tmp/hjem"
ln -s "$bygget" "$tmp/kilde/build"
# Only the system's programs, and a seed so that the game the guide shows is the game played.
i_hjemmet() {
  env -i HOME="$tmp/hjem" PATH="$sti" RUVOVUD_SEED=1 LC_ALL=C.UTF-8 sh -c "$1"
}
sti=/usr/local/bin:/usr/bin:/bin

# The guide's shell lines, in one shell as the reader types them; the folder and PATH they leave.
awk '/^```sh/ { blok = 1; next } /^```/ { blok = 0 } blok' "$tmp/afsnit" >"$tmp/skal"
[ -s "$tmp/skal" ] || fejl "the guide's small world gives no shell lines"
(cd "$tmp/kilde" && i_hjemmet "set -e; . \"$tmp/skal\"; pwd; printf '%s\n' \"\$PATH\"") >"$tmp/efter" ||
  fejl "the guide's shell lines fail: $(cat "$tmp/skal")"
lille=$(sed -n 1p "$tmp/efter")
sti=$(sed -n 2p "$tmp/efter")
[ "$(basename "$lille")" = lille ] || fejl "the guide's shell lines leave the reader in $lille, not in lille/"
[ "$(cd "$tmp/kilde" && i_hjemmet 'command -v ruvovud-tjek')" = "$tmp/kilde/build/tools/ruvovud-tjek" ] ||
  fejl "after the guide's shell lines, ruvovud-tjek is not the one built in build/tools"

# Each paragraph naming files in backticks is followed by one code block per file, in order; they
# are written in dat/ below the folder the shell lines left.
[ -d "$lille/dat" ] || fejl "the guide's shell lines make no dat/ in $lille"
mkdir -p "$lille/dat"
awk -v dat="$lille/dat" '
  /^```sh/ { skal = 1; next }
  /^```/ {
    if (skal) { skal = 0; next }
    if (blok) { blok = 0; if (fil != "") close(fil); next }
    blok = 1; fil = ""
    if (n > 0) { fil = dat "/" navne[1]; for (i = 1; i < n; i++) navne[i] = navne[i + 1]; n-- }
    next
  }
  blok { if (fil != "") print > fil; next }
  /^`[^`]+\.csv`/ {
    n = 0; linje = $0
    while (match(linje, /`[^`]+\.csv`/)) {
      navne[++n] = substr(linje, RSTART + 1, RLENGTH - 2); linje = substr(linje, RSTART + RLENGTH)
    }
  }
' "$tmp/afsnit"
[ "$(ls "$lille/dat" | wc -l)" -eq 6 ] || fejl "the guide's small world has not its six files"

# The code block that begins with "$ COMMAND", and the block after the line that says `COMMAND`.
vist_efter_prompt() {
  awk -v kommando="$ $1" '
    /^```/ { if (blok) exit; if (fundet) blok = 1; next }
    $0 == kommando { fundet = 1; blok = 1; next }
    blok' "$tmp/afsnit"
}
vist_efter_linje() {
  awk -v moenster="$1" '
    /^```/ { if (blok) exit; if (fundet) blok = 1; next }
    blok { print; next }
    index($0, moenster) { fundet = 1 }' "$tmp/afsnit"
}

# Every line shown appears, in order, at the end of a line of the output; "..." skips any lines.
som_vist() {
  awk -v vist="$1" '
    BEGIN { while ((getline l < vist) > 0) forventet[++n] = l; i = 1 }
    i <= n && forventet[i] == "..." { spring = 1; i++ }
    i <= n {
      f = forventet[i]
      if (length($0) >= length(f) && substr($0, length($0) - length(f) + 1) == f) { i++; spring = 0 }
      else if (!spring && i > 1) { print "expected: " f; print "got:      " $0; exit 1 }
    }
    END { if (i <= n) { print "not shown: " forventet[i]; exit 1 } }' "$2"
}

vist_efter_prompt ruvovud-tjek >"$tmp/tjek.vist"
[ -s "$tmp/tjek.vist" ] || fejl "the guide shows no run of ruvovud-tjek"
(cd "$lille" && i_hjemmet ruvovud-tjek >"$tmp/tjek.ud" 2>&1) || fejl "ruvovud-tjek finds an error in the guide's world"
som_vist "$tmp/tjek.vist" "$tmp/tjek.ud" || fejl "ruvovud-tjek does not say what the guide shows"

# The play the guide describes: a name, then its commands, the attack until the rat is dead.
vist_efter_linje '`tal Ole`' >"$tmp/spil.vist"
[ -s "$tmp/spil.vist" ] || fejl "the guide shows no game"
{
  printf 'Karl\nb kniv\ng nord\n'
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf 'a rotte\n'; done
  printf 'g syd\ntal Ole\nslut\n'
} >"$tmp/spil.ind"
(cd "$lille" && i_hjemmet ruvovud <"$tmp/spil.ind" >"$tmp/spil.ud" 2>&1) || fejl "the guide's game did not end well"
grep -q "rotte er doed" "$tmp/spil.ud" || fejl "the rat of the guide's game did not die"
som_vist "$tmp/spil.vist" "$tmp/spil.ud" || fejl "the game does not answer as the guide shows"

# "ruvovud-autospil ruvovud 1 3", with the game found on the PATH the guide's lines set.
grep -qF '`ruvovud-autospil ruvovud 1 3`' "$tmp/afsnit" || fejl "the guide no longer shows the automatic player"
(cd "$lille" && i_hjemmet 'ruvovud-autospil ruvovud 1 3' >"$tmp/autospil.ud" 2>&1) ||
  fejl "ruvovud-autospil ruvovud 1 3 did not play the guide's world through: $(cat "$tmp/autospil.ud")"

# The options a text names: every --word and -letter.
tilvalg() {
  grep -o -- '\(^\|[][ *|(]\)-\{1,2\}[a-z][a-z-]*' | sed 's/^[^-]*//; s/-*$//' | sort -u
}
# The tools' lines at the top of the guide name only options the tools have.
PATH=$bygget:$bygget/tools:$PATH
awk '/^```sh/ { blok++; next } /^```/ { if (blok == 1) exit } blok == 1' "$guide" >"$tmp/vaerktoejer"
for program in ruvovud-tjek ruvovud-kort ruvovud-autospil ruvovud; do
  "$program" --hjaelp >"$tmp/hjaelp" 2>&1 || fejl "$program --hjaelp fails"
  grep -- "/$program " "$tmp/vaerktoejer" | sed 's/#.*//' | tilvalg >"$tmp/guide.tilvalg"
  tilvalg <"$tmp/hjaelp" >"$tmp/hjaelp.tilvalg"
  [ -z "$(comm -23 "$tmp/guide.tilvalg" "$tmp/hjaelp.tilvalg")" ] ||
    fejl "the guide gives $program options it does not have: $(comm -23 "$tmp/guide.tilvalg" "$tmp/hjaelp.tilvalg" | tr '\n' ' ')"
  # A manual page names exactly the options of its program, besides the other help words.
  side=$(ls "$kilde"/packaging/man/"$program".*.scd)
  tilvalg <"$side" | grep -vx -- '-h\|--help' >"$tmp/side.tilvalg"
  grep -vx -- '-h\|--help' "$tmp/hjaelp.tilvalg" >"$tmp/hjaelp.uden" || true
  [ -z "$(comm -3 "$tmp/side.tilvalg" "$tmp/hjaelp.uden")" ] ||
    fejl "$side and $program --hjaelp name different options: $(comm -3 "$tmp/side.tilvalg" "$tmp/hjaelp.uden" | tr -d '\t' | tr '\n' ' ')"
done

# The manual pages render without a warning.
if command -v scdoc >/dev/null 2>&1 && command -v man >/dev/null 2>&1; then
  for side in "$kilde"/packaging/man/*.scd; do
    scdoc <"$side" >"$tmp/side" || fejl "scdoc cannot read $side"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/side" >/dev/null 2>"$tmp/side.fejl"
    [ ! -s "$tmp/side.fejl" ] || fejl "man warns of $side: $(cat "$tmp/side.fejl")"
  done
else
  echo "eksempler: scdoc or man is missing, so the manual pages were not rendered" >&2
fi
exit $fejl
