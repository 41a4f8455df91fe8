#!/usr/bin/env bash
# Builds a release build in build/ and starts the programming tool from its folder, where
# the default image, the English translation and the settings file lie beside it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKQ83_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/bin
exec ./kq83 "$@"
