#!/usr/bin/env bash
# Configures and builds everything into build/ (BUILD_DIR overrides).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
# CI builds with warnings as errors (SLOTS_WERROR); a developer's build warns.
WERROR=${SLOTS_WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DSLOTS_WERROR="$WERROR"
fi
cmake --build "$BUILD_DIR" "$@"
