#!/usr/bin/env bash
# Builds the web edition: zorvel_core and web/bindings compiled to WebAssembly
# with emscripten into build-wasm/ (objects kept, so an unchanged file is not
# compiled again), then the page bundled into web/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

for tool in emcc emcmake cmake ninja node npm; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "web-build: $tool is missing; bash scripts/install-deps.sh installs it." >&2
    exit 1
  }
done

# emcc runs its JavaScript tools with this machine's node, which must find
# Debian's acorn.
acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)
if [[ -n $acorn ]]; then
  export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
fi

mkdir -p build-wasm/include
# One build at a time: two test runs (or two people in one work tree) would
# otherwise write the same objects and web/dist/ at once.
exec 9>build-wasm/.build-lock
flock 9

# nlohmann's headers alone: the system's include folder would clash with
# emscripten's libc.
json=$(dirname "$(find /usr/include/nlohmann -maxdepth 1 -name json.hpp -print -quit 2>/dev/null || true)")
if [[ ! -f $json/json.hpp ]]; then
  echo "web-build: nlohmann's json.hpp is not in /usr/include/nlohmann; install nlohmann-json3-dev." >&2
  exit 1
fi
ln -sfn "$json" build-wasm/include/nlohmann

jobs=${ZORVEL_JOBS:-$(nproc)}
emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" \
  -DZORVEL_JSON_INCLUDE="$root/build-wasm/include" -DZORVEL_WERROR="${ZORVEL_WERROR:-OFF}" >/dev/null
cmake --build build-wasm -j"$jobs"

if [[ ! -f web/package.json ]]; then
  echo "web-build: web/package.json does not exist yet; the page is not bundled."
  exit 0
fi
cd web
# The lock file decides every package; node_modules/ is reused when it matches.
if ! cmp -s package-lock.json node_modules/.zorvel-installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.zorvel-installed-lock
fi
npm run build
