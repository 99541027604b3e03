#!/usr/bin/env bash
# The web edition's speed and size against the native core: builds both, runs
# the native series benchmark (2000 experiments of Zorvel3(10000,10000,ja)),
# then the same series in the page's worker in headless Chromium, "Teori"
# over that series against the native window, "Dækning af 95 %-intervaller"
# at its largest setting (under a second), the time
# until the page is usable, and the compressed size of what it downloads.
# Exits non-zero when a goal is missed. Run by hand; not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/web-build.sh
jobs=${ZORVEL_JOBS:-$(nproc)}
build=${ZORVEL_BENCH_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target series_bench theory_bench -j"$jobs"
# BM_Series/0: the core's experiments alone, the series that the worker runs.
native=$(QT_QPA_PLATFORM=offscreen "./$build/bench/series_bench" --benchmark_filter='^BM_Series/0/' \
  --benchmark_format=json | python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"])')
# BM_Window/0: the "Teori" window rebuilt over 2000 of the heaviest model.
theory=$(QT_QPA_PLATFORM=offscreen "./$build/bench/theory_bench" --benchmark_filter='^BM_Window/0$' \
  --benchmark_format=json | python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"])')
node scripts/web-bench.mjs "$native" "$theory"
