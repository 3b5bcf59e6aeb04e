#!/usr/bin/env bash
# Peak resident memory of a default headless run of 3,000 frames against one of 300: the offscreen
# OpenGL path must finish each frame, so memory stays flat after start-up (goal: within 5%).
#   bench/render/headless-rss.sh [BUILD_DIR]      default build/
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
peak() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" \
    "$build/zuvo" --headless --frames "$1" --data "$data" 2>&1 >/dev/null | tail -1
}
short=$(peak 300)
long=$(peak 3000)
ratio=$(awk -v a="$long" -v b="$short" 'BEGIN { printf "%.3f", a / b }')
echo "headless peak RSS: 300 frames ${short} KiB, 3000 frames ${long} KiB, ratio ${ratio}"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }' || { echo "headless-rss: grows past 5%"; exit 1; }
