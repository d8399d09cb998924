#!/usr/bin/env bash
# Installs what is missing, builds, starts the local stand-in of the operator's
# web service with a demo account, and starts the program against it (under
# Xvfb when there is no display). The stand-in stops when the program ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build="${HOEWON_BUILD_DIR:-$root/build}"

# The program folder of this run: $HOEWON_HOME, else one inside the build folder.
export HOEWON_HOME="${HOEWON_HOME:-$build/run-home}"
mkdir -p "$HOEWON_HOME"

# Sets key=value in [section] of an INI file, keeping everything else.
set_ini_value() {
  local file="$1" section="$2" key="$3" value="$4" tmp
  tmp="$(mktemp)"
  [ -f "$file" ] || : >"$file"
  awk -v s="[$section]" -v k="$key" -v v="$value" '
    $0 == s { print; print k "=" v; insec = 1; done = 1; next }
    /^\[/ { insec = 0 }
    insec && index($0, k "=") == 1 { next }
    { print }
    END { if (!done) { print s; print k "=" v } }' "$file" >"$tmp"
  mv "$tmp" "$file"
}

out="$(mktemp)"
"$build/tools/devservice/devservice" --port 0 \
  --accounts "$root/tools/devservice/demo-accounts.json" \
  --files "$root/tools/devservice/files" >"$out" &
service=$!
trap 'kill "$service" 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 100); do
  grep -q '^listening on ' "$out" && break
  sleep 0.1
done
port="$(sed -n 's/^listening on //p' "$out")"
if [ -z "$port" ]; then
  echo "run: the service stand-in did not start" >&2
  exit 1
fi
base="http://127.0.0.1:$port"
set_ini_value "$HOEWON_HOME/hoewon.ini" service baseUrl "$base"
# The update server is the stand-in too; a config.ini of another origin is kept.
config="$HOEWON_HOME/config.ini"
if [ ! -f "$config" ] || head -n 1 "$config" | grep -q '^; written by scripts/run.sh'; then
  printf '; written by scripts/run.sh\r\nserverfilepath=%s/\r\n' "$base" >"$config"
fi

echo "Service stand-in: $base (program folder $HOEWON_HOME)"
echo "Demo account: id demo, password demo1234 (also its SMS account, balance 50,000 won)"

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # A window manager draws the frame's title bar; without one the program still runs.
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    'if command -v openbox >/dev/null; then openbox & fi; exec "$0" "$@"' "$build/app/hoewon" "$@" || status=$?
else
  "$build/app/hoewon" "$@" || status=$?
fi
exit "$status"
