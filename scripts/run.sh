#!/usr/bin/env bash
# Sets up, builds and plays the game against the local game server
# (slots-testserver on a free loopback port, its records under the data
# folder; in a window with its promotions, and test payments always), which
# ends with the game. Without a display it plays a short road
# headless and keeps three screenshots.
#
#   ./scripts/run.sh [--offline] [slots flags...]
#
# --offline starts the game with no server. Every flag after the script's own
# goes to slots. BUILD_DIR picks the build (default build); SLOTS_RUN_NO_BUILD=1
# skips the set-up and the build.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}

offline=0
while [ $# -gt 0 ]; do
  case "$1" in
    --offline) offline=1; shift ;;
    *) break ;;
  esac
done

if [ "${SLOTS_RUN_NO_BUILD:-0}" != 1 ]; then
  bash scripts/setup.sh
  bash scripts/build.sh --target slots slots-testserver
fi

headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi

if [ "$offline" = 1 ]; then
  args=("$@")
  if [ "$headless" = 1 ]; then
    echo "run: no display, running headless for 600 frames"
    args=(--headless --frames 600 "${args[@]}")
  fi
  exec "$BUILD_DIR/slots" "${args[@]}"
fi

# The game's data folder, as slots picks it; the server keeps its records inside.
data=""
prev=""
for a in "$@"; do
  [ "$prev" = --data-dir ] && data=$a
  prev=$a
done
if [ -z "$data" ]; then
  if [ -n "${SLOTS_DATA_DIR:-}" ]; then data=$SLOTS_DATA_DIR
  elif [ -n "${XDG_DATA_HOME:-}" ]; then data=$XDG_DATA_HOME/slots
  else data=$HOME/.local/share/slots
  fi
fi
records="$data/testserver"
mkdir -p "$records"

testserver="$BUILD_DIR/tools/testserver/slots-testserver"
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Ctrl-C reaches the game too; once it has ended, the server goes with the script.
trap 'exit 130' INT TERM

# The whole product in a window: promotions, the event center's banners, the
# daily wheel, mail and test payments. The headless road keeps to its taps,
# which a login offer would cover.
server_flags=(--allow-test-payments)
if [ "$headless" = 0 ]; then server_flags+=(--promos); fi
"$testserver" --port 0 --data "$records" --write-deployment "$work/deployment.json" "${server_flags[@]}" \
  >"$records/server.log" 2>&1 &
server=$!
for _ in $(seq 300); do
  [ -s "$work/deployment.json" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/deployment.json" ]; then
  echo "run: the game server did not start:" >&2
  cat "$records/server.log" >&2
  exit 1
fi
grep -h "slots-testserver: \(listening\|a server\)" "$records/server.log" | sed 's/^/run: /' || true

if [ "$headless" = 0 ]; then
  status=0
  "$BUILD_DIR/slots" --deployment "$work/deployment.json" "$@" || status=$?
  exit "$status"
fi

# The road of the end-to-end tests at 1138x640 on the virtual clock and seed
# 44: the connect screen's guest button, the lobby's first machine, ten spins,
# the back key. The spin button is tapped every four seconds, after each spin's
# win display has gone (none of these ten draws is a big win, whose splash would
# take a tap); the machine's picture waits for the last win's count to settle.
shots=${SLOTS_SCREENSHOTS:-$data/screenshots/$(date +%Y%m%d-%H%M%S)}
mkdir -p "$shots"
road="$work/road.txt"
{
  echo "60 tap 558 596"
  echo "600 tap 57 90"
  for i in $(seq 0 9); do echo "$((960 + i * 240)) tap 568 580"; done
  echo "4020 key back"
} >"$road"
record() { "$testserver" --data "$records" --print-record; }
echo "run: no display: a short road headless against the local game server (guest, machine 1, ten spins, back)"
echo "run: before the road: $(record)"
status=0
"$BUILD_DIR/slots" --headless --virtual-clock --seed 44 --screen 1138x640 --frames 4140 \
  --deployment "$work/deployment.json" --input "$road" \
  --screenshot-at 50 "$shots/connect.png" --screenshot-at 560 "$shots/lobby.png" \
  --screenshot-at 3990 "$shots/machine.png" "$@" >"$shots/slots.log" 2>&1 || status=$?
spins=$(grep -c "GameController::startSpin - spin " "$shots/slots.log" || true)
echo "run: $spins spins played"
echo "run: after the road: $(record)"
echo "run: screenshots in $shots: connect.png (the connect screen), lobby.png (the ready lobby),"
echo "run:   machine.png (machine 1 after its last spin); the game's log is slots.log there"
if [ "$status" != 0 ] || ! grep -q "slots - ready: FwEventType::APP_LOAD_AND_READY" "$shots/slots.log"; then
  echo "run: the road did not reach the ready lobby (exit $status); the end of the game's log:" >&2
  tail -20 "$shots/slots.log" >&2
  exit $(( status ? status : 1 ))
fi
