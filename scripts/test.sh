#!/usr/bin/env bash
# Sets up, builds and runs every test (headless, in parallel).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build -j"$(nproc)" --output-on-failure --timeout 300
