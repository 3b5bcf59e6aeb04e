#!/usr/bin/env bash
# Makes a short video clip from generated frames with the ffmpeg CLI.
#   scripts/make-video.sh OUT.webm [WIDTH HEIGHT FPS SECONDS [LABEL]]
#   scripts/make-video.sh                 the committed fixture tests/fixtures/extras/clip.webm
#   (tests/fixtures/extras/clip.mp4 is: scripts/make-video.sh tests/fixtures/extras/clip.mp4 320 180 30 1)
# Defaults: 1280 720 60 3. ".webm" is VP9, ".mp4" H.264. Every frame shows its number twice: as
# text in the middle (with LABEL above it when given) and as a strip of ten blocks along the top
# edge, block k white when bit k of the frame number is set (least significant bit on the left),
# so a screenshot tells which frame was shown. No sound track.
#   scripts/make-video.sh --splash OUT.mp4 [WIDTH HEIGHT FPS SECONDS]
# makes the opening clip instead: "波莫识字" in AR PL UKai fading in over a warm paper colour,
# H.264 baseline, yuv420p (content/视频/开机视频.mp4 is: scripts/make-video.sh --splash
# content/视频/开机视频.mp4 1280 720 30 2).
set -euo pipefail

splash=""
if [ "${1:-}" = "--splash" ]; then
  splash=1
  shift
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "make-video: ffmpeg is not installed (apt-get install ffmpeg)" >&2
  exit 1
fi

out="${1:-$root/tests/fixtures/extras/clip.webm}"
width="${2:-1280}"
height="${3:-720}"
fps="${4:-60}"
seconds="${5:-3}"
label="${6:-}"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
mkdir -p "$(dirname "$out")"

if [ -n "$splash" ]; then
  kai=/usr/share/fonts/truetype/arphic/ukai.ttc
  fade="if(lt(t\\,0.2)\\,0\\,if(lt(t\\,1.2)\\,(t-0.2)\\,1))"
  ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0xFDF6E3:s=${width}x${height}:r=${fps}:d=${seconds}" \
    -vf "drawtext=fontfile=${kai}:text='波莫识字':fontsize=$((height / 5)):fontcolor=0x323232:alpha='${fade}':x=(w-text_w)/2:y=(h-text_h)/2" \
    -pix_fmt yuv420p -an -c:v libx264 -profile:v baseline -preset medium -crf 30 \
    -movflags +faststart "$out"
  chmod 644 "$out"
  echo "made ${out#"$root"/} (${width}x${height}, ${fps} fps, ${seconds} s, splash)"
  exit 0
fi

font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# The bit strip: a black band, then one white block per set bit.
block=$((width / 10))
band=$((height / 8))
filters="drawbox=x=0:y=0:w=${width}:h=${band}:color=black:t=fill"
for bit in 0 1 2 3 4 5 6 7 8 9; do
  filters="${filters},drawbox=x=$((bit * block + 4)):y=4:w=$((block - 8)):h=$((band - 8))"
  filters="${filters}:color=white:t=fill:enable='gt(bitand(n\,$((1 << bit)))\,0)'"
done
size=$((height / 4))
filters="${filters},drawtext=fontfile=${font}:text='%{frame_num}':fontsize=${size}"
filters="${filters}:fontcolor=white:x=(w-text_w)/2:y=(h-text_h)/2"
if [ -n "$label" ]; then
  filters="${filters},drawtext=fontfile=${font}:text='${label}':fontsize=$((size / 3))"
  filters="${filters}:fontcolor=white:x=(w-text_w)/2:y=h/2-${size}"
fi

case "$out" in
  *.webm) codec=(-c:v libvpx-vp9 -b:v 0 -crf 40 -row-mt 1 -deadline good -cpu-used 4) ;;
  *.mp4) codec=(-c:v libx264 -preset medium -crf 28 -movflags +faststart) ;;
  *)
    echo "make-video: give a .webm or .mp4 name" >&2
    exit 1
    ;;
esac

ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "color=c=0x305878:s=${width}x${height}:r=${fps}:d=${seconds}" \
  -vf "$filters" -pix_fmt yuv420p -an "${codec[@]}" "$out"
chmod 644 "$out"
echo "made ${out#"$root"/} (${width}x${height}, ${fps} fps, ${seconds} s)"
