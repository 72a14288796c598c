#!/usr/bin/env bash
# Installs the Debian packages the build, tests and benchmarks need. Idempotent:
# packages already installed are skipped; sudo is used only when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libcurl4-openssl-dev zlib1g-dev liblzma-dev libssl-dev
  nlohmann-json3-dev libpugixml-dev libzip-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev llvm
  # The format check (scripts/check-format.sh).
  clang-format
  # The demo content generator (tools/democontent): its faces, emoji, card
  # faces and MP3 encoder.
  fonts-noto-core fonts-vlgothic fonts-noto-color-emoji gnome-cards-data libmp3lame-dev
  # A real window without a display (the windowed tests): a virtual X server
  # and synthetic input.
  xvfb xauth xdotool
  # The window screenshot of the end-to-end test (xwd).
  x11-apps
  # The heap over many machine visits (docs/testing.md).
  heaptrack
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
