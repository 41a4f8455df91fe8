#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-tests/,
# runs each fuzzer briefly, then every test.
set -euo pipefail
cd "$(dirname "$0")"
# The printing tests read PDFs with pdftotext (poppler-utils); the schema test checks decoded
# YAML files with python3's jsonschema and yaml modules.
tools/install-deps.sh poppler-utils python3-jsonschema python3-yaml
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DKQ83_SANITIZE=ON -DKQ83_BUILD_TESTS=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
# Each fuzzer for a short smoke run (clang, build-fuzz/); a finding fails the run.
tools/fuzz-smoke.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-tests
ctest --output-on-failure -j"$(nproc)" "$@"
