#!/usr/bin/env bash
# Builds the libFuzzer programs with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ and runs each for SECONDS (default 60) on its corpus.
#   tools/fuzz.sh [SECONDS] [TARGET...]     targets: imagefile settings csv yaml engine
# The kept seeds are tools/fuzz/corpus/<target>/; inputs the fuzzer finds interesting
# collect in build-fuzz/corpus/<target>/, crashing inputs in build-fuzz/findings/.
# Exits non-zero when a program found a crash or a broken check.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(imagefile settings csv yaml engine)

tools/install-deps.sh clang libclang-rt-14-dev

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKQ83_SANITIZE=ON -DKQ83_FUZZ=ON -DKQ83_BUILD_TESTS=OFF >/dev/null
programs=()
for t in "${targets[@]}"; do programs+=("kq83-fuzz-$t"); done
cmake --build "$build" -j"$(nproc)" --target "${programs[@]}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings" "$build/logs"
failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  log="$build/logs/$t.log"
  mkdir -p "$corpus"
  # Whole images decode slowly under the sanitizers: image inputs are kept to about 70
  # lines (the seeds hold a line of every region), so many more of them run.
  extra=()
  [ "$t" = imagefile ] && extra=(-max_len=3000)
  # Run in the findings folder: libFuzzer may drop files into the working directory.
  set +e
  (cd "$build/findings" && "../bin/kq83-fuzz-$t" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$t-" "${extra[@]}" \
      "../corpus/$t" "../../tools/fuzz/corpus/$t") >"$log" 2>&1
  code=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ "$code" -eq 0 ]; then
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, corpus $(ls "$corpus" | wc -l) files, no finding"
  else
    failed=1
    echo "fuzz $t: FINDING (exit $code) after ${runs:-?} runs; input in $build/findings/, log $log"
    grep -E 'ERROR|check failed|SUMMARY|runtime error' "$log" | head -n 20 || true
  fi
done
exit "$failed"
