#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12. Safe to run again: it installs
# only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev libgl-dev
  fonts-ipafont-gothic
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils
  libx11-dev libxtst-dev libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
