#!/bin/sh
# Builds and runs every test: once as a plain build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Installs what the tests need (Debian packages) when it is missing.
set -eu
cd "$(dirname "$0")/.."

missing=""
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v c++ >/dev/null 2>&1 || missing="$missing g++"
command -v make >/dev/null 2>&1 || missing="$missing make"
dpkg -s libgtest-dev >/dev/null 2>&1 || [ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
# Line editing at a terminal, and the terminal the terminal tests play in.
dpkg -s libedit-dev >/dev/null 2>&1 || [ -f /usr/include/histedit.h ] || missing="$missing libedit-dev"
command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing:$missing"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

jobs=$(nproc 2>/dev/null || echo 2)
run() {
  dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}
run build-tests
run build-sanitizers -DRUVOVUD_SANITIZE=ON
