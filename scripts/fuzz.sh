#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 16, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for a given time, seeded from content/, tests/fixtures/ and
# fuzz/seeds/. A crash leaves its input in build-fuzz/crashes/TARGET/ and fails the run; turn it
# into a regression case in the normal tests. Leaks fail the run too, except the ones listed in
# fuzz/lsan.supp (inside system libraries, never ours).
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     default 60 s each, every target
#   FUZZ_JOBS=N runs N targets at once (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
jobs="${FUZZ_JOBS:-1}"

need=()
for p in clang-16 libclang-rt-16-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "fuzz: missing ${need[*]}; run as root: apt-get install -y ${need[*]}"
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}" ||
    { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"; }
fi
./scripts/setup.sh

flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fsanitize=fuzzer-no-link"
flags="$flags -fno-sanitize-recover=undefined"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_CXX_FLAGS="$flags" -DZUVO_FUZZ=ON -DZUVO_TESTS=OFF -DZUVO_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(Prototype DataAsset CourseFlow CourseSave FontTable Sprite Mixer InputScript AudioHeader
    PrefsCodec StringMap RichText ServerReply ServerDeal Settings ServerOutbox ContentRecord
    LyricTiming ReportOutbox CrashReport)
fi
ninja -C build-fuzz -j"${FUZZ_BUILD_JOBS:-5}" "${targets[@]/#/fuzz_}"

# Seeds: the files of each reader's kind in the content and the test fixtures.
seeds_of() {
  case "$1" in
    Prototype) find content tests/fixtures -path '*/scenes/*.json' -o -name '*.prefab.json' ;;
    DataAsset) find content/ZuvoPinYin tests/fixtures/content/SO -name '*.json' ;;
    CourseFlow) find content/ZuvoPinYin -name '流程*.json' ;;
    FontTable) find content/fonts -name '*.json' ;;
    Sprite) find tests/fixtures -name '*.sprite.json' -o -name '*.sheet.json' ;;
    Mixer) find content tests/fixtures -name '*.mixer.json' ;;
    InputScript) find tests/fixtures -name '*.script' ;;
    AudioHeader) find tests/fixtures -name '*.wav' -size -64k -o -name '*.ogg' -size -64k ;;
    ContentRecord) find content/00字典 content/SO content/成语SO content/每轮剧情 \
      tests/fixtures/content/SO -name '*.json' ;;
  esac
  [ -d "fuzz/seeds/$1" ] && find "fuzz/seeds/$1" -type f
  return 0
}

run_one() {
  local t="$1" corpus="build-fuzz/corpus/$1" crashes="build-fuzz/crashes/$1"
  mkdir -p "$corpus" "$crashes"
  seeds_of "$t" | while IFS= read -r f; do cp -n "$f" "$corpus/" 2>/dev/null || true; done
  if ./build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" \
      >"build-fuzz/$t.log" 2>&1; then
    echo "fuzz: $t ok ($(grep -a -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" |
      grep -o '[0-9]*$') runs in ${seconds} s)"
  else
    echo "fuzz: $t FAILED; see build-fuzz/$t.log and $crashes/"
    grep -a -m3 -E 'ERROR|SUMMARY|runtime error' "build-fuzz/$t.log" || true
    return 1
  fi
}

export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

failed=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
[ "$failed" = 0 ] && echo "fuzz: every target ran ${seconds} s without a crash"
exit "$failed"
