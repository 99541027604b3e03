#!/usr/bin/env bash
# Configures and builds everything into build/. ZORVEL_WERROR=ON turns the
# program's own warnings into errors (CI does this).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVEL_WERROR="${ZORVEL_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
