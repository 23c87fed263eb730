#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: packages already present are skipped, apt is touched only when needed.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config make
  libsdl2-dev libsdl2-ttf-dev libx11-dev fonts-dejavu-core
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbox2d-dev nlohmann-json3-dev libtweeny-dev
  libcurl4-openssl-dev libicu-dev unicode-data libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tools
  xvfb xauth time
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "install-deps: not root and no sudo; install these packages: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update
  for p in "${missing[@]}"; do
    if ! apt-cache show "$p" >/dev/null 2>&1; then
      echo "install-deps: package '$p' is not available from the configured Debian sources" >&2
      exit 1
    fi
  done
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
