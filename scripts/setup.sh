#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing) and builds it
# into ./build: everything, or only the targets given as arguments
# (scripts/run.sh builds only the program). Run as root on a fresh Debian 12
# machine, or as a user who already has the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev qt6-svg-dev qt6-webengine-dev qt6-pdf-dev libqpdf-dev libgl-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
          clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
          xvfb xauth fonts-dejavu-core poppler-utils libxtst-dev
          librsvg2-bin desktop-file-utils appstream man-db dpkg-dev
          dbus-daemon at-spi2-core weston qt6-wayland)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
