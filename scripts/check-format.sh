#!/bin/sh
# Fails when a C++ source is not formatted by the project's .clang-format; says what it checked.
set -eu
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (Debian: apt-get install clang-format)" >&2
  exit 1
fi
files=$(find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ -n "$files" ] || { echo "check-format: no sources found" >&2; exit 1; }
# One file name per line; the names hold no blanks.
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "check-format: $(echo "$files" | wc -l) files formatted as $(clang-format --version | head -n 1)"

# The rules and the loader tell and ask through their narrator (src/fortaeller/), never a stream or
# the terminal themselves: only the console layer, the front-ends (src/forsider/), the scripted
# narrators' errors on standard error and the tools' own output may touch the standard streams.
# The build keeps the console from the rules; this keeps the streams from them too.
seam=$(grep -rln -e '#include <iostream>' -e '#include "Konsol.h"' -e 'std::cout' -e 'std::cin' src |
  grep -v -e '^src/konsol/' -e '^src/forsider/' -e '^src/fortaeller/Manuskript.cpp$' ||
    true)
if [ -n "$seam" ]; then
  echo "check-format: these files reach past the narrator to the standard streams or the console:" >&2
  echo "$seam" >&2
  exit 1
fi
echo "check-format: the rules and the loader speak only through the narrator"
