#!/usr/bin/env bash
# Sets up, builds and runs the game; headless where there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --target slots
BUILD_DIR=${BUILD_DIR:-build}
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display, running headless for 600 frames"
  args=(--headless --frames 600 "${args[@]}")
fi
exec "$BUILD_DIR/slots" "${args[@]}"
