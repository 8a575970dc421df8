#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any
# of them is missing. Run as root.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  # libraries
  qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts for the window
  fonts-dejavu-core
  # word-list sources read by the table generator at build time
  dict-freedict-epo-eng dict-freedict-eng-hun dict-freedict-hun-eng
  apertium-eo-en lttoolbox-dev iso-codes unicode-cldr-core
)
if [ "${1:-}" = "--with-display" ]; then
  packages+=(xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
