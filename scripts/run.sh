#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Zorvel kræver en grafisk skærm: DISPLAY er ikke sat (prøv under X eller xvfb-run)." >&2
  exit 1
fi
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/zorvel
