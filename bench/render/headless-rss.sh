#!/usr/bin/env bash
# Peak resident memory of a default headless run of 3,000 frames against one of 300, on the
# offscreen OpenGL renderer and on the software one: memory stays flat after start-up (goal: within
# 3% on both).
#   bench/render/headless-rss.sh [BUILD_DIR]      default build/
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
peak() {
  rm -rf "${data:?}"/*
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" \
    "$build/zuvo" --headless --renderer "$1" --frames "$2" --data "$data" 2>&1 >/dev/null | tail -1
}
status=0
for renderer in opengl software; do
  short=$(peak "$renderer" 300)
  long=$(peak "$renderer" 3000)
  ratio=$(awk -v a="$long" -v b="$short" 'BEGIN { printf "%.3f", a / b }')
  echo "headless peak RSS, $renderer: 300 frames ${short} KiB, 3000 frames ${long} KiB, ratio ${ratio}"
  awk -v r="$ratio" 'BEGIN { exit !(r <= 1.03) }' || { echo "headless-rss: $renderer grows past 3%"; status=1; }
done
exit $status
