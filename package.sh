#!/usr/bin/env bash
# Builds the Debian package: a release build in build-deb/ (or the folder given as
# KQ83_DEB_BUILD_DIR), then cpack -G DEB, leaving kq83_<version>_<arch>.deb there.
# Install it with: sudo apt install ./build-deb/kq83_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
build="${KQ83_DEB_BUILD_DIR:-build-deb}"

# dpkg-shlibdeps (dpkg-dev, file) finds the Qt libraries the package depends on.
tools/install-deps.sh dpkg-dev file

# A clean release build without sanitizers or tests: the package holds the programs only.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKQ83_SANITIZE=OFF -DKQ83_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# Check the desktop entry and the AppStream data when the validators are at hand.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate data/kq83.desktop
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net data/io.github.kq83.metainfo.xml
fi

rm -f "$build"/kq83_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kq83_*.deb)
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
echo "Built $deb"
echo "Install it with: sudo apt install ./$deb"
