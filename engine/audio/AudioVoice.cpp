/*
 * Adds one clip's sound to an interleaved stereo block and reports whether the voice has more to
 * play. Mix cuts the block down to the part between the scheduled start and end, then hands it to
 * Skip when silent or to MixSpan when audible. Both advance the position, counted in clip frames,
 * by step per output frame, and it carries over to the next call. Output is added to what the
 * block holds, so the caller clears it first.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

bool AudioVoice::Mix(float* out, int frames, int64_t clock, double step, float mixGain, bool loop) {
  // Refusing an empty clip here also keeps the wraps below from dividing by a length of 0.
  if (!clip || clip->Samples() == 0) return false;
  if (endAt <= clock) return false;
  const int64_t blockEnd = clock + frames;
  int64_t from = std::max(clock, startAt);
  if (from >= blockEnd) return true;  // scheduled for later
  int64_t to = std::min(blockEnd, endAt);
  int n = static_cast<int>(to - from);
  float g = mixGain * gain;
  // With clock 1000, 1024 frames, startAt 1500 and endAt 1800, this mixes 300 frames beginning 500
  // frames into the block, and the voice then reports its end.
  bool running =
      g == 0.0f ? Skip(n, step, loop) : MixSpan(out + 2 * (from - clock), n, step, g, loop);
  return running && endAt > to;
}

bool AudioVoice::Skip(int frames, double step, bool loop) {
  const double length = clip->Samples();
  position += frames * step;
  if (position < length) return true;
  if (!loop) return false;
  // A remainder, not one subtraction, since a short clip may loop several times within a block.
  position = std::fmod(position, length);
  return true;
}

bool AudioVoice::MixSpan(float* __restrict out, int frames, double step, float g, bool loop) {
  const float* __restrict data = clip->Data().data();
  const int64_t length = clip->Samples();
  const int ch = clip->Channels();
  const int right = ch > 1 ? 1 : 0;

  // At normal speed on a whole frame no interpolation is needed, so runs up to the clip's end are
  // added directly.
  if (step == 1.0 && position == std::floor(position)) {
    int64_t pos = static_cast<int64_t>(position);
    while (frames > 0) {
      if (pos >= length) {
        if (!loop) {
          position = double(length);
          return false;
        }
        pos %= length;
      }
      int k = static_cast<int>(std::min<int64_t>(frames, length - pos));
      const float* src = data + pos * ch;
      if (ch == 1) {
        for (int i = 0; i < k; ++i) {
          float s = src[i] * g;
          out[2 * i] += s;
          out[2 * i + 1] += s;
        }
      } else if (ch == 2) {
        for (int i = 0; i < 2 * k; ++i) out[i] += src[i] * g;
      } else {
        // Clips with more than two channels are heard through their first two only.
        for (int i = 0; i < k; ++i) {
          out[2 * i] += src[i * ch] * g;
          out[2 * i + 1] += src[i * ch + 1] * g;
        }
      }
      pos += k;
      frames -= k;
      out += 2 * k;
    }
    position = double(pos);
    // Checked after the last frame too, so the end is reported by the block that reaches it.
    if (pos >= length) {
      if (!loop) return false;
      position = double(pos % length);
    }
    return true;
  }

  const double len = double(length);
  while (frames > 0) {
    if (position >= len) {
      if (!loop) return false;
      position = std::fmod(position, len);
    }
    // Frames whose right-hand neighbour is inside the clip run without edge checks.
    int64_t inner = static_cast<int64_t>(std::ceil((len - 1.0 - position) / step));
    // With length 10, position 7.5 and step 0.5, inner is 3: frames 7.5, 8 and 8.5, as 9 has no
    // right-hand neighbour. It can be negative within the last frame, hence the clamp.
    int k = static_cast<int>(std::clamp<int64_t>(inner, 0, frames));
    double pos = position;
    if (ch == 1) {
      for (int f = 0; f < k; ++f, pos += step) {
        int64_t i = static_cast<int64_t>(pos);
        float frac = static_cast<float>(pos - double(i));
        float v = (data[i] + (data[i + 1] - data[i]) * frac) * g;
        out[2 * f] += v;
        out[2 * f + 1] += v;
      }
    } else {
      for (int f = 0; f < k; ++f, pos += step) {
        int64_t i = static_cast<int64_t>(pos);
        float frac = static_cast<float>(pos - double(i));
        const float* a = data + i * ch;
        out[2 * f] += (a[0] + (a[ch] - a[0]) * frac) * g;
        out[2 * f + 1] += (a[right] + (a[ch + right] - a[right]) * frac) * g;
      }
    }
    position = pos;
    out += 2 * k;
    frames -= k;
    if (frames == 0) break;
    // The last frame of the clip: its neighbour is the first frame (looping) or itself.
    if (position < len) {
      // One output frame per pass: at step 0.25 the positions 9, 9.25, 9.5 and 9.75 of a 10-frame
      // clip each come through here.
      int64_t i = static_cast<int64_t>(position);
      float frac = static_cast<float>(position - double(i));
      int64_t j = i + 1 < length ? i + 1 : (loop ? 0 : i);
      const float* a = data + i * ch;
      const float* b = data + j * ch;
      out[0] += (a[0] + (b[0] - a[0]) * frac) * g;
      out[1] += (a[right] + (b[right] - a[right]) * frac) * g;
      position += step;
      out += 2;
      --frames;
    }
  }
  if (position >= len) {
    if (!loop) return false;
    // Keeps the overshoot, so 10.5 in a 10-frame clip goes on at 0.5 and the loop stays in time.
    position = std::fmod(position, len);
  }
  return true;
}

}  // namespace engine
