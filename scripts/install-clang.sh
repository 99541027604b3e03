#!/usr/bin/env bash
# Installs clang with its sanitizer and libFuzzer runtimes when they are
# missing: the sanitizer build and the fuzz targets are built with it.
set -euo pipefail

runtime_missing() {
  command -v clang++ >/dev/null 2>&1 || return 0
  local lib
  for lib in fuzzer asan ubsan_standalone; do
    [[ -f $(clang++ -print-file-name=libclang_rt.$lib-$(uname -m).a) ]] || return 0
  done
  return 1
}

runtime_missing || exit 0
if [[ $(id -u) -ne 0 ]]; then
  echo "install-clang: clang or its runtimes are missing; install as root:" >&2
  echo "  sudo apt-get install -y clang libclang-rt-dev" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
command -v clang++ >/dev/null 2>&1 || apt-get install -y -qq clang
if runtime_missing; then
  # Newer releases keep the runtimes in a package of their own.
  apt-get install -y -qq "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
fi
if runtime_missing; then
  echo "install-clang: clang's sanitizer or libFuzzer runtime is still missing" >&2
  exit 1
fi
