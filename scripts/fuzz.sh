#!/bin/sh
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each in turn, from its seed corpus and what earlier runs kept in build-fuzz/korpus/.
#
#   scripts/fuzz.sh                      each target for 60 seconds (the test command does this)
#   nice scripts/fuzz.sh -runs=10000000  a campaign: ten million executions of each target
#                                        (docs/robustness.md has the figures of the last one)
#   FUZZ_MAAL=fuzz_spil scripts/fuzz.sh  one target only
#   FUZZ_SAMTIDIG=1 scripts/fuzz.sh ...  every target at once, one process each
#   FUZZ_MAPPE=build-kampagne scripts/fuzz.sh ...  another build folder (build-fuzz unless given)
#
# Arguments are libFuzzer options for every target (-max_total_time=60 when none are given); an
# input that runs longer than a minute counts as a hang (-timeout=60, unless given). Each
# target's log is kept in build-fuzz/log/; a crash stops the script, its input saved in
# build-fuzz/fund/. The last line per target sums up executions, coverage and crashes.
set -eu
cd "$(dirname "$0")/.."
. scripts/install-missing.sh
need clang command -v clang++
need libclang-rt-14-dev has_package libclang-rt-14-dev
install_needed

[ $# -gt 0 ] || set -- -max_total_time=60
dir=${FUZZ_MAPPE:-build-fuzz}
# AddressSanitizer by default records a stack at every allocation and holds 256 MiB of freed memory
# back. A fuzzer finds the same faults without the stacks and with 16 MiB, far more than one input
# frees, and the game target runs at least a fifth faster. A found input run again by hand gives
# the report with every stack.
export ASAN_OPTIONS="${ASAN_OPTIONS-malloc_context_size=0:quarantine_size_mb=16}"
CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVOVUD_FUZZ=ON \
  -DRUVOVUD_SANITIZE=ON -DRUVOVUD_TESTS=OFF >/dev/null
targets=${FUZZ_MAAL:-$(cat "$dir/fuzz/maal.txt")}
# shellcheck disable=SC2086
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target $targets
mkdir -p "$dir/log" "$dir/fund"

# summary <target> <log>: executions, time, coverage (edges and features) and crashes of one run.
summary() {
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$2" | tail -n 1)
  executions=$(grep -E '^stat::number_of_executed_units' "$2" | awk '{print $2}')
  seconds=$(grep -E 'Done [0-9]+ runs in' "$2" | sed -E 's/.* in ([0-9]+) second.*/\1/')
  coverage=$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
  crashes=$(find "$dir/fund" -name "$1-*" ! -name "$1-slow-unit-*" | wc -l)
  slow=$(find "$dir/fund" -name "$1-slow-unit-*" | wc -l)
  echo "$1: ${executions:-?} executions in ${seconds:-?} s, $coverage," \
    "corpus $(find "$dir/korpus/$1" -type f | wc -l) inputs, $crashes crashes, $slow slow inputs"
}

# limits <target>: the longest input worth trying on a target, where libFuzzer's own choice is
# poor. A game's input grows to 4 KiB by default, hundreds of commands that mostly replay the same
# code over a longer game (the soak's work) at a sixth of the rate; the shipped world, 43 KiB,
# would make that the length for every mutated world, where 4 KiB holds every kind of line.
limits() {
  case $1 in
    fuzz_spil) echo -max_len=512 ;;
    fuzz_datafiler) echo -max_len=4096 ;;
  esac
}

# fuzz <target> <libFuzzer options...>: one run, its output in the target's log. Options given
# to the script come last, so they override the target's limits.
fuzz() {
  target=$1
  shift
  mkdir -p "$dir/korpus/$target"
  # shellcheck disable=SC2046
  "$dir/fuzz/$target" -artifact_prefix="$dir/fund/$target-" -print_final_stats=1 -timeout=60 \
    $(limits "$target") "$@" \
    "$dir/korpus/$target" "$dir/fuzz/korpus/$target" >"$dir/log/$target.log" 2>&1
}

# report <target> <exit status>: the summary, or the end of the log and a stop after a failure.
report() {
  log="$dir/log/$1.log"
  if [ "$2" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "$1 failed; its input is in $dir/fund/, its log in $log" >&2
    exit 1
  fi
  summary "$1" "$log"
}

if [ -n "${FUZZ_SAMTIDIG:-}" ]; then
  runs=""
  for target in $targets; do
    echo "fuzzing $target ($*)"
    fuzz "$target" "$@" &
    runs="$runs $target:$!"
  done
  # Every run ends before any is reported, so a failure leaves no fuzzer behind.
  results=""
  for run in $runs; do
    status=0
    wait "${run#*:}" || status=$?
    results="$results ${run%:*}:$status"
  done
  for result in $results; do
    report "${result%:*}" "${result#*:}"
  done
else
  for target in $targets; do
    echo "fuzzing $target ($*)"
    status=0
    fuzz "$target" "$@" || status=$?
    report "$target" "$status"
  done
fi
