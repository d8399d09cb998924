#!/usr/bin/env bash
# Configures and builds everything in build/ with Ninja on all cores. Without
# debug information by default: it made the build twenty times larger
# (HOEWON_BUILD_TYPE=RelWithDebInfo brings it back).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOEWON_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${HOEWON_BUILD_TYPE:-Release}"
fi
cmake --build "$build" --parallel "$(nproc)"
