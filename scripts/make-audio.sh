#!/usr/bin/env bash
# Makes short spoken clips with espeak-ng's Mandarin pinyin voice.
#   scripts/make-audio.sh                 every clip listed in scripts/audio-clips.txt
#   scripts/make-audio.sh --list FILE     every clip listed in FILE (content pack v1:
#                                         OGG_RATE=11025 OGG_QUALITY=-1 scripts/make-audio.sh
#                                         --list tools/content/audio-clips.txt)
#   scripts/make-audio.sh OUT.wav "ni3 hao3"   one clip
# The pinyin voice is cmn-latn-pinyin: plain "cmn" reads hanzi digit by digit in English.
# espeak-ng writes 22,050 Hz mono 16-bit WAV. With sox installed the clip is trimmed of leading
# and trailing silence and resampled to 16 kHz; without it the WAV is kept as espeak-ng wrote it.
# An OUT ending in .ogg is encoded with oggenc (vorbis-tools) at low quality: small course clips
# (OGG_RATE and OGG_QUALITY choose the rate and the Vorbis quality, 16000 and 0 by default).
# A list line whose text begins with "sox:" is a sound effect instead: the rest is a sox effect
# line ("synth 0.1 sine 880"), kept at its length. Runs are repeatable: the same list makes the
# same files (sox's repeatable mode, a fixed Vorbis stream serial).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
list="$root/scripts/audio-clips.txt"
if [ "${1:-}" = "--list" ]; then
  list="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
  shift 2
fi
voice="cmn-latn-pinyin"
speed="${SPEED:-140}"
ogg_rate="${OGG_RATE:-16000}"
ogg_quality="${OGG_QUALITY:-0}"

if ! command -v espeak-ng >/dev/null 2>&1; then
  echo "make-audio: espeak-ng is not installed (apt-get install espeak-ng)" >&2
  exit 1
fi
have_sox=0
command -v sox >/dev/null 2>&1 && have_sox=1

make_clip() {
  local out="$1" pinyin="$2"
  case "$out" in /*) ;; *) out="$root/$out" ;; esac
  mkdir -p "$(dirname "$out")"
  local tmp rate=16000
  tmp="$(mktemp --suffix=.wav)"
  local wav="$out"
  case "$out" in *.ogg) wav="$(mktemp --suffix=.wav)" rate="$ogg_rate" ;; esac
  if [ "${pinyin#sox:}" != "$pinyin" ]; then
    if [ "$have_sox" = 0 ]; then
      echo "make-audio: sound effects need sox (apt-get install sox)" >&2
      exit 1
    fi
    # shellcheck disable=SC2086 # the effect line is split into sox arguments on purpose
    sox -R -n -r "$rate" -c 1 -b 16 "$wav" ${pinyin#sox:} norm -1
    rm -f "$tmp"
  else
    espeak-ng -v "$voice" -s "$speed" -z -w "$tmp" "$pinyin"
    if [ "$have_sox" = 1 ]; then
      sox -R -V1 "$tmp" -r "$rate" -c 1 -b 16 "$wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% \
        reverse pad 0.03 0.05
      rm -f "$tmp"
    else
      mv "$tmp" "$wav"
    fi
  fi
  if [ "$wav" != "$out" ]; then
    if ! command -v oggenc >/dev/null 2>&1; then
      echo "make-audio: oggenc is not installed (apt-get install vorbis-tools)" >&2
      exit 1
    fi
    oggenc -Q -q "$ogg_quality" --serial 1 -o "$out" "$wav"
    rm -f "$wav"
  fi
  chmod 644 "$out"
  echo "made ${out#"$root"/} ($pinyin)"
}

if [ $# -ge 2 ]; then
  make_clip "$1" "$2"
  exit 0
fi
if [ $# -ne 0 ]; then
  echo "usage: $0 [--list FILE] [OUT.wav PINYIN]" >&2
  exit 2
fi
while IFS=$'\t' read -r out pinyin; do
  case "$out" in ''|'#'*) continue ;; esac
  if [ -z "${pinyin:-}" ]; then
    echo "make-audio: no pinyin for $out in $list" >&2
    exit 1
  fi
  make_clip "$out" "$pinyin"
done < "$list"
