#!/bin/sh
# The format check on web/: a file Prettier would lay out otherwise, and one with a name nothing
# defines, each fail the check with the file named; the same tree without them passes. Runs the
# check in a copy of what it reads, with web/'s installed packages.
#
#   webformat.sh <source folder>
set -eu
kilde=$1
if ! command -v clang-format >/dev/null 2>&1 || [ ! -x "$kilde/web/node_modules/.bin/eslint" ]; then
  echo "clang-format or web/node_modules is missing (the test command installs both): skipped"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/scripts" "$tmp/src" "$tmp/web/side"
cp "$kilde/scripts/check-format.sh" "$tmp/scripts/"
cp "$kilde/.clang-format" "$tmp/"
printf 'int main() {\n  return 0;\n}\n' >"$tmp/src/hoved.cpp"
for fil in .prettierrc.json .prettierignore eslint.config.mjs package.json package-lock.json; do
  cp "$kilde/web/$fil" "$tmp/web/"
done
ln -s "$kilde/web/node_modules" "$tmp/web/node_modules"
# The copied lockfile as old as the one the packages were installed from.
touch -r "$kilde/web/package-lock.json" "$tmp/web/package-lock.json"

fejl() {
  echo "FAIL: $1"
  echo "--- the check's output:"
  cat "$tmp/ud"
  exit 1
}

# tjek <expected exit status> <pattern the output holds (grep -E)>: the check on the tree as it is.
tjek() {
  status=0
  sh "$tmp/scripts/check-format.sh" >"$tmp/ud" 2>&1 || status=$?
  [ "$status" -eq "$1" ] || fejl "exit status $status, expected $1"
  grep -qE -- "$2" "$tmp/ud" || fejl "the output does not hold: $2"
}

printf "export const hilsen = (navn) => \`Hej \${navn}\`;\n" >"$tmp/web/side/paen.js"
tjek 0 '^check-format: web/ formatted as Prettier'

printf "export const hilsen = (navn) => \`Hej \${navn}\`\n" >"$tmp/web/side/uden-semikolon.js"
tjek 1 '^web/side/uden-semikolon\.js$'
rm "$tmp/web/side/uden-semikolon.js"

printf "export const hilsen = () => \`Hej \${navn}\`;\n" >"$tmp/web/side/udefineret.js"
tjek 1 "side/udefineret\.js"
grep -q "'navn' is not defined" "$tmp/ud" || fejl "ESLint's reason is not told"
grep -q '^check-format: ESLint finds faults' "$tmp/ud" || fejl "the check does not say what failed"
echo "ok: a web file out of Prettier's layout, or with a fault ESLint finds, fails the check by name"
