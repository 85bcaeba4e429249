#!/bin/sh
# The test command on a machine where Emscripten cannot be installed: Emscripten hidden from the
# PATH, and neither apt-get nor sudo on it. The browser stage cannot run, so the command fails
# naming it, after running the other stages asked for; left out on purpose, by option or variable,
# the command passes and its last line names the stage left out.
#
#   udeladt.sh <source folder>
set -eu
kilde=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fejl() {
  echo "FAIL: $1"
  echo "--- the command's output:"
  cat "$tmp/ud"
  exit 1
}

# Every program of the PATH, the first of each name as the PATH finds it, less Emscripten and the
# ways to install it.
mkdir "$tmp/bin"
oldifs=$IFS
IFS=:
for mappe in $PATH; do
  case $mappe in /*) ;; *) continue ;; esac
  [ -d "$mappe" ] || continue
  find "$mappe" -maxdepth 1 ! -type d -exec ln -s -t "$tmp/bin" {} + 2>/dev/null || true
done
IFS=$oldifs
for skjult in emcc em++ emcmake emconfigure apt-get sudo; do
  rm -f "$tmp/bin/$skjult"
done

# koer <expected exit status> <last line's pattern (grep -E)> <variables and arguments...>
koer() {
  forventet=$1
  sidste=$2
  shift 2
  status=0
  env -u RUVOVUD_SKIP_STAGES PATH="$tmp/bin" "$@" >"$tmp/ud" 2>&1 || status=$?
  [ "$status" -eq "$forventet" ] || fejl "$*: exit status $status, expected $forventet"
  tail -n 1 "$tmp/ud" | grep -qE -- "$sidste" || fejl "$*: the last line does not match: $sidste"
}

# The format stage is the one run beside the browser stage: the fastest there is.
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing (the test command installs it): skipped"
  exit 77
fi
! env PATH="$tmp/bin" sh -c "command -v emcc" >/dev/null 2>&1 ||
  fejl "emcc is still on the PATH"

kommando="$kilde/scripts/run-tests.sh"
koer 1 '^=== FAILED: these stages did not run: browser;.*--skip browser' "$kommando" --stage format,browser
grep -q '^NOT RUN: the browser stage' "$tmp/ud" || fejl "the browser stage is not reported where it was"
grep -q '^check-format: ' "$tmp/ud" || fejl "the format stage did not run beside it"
! grep -q 'passed' "$tmp/ud" || fejl "a run with a stage not run says passed"

koer 0 '^=== Passed: format; left out as asked: browser$' "$kommando" --stage format,browser --skip browser
koer 0 '^=== Passed: format; left out as asked: browser$' RUVOVUD_SKIP_STAGES=browser "$kommando" --stage browser,format
koer 0 '^=== Passed: no stage; left out as asked: browser windows$' "$kommando" --skip windows --stage browser,windows --skip browser

# A stage's name mistyped runs nothing.
koer 2 '^stages: format( [a-z0-9-]+)* browser ' "$kommando" --stage brwser
koer 2 '^stages: format( [a-z0-9-]+)* browser ' "$kommando" --skip brwser
echo "ok: a stage that did not run fails the test command unless it was left out"
