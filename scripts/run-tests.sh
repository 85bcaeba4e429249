#!/bin/sh
# The test command: installs what the tests need (Debian packages) when it is missing, then runs
# every stage below, or the stages named.
#
#   scripts/run-tests.sh                     every stage, in the order of --list
#   scripts/run-tests.sh --list              the stages, one line each
#   scripts/run-tests.sh --stage browser     one stage (repeat it, or give a comma list, for more)
#   scripts/run-tests.sh --skip browser      every stage but those named (comma list, repeatable)
#   RUVOVUD_SKIP_STAGES=browser,windows scripts/run-tests.sh     the same as --skip
#
# A test that did not run never counts as passed: a stage whose tools cannot be installed or
# started (Emscripten, Chromium, Wine) is reported and the command ends non-zero naming it, unless
# it was left out on purpose, which the last line then says. A stage that fails stops the command.
# The tests write only into build folders and temporary ones: a file of the checkout the run
# changed fails the command too.
set -eu
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

# The stages in the order they run: name, then what it does.
stage_table() {
  cat <<'STAGES'
format         the C++ formatting and the narrator seam (scripts/check-format.sh)
plain          the plain Debug build and every test in it (build-tests)
saves-model    ten thousand seeded sequences of players against the real game and its saves (build-tests)
budget         instructions of start, find, a game, a save, a load and the checker held to their budgets (build-budget)
browser        the page in WebAssembly, in headless Chromium and read by Orca, against the native game (build-web)
sanitizers     every test under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitizers)
sanitizers-o2  whole games, the soak and mutated worlds under both sanitizers at -O2, leaks checked
windows        the Windows build and its tests under Wine (build-windows)
releases       the Debian package, the Windows zip and the web bundle made and tried as a player would
fuzz           each fuzz target for 60 seconds under the sanitizers (build-fuzz)
STAGES
}

all_stages=$(stage_table | cut -d' ' -f1 | tr '\n' ' ')

usage() {
  echo "usage: scripts/run-tests.sh [--list] [--stage NAME[,NAME...]]... [--skip NAME[,NAME...]]..."
  echo "stages: $all_stages"
}

# known_stages <comma or blank separated names>: the names, blank separated, each checked.
known_stages() {
  for navn in $(echo "$1" | tr ',' ' '); do
    case " $all_stages " in
      *" $navn "*) printf '%s ' "$navn" ;;
      *)
        echo "run-tests: no stage is called \"$navn\"" >&2
        usage >&2
        exit 2
        ;;
    esac
  done
}

# listed <name> <blank separated names>: succeeds when the name is among them.
listed() {
  case " $2 " in *" $1 "*) return 0 ;; esac
  return 1
}

asked=""
skipped=$(known_stages "${RUVOVUD_SKIP_STAGES:-}")
while [ $# -gt 0 ]; do
  case $1 in
    --list)
      stage_table
      exit 0
      ;;
    --stage | --skip)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      if [ "$1" = --stage ]; then
        asked="$asked $(known_stages "$2")"
      else
        skipped="$skipped $(known_stages "$2")"
      fi
      shift 2
      ;;
    -h | --help)
      usage
      exit 0
      ;;
    *)
      usage >&2
      exit 2
      ;;
  esac
done

# What runs, in the table's order: the stages asked for (all when none is), less those left out.
to_run=""
left_out=""
for navn in $all_stages; do
  [ -z "$asked" ] || listed "$navn" "$asked" || continue
  if listed "$navn" "$skipped"; then
    left_out="${left_out:+$left_out }$navn"
  else
    to_run="${to_run:+$to_run }$navn"
  fi
done

# A stage's packages, one `need` line per Debian package with the check that shows it is there;
# collected for every stage that runs and installed at once before the first. The browser stage's
# own are installed within it, since it reports rather than stops when they cannot be.
# The game's own build: the compiler, CMake, libedit (line editing, which the terminal tests try)
# and Graphviz (the map's pictures); GoogleTest and Google Benchmark for the tests.
need_tests_build() {
  need_game_build
  need libgtest-dev has_header gtest/gtest.h
  need libbenchmark-dev has_header benchmark/benchmark.h
  # Valgrind, which the test of the cost budget's script runs.
  need valgrind command -v valgrind
  # The terminal the terminal tests play in, and a Latin-1 terminal made of it: luit between the
  # two, in a Latin-1 locale (generated after the installs).
  need tmux command -v tmux
  need x11-utils command -v luit
  need locales test -f /usr/share/i18n/locales/da_DK
  wants_latin1_locale=1
  # The test of this command runs its format stage.
  needs_format
}
needs_format() {
  need clang-format command -v clang-format
  # Prettier and ESLint for web/, from its lockfile.
  need npm command -v npm
}
needs_plain() {
  need_tests_build
}
needs_saves_model() {
  need_tests_build
}
# The cost budget: Valgrind counts the instructions.
needs_budget() {
  need_game_build
  need valgrind command -v valgrind
}
needs_browser() {
  # The native game and tools the page is compared with, and the tmux the native game plays in.
  need_game_build
  need tmux command -v tmux
}
needs_sanitizers() {
  need_tests_build
}
needs_sanitizers_o2() {
  need_tests_build
}
# The Windows build, Wine that plays it, and the virtual display Wine draws the game's console
# window on.
need_windows_build() {
  need g++-mingw-w64-x86-64-posix command -v x86_64-w64-mingw32-g++-posix
  need wine64 test -x /usr/lib/wine/wine64
  need xvfb command -v xvfb-run
}
needs_windows() {
  need_tests_build
  need_windows_build
}
# The releases: making the Debian package and the zip (scripts/release.sh installs the rest of what
# it uses), and trying them as a player would; the desktop entry and the AppStream data validated.
needs_releases() {
  need_tests_build
  need_windows_build
  need dpkg-dev command -v dpkg-shlibdeps
  need lintian command -v lintian
  need man-db command -v man
  need scdoc command -v scdoc
  need unzip command -v unzip
  need brotli command -v brotli
  need desktop-file-utils command -v desktop-file-validate
  need appstream command -v appstreamcli
}
needs_fuzz() {
  need clang command -v clang++
  need libclang-rt-14-dev has_package libclang-rt-14-dev
}

jobs=$(nproc 2>/dev/null || echo 2)
started=$(date +%s)
# Stages that could not run, for the end.
not_run=""

banner() {
  printf '\n=== %s (%s s in)\n' "$*" "$(($(date +%s) - started))"
}

# did_not_run <stage> <why>: reported now, and again at the end, where it fails the command.
did_not_run() {
  echo "NOT RUN: the $1 stage: $2"
  not_run="${not_run:+$not_run }$1"
}

# configure <build folder> <cmake options...>: the folder configured as every test build is.
# CMake stops when GoogleTest is missing.
configure() {
  dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DRUVOVUD_REQUIRE_TESTS=ON "$@"
}

# build_and_test <build folder> <cmake options...>: builds everything and runs every test there.
# ctest fails when it finds no tests at all.
build_and_test() {
  configure "$@"
  cmake --build "$1" -j "$jobs"
  # The check of the web format among the tests runs the web's own linters.
  if command -v npm >/dev/null 2>&1; then install_web_packages; fi
  ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 1200 -j "$jobs" \
    --output-junit ctest-junit.xml
  refuse_skipped_tests "$1/ctest-junit.xml"
}

# A test that skipped itself for want of a tool or a library did not run, and the stage installs
# all they need: so a skip fails the stage, named, as a missing stage fails the command.
refuse_skipped_tests() {
  skipped_tests=$(sed -n 's/.*<testcase name="\([^"]*\)".*status="notrun".*/\1/p' "$1")
  [ -z "$skipped_tests" ] && return 0
  echo "run-tests: these tests skipped themselves, and a test that did not run is no pass:" >&2
  echo "$skipped_tests" >&2
  return 1
}

# The pinned npm packages, installed again whenever the lockfile is newer than the install.
install_web_packages() {
  [ web/node_modules/.package-lock.json -nt web/package-lock.json ] ||
    (cd web && npm ci --no-audit --no-fund)
}

stage_format() {
  install_web_packages
  scripts/check-format.sh
}

stage_plain() {
  build_and_test build-tests
}

# What players do, at random, against the real game in a real save folder, held against a model
# of what must be kept; a failure prints the seed and the command that replays it.
stage_saves_model() {
  configure build-tests
  cmake --build build-tests -j "$jobs" --target ruvovud ruvovud-gemmodel
  build-tests/tests/gem/ruvovud-gemmodel build-tests/ruvovud tests/e2e/verden 1000 10000 24
}

# The game compiled to WebAssembly and played in headless Chromium, screen by screen against the
# native game in tmux, then the page as installed and played offline. Not run, with a message,
# when Emscripten, Chromium or Orca cannot be installed here. Pictures go to build-web/billeder/
# (the ones in docs/ are chosen from there by hand). A new browser test is one more line below.
stage_browser() {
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
    did_not_run browser "Emscripten, Chromium, npm, python3 or Orca cannot be installed (above)"
    return 0
  fi
  # Only the native programs the page is compared with, when this stage runs without the plain one.
  configure build-tests
  cmake --build build-tests -j "$jobs" --target ruvovud ruvovud-tjek ruvovud-kort
  install_web_packages
  node --test web/test/*.test.mjs
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel
  cmake --build build-web -j "$jobs"
  billeder=build-web/billeder
  mkdir -p "$billeder"
  node web/test/sidetest.mjs build-web/side
  node web/test/vaerttest.mjs build-web/side
  # The world author's checker and map in WebAssembly against the native tools, word for word;
  # then the authors' page driven as an author would, against the native tools and game.
  node web/test/vaerktoejtest.mjs build-web/side build-tests/tools
  node web/test/forfattertest.mjs build-tests build-web/side "$billeder/forfatter.png"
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
  node web/test/nabo-orca.mjs node web/test/skaermlaeser.mjs build-web/side
  # What Orca says on the authors' page: the checker's message once as a line is typed, each turn
  # of "Spil verdenen" once, the save line at most once.
  node web/test/nabo-orca.mjs node web/test/skaermlaeser-forfatter.mjs build-web/side
  node web/test/browsertest.mjs build-tests/ruvovud build-web/side "$billeder/browser.png"
  # The page served compressed as the play script serves it: loading sign, install, offline play
  # after one visit, a new build taking over, and copy, paste and swiping in the terminal.
  node web/test/offline.mjs build-web/side
  # Two tabs on one world's browser saves: the second is told, and waits or plays without saving.
  node web/test/faner.mjs build-web/side
  # The authors' page after a browser crash and with two tabs on one world: nothing typed is lost.
  node web/test/forfatter-nedbrud.mjs build-web/side
  # Seeded random sequences of what authors do, browser kills among them, held against a model of
  # what must be kept; a failure prints the seed that replays it.
  node web/test/forfatter-model.mjs build-web/side 200 1000
  # The README's benchmark of a first visit on slow networks, as the README gives it: it fails only
  # when the page does not load.
  (cd web && node ../bench/side-netvaerk.mjs ../build-web/side 5)
}

stage_sanitizers() {
  build_and_test build-sanitizers -DRUVOVUD_SANITIZE=ON
}

# Optimised as fuzzers and distributions build, where the compiler may drop what -O0 keeps (a
# store nothing reads), with leak detection on: every way a game ends, whole games, the games that
# race for one save, the soak and worlds with random faults. Only what those tests need is built.
stage_sanitizers_o2() {
  optimeret=build-sanitizers-optimeret
  cmake -S . -B "$optimeret" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVOVUD_SANITIZE=ON \
    -DRUVOVUD_REQUIRE_TESTS=ON
  cmake --build "$optimeret" -j "$jobs" --target ruvovud ruvovud_gemtests ruvovud-udholdenhed \
    ruvovud-autospil ruvovud-tjek
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$optimeret" --output-on-failure --no-tests=error \
    --timeout 1200 -j "$jobs" \
    -R '^(e2e\.|udholdenhed\.|verden\.spillesIgennem|verden\.tjekAndenHimmel|Afslutning\.|Mutantverdener\.|AutogemVedSlut\.|Afbrudt\.|Froe/Differentiel\.)'
}

# Every whole game with the cross-built game and the Windows units' tests, under Wine.
stage_windows() {
  if wine_starts; then
    build_and_test build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
  else
    did_not_run windows "Wine itself cannot start on this machine (above: what it said, and the machine)"
  fi
}

# What start and quit, find, a scripted game, a save, a load and the checker cost, counted in
# instructions under Valgrind on an optimised build and held to bench/kostbudget.txt: a busy
# machine cannot hide a regression in a count as it can in a timing.
stage_budget() {
  cmake -S . -B build-budget -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-budget -j "$jobs" --target ruvovud ruvovud-tjek ruvovud-gitterverden
  bench/kostbudget.sh build-budget
}

stage_releases() {
  scripts/release.sh
  # The native game the releases' games are compared with, when the plain stage did not build it.
  configure build-tests
  cmake --build build-tests -j "$jobs" --target ruvovud
  tests/udgivelser/proev.sh build-tests/ruvovud
  # The first command of the README builds a game that edits lines: Up brings back a command.
  scripts/play.sh --version
  sh tests/terminal/koer.sh "$(pwd)/scripts/play.sh" "$(pwd)" op-henter ja
  # After it, the guide's small world is made and played as the guide says, with what it built.
  sh tests/dokumenter/eksempler.sh "$(pwd)" build
}

stage_fuzz() {
  scripts/fuzz.sh -max_total_time=60
}

# Wine's own first start, in a folder of its own, before any of the game's code. On one CI machine
# Wine could not load its own kernel32.dll in a fresh folder, which a damaged kernel32.dll does.
# A start that fails is tried again in a new folder; Wine's packages are installed again when their
# files differ from what dpkg installed; when Wine still does not start, what it said and what the
# machine has are printed, and the Windows stage is reported as not run.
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

# checkout_state: each changed or untracked file of the checkout with a hash of its content, or
# nothing outside a git checkout. Comparing the state before and after the run tells what the tests
# wrote, also in a checkout with work of its own not yet committed.
checkout_state() {
  in_git_checkout || return 0
  git status --porcelain --untracked-files=all | while IFS= read -r linje; do
    printf '%s %s\n' "$linje" "$(git hash-object -- "${linje#???}" 2>/dev/null || echo -)"
  done
}

in_git_checkout() {
  command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1
}

# checkout_unchanged <state before>: fails naming the files the run wrote into the checkout.
checkout_unchanged() {
  if ! in_git_checkout; then
    echo "not a git checkout: what the tests wrote into it is not checked"
    return 0
  fi
  efter=$(checkout_state)
  if [ "$1" = "$efter" ]; then
    echo "git status: every file of the checkout is as the run found it"
    return 0
  fi
  echo "FAILED: the run changed these files of the checkout (tests write only into build folders):"
  printf '%s\n' "$efter" | grep -vxF -e "$1" | sed 's/ [^ ]*$//' || true
  printf '%s\n' "$1" | grep -vxF -e "$efter" | sed 's/ [^ ]*$/ (as it was before the run)/' || true
  return 1
}

wants_latin1_locale=""
for navn in $to_run; do
  "needs_$(echo "$navn" | tr - _)"
done
install_needed
[ -z "$wants_latin1_locale" ] || latin1_locale

# A stage that fails stops the command; the last line names it.
current=""
name_failed_stage() {
  status=$?
  [ "$status" -eq 0 ] || [ -z "$current" ] || echo "=== FAILED: the $current stage (above)"
}
trap name_failed_stage EXIT

foer=$(checkout_state)
for navn in $to_run; do
  banner "$navn: $(stage_table | sed -n "s/^$navn  *//p")"
  current=$navn
  "stage_$(echo "$navn" | tr - _)"
done
current=""

banner "The checkout"
checkout_changed=""
checkout_unchanged "$foer" || checkout_changed=1

# The last line: what passed, and what was left out as asked; or why the command failed.
[ -z "$left_out" ] || left_out_line="; left out as asked: $left_out"
if [ -n "$not_run" ]; then
  echo "=== FAILED: these stages did not run: $not_run; to leave them out on purpose:" \
    "--skip $(echo "$not_run" | tr ' ' ',')${left_out_line:-}"
  exit 1
elif [ -n "$checkout_changed" ]; then
  echo "=== FAILED: the tests passed but changed files of the checkout (above)${left_out_line:-}"
  exit 1
elif [ -n "$left_out" ]; then
  echo "=== Passed: ${to_run:-no stage}; left out as asked: $left_out"
elif [ -n "$asked" ]; then
  echo "=== Passed: $to_run (the stages asked for)"
else
  echo "=== All stages passed"
fi
