#!/bin/sh
# Fails when a C++ source is not formatted by the project's .clang-format.
set -eu
cd "$(dirname "$0")/.."
find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null |
  xargs clang-format --dry-run --Werror
