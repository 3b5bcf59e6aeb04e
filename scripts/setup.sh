#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the line to run.
set -euo pipefail
PACKAGES=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev
  libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev libpugixml-dev libzip-dev zipcmp
  zipmerge ziptool libcpp-httplib-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  libegl1 libgl1-mesa-dri fonts-arphic-ukai fonts-wqy-microhei fonts-dejavu-core fonts-sil-andika espeak-ng sox vorbis-tools
  cmake ninja-build g++ pkg-config ccache lld
  time
  libssl-dev libjpeg-dev locales
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  sqlite3 librsvg2-bin
  xvfb xauth)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" = 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
else
  echo "setup: missing packages; run as root:"
  echo "  apt-get update && $line"
  exit 1
fi
