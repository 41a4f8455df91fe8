#!/usr/bin/env bash
# Builds the Debian package: a release build in build-deb/ (or the folder given as
# KQ83_DEB_BUILD_DIR), then cpack -G DEB, leaving kq83_<version>_<arch>.deb there.
# Install it with: sudo apt install ./build-deb/kq83_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
build="${KQ83_DEB_BUILD_DIR:-build-deb}"

# Packaging tools on top of the build's own: dpkg-shlibdeps (dpkg-dev, file) finds the Qt
# libraries the package depends on; desktop-file-validate (desktop-file-utils) and
# appstreamcli (appstream) check the desktop entry and the metadata; lintian checks the package.
tools/install-deps.sh dpkg-dev file desktop-file-utils appstream lintian

# A clean release build without sanitizers or tests: the package holds the programs only.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKQ83_SANITIZE=OFF -DKQ83_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# The desktop entry and the AppStream data must validate.
desktop-file-validate data/kq83.desktop
appstreamcli validate --no-net data/io.github.kq83.metainfo.xml

rm -f "$build"/kq83_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kq83_*.deb)
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
# Any lintian error or warning fails the build.
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "$report" >&2
  echo "lintian found errors or warnings in $deb" >&2
  exit 1
fi
echo "lintian: no error, no warning"
echo "Built $deb"
echo "Install it with: sudo apt install ./$deb"
