#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (no benchmarks) and runs it. Any report (bad memory access, leak, undefined
# behaviour) fails the test it happens in, and so the run. Extra arguments go to ninja.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUVO_SANITIZE=address,undefined \
    -DZUVO_BENCH=OFF
fi
ninja -C build-asan "$@"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan -j"${ZUVO_TEST_JOBS:-$(nproc)}" --output-on-failure --timeout 600
