#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer (leaks included)
# and UndefinedBehaviorSanitizer into build-san/ and runs the tests there.
# Any report ends the test that made it, and so fails this script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-clang.sh
# Without optimisation: the sanitizers find the same faults, and the build
# takes a third of the time. Line tables (-g1) are all a report's stack
# needs; full debug information only makes the build slower. clang builds
# it in about half the time g++ takes, and builds the fuzz targets anyway.
flags="-O0 -g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# The web edition's browser tests ran in the normal build; the sanitizers
# have nothing to add to them.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=None -DZORVEL_BUILD_BENCHMARKS=OFF -DZORVEL_WEB_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-san -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The package test needs a normal build; everything else runs sanitized.
ctest --test-dir build-san --output-on-failure -j"$(nproc)" -LE package
