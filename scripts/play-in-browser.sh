#!/bin/sh
# Builds the game for the browser (Emscripten) and serves its page on http://127.0.0.1:PORT/
# (8080 unless given), compressed, with the static server pinned in web/package-lock.json.
# Stop the server with Ctrl-C.
set -eu
cd "$(dirname "$0")/.."
port=${1:-8080}

for tool in emcmake npm node; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "play-in-browser: $tool is missing (Debian: apt-get install emscripten npm nodejs)" >&2
    exit 1
  fi
done
[ web/node_modules/.package-lock.json -nt web/package-lock.json ] ||
  (cd web && npm ci --no-audit --no-fund)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-web -j "$(nproc 2>/dev/null || echo 2)"

echo "Play at http://127.0.0.1:$port/ (add ?seed=7 for a repeatable game)"
# The build wrote a brotli and a gzip copy beside each file; the server sends the one the browser
# takes (web/test/offline.mjs serves the same way).
exec web/node_modules/.bin/http-server build-web/side -a 127.0.0.1 -p "$port" --brotli --gzip -s
