/*
 * Builds test sound from numbers: clips, bare sample vectors and the bytes of a WAV file, plus the
 * path of the audio fixtures. The functions are inline so that several test sources can include
 * them.
 */
#pragma once
// Clips and WAV bytes made in code for the audio tests.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

inline std::string FixtureDir() {
  return std::string(ZUVO_SOURCE_DIR) + "/tests/fixtures/audio";
}

// A clip of `seconds` (rounded to whole frames) whose sample at (frame, channel) is value(f, c).
inline std::shared_ptr<engine::AudioClip> MakeClip(double seconds, int rate, int channels,
                                                   const std::function<float(int, int)>& value) {
  // Rounds to the nearest frame: 1.124 s at 44,100 Hz is 49,568.4, which gives 49,568 frames.
  int frames = static_cast<int>(std::llround(seconds * rate));
  auto clip = engine::AudioClip::Create(u"tone", frames, channels, rate);
  auto& d = clip->MutableData();
  // Samples are interleaved: in a stereo clip, frame 3 of channel 1 sits at 3 * 2 + 1 = 7.
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) d[size_t(f) * channels + c] = value(f, c);
  return clip;
}

inline std::shared_ptr<engine::AudioClip> Constant(double seconds, float level, int rate = 44100,
                                                   int channels = 1) {
  return MakeClip(seconds, rate, channels, [level](int, int) { return level; });
}

inline std::vector<float> Sine(int frames, double hz, int rate, float amplitude = 0.5f) {
  std::vector<float> out(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    out[size_t(i)] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return out;
}

// A canonical PCM (format 1) or float (format 3) WAV file.
inline std::string WavBytes(int format, int bits, int channels, int rate, const void* data,
                            size_t bytes) {
  // Writes the low byte first, as RIFF requires, whatever the host's byte order: 44,100 (0xAC44)
  // becomes 44 AC 00 00.
  auto u32 = [](std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [](std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
  };
  std::string s = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36.
  u32(s, uint32_t(36 + bytes));
  s += "WAVEfmt ";
  u32(s, 16);
  u16(s, uint16_t(format));
  u16(s, uint16_t(channels));
  u32(s, uint32_t(rate));
  // Bytes per second, then bytes per frame: 16-bit stereo at 44,100 Hz gives 176,400 and 4.
  u32(s, uint32_t(rate * channels * bits / 8));
  u16(s, uint16_t(channels * bits / 8));
  u16(s, uint16_t(bits));
  s += "data";
  u32(s, uint32_t(bytes));
  s.append(static_cast<const char*>(data), bytes);
  return s;
}

}  // namespace audiotest
