#!/bin/sh
# The test command: installs what the tests need (Debian packages) when it is missing, then runs
# every stage below. A stage that cannot run stops the command with a message: a test that did not
# run never counts as passed.
set -eu
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

# What the stages use: one line per Debian package, with the check that shows it is there. The
# game's own build first: the compiler, CMake, libedit (line editing, which the terminal tests
# try) and Graphviz (the map's pictures).
need_game_build
need libgtest-dev has_header gtest/gtest.h
need libbenchmark-dev has_header benchmark/benchmark.h
# The Windows build, and Wine that plays it.
need g++-mingw-w64-x86-64-posix command -v x86_64-w64-mingw32-g++-posix
need wine64 test -x /usr/lib/wine/wine64
# The virtual display Wine draws the game's console window on.
need xvfb command -v xvfb-run
# The fuzz targets.
need clang command -v clang++
need libclang-rt-14-dev has_package libclang-rt-14-dev
# The terminal the terminal tests play in, and a Latin-1 terminal made of it: luit between the
# two, in a Latin-1 locale (generated below).
need tmux command -v tmux
need x11-utils command -v luit
need locales test -f /usr/share/i18n/locales/da_DK
# The releases: making the Debian package and the zip, and trying them as a player would.
need dpkg-dev command -v dpkg-shlibdeps
need lintian command -v lintian
need man-db command -v man
need scdoc command -v scdoc
need unzip command -v unzip
need brotli command -v brotli
# The desktop entry and the AppStream data, validated.
need desktop-file-utils command -v desktop-file-validate
need appstream command -v appstreamcli
install_needed
latin1_locale

jobs=$(nproc 2>/dev/null || echo 2)
started=$(date +%s)

stage() {
  printf '\n=== %s (%s s in)\n' "$*" "$(($(date +%s) - started))"
}

# build_and_test <build folder> <cmake options...>: builds everything and runs every test there.
# CMake stops when GoogleTest is missing; ctest fails when it finds no tests at all.
build_and_test() {
  dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DRUVOVUD_REQUIRE_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 1200 -j "$jobs"
}

# The browser stage: the game compiled to WebAssembly and played in headless Chromium, screen by
# screen against the native game in tmux, then the page as installed and played offline. Skipped,
# with a message, only when Emscripten or Chromium cannot be installed here.
browser_stage() {
  needed=""
  need emscripten command -v emcc
  need chromium command -v chromium
  # The page's font, so the screenshot looks the same everywhere.
  need fonts-dejavu-core test -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
  need npm command -v npm
  need python3 command -v python3
  # A real screen reader reading the page: Orca on a display of its own, speaking to no sound card.
  need orca command -v orca
  need xvfb command -v Xvfb
  need xdotool command -v xdotool
  need espeak-ng command -v espeak-ng
  need speech-dispatcher command -v speech-dispatcher
  need speech-dispatcher-espeak-ng test -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng
  need dbus-x11 command -v dbus-launch
  need at-spi2-core test -x /usr/libexec/at-spi-bus-launcher
  need python3-pyatspi /usr/bin/python3 -c 'import pyatspi'
  if ! (install_needed); then
    echo "SKIPPED: the browser test needs Emscripten, Chromium, npm, python3 and Orca"
    return 0
  fi
  # The pinned npm packages, installed again whenever the lockfile is newer than the install.
  [ web/node_modules/.package-lock.json -nt web/package-lock.json ] ||
    (cd web && npm ci --no-audit --no-fund)
  node --test web/test/*.test.mjs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel
  cmake --build build-web -j "$jobs"
  node web/test/sidetest.mjs build-web/side
  node web/test/vaerttest.mjs build-web/side
  # The world author's checker and map in WebAssembly against the native tools, word for word;
  # then the authors' page driven as an author would, against the native tools and game.
  node web/test/vaerktoejtest.mjs build-web/side build-tests/tools
  node web/test/forfattertest.mjs build-tests build-web/side docs/forfatter.png
  # The format taught beside the editor, from the checker's own table: the panel's content for
  # every file and field, then the page itself (panel, example line, IDs offered, what is read out).
  node web/test/feltpanel-tabel.mjs build-web/side
  node web/test/forfatter-format.mjs build-web/side
  # Every world and every state of it kept: opening never replaces, test plays play the edit.
  node web/test/forfatter-verdener.mjs build-web/side
  # The authors' page on phones of 320 and 360 px: no sideways scrolling, targets of 44 px.
  node web/test/forfatter-telefon.mjs build-web/side
  # A shared link as the friend meets it: the world named, its saves apart, a damaged link
  # refused, the world taken on to the authors' page; and the share box.
  node web/test/verdenslink.mjs build-web/side
  # What Orca says of a game of 16 turns in the reading view, played twice.
  node web/test/skaermlaeser.mjs build-web/side
  # What Orca says on the authors' page: the checker's message once as a line is typed, each turn
  # of "Spil verdenen" once, the save line at most once.
  node web/test/skaermlaeser-forfatter.mjs build-web/side
  node web/test/browsertest.mjs build-tests/ruvovud build-web/side docs/browser.png
  # The page served compressed as the play script serves it: loading sign, install, offline play
  # after one visit, a new build taking over, and copy, paste and swiping in the terminal.
  node web/test/offline.mjs build-web/side
  # Two tabs on one world's browser saves: the second is told, and waits or plays without saving.
  node web/test/faner.mjs build-web/side
  # The README's benchmark of a first visit on slow networks, as the README gives it: it fails only
  # when the page does not load.
  (cd web && node ../bench/side-netvaerk.mjs ../build-web/side 5)
}

# Wine's own first start, in a folder of its own, before any of the game's code. On one CI machine
# Wine could not load its own kernel32.dll in a fresh folder, which a damaged kernel32.dll does.
# A start that fails is tried again in a new folder; Wine's packages are installed again when their
# files differ from what dpkg installed; when Wine still does not start, what it said and what the
# machine has are printed, and the Windows stage is skipped as a stage whose tools cannot be
# installed is.
wine_starts() {
  for forsoeg in 1 2 3; do
    wine_first_start && return 0
    [ "$forsoeg" -ne 2 ] || reinstall_damaged libwine wine64 || sleep 5
  done
  uname -a
  df -h . /tmp
  dpkg-query -W wine64 libwine || true
  return 1
}

# wine_first_start: wineboot in a new Wine folder, removed afterwards; on failure its words.
wine_first_start() {
  proeve=$(mktemp -d)
  if WINEPREFIX="$proeve/wine" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init \
    >"$proeve/ud" 2>&1; then
    status=0
  else
    status=1
    echo "Wine did not start in a new folder:"
    cat "$proeve/ud"
  fi
  WINEPREFIX="$proeve/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$proeve"
  return "$status"
}

stage "Plain build: every test"
build_and_test build-tests

stage "Browser: the WebAssembly game in headless Chromium against the native game"
browser_stage

stage "AddressSanitizer and UndefinedBehaviorSanitizer: every test"
build_and_test build-sanitizers -DRUVOVUD_SANITIZE=ON

# Optimised as fuzzers and distributions build, where the compiler may drop what -O0 keeps (a
# store nothing reads), with leak detection on: every way a game ends, whole games, the games that
# race for one save, the soak and worlds with random faults. Only what those tests need is built.
stage "AddressSanitizer and UndefinedBehaviorSanitizer at -O2, leaks checked: whole games, the soak, mutated worlds"
optimeret=build-sanitizers-optimeret
cmake -S . -B "$optimeret" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVOVUD_SANITIZE=ON \
  -DRUVOVUD_REQUIRE_TESTS=ON
cmake --build "$optimeret" -j "$jobs" --target ruvovud ruvovud_gemtests ruvovud-udholdenhed \
  ruvovud-autospil
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$optimeret" --output-on-failure --no-tests=error \
  --timeout 1200 -j "$jobs" \
  -R '^(e2e\.|udholdenhed\.|verden\.spillesIgennem|Afslutning\.|Mutantverdener\.|AutogemVedSlut\.|Afbrudt\.|Froe/Differentiel\.)'

stage "Windows: cross-built, every whole game and the Windows units' tests under Wine"
if wine_starts; then
  build_and_test build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
else
  echo "SKIPPED: Wine itself cannot start on this machine (above: what it said, and the machine)"
fi

stage "Releases: the Debian package, the Windows zip and the web bundle, tried as a player would"
scripts/release.sh
tests/udgivelser/proev.sh build-tests/ruvovud
# The first command of the README builds a game that edits lines: Up brings back a command.
scripts/play.sh --version
sh tests/terminal/koer.sh "$(pwd)/scripts/play.sh" "$(pwd)" op-henter ja
# After it, the guide's small world is made and played as the guide says, with what it built.
sh tests/dokumenter/eksempler.sh "$(pwd)" build

stage "Fuzzing: each target for 60 seconds under the sanitizers"
scripts/fuzz.sh -max_total_time=60

stage "All stages passed"
