#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each for FUZZ_SECONDS (30 by default) from the seeds under tests/fixtures.
# A crash input is kept under build-fuzz-run/crashes/<target>/; copy it into
# tests/fixtures/fuzz-crashes/<target>/ so that the replay test holds it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Its own folder: scripts/test.sh keeps the whole-tree fuzz build in build-fuzz.
build="${HOEWON_FUZZ_RUN_DIR:-$root/build-fuzz-run}"
seconds="${FUZZ_SECONDS:-30}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipped" >&2
  exit 0
fi
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-4}"

status=0
for exe in "$build"/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  target="${name#fuzz_}"
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds="$root/tests/fixtures/fuzz/$target"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/" "$corpus" >"$build/$target.log" 2>&1; then
    echo "fuzz: $target failed; see $build/$target.log and $crashes" >&2
    tail -n 30 "$build/$target.log" >&2
    status=1
  fi
done
exit $status
