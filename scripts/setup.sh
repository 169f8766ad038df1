#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing,
# so a second run costs a dpkg query and nothing else.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libtinyxml2-dev libcurl4-openssl-dev openssl
  librsvg2-bin librsvg2-dev libcairo2-dev
  fonts-liberation fonts-comic-neue fonts-dseg python3-fonttools lame
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless
  clang-format-14
)

# Node.js and Python may come from outside Debian's archive (a vendor's nodejs
# bundles npm and conflicts with Debian's npm), so they count as present when the
# commands are.
command -v python3 >/dev/null 2>&1 || packages+=(python3)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
