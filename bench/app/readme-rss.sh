#!/usr/bin/env bash
# Peak resident memory (KiB, /usr/bin/time) of the README's scripted runs on the offscreen OpenGL
# renderer and on the software one, and the ratio of the two, at the default size (1104x621).
#   bench/app/readme-rss.sh [BUILD_DIR] [SIZE]      default build/ 1104x621
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build}")"
size="${2:-1104x621}"
tmp="$(mktemp -d)"
port=$((20000 + RANDOM % 20000))
python3 scripts/test-server.py --port "$port" >"$tmp/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
peak() {  # renderer data-folder zuvo-arguments...
  local renderer=$1 data=$2
  shift 2
  /usr/bin/time -f "%M" -o "$tmp/peak" "$build/zuvo" --headless --renderer "$renderer" \
    --size "$size" --data "$data" "$@" >"$tmp/log" 2>&1 || true
  tail -1 "$tmp/peak"
}
run() {  # renderer name
  local r=$1 d="$tmp/data-$2"
  rm -rf "$d"
  case $2 in
    one) peak "$r" "$d" --frames 300 ;;
    lesson-a | lesson-b)
      if [ "$2" = lesson-a ]; then
        rm -rf "$tmp/D" && mkdir -p "$tmp/D"
        sqlite3 "$tmp/D/prefs.db" <tests/fixtures/study/lesson-data-prefs.sql >/dev/null
      fi
      peak "$r" "$tmp/D" --seed 1 --scene 01首页面 --script "tests/fixtures/study/$2.script" \
        --screenshot "$tmp/shots" --exit-after-log "Flow: GamePinYin (地)" ;;
    pinyin)
      peak "$r" "$d" --seed 1 --scene 00HomePage --script tests/fixtures/pinyin/lesson01.script \
        --screenshot "$tmp/shots" ;;
    parents)
      mkdir -p "$d" && sqlite3 "$d/prefs.db" <tests/fixtures/s4b-data-prefs.sql >/dev/null
      echo "{\"server\": \"http://127.0.0.1:$port\"}" >"$d/settings.json"
      peak "$r" "$d" --seed 1 --script tests/fixtures/s4b-parents.script --screenshot "$tmp/shots" ;;
    first-launch)
      peak "$r" "$d" --seed 1 --script tests/fixtures/s4a-boot.script --screenshot "$tmp/shots" ;;
    road)
      cp -r tests/fixtures/c2-data "$d"
      peak "$r" "$d" --seed 1 --scene 01首页面 --script tests/fixtures/c2-road.script \
        --screenshot "$tmp/shots" ;;
  esac
}
sleep 1
printf "%-13s %9s %9s %6s\n" run opengl software ratio
for name in one lesson-a lesson-b pinyin parents first-launch road; do
  gl=$(run opengl "$name")
  sw=$(run software "$name")
  printf "%-13s %9s %9s %6s\n" "$name" "$gl" "$sw" "$(awk -v a="$gl" -v b="$sw" 'BEGIN { printf "%.2f", a / b }')"
done
