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
