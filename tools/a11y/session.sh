#!/usr/bin/env bash
# One run of the accessibility check inside a D-Bus session (started by a11y-check.sh):
# Xvfb, a window manager, the accessibility bus and registry, a simulated radio, the program in a temporary working folder with
# the given language, then the AT-SPI walk. Everything started here is stopped at the end.
set -euo pipefail
language="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 140 189); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "a11y-check: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, so windows and dialogs get the keyboard focus as on a desktop.
openbox >/dev/null 2>&1 &
pids+=($!)

# The accessibility bus and its registry start on demand (D-Bus activation), so there is
# only ever one of each; the program joins the bus once, at start, so both must answer first.
address=""
for _ in $(seq 100); do
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$address" ] && break
  sleep 0.1
done
[ -n "$address" ] || { echo "a11y-check: the accessibility bus did not start" >&2; exit 1; }
# Published on the display as the bus launcher does on a desktop: Qt's bridge then joins the
# bus at once while it starts, instead of racing its own later look-up of the address.
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
for _ in $(seq 100); do
  dbus-send --bus="$address" --dest=org.a11y.atspi.Registry --print-reply /org/a11y/atspi/registry \
    org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
  sleep 0.1
done

cp "$KQ83_BIN/RWFdefault.ini" "$KQ83_BIN/english.qm" "$work/"

# A simulated radio on COM1 holding a few channels, for the walk's read.
"$KQ83_BIN/kq83-simradio" "$here/../../tests/data/cli-fixture-image.ini" >"$work/sim.tty" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/sim.tty" ] && break; sleep 0.1; done
export KQ83_PORTS
KQ83_PORTS=$(head -1 "$work/sim.tty")
printf '[SYS]\r\nLanguage=%s\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n' "$language" >"$work/SYS_CONFIG.ini"

(cd "$work" && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  QT_LOGGING_RULES="${KQ83_A11Y_LOG:-}" ASAN_OPTIONS=detect_leaks=0 "$KQ83_BIN/kq83" >"$work/kq83.log" 2>&1) &
pids+=($!)
rc=0
/usr/bin/python3 "$here/walk.py" "$language" || rc=$?
if [ $rc -ne 0 ]; then
  echo "a11y-check: program output:" >&2
  cat "$work/kq83.log" >&2
fi
exit $rc
