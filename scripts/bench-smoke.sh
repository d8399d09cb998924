#!/usr/bin/env bash
# Runs every benchmark program once, each of its benchmarks at its smallest
# member count, with a time limit per program: a benchmark that hangs,
# crashes or no longer builds fails here. The figures are not judged.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${HOEWON_BUILD_DIR:-$root/build}" && pwd)"
export BENCH_SMOKE_LOGS="$build/bench-smoke"
export BENCH_SMOKE_SECONDS="${BENCH_SMOKE_SECONDS:-240}"
export QT_QPA_PLATFORM=offscreen
rm -rf "$BENCH_SMOKE_LOGS"
mkdir -p "$BENCH_SMOKE_LOGS"

# Every bench_*.cpp must have given a program.
missing=0
for src in "$root"/bench/bench_*.cpp; do
  name="$(basename "$src" .cpp)"
  if [ ! -x "$build/bench/$name" ]; then
    echo "bench smoke: $name was not built"
    missing=1
  fi
done
[ "$missing" = 0 ] || exit 1

# The filter of a program's smallest runs: of each benchmark, the
# registration with the lowest first argument (one without arguments as it
# is), each name whole.
smallest() {
  awk -F/ '
    { size = ($2 ~ /^[0-9]+$/) ? $2 + 0 : -1
      if (!($1 in best) || size < best[$1]) { best[$1] = size; whole[$1] = $0 } }
    END { sep = ""
          for (f in whole) { n = whole[f]; gsub(/[][().*+?^$|{}\\]/, "\\\\&", n)
                             printf "%s^%s$", sep, n; sep = "|" } }'
}

smoke() {
  local program="$1" name log list filter start scratch rc=0
  name="$(basename "$program")"
  log="$BENCH_SMOKE_LOGS/$name.log"
  if ! list="$(timeout 60 "$program" --benchmark_list_tests 2>"$log")"; then
    echo "bench smoke: $name FAILED to list its benchmarks (log: $log)"
    return 1
  fi
  filter="$(printf '%s\n' "$list" | smallest)"
  start=$(date +%s)
  # In a folder of its own: some write beside where they are started.
  scratch="$(mktemp -d)"
  (cd "$scratch" && timeout -k 10 "$BENCH_SMOKE_SECONDS" "$program" --benchmark_filter="$filter" \
    --benchmark_min_time=0.01) >>"$log" 2>&1 || rc=$?
  rm -rf "$scratch"
  if [ "$rc" = 0 ] && ! grep -q "ERROR OCCURRED" "$log"; then
    echo "bench smoke: $name passed in $(( $(date +%s) - start )) s"
  else
    echo "bench smoke: $name FAILED (exit $rc after $(( $(date +%s) - start )) s, log: $log)"
    tail -20 "$log"
    return 1
  fi
}
export -f smallest smoke

# The benchmarks of the whole program want an X display with a window
# manager; without one, the run brings its own and takes it down after.
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null 2>&1; then
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  display=""
  read -r -t 20 display <"$fifo" || true
  rm -f "$fifo"
  wm=""
  if [ -n "$display" ]; then
    export DISPLAY=":$display"
    if command -v openbox >/dev/null 2>&1; then
      openbox >/dev/null 2>&1 &
      wm=$!
    fi
  fi
  trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
fi

# Half the cores: the programs draw on worker threads of their own.
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le 8 ] || jobs=8
find "$build/bench" -maxdepth 1 -type f -name 'bench_*' -executable -print0 |
  xargs -0 -r -P "$jobs" -I{} bash -c 'smoke "$1"' _ {}
