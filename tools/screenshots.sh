#!/usr/bin/env bash
# Takes the screenshots of the user guide: one PNG per tab of the main window, in English,
# with an image of twelve typical channels opened through File > Open, saved to docs/.
#
# Usage: tools/screenshots.sh [--dark] [OUTPUT_DIR]      (default docs/)
#   --dark          the channel and function settings tabs under a dark desktop palette,
#                   as tab-channels-dark.png and tab-settings-dark.png (a KDE Plasma colour
#                   scheme "Breeze Dark" that Qt's own KDE support reads, so no desktop or
#                   theme package is needed)
#   KQ83_BUILD_DIR  the build folder to use (default build/; configured as a release build
#                   when it holds none yet)
#
# Runs the program from its build folder under a private Xvfb display, in a temporary
# working folder holding the default image, the English texts and a settings file with
# Language=ENGLISH and FirstRun=NO, and drives it with xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dark=""
if [ "${1:-}" = "--dark" ]; then dark=yes; shift; fi
out="${1:-docs}"
build="${KQ83_BUILD_DIR:-build}"

# Step 1: the tools, only those missing (install-deps.sh also checks the build needs).
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null && command -v convert >/dev/null || need+=(imagemagick)
tools/install-deps.sh "${need[@]}"

# Step 2: the program, the command-line tool (it makes the image) and the English texts.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKQ83_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target kq83 kq83-cli kq83_translations >/dev/null
bin="$root/$build/bin"

# Step 3: the working folder.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$root/data/RWFdefault.ini" "$bin/english.qm" "$work/"
printf '[SYS]\r\nLanguage=ENGLISH\r\nPassword=480317\r\nComp=1\r\nFirstRun=NO\r\n' >"$work/SYS_CONFIG.ini"

# Twelve channels as a user might keep them, put into the default image.
cat >"$work/channels.csv" <<'EOF'
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power
1,CALL 2M,145.500000,,0.000000,,88.5,88.5,023,NN,023,,FM,,High
2,RPT1,145.625000,-,0.600000,Tone,88.5,88.5,023,NN,023,,FM,,High
3,RPT2,145.725000,-,0.600000,TSQL,103.5,103.5,023,NN,023,,FM,,High
4,APRS,144.800000,,0.000000,,88.5,88.5,023,NN,023,,FM,S,Low
5,CALL 70,433.500000,,0.000000,,88.5,88.5,023,NN,023,,FM,,High
6,RPT70,439.050000,-,7.600000,Tone,88.5,88.5,023,NN,023,,FM,,Mid
7,DCS 70,438.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,,NFM,,Mid
8,PMR 1,446.006250,,0.000000,,88.5,88.5,023,NN,023,,NFM,,Low
9,PMR 2,446.018750,,0.000000,,88.5,88.5,023,NN,023,,NFM,,Low
10,PMR 3,446.031250,,0.000000,,88.5,88.5,023,NN,023,,NFM,,Low
11,EVENT,145.350000,,0.000000,TSQL,123.0,123.0,023,NN,023,,FM,,Mid
12,SPLIT,145.950000,split,435.950000,Cross,67.0,88.5,023,NN,023,Tone->Tone,FM,S,High
EOF
image="$work/channels.ini"
(cd "$work" && "$bin/kq83-cli" import-csv RWFdefault.ini channels.csv -o "$image" 2>/dev/null)

# Step 4: a private X display.
display=""
for n in $(seq 90 139); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "screenshots.sh: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "screenshots.sh: Xvfb did not start" >&2; exit 1; }

# Waits up to 10 s for a visible window whose title matches; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshots.sh: no window '$1' appeared" >&2
  return 1
}

# Waits up to 10 s until no visible window's title matches.
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "screenshots.sh: window '$1' did not close" >&2
  return 1
}

# Step 5: the program, then File > Open with the image. A dark run gives it the palette of
# a KDE Plasma session with a dark colour scheme.
theme=()
if [ -n "$dark" ]; then
  mkdir -p "$work/config"
  cat >"$work/config/kdeglobals" <<'EOF_KDE'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=255,255,255

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
EOF_KDE
  theme=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config")
fi
(cd "$work" && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "${theme[@]}" "$bin/kq83" >"$work/kq83.log" 2>&1) &
app_pid=$!
main=$(wait_window '^KQ83_V1.01$')
sleep 1
xdotool windowfocus --sync "$main" key ctrl+o
dialog=$(wait_window '^Open$')
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 10 "$image"
xdotool key Return
wait_gone '^Open$'
sleep 1
# Any other window now (a message box) means the image did not open as expected.
others=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" || true)
if [ -n "$others" ]; then
  echo "screenshots.sh: unexpected window: $(xdotool getwindowname "$(echo "$others" | head -1)")" >&2
  exit 1
fi

# Step 6: one picture per tab. The window opens on the channel tab; Ctrl+Tab goes to the
# next tab and wraps around from the last to the first.
mkdir -p "$out"
shoot() {
  sleep 0.7
  import -window "$main" -strip +dither -colors 256 "PNG8:$out/$1"
  echo "$out/$1"
}
xdotool windowfocus --sync "$main"
if [ -n "$dark" ]; then
  shoot tab-channels-dark.png
  xdotool key ctrl+Tab
  shoot tab-settings-dark.png
else
  shoot tab-channels.png
  for name in tab-settings.png tab-dtmf.png tab-fm.png tab-model.png; do
    xdotool key ctrl+Tab
    shoot "$name"
  done
fi

# Step 7: quit through the program (it writes its settings in the temporary folder).
xdotool windowfocus --sync "$main" key ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
