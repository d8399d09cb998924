#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build="${HOEWON_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

# ctest runs each test in a process of its own. Each test program runs once
# more whole, so that a test leaning on what an earlier one left behind fails
# here instead of passing alone.
whole="$build/whole-programs"
rm -rf "$whole"
mkdir -p "$whole"
find "$build/tests" -type f -name 'test_*' -executable -print0 |
  WHOLE="$whole" xargs -0 -r -P "$(nproc)" -I{} bash -c '
    name="$(basename "$1")"
    if (cd "$(dirname "$1")" && QT_QPA_PLATFORM=offscreen "$1" >"$WHOLE/$name.log" 2>&1); then
      echo "whole run: $name passed"
    else
      echo "whole run: $name FAILED (log: $WHOLE/$name.log)"
      grep -E "^\[  FAILED  \]|Failure$" -A3 "$WHOLE/$name.log" | head -60
      exit 1
    fi' _ {}

# Every benchmark once at its smallest size: one that hangs, crashes or no
# longer builds fails here.
if grep -q HOEWON_BENCH:BOOL=ON "$build/CMakeCache.txt"; then
  HOEWON_BUILD_DIR="$build" bash "$root/scripts/bench-smoke.sh"
fi

# Where clang's libFuzzer is present, the fuzz targets are built in a build of
# their own and each runs briefly over its seeds.
if command -v clang++ >/dev/null 2>&1; then
  fuzz="${HOEWON_FUZZ_BUILD_DIR:-$root/build-fuzz}"
  if [ ! -f "$fuzz/build.ninja" ]; then
    cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DHOEWON_FUZZ=ON -DHOEWON_TESTS=OFF -DHOEWON_BENCH=OFF
  fi
  if grep -q HOEWON_FUZZ:BOOL=ON "$fuzz/CMakeCache.txt"; then
    cmake --build "$fuzz" --parallel "$(nproc)" --target hoewon-xlsread fuzz_all
    ctest --test-dir "$fuzz" --output-on-failure -j "$(nproc)"
  fi
fi
