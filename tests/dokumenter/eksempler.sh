#!/bin/sh
# Runs what the guide for world authors and the manual pages show, so that neither drifts from the
# programs: the small world of the guide is written from the guide's own code blocks, checked,
# played and played automatically, and each output the guide shows must appear as shown ("..."
# stands for any lines). Each manual page must name the same options as its program's --hjaelp,
# and render without a warning.
#
#   eksempler.sh <source folder> <folder of ruvovud> <folder of the tools>
set -eu
kilde=$1
spil=$2
vaerktoej=$3
guide=$kilde/docs/world-authors.md
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
PATH=$spil:$vaerktoej:$PATH
export PATH
RUVOVUD_SEED=1
RUVOVUD_GEMMER=$tmp/gemmer
export RUVOVUD_SEED RUVOVUD_GEMMER
fejl=0
fejl() {
  echo "FAIL: $*" >&2
  fejl=1
}

# The section of the guide that builds the small world, up to the next heading.
awk '/^## A small world/ { inde = 1; next } /^## / { inde = 0 } inde' "$guide" >"$tmp/afsnit"

# Each paragraph naming files in backticks is followed by one code block per file, in order.
mkdir -p "$tmp/lille/dat"
awk -v dat="$tmp/lille/dat" '
  /^```/ {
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
[ "$(ls "$tmp/lille/dat" | wc -l)" -eq 6 ] || fejl "the guide's small world has not its six files"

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
(cd "$tmp/lille" && ruvovud-tjek >"$tmp/tjek.ud" 2>&1) || fejl "ruvovud-tjek finds an error in the guide's world"
som_vist "$tmp/tjek.vist" "$tmp/tjek.ud" || fejl "ruvovud-tjek does not say what the guide shows"

# The play the guide describes: a name, then its commands, the attack until the rat is dead.
vist_efter_linje '`tal Ole`' >"$tmp/spil.vist"
[ -s "$tmp/spil.vist" ] || fejl "the guide shows no game"
{
  printf 'Karl\nb kniv\ng nord\n'
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf 'a rotte\n'; done
  printf 'g syd\ntal Ole\nslut\n'
} >"$tmp/spil.ind"
(cd "$tmp/lille" && ruvovud <"$tmp/spil.ind" >"$tmp/spil.ud" 2>&1) || fejl "the guide's game did not end well"
grep -q "rotte er doed" "$tmp/spil.ud" || fejl "the rat of the guide's game did not die"
som_vist "$tmp/spil.vist" "$tmp/spil.ud" || fejl "the game does not answer as the guide shows"

# "ruvovud-autospil ruvovud 1 3", with the game found on PATH as the guide says.
grep -qF '`ruvovud-autospil ruvovud 1 3`' "$tmp/afsnit" || fejl "the guide no longer shows the automatic player"
(cd "$tmp/lille" && ruvovud-autospil ruvovud 1 3 >"$tmp/autospil.ud" 2>&1) ||
  fejl "ruvovud-autospil ruvovud 1 3 did not play the guide's world through: $(cat "$tmp/autospil.ud")"

# The options a text names: every --word and -letter.
tilvalg() {
  grep -o -- '\(^\|[][ *|(]\)-\{1,2\}[a-z][a-z-]*' | sed 's/^[^-]*//; s/-*$//' | sort -u
}
# The tools' lines at the top of the guide name only options the tools have.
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
