#!/bin/sh
# Fails when a C++ source is not formatted by the project's .clang-format, or a file of web/ not
# as Prettier formats it (web/.prettierrc.json) or with a fault ESLint finds (web/eslint.config.mjs);
# says what it checked. The web tools are web/'s pinned npm packages: `cd web && npm ci` first.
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

# The page is built with Emscripten's libc++, which has no ranges: code the native builds take
# would otherwise fail only in the browser stage, long after.
rangene=$(grep -rln -e 'std::ranges' -e 'std::views' src || true)
if [ -n "$rangene" ]; then
  echo "check-format: these files use std::ranges, which the page's C++ library lacks:" >&2
  echo "$rangene" >&2
  exit 1
fi

# The page's code: Prettier's layout, then ESLint's faults, with the tools pinned in web/.
if [ ! -x web/node_modules/.bin/prettier ] || [ ! -x web/node_modules/.bin/eslint ] ||
  [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
  echo "check-format: web/node_modules is missing or older than web/package-lock.json" \
    "(cd web && npm ci --no-audit --no-fund)" >&2
  exit 1
fi
uformateret=$(cd web && node_modules/.bin/prettier --list-different .) || [ -n "$uformateret" ] || {
  echo "check-format: Prettier could not read web/ (above)" >&2
  exit 1
}
if [ -n "$uformateret" ]; then
  echo "check-format: these files are not formatted as Prettier formats them" \
    "(cd web && npx prettier --write FILE):" >&2
  echo "$uformateret" | sed 's|^|web/|' >&2
  exit 1
fi
if ! (cd web && node_modules/.bin/eslint --max-warnings 0 .) >&2; then
  echo "check-format: ESLint finds faults in the web files above (web/eslint.config.mjs)" >&2
  exit 1
fi
echo "check-format: web/ formatted as Prettier $(web/node_modules/.bin/prettier --version)" \
  "formats it, and clean under ESLint $(web/node_modules/.bin/eslint --version)"
