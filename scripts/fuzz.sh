#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# each of them: first the inputs that once failed (fuzz/regressions/<target>/),
# then FUZZ_SECONDS seconds of fuzzing from a copy of its corpus
# (fuzz/corpus/<target>/; the copy is what grows, never the repository).
# Any crash, sanitizer report or failed property fails the script; the input
# that did it is kept in build-fuzz/fuzz-run/<target>/artifacts/.
#
#   bash scripts/fuzz.sh                  5 seconds a target (CI)
#   bash scripts/fuzz.sh 600              10 minutes a target, by hand
#   FUZZ_SECONDS=60 bash scripts/fuzz.sh  the same through the environment
#   bash scripts/fuzz.sh 600 --merge      and then merge into fuzz/corpus/<target>/
#                                         the inputs that reached code its
#                                         corpus did not (look at them, keep a
#                                         few dozen at most, and commit them)
#   FUZZ_TARGETS="fuzz_jpeg fuzz_atmost" bash scripts/fuzz.sh   only these
#
# When an input fails: copy it from the artifacts folder to
# fuzz/regressions/<target>/ under a name that says what it found, fix the
# fault, and from then on every run replays it. Replay one input by hand with
#   build-fuzz/fuzz/<target> path/to/input
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-5}"
merge=0
for arg in "$@"; do
  case "$arg" in
    --merge) merge=1 ;;
    ''|*[!0-9]*) echo "fuzz: unknown argument '$arg' (seconds, --merge)" >&2; exit 2 ;;
    *) seconds="$arg" ;;
  esac
done
targets=(${FUZZ_TARGETS:-fuzz_modelinput fuzz_countdialog fuzz_atmost fuzz_statquery fuzz_interval fuzz_lessonfile fuzz_typedresults fuzz_jpeg})

# The project's own packages, then clang with its libFuzzer runtime.
bash scripts/install-deps.sh
bash scripts/install-clang.sh

# The core is instrumented for coverage and checked by the sanitizers too; the
# targets themselves add -fsanitize=fuzzer (fuzz/CMakeLists.txt).
sanitize="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$sanitize" \
  -DZORVEL_FUZZ=ON -DZORVEL_BUILD_TESTS=OFF -DZORVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}" -j"$(nproc)"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for t in "${targets[@]}"; do
  bin="build-fuzz/fuzz/$t"
  run="build-fuzz/fuzz-run/$t"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts"
  cp fuzz/corpus/"$t"/* "$run/corpus/"
  # A unit slower than this is a hang; the decoder may not take much memory.
  options=(-timeout=30 -rss_limit_mb=2048 "-artifact_prefix=$run/artifacts/")
  [[ "$t" == fuzz_jpeg ]] && options+=(-malloc_limit_mb=256)

  regressions=()
  if [[ -d "fuzz/regressions/$t" ]]; then
    while IFS= read -r -d '' f; do regressions+=("$f"); done \
      < <(find "fuzz/regressions/$t" -type f ! -name '*.md' -print0 | sort -z)
  fi
  if ((${#regressions[@]})) && ! "$bin" "${options[@]}" "${regressions[@]}" >"$run/regressions.log" 2>&1; then
    echo "fuzz: $t FAILED on a regression input (log: $run/regressions.log)"
    tail -n 40 "$run/regressions.log"
    failed+=("$t")
    continue
  fi

  if "$bin" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$run/corpus" >"$run/fuzz.log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/fuzz.log")
    echo "fuzz: $t ok: ${#regressions[@]} regression inputs, ${runs:-?} runs in ${seconds} s"
  else
    echo "fuzz: $t FAILED (log: $run/fuzz.log; input: $run/artifacts/)"
    tail -n 60 "$run/fuzz.log"
    failed+=("$t")
    continue
  fi

  if ((merge)); then
    "$bin" -merge=1 "${options[@]}" "fuzz/corpus/$t" "$run/corpus" >"$run/merge.log" 2>&1
    echo "fuzz: $t corpus now $(find "fuzz/corpus/$t" -type f | wc -l) files"
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets passed"
