#!/bin/sh
# Builds the game with everything it can use and plays it: the first command on a fresh machine.
#
#   scripts/play.sh [arguments for the game, e.g. --fortsaet]
#
# Installs what the build uses when it is missing (Debian packages: the compiler, CMake, libedit
# for line editing and history, Graphviz for the map's pictures), builds the game and the world
# author's tools in build/, and starts the game on the world in dat/. The arguments are the
# game's; a folder given to --verden is taken from the repository's folder.
set -eu
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

need_game_build
install_needed

# Quiet unless something goes wrong: the player wants the game, not the build's log.
log=build/play-build.log
mkdir -p build
echo "Bygger spillet i build/ ..." >&2
if ! { cmake -S . -B build && cmake --build build -j "$(nproc 2>/dev/null || echo 2)" \
  --target ruvovud ruvovud-tjek ruvovud-kort ruvovud-autospil; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "play: the build failed; its log is in $log" >&2
  exit 1
fi
exec ./build/ruvovud "$@"
