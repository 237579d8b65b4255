#!/usr/bin/env bash
# Installs what the build needs on Debian, only when something is missing.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev libsqlite3-dev libglm-dev libcli11-dev nlohmann-json3-dev zlib1g-dev
          libsdl2-dev libsdl2-image-dev libstb-dev libsdl2-mixer-dev ffmpeg
          libtinygltf-dev fonts-dejavu-core
          fonts-font-awesome libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
          python3 python3-matplotlib clang-14 libclang-rt-14-dev clang-format lld
          emscripten chromium chromium-driver python3-selenium)

# `setup.sh tune`: also the balance tuner's Optuna, which nothing else needs;
# `setup.sh models`: also Blender, which remakes the committed models.
[ "${1:-}" = tune ] && packages+=(python3-optuna)
[ "${1:-}" = models ] && packages+=(blender)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
