#!/usr/bin/env bash
# Installs what building, running and testing need, on Debian 12 (as root).
# On another system, or without root, it names what is missing and stops.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl1-mesa-dev libjpeg-dev nlohmann-json3-dev libxlsxwriter-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation qt6-translations-l10n
  poppler-utils
  dpkg-dev desktop-file-utils appstream file shared-mime-info libxml2-utils
  xvfb xauth
  emscripten node-acorn nodejs chromium
)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: this is not a Debian-based system (no dpkg/apt-get)." >&2
  echo "Install these packages or their equivalents by hand, then run the build again:" >&2
  echo "  a C++17 compiler, CMake >= 3.25, Ninja, Qt 6 Widgets/PrintSupport/Test (development files)," >&2
  echo "  libjpeg (development files), nlohmann-json 3, libxlsxwriter and zlib (development files)," >&2
  echo "  GoogleTest, Google Benchmark, the Liberation fonts, poppler-utils;" >&2
  echo "  for the web edition: emscripten, node (with npm and acorn) and Chromium." >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The web edition's page is built with npm; some packagings of node bring it
# along, Debian's comes apart.
command -v npm >/dev/null 2>&1 || missing+=(npm)
((${#missing[@]})) || exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "Install them as root, for example:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
