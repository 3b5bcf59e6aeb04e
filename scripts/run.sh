#!/usr/bin/env bash
# Sets up, builds and runs the app: in a window when there is a display, else a headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh zuvo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  mkdir -p out/demo
  exec ./build/zuvo --headless --frames 300 --data out/demo-data --screenshot out/demo --every 60 "$@"
fi
exec ./build/zuvo "$@"
