#!/bin/sh
# The cost budget: what the game and the checker cost, counted in instructions under Valgrind's
# cachegrind, so that a busy machine cannot hide a regression the way it hides one in a timing.
# Each case runs once, in the same small environment every time, and is held to its budget in
# bench/kostbudget.txt: a count above the budget by more than the margin fails; one far below is
# told, so that the budget follows the gain down.
#
#   bench/kostbudget.sh BUILD                       every case, held to its budget
#   bench/kostbudget.sh BUILD --opdater [CASE ...]  the counts made the budgets (all, or those named)
#
# BUILD is an optimised build folder holding ruvovud, tools/ruvovud-tjek and
# bench/ruvovud-gitterverden; the counts depend on the compiler and its flags, so the budgets hold
# for the build the test command makes.
set -eu
kilde=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { sed -n '8,9s/^# //p' "$0" >&2; exit 2; }
bygget=$(cd "$1" && pwd)
shift
opdater=""
if [ "${1:-}" = --opdater ]; then
  opdater=1
  shift
fi
budgetter=$kilde/bench/kostbudget.txt
# Above the budget by more than this, in percent, fails. Runs on one build differ by less than
# 0.1% from one environment, working folder or save folder to another (docs/robustness.md): the
# margin leaves room for that and for a busier libc, and is far below what a real regression costs.
margin=2
# A count this far below its budget, in percent, is told as a budget to lower.
under=5
# The generated world: 20,000 rooms, so that what grows with the world is most of each count and
# the whole run stays within minutes under Valgrind.
bredde=200
hoejde=100

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
verden=$("$bygget/bench/ruvovud-gitterverden" "$bredde" "$hoejde")

# The 1,000 commands of the scripted game on the shipped world: walking, fighting, taking,
# resting, talking, finding and looking, in a fixed round.
awk 'BEGIN {
  print "Ole"
  n = split("g ned;tal Bodil;g ost;b kniv;g vest;g syd;a;se;stat;hvil;find Jens;g nord;" \
            "u kniv;kl?;g ost;a;g syd;hvil;g vest;tal Jens;g nord;a;gemte;g syd", k, ";")
  for (i = 0; i < 1000; ++i) print k[i % n + 1]
  print "slut"
}' >"$tmp/spil-1000"
printf 'Ole\nslut\n' >"$tmp/start-slut"
printf 'Ole\nfind Ole\nslut\n' >"$tmp/find"
printf 'Ole\ngem\nslut\n' >"$tmp/gem"
printf 'Ole\nhent\nslut\n' >"$tmp/hent"

# taelle <input file> <program> <arguments...>: the instructions the program ran, with only what
# the game reads in its environment, a seed and a save folder of its own.
taelle() {
  ind=$1
  shift
  mkdir -p "$tmp/hjem" "$tmp/gemmer"
  env -i HOME="$tmp/hjem" PATH=/usr/bin:/bin LC_ALL=C RUVOVUD_SEED=1 \
    RUVOVUD_GEMMER="$tmp/gemmer" valgrind --tool=cachegrind --cache-sim=no \
    --cachegrind-out-file=/dev/null --log-file="$tmp/valgrind" "$@" <"$ind" >/dev/null 2>&1 ||
    { echo "kostbudget: $* ended with status $? (Valgrind's words: $tmp/valgrind)" >&2; cat "$tmp/valgrind" >&2; exit 1; }
  sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' "$tmp/valgrind" | tr -d ,
}

# maal <case>: the count of one case.
maal() {
  case $1 in
    start-slut | find | gem) taelle "$tmp/$1" "$bygget/ruvovud" --verden "$verden" ;;
    hent)
      # The save to bring back, written first and not counted.
      taelle "$tmp/gem" "$bygget/ruvovud" --verden "$verden" >/dev/null
      taelle "$tmp/hent" "$bygget/ruvovud" --verden "$verden"
      ;;
    spil-1000) taelle "$tmp/spil-1000" "$bygget/ruvovud" --verden "$kilde" ;;
    tjek) taelle /dev/null "$bygget/tools/ruvovud-tjek" --stille --verden "$verden" ;;
    *)
      echo "kostbudget: no case is called \"$1\"" >&2
      exit 2
      ;;
  esac
  rm -rf "$tmp/gemmer"
}

cases=$(sed -n 's/^\([a-z0-9-]*\) .*/\1/p' "$budgetter")

if [ -n "$opdater" ]; then
  for navn in ${*:-$cases}; do
    antal=$(maal "$navn")
    awk -v navn="$navn" -v antal="$antal" '$1 == navn { $2 = antal; fundet = 1 } { print }
      END { if (!fundet) print navn, antal }' "$budgetter" >"$tmp/ny"
    cat "$tmp/ny" >"$budgetter"
    echo "kostbudget: $navn's budget is now $antal instructions"
  done
  exit 0
fi

fejl=0
for navn in $cases; do
  budget=$(awk -v navn="$navn" '$1 == navn { print $2 }' "$budgetter")
  antal=$(maal "$navn")
  dom=$(awk -v a="$antal" -v b="$budget" -v m="$margin" -v u="$under" 'BEGIN {
    p = (a - b) * 100 / b
    printf "%s %+.1f%%", (p > m ? "over" : (p < -u ? "under" : "ok")), p }')
  echo "kostbudget: $navn: $antal instructions, budget $budget (${dom#* })"
  case $dom in
    over*)
      echo "FAILED: $navn costs ${dom#* } against its budget, more than the margin of $margin%." \
        "If it grew on purpose, make the count its budget: bench/kostbudget.sh ${bygget#"$kilde"/} --opdater $navn"
      fejl=1
      ;;
    under*)
      echo "NOTE: $navn costs ${dom#* } against its budget; hold the gain by lowering it:" \
        "bench/kostbudget.sh ${bygget#"$kilde"/} --opdater $navn"
      ;;
  esac
done
exit "$fejl"
