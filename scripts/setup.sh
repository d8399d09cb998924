#!/usr/bin/env bash
# Installs what the build, the tests and the run command need. Safe to run again:
# it asks apt-get only for what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache
  qt6-base-dev qt6-qpa-plugins qt6-serialport-dev
  libsqlite3-dev mdbtools-dev libshp-dev mdbtools
  libxlsxwriter-dev libminizip-dev libpugixml-dev zlib1g-dev
  libcurl4-openssl-dev libsodium-dev openssl
  fonts-nanum fonts-ocr-b
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev nlohmann-json3-dev qtkeychain-qt6-dev
  python3-pyftpdlib sqlite3 poppler-utils xvfb xauth
  clang libclang-rt-14-dev
  unixodbc odbcinst libqt6sql6-odbc tdsodbc libsqliteodbc
  qt6-translations-l10n openbox imagemagick tango-icon-theme
  unzip libreoffice-calc-nogui
  tesseract-ocr tesseract-ocr-eng xdotool
  cups printer-driver-cups-pdf
  libqt6sql6-odbc unixodbc tdsodbc libsqliteodbc
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
