#!/bin/sh
# The cost budget's own rules, on stand-in programs that cost little under Valgrind: the counts
# made the budgets by --opdater (all, or only the cases named) then pass; a count above its budget
# by more than the margin fails the stage naming the case, one within the margin passes, one far
# below passes with a note; and a case whose program fails fails the stage, --opdater too, leaving
# the budgets as they were.
#
#   kostbudget.sh <source folder>
set -eu
kilde=$1
command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The script in a source folder of its own, so that its budgets are this test's.
mkdir -p "$tmp/kilde/bench"
cp "$kilde/bench/kostbudget.sh" "$tmp/kilde/bench/"
budgetter=$tmp/kilde/bench/kostbudget.txt
# The build: every program the cases run is /bin/true, the world generator names a folder.
bygget=$tmp/bygget
mkdir -p "$bygget/tools" "$bygget/bench"
ln -s /bin/true "$bygget/ruvovud"
ln -s /bin/true "$bygget/tools/ruvovud-tjek"
printf '#!/bin/sh\necho "%s/verden"\n' "$tmp" >"$bygget/bench/ruvovud-gitterverden"
chmod +x "$bygget/bench/ruvovud-gitterverden"

fejl() {
  echo "FAIL: $1"
  echo "--- the script's output:"
  cat "$tmp/ud"
  echo "--- the budgets:"
  cat "$budgetter"
  exit 1
}

# koer <expected status> <arguments...>: runs the script, its output in $tmp/ud.
koer() {
  forventet=$1
  shift
  status=0
  sh "$tmp/kilde/bench/kostbudget.sh" "$bygget" "$@" >"$tmp/ud" 2>&1 || status=$?
  [ "$status" = "$forventet" ] || fejl "kostbudget.sh $* ended with status $status, expected $forventet"
}

budget() { awk -v navn="$1" '$1 == navn { print $2 }' "$budgetter"; }

# saet <case> <percent>: the case's budget that percent of what it is now.
saet() {
  awk -v navn="$1" -v p="$2" '$1 == navn { $2 = int($2 * p / 100) } { print }' "$budgetter" \
    >"$tmp/ny"
  cat "$tmp/ny" >"$budgetter"
}

harLinje() { grep -q "$1" "$tmp/ud" || fejl "no line says \"$1\""; }
ingenLinje() { ! grep -q "$1" "$tmp/ud" || fejl "a line says \"$1\""; }

# Two cases keep the test short: the script takes its cases from the budgets.
cases="gem tjek"
{
  echo "# The budgets of this test."
  for navn in $cases; do echo "$navn 1"; done
} >"$budgetter"

# --opdater naming one case makes only its count a budget.
koer 0 --opdater tjek
[ "$(budget tjek)" -gt 1 ] || fejl "--opdater tjek left tjek's budget at $(budget tjek)"
[ "$(budget gem)" = 1 ] || fejl "--opdater tjek changed gem's budget to $(budget gem)"

# --opdater alone makes every count a budget, each case on its one line, the comment kept.
koer 0 --opdater
for navn in $cases; do
  [ "$(budget "$navn")" -gt 1 ] || fejl "--opdater left $navn's budget at $(budget "$navn")"
  [ "$(grep -c "^$navn " "$budgetter")" = 1 ] || fejl "$navn has more than one budget line"
done
grep -q '^# The budgets of this test.$' "$budgetter" || fejl "--opdater lost the comment"
cp "$budgetter" "$tmp/gemte"

# The counts just made pass.
koer 0
ingenLinje "FAILED"

# Within the margin passes, and no more than the margin below needs no note; beyond the margin
# fails naming the case and how to make its count the budget.
saet gem 99
saet tjek 104
koer 0
ingenLinje "FAILED"
ingenLinje "NOTE"
cp "$tmp/gemte" "$budgetter"
saet gem 90
koer 1
harLinje "^FAILED: gem costs +"
harLinje "kostbudget.sh .* --opdater gem"
ingenLinje "FAILED: tjek"

# Far below its budget passes with a note.
cp "$tmp/gemte" "$budgetter"
saet tjek 120
koer 0
harLinje "^NOTE: tjek costs -"

# A case whose program fails fails the stage, and --opdater leaves every budget as it was.
cp "$tmp/gemte" "$budgetter"
rm "$bygget/tools/ruvovud-tjek"
ln -s /bin/false "$bygget/tools/ruvovud-tjek"
koer 1
harLinje "ended with status"
ingenLinje "kostbudget: tjek:"
koer 1 --opdater tjek
cmp -s "$budgetter" "$tmp/gemte" || fejl "--opdater of a failing case changed the budgets"
koer 1 --opdater
cmp -s "$budgetter" "$tmp/gemte" || fejl "--opdater with a failing case changed the budgets"
echo "the cost budget holds its cases to their budgets"
