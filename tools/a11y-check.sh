#!/usr/bin/env bash
# Prints what a screen reader reads of the main window, tab by tab, in English and in
# Chinese: the program runs under a private Xvfb display with its own D-Bus session and
# accessibility bus (Qt's Linux accessibility bridge switched on), and tools/a11y/walk.py
# reads it over AT-SPI, the interface the Orca screen reader uses. Lines starting with
# "PROBLEM" name an interactive widget without a name of its own (empty, equal to its
# value or to its group box's title, or shared with another widget of the same tab); the
# script then exits 1.
#
# Usage: tools/a11y-check.sh [LANGUAGE...]     (ENGLISH, CHINESE; default both)
#   KQ83_BUILD_DIR  the build folder to use (default build/; configured as a release build
#                   when it holds none yet)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${KQ83_BUILD_DIR:-build}"
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(ENGLISH CHINESE)

# Step 1: the tools, only those missing (install-deps.sh also checks the build needs).
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v openbox >/dev/null || need+=(openbox)
command -v xprop >/dev/null || need+=(x11-utils)
command -v dbus-run-session >/dev/null || need+=(dbus-daemon)
[ -x /usr/libexec/at-spi-bus-launcher ] || need+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || need+=(python3-pyatspi)
tools/install-deps.sh "${need[@]}"

# Step 2: the program, the simulated radio and the English texts.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKQ83_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target kq83 kq83-simradio kq83_translations >/dev/null
export KQ83_BIN="$root/$build/bin"

# Step 3: one session bus per language; tools/a11y/session.sh runs inside it.
# Its own runtime folder, where the accessibility bus puts its socket: runs one after the
# other (or another user's at the same time) never share or remove each other's bus.
status=0
for language in "${languages[@]}"; do
  # Now and then Qt's bridge cannot reach a freshly started accessibility bus, and the
  # window never shows there (exit 3): the whole session is then started again.
  for attempt in 1 2 3 4 5; do
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    rc=0
    XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$root/tools/a11y/session.sh" "$language" || rc=$?
    rm -rf "$runtime"
    [ $rc -eq 3 ] || break
    echo "a11y-check: $language, attempt $attempt: the window did not show on the accessibility bus" >&2
  done
  [ $rc -eq 0 ] || status=1
done
exit $status
