#!/usr/bin/env bash
# Builds and runs the series benchmarks. Arg 0..3: model 3 N=R=10000 with and
# without replacement, model 1 N=n=2000 without, model 2 N=10000 R=1 with.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
./build/bench/series_bench "$@"
