#!/bin/sh
# Holds docs/architecture.md to the code: every path it names in backquotes exists, and every name
# it gives (a class, a function, a test, a macro) is a word of the sources, so a file moved or a
# function renamed fails here until the document follows.
#
#   arkitektur.sh <source folder>
set -eu
cd "$1"
dok=docs/architecture.md
fejl=0
# The backquoted spans, one a line, from the text and the tables (not from the drawn picture).
navne=$(awk '/^```/ { blok = !blok; next } !blok' "$dok" | grep -o '`[^`]*`' | tr -d '`' | sort -u)
[ -n "$navne" ] || { echo "FAIL: $dok names nothing" >&2; exit 1; }
kilder="src tools tests fuzz bench web/spil web/side web/forfatter web/verden scripts"
echo "$navne" | while IFS= read -r navn; do
  case $navn in
    */*)
      [ -e "$navn" ] || { echo "FAIL: $dok names $navn, which does not exist" >&2; echo x; } ;;
    *)
      # `fortael(kind, text)` names fortael; `forloeb::Ventested::fortsaet` names fortsaet.
      ord=$(printf '%s' "$navn" | sed 's/(.*//; s/.*:://; s/.*\.//; s/[<>]//g')
      grep -rqw --exclude-dir=node_modules --exclude-dir='build*' -e "$ord" $kilder ||
        { echo "FAIL: $dok names $navn, and no source has $ord" >&2; echo x; } ;;
  esac
done | grep -q x && fejl=1
[ "$fejl" = 0 ] && echo "arkitektur: every name in $dok is in the code"
exit "$fejl"
