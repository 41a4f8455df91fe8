#!/usr/bin/env bash
# Builds a release build in build/ and starts the programming tool from its folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKQ83_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/bin
if [ -x ./kq83 ]; then
  exec ./kq83 "$@"
else
  echo "Built the core library; the main window is not part of this build yet."
fi
