#!/usr/bin/env bash
# Fault soak: builds kq83-soak (with AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-soak/ and runs N radio transfers, reads and writes alternating, against the simulated
# radio with faults drawn from a printed seed. Prints a table; exits non-zero when anything
# was lost, a transfer crashed or one never ended.
#   tools/soak.sh N [--seed S] [--jobs J] [--keep]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
  echo "usage: tools/soak.sh N [--seed S] [--jobs J] [--keep]" >&2
  exit 2
fi

tools/install-deps.sh
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=Debug -DKQ83_SANITIZE=ON >/dev/null
cmake --build build-soak -j"$(nproc)" --target kq83-soak >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec build-soak/bin/kq83-soak "$@"
