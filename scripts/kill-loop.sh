#!/usr/bin/env bash
# The kill loop, by hand (not in CI): RUNS lesson ends (300 unless told), each killed with SIGKILL
# at a random moment of the lesson report's send (against a test server that holds the reply),
# then a normal launch against a working test server. One data folder serves all runs. At the
# end the server's record must hold every lesson's report at least once; the line
# "kill loop: ..." gives the figures.
#   scripts/kill-loop.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-300}"
if [ ! -x build/app_tests ] || [ ! -x build/zuvo ]; then
  echo "build first: ./scripts/build.sh -j5" >&2
  exit 1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ZUVO_KILL_RUNS="$runs" ./build/app_tests --gtest_also_run_disabled_tests \
  --gtest_filter='OutboxKillRunTest.DISABLED_KillLoop'
