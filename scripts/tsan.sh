#!/usr/bin/env bash
# Builds the tests of the engine's threaded parts with ThreadSanitizer into build-tsan/ and runs
# them: the log sink, objects made off the main thread, asynchronous scene parses, the file
# worker (pictures encoded and written off the frame), the preference
# store's sync thread, the audio ring, output and microphone, and HTTP requests against a
# loopback server. Any data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [ ! -f build-tsan/build.ninja ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUVO_SANITIZE=thread \
    -DZUVO_BENCH=OFF
fi
ninja -C build-tsan engine_core_tests engine_audio_tests engine_net_tests engine_render_tests "$@"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# The kernel's address-space randomisation can collide with ThreadSanitizer's shadow memory.
run=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi
"${run[@]}" ./build-tsan/engine_core_tests \
  --gtest_filter='LogTest.*:ObjectTest.*:SmallBlocksTest.*:TaskTest.*:SceneManagerTest.*'\
':FileWorkerTest.*'\
':PreferencesTest.*'
"${run[@]}" ./build-tsan/engine_audio_tests \
  --gtest_filter='AudioFeedTest.*:SdlAudioOutputTest.*:MicrophoneTest.*:AudioSystemTest.*'
"${run[@]}" ./build-tsan/engine_net_tests --gtest_filter='WebRequestTest.*'
"${run[@]}" ./build-tsan/engine_render_tests --gtest_filter='PicturesAheadTest.*'
