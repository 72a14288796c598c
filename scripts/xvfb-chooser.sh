#!/usr/bin/env bash
# The slot chooser in a real window on a virtual X display: the program starts
# against the test server (which also serves the build's content), a click on
# the connect screen's guest button leads to the ready lobby; a drag scrolls
# the chooser, a tap on a tile opens the machine, a tap on the spin button
# spins (the test server confirms it), the back key (Escape) leaves the
# machine, and the new chooser must stand at the scroll position left.
# Needs Xvfb and xdotool (scripts/setup.sh) and a built tree (BUILD_DIR).
# Exit 0 when every step is seen in the log.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
DISPLAY_NO=${DISPLAY_NO:-57}
PORT=${PORT:-18080}
work=$(mktemp -d)
pids=()
out="$BUILD_DIR/test-output/xvfb-chooser"
cleanup() {
  # The program first, then its display and the server.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; wait "${pids[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  mkdir -p "$out"
  cp "$work"/*.log "$out"/ 2>/dev/null || true
  cp "$work"/*.png "$out"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/static"
ln -s "$(realpath "$BUILD_DIR/content")" "$work/static/src"
"$(realpath "$BUILD_DIR")/tools/testserver/slots-testserver" --port "$PORT" --static "$work/static" >"$work/server.log" 2>&1 &
pids+=($!)
Xvfb ":$DISPLAY_NO" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$DISPLAY_NO"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

printf '{"SETUP_SERVER": "http://127.0.0.1:%s/"}\n' "$PORT" >"$work/deployment.json"
"$BUILD_DIR/slots" --frames 3600 --data-dir "$work/data" --deployment "$work/deployment.json" \
  --screenshot "$work/last.png" >"$work/slots.log" 2>&1 &
pids+=($!)
slots=$!

waitlog() {  # waits up to $2 seconds for a line matching $1
  for _ in $(seq $(( $2 * 10 ))); do
    grep -q "$1" "$work/slots.log" && return 0
    kill -0 "$slots" 2>/dev/null || break
    sleep 0.1
  done
  echo "xvfb-chooser: not seen: $1" >&2
  tail -40 "$work/slots.log" >&2
  return 1
}

waitlog "the connect screen is shown" 60
win=$(xdotool search --sync --onlyvisible --pid "$slots" | head -1)
xdotool windowmove "$win" 0 0 windowsize "$win" 1280 720
sleep 1
# The guest button, at the bottom of the connect screen.
xdotool mousemove 628 670 click 1
waitlog "slots - ready: FwEventType::APP_LOAD_AND_READY" 60
sleep 1
# A slow drag of 100 pixels to the left, held still before the release (no throw).
xdotool mousemove 1100 230 mousedown 1
for x in $(seq 1090 -10 1000); do xdotool mousemove "$x" 230; sleep 0.03; done
sleep 0.5
xdotool mouseup 1
sleep 1.5
# The first column's top tile (machine 1), now 100 pixels further left.
xdotool mousemove 60 230 click 1
waitlog "LobbyChooseGameController - machine 1 entered" 30
sleep 2
# The spin button, at the bottom centre of the slot screen.
xdotool mousemove 639 652 click 1
waitlog "GameController::startSpin - spin 1" 10
sleep 3
xdotool key Escape
waitlog "LobbyChooseGameController - back in the lobby" 20

left=$(grep -o "left at scroll position [0-9-]*" "$work/slots.log" | tail -1 | awk '{print $NF}')
now=$(grep -o "LobbyChooseGameView - scroll position [0-9-]*" "$work/slots.log" | tail -1 | awk '{print $NF}')
echo "xvfb-chooser: the chooser was left at $left and came back at $now"
[ -n "$left" ] && [ "$left" != 0 ] && [ "$left" = "$now" ]
echo "xvfb-chooser: ok"
