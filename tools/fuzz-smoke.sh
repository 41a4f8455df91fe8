#!/usr/bin/env bash
# A short fuzzing run for the test script: every fuzz program for KQ83_FUZZ_SMOKE_SECONDS
# (default 20) seconds. Exits non-zero on a finding.
set -euo pipefail
exec "$(dirname "$0")/fuzz.sh" "${KQ83_FUZZ_SMOKE_SECONDS:-20}"
